/*
 * Checks how pads, vias and plane connections are read from a board into outline lists, and how an
 * outlining action maps to feature switches. The reader tests build a small board through the
 * fixture, call one or more readers, and compare the elements as well as the properties of the
 * list itself, such as its name and offset. The fixture puts the board origin away from zero, so
 * coordinates show whether a reader has subtracted it. The last test reads whole sample boards and
 * compares totals and via sizes with the board's own objects.
 */
#include <gmock/gmock.h>

#include "board/layers/feature_switches.h"
#include "board3d/readers/copper/pads.h"
#include "board3d/readers/copper/planes.h"
#include "board3d/readers/copper/vias.h"
#include "geometry/assembly/gap_errors.h"
#include "geometry/assembly/shapes.h"
#include "geometry/list/extents.h"
#include "tests/board3d/readers/reader_fixture.h"

namespace quorvel::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class CopperReaders : public ReaderTest {
protected:
    CopperReaders() {
        // With this origin a pad placed at (1100, 2100) mil reads as (100, 100) mil once a reader
        // has made it relative.
        board->Edit().origin = {Mils(1000), Mils(2000)};
        settings.FMountingHolePrefix = "MH";
    }

    /// The closed shapes that the list chains into.
    static int ClosedShapes(const TBoardOutlineObjectList& list) {
        TShapeList shapes;
        // Chaining can also yield chains that do not close. They are moved to `open` before the
        // count, so a gap between two elements lowers the result.
        CreateShapesWithErrorList(list, kShapeTolerance, shapes);
        TShapeList open;
        GetAndRemoveGapErrorLists(shapes, open);
        return shapes.Count();
    }
};

TEST_F(CopperReaders, PadsOfEachSideGetTheCopperPropertiesOfThatSide) {
    // The multi-layer pad has copper on both sides and the second pad on the top alone, so the
    // table expects 2 shapes for the top and 1 for the bottom.
    AddPad(board, eV6_MultiLayer, {Mils(1100), Mils(2100)}, Mils(60), Mils(60), eRounded, Mils(30), "1");
    AddPad(board, eV6_TopLayer, {Mils(1300), Mils(2100)}, Mils(40), Mils(20), eRectangular);
    // Offsets are in board units, 10000 to the mil, so the bottom list starts at 60 mil.
    const struct {
        TV7_Layer layer;
        bool top;
        const char* name;
        int shapes;
        double offset;
    } sides[] = {{eV6_TopLayer, true, "TopPads", 2, 0.0}, {eV6_BottomLayer, false, "BottomPads", 1, 600000.0}};
    for (const auto& side : sides) {
        TBoardOutlineObjectList list;
        PadsOnLayerToList(reader, side.layer, side.top, list);
        EXPECT_EQ(ClosedShapes(list), side.shapes) << side.name;
        EXPECT_EQ(list.fListName, side.name);
        EXPECT_EQ(list.fOffSet, side.offset);
        EXPECT_EQ(list.fBodyHeight, 14000.0);
        EXPECT_EQ(list.fTop, side.top);
        EXPECT_FALSE(list.fExtrudeSingleDir);
        EXPECT_EQ(list.fReverseExtrudeDir, !side.top);
        EXPECT_EQ(list.fAttributeName, "CopperColour");
        EXPECT_EQ(list.fColour, colours.fCopperColour);
        const Box box = GetTrueExtents(list).value();
        // The multi-layer pad is the leftmost on both sides: its centre is at 1100 - 1000 = 100
        // mil, and half its 60 mil width puts the edge at 70.
        EXPECT_NEAR(box.xl, Mils(70), 1.0) << "relative to the origin";
    }
}

TEST_F(CopperReaders, ASelectedPadNarrowsThePadsUnlessItIsAMountingHoleOnTheMultiLayer) {
    const auto pin = AddPad(board, eV6_MultiLayer, {0, 0}, Mils(60), Mils(60), eRounded, Mils(30), "1");
    const auto other = AddPad(board, eV6_MultiLayer, {Mils(200), 0}, Mils(60), Mils(60), eRounded, Mils(30), "2");
    const auto hole = AddPad(board, eV6_MultiLayer, {Mils(400), 0}, Mils(60), Mils(60), eRounded, Mils(30), "MH1");
    PrimitiveList all;
    GetPadsOnLayer(reader, eV6_TopLayer, all);
    EXPECT_THAT(all, ElementsAre(pin, other, hole));

    // The one selected pad is a mounting hole. On the multi-layer that selection does not narrow
    // the export, so the flag must go from false to true; on the top layer it does, so the second
    // call must set the same flag back to false.
    hole->EditCommon().selected = true;
    bool exportAll = false;
    EXPECT_TRUE(DoPadsCheck(reader, eV6_MultiLayer, exportAll, all));
    EXPECT_TRUE(exportAll);
    EXPECT_TRUE(DoPadsCheck(reader, eV6_TopLayer, exportAll, all));
    EXPECT_FALSE(exportAll);

    hole->EditCommon().selected = false;
    // Once an ordinary pin is the selected pad, the layer read returns it alone and drops the
    // other two.
    pin->EditCommon().selected = true;
    PrimitiveList selected;
    GetPadsOnLayer(reader, eV6_TopLayer, selected);
    EXPECT_THAT(selected, ElementsAre(pin));
}

TEST_F(CopperReaders, ViaPadsLeaveOutViasDrilledAwayOrWithoutCopperOnTheLayer) {
    // The first via has a 10 mil ring all the way through. The second has a hole as wide as its
    // pad, so no ring is left, and the third ends at the first mid layer, so it has no copper on
    // the bottom.
    AddVia(board, {Mils(1100), Mils(2100)}, Mils(40), Mils(20));
    AddVia(board, {Mils(1200), Mils(2100)}, Mils(20), Mils(20));
    AddVia(board, {Mils(1300), Mils(2100)}, Mils(40), Mils(20), eV6_TopLayer, eV6_MidLayer1);
    TBoardOutlineObjectList bottom;
    ViaPadsForMultiLayerToList(reader, false, eV6_BottomLayer, bottom);
    ASSERT_EQ(bottom.Count(), 1);
    EXPECT_EQ(bottom[0].Element, etCircle);
    EXPECT_EQ(bottom[0].Rad, Mils(20));
    EXPECT_EQ(bottom[0].Centre(), (Point{Mils(100), Mils(100)}));
    EXPECT_EQ(bottom.fListName, "BottomVias");

    TBoardOutlineObjectList top;
    ViaPadsForMultiLayerToList(reader, true, eV6_TopLayer, top);
    // The first and third vias count here, since the third starts on the top layer.
    EXPECT_EQ(top.Count(), 2);
    EXPECT_EQ(top.fListName, "TopVias");

    TBoardOutlineObjectList through;
    GetViaPadsFromVudedo(reader, through);
    // This reader goes by the span and not by the ring: it keeps the drilled-away via, whose
    // radius of 10 mil is checked below, and leaves out the one that stops at the mid layer.
    EXPECT_EQ(through.Count(), 2);
    EXPECT_EQ(through.fListName, "Vias");
    EXPECT_EQ(through[1].Rad, Mils(10));
}

TEST_F(CopperReaders, ListsThatGainNothingKeepTheirProperties) {
    // This via does not reach the bottom and the board has no pads, so none of the three readers
    // below has anything to add. The list must still equal a new one, name and colour included.
    AddVia(board, {Mils(1300), Mils(2100)}, Mils(40), Mils(20), eV6_TopLayer, eV6_MidLayer1);
    TBoardOutlineObjectList list;
    GetViaPadsFromVudedo(reader, list);
    PadsOnLayerToList(reader, eV6_BottomLayer, false, list);
    ViaPadsForMultiLayerToList(reader, false, eV6_BottomLayer, list);
    EXPECT_EQ(list, TBoardOutlineObjectList{});
}

TEST_F(CopperReaders, PlaneConnectionsStayInBoardCoordinates) {
    // Neither is connected to the plane, so each leaves a clearance circle.
    AddPad(board, eV6_MultiLayer, {Mils(1100), Mils(2100)}, Mils(60), Mils(60), eRounded, Mils(30));
    AddVia(board, {Mils(1300), Mils(2100)});
    TShapeList lists;
    GetInternalPlaneDataForPadsToLists(reader, InternalPlane(1), lists);
    GetInternalPlaneDataForViasToLists(reader, InternalPlane(1), lists);
    ASSERT_EQ(lists.Count(), 2);
    // The centre stays at 1100 mil; a reader that subtracted the origin would give 100.
    EXPECT_NEAR(GetTrueExtents(lists[0]).value().Centre().x, Mils(1100), 1.0);
    // The variants that fill a single list add nothing for the same unconnected pad and via.
    TBoardOutlineObjectList untouched;
    GetInternalPlaneDataForPads(reader, InternalPlane(1), untouched);
    GetInternalPlaneDataForVias(reader, InternalPlane(1), untouched);
    EXPECT_THAT(untouched, IsEmpty());
}

TEST_F(CopperReaders, TheFirstPadIsDescribedInAnErrorLine) {
    LogFirstPad(reader, {});
    const auto pad = AddPad(board, eV6_TopLayer, {Mils(1100), Mils(2100)}, Mils(60), Mils(40), eRectangular);
    // After the descriptor come the pad's x, y and its two sizes in board units, so 1100 mil is
    // written as 11000000.
    LogFirstPad(reader, {pad});
    EXPECT_THAT(reports.FErrorReportList, ElementsAre("No first Pad", pad->GetState_DescriptorString() +
                                                                          " | 11000000 | 21000000 | 600000 | 400000"));
}

TEST(MultiLayerAction, EachFeatureActionSetsOneSwitchAndItsName) {
    const struct {
        TOutliningAction action;
        // A null member pointer marks an action that turns no switch on. Planes still set the
        // name, while the top pads action leaves both alone. The two solder mask actions share one
        // switch and differ in the name.
        bool FeatureSwitches::*feature;
        const char* name;
    } cases[] = {{olPADS, &FeatureSwitches::Pads, "Pads"},
                 {olVIAS, &FeatureSwitches::Vias, "Vias"},
                 {olTRACKS, &FeatureSwitches::Tracks, "Tracks"},
                 {olOVERLAYS, &FeatureSwitches::SilkScreen, "SilkScreen"},
                 {olOVERLAYTEXT, &FeatureSwitches::SilkScreenText, "SilkScreenText"},
                 {olASSEMBLYLAYERGRAPHICS, &FeatureSwitches::AssemblyLayerGraphics, "Assembly"},
                 {olASSEMBLYLAYERTEXT, &FeatureSwitches::AssemblyLayerText, "AssemblyText"},
                 {olPOLYGONS, &FeatureSwitches::Polygons, "Polygons"},
                 {olPLANES, nullptr, "Plane"},
                 {olSOLDERMASK, &FeatureSwitches::SolderMask, "SolderMask"},
                 {olSOLDERMASKPOLYGONS, &FeatureSwitches::SolderMask, "SolderMaskPolygon"},
                 {olTOPPADS, nullptr, "unchanged"}};
    for (const auto& row : cases) {
        // The preset name makes it visible when an action does not write to it.
        std::string name = "unchanged";
        FeatureSwitches expected;
        if (row.feature != nullptr) {
            expected.*row.feature = true;
        }
        EXPECT_EQ(GetMultiLayerAction(row.action, name), expected) << row.name;
        EXPECT_EQ(name, row.name);
    }
}

class SampleCopper : public CopperReaders {};

TEST_F(SampleCopper, PadsAndViasOfTheSampleBoards) {
    QUORVEL_SKIP_WITHOUT_SAMPLES();
    const struct {
        const char* sample;
        int top, bottom, vias;
    } cases[] = {{"usb-hub.json", 116, 155, 87}, {"programmer.json", 239, 239, 6}};
    for (const auto& row : cases) {
        OpenSample(row.sample);
        TBoardOutlineObjectList top;
        PadsOnLayerToList(reader, eV6_TopLayer, true, top);
        TBoardOutlineObjectList bottom;
        PadsOnLayerToList(reader, eV6_BottomLayer, false, bottom);
        EXPECT_EQ(ClosedShapes(top), row.top) << row.sample;
        EXPECT_EQ(ClosedShapes(bottom), row.bottom) << row.sample;
        TBoardOutlineObjectList vias;
        ViaPadsForMultiLayerToList(reader, true, eV6_TopLayer, vias);
        EXPECT_EQ(vias.Count(), row.vias) << row.sample;
        const auto boardVias = ObjectsOf<IPCB_Via>(board);
        // The sizes are compared by index below, so the counts must agree first. The comparison
        // also requires the list to keep the order in which the board gives its vias.
        ASSERT_EQ(static_cast<int>(boardVias.size()), vias.Count());
        for (int index = 0; index < vias.Count(); ++index) {
            EXPECT_EQ(vias[index].Rad, boardVias[index]->GetState_Size() / 2.0) << row.sample;
        }
    }
}

}  // namespace
}  // namespace quorvel::test
