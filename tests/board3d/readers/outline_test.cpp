/*
 * Checks how the board outline, cut-outs, keepouts and drilled holes are read from a board into
 * shape lists. The outline comes either from a chosen mechanical layer or, when none is set, from
 * the board's own shape, and tests cover both routes. Readers that store their result need the
 * multi-layer stack, so those tests call PopulateMultiLayerObjectList first and then look inside
 * the stack. Hand-built boards give exact coordinates relative to the origin, while the sample
 * boards are compared with figures worked out separately from the file or from the board's own
 * pads. Two tests also compare the saved board before and after reading, to show that reading
 * leaves it unchanged.
 */
#include <gmock/gmock.h>
#include <rapidjson/document.h>

#include <cmath>
#include <fstream>
#include <map>
#include <numbers>
#include <regex>
#include <sstream>

#include "board3d/prepare/export_preparation.h"
#include "board3d/readers/holes/through_holes.h"
#include "board3d/readers/outline/board_outline.h"
#include "board3d/readers/outline/cutouts.h"
#include "board3d/readers/outline/keepouts.h"
#include "board3d/readers/outline/layer_objects.h"
#include "geometry/assembly/loops.h"
#include "geometry/list/extents.h"
#include "geometry/list/list_measures.h"
#include "tests/board3d/readers/reader_fixture.h"
#include "tests/support/outlines.h"

namespace quorvel::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

/// The area that a board file's outline vertices enclose, an arc edge counted exactly.
double OutlineAreaOfFile(const std::string& path) {
    // The file must hold an "outline" array of vertices with x and y. A vertex with a "centre"
    // starts an arc that runs to the next vertex.
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    rapidjson::Document document;
    document.Parse(text.str().c_str());
    const auto& vertices = document["outline"].GetArray();
    double area = 0.0;
    for (rapidjson::SizeType index = 0; index < vertices.Size(); ++index) {
        const auto& from = vertices[index];
        // The index wraps round, so the last vertex joins the first and the loop closes.
        const auto& to = vertices[(index + 1) % vertices.Size()];
        const double x1 = from["x"].GetDouble(), y1 = from["y"].GetDouble();
        const double x2 = to["x"].GetDouble(), y2 = to["y"].GetDouble();
        // The shoelace term of the straight chord. It is signed, positive for an edge that runs
        // counter-clockwise about the zero point.
        area += (x1 * y2 - x2 * y1) / 2.0;
        if (from.HasMember("centre")) {
            const double cx = from["centre"][0].GetDouble(), cy = from["centre"][1].GetDouble();
            const double radius = std::hypot(x1 - cx, y1 - cy);
            // The difference of two angles can have the wrong sign for the direction of travel.
            // From 170 to -170 degrees counter-clockwise it gives -340, and adding a turn makes
            // that the true 20.
            double sweep = std::atan2(y2 - cy, x2 - cx) - std::atan2(y1 - cy, x1 - cx);
            const bool clockwise = from.HasMember("clockwise") && from["clockwise"].GetBool();
            const double turn = 2.0 * std::numbers::pi;
            if (clockwise) {
                // A clockwise sweep must end up negative and a counter-clockwise one positive. A
                // difference of exactly zero becomes a full turn, not an empty arc.
                sweep = sweep >= 0.0 ? sweep - turn : sweep;
            } else {
                sweep = sweep <= 0.0 ? sweep + turn : sweep;
            }
            // Adds the segment between chord and arc, r²/2 · (sweep - sin sweep). It takes the
            // sign of the sweep, so a clockwise arc in a counter-clockwise outline is subtracted.
            // A half turn gives r²/2 · π, half the circle.
            area += radius * radius / 2.0 * (sweep - std::sin(sweep));
        }
    }
    // The sign only tells which way round the file lists its vertices.
    return std::abs(area);
}

/// A saved board without the unique ids that the editor gives an object when it is first asked for one.
std::string WithoutIds(const std::string& text) {
    // The comma before the key goes too, so that a text with the id removed matches one that never
    // had it. Only ids of capital letters are matched.
    static const std::regex kId(R"(,"id":"[A-Z]+")");
    return std::regex_replace(text, kId, "");
}

class OutlineReaders : public ReaderTest {
protected:
    OutlineReaders() {
        board->Edit().origin = {Mils(1000), Mils(2000)};
        NameMechanicalLayer(1, "Mechanical 1");
    }

    /// A 2000 by 1000 mil outline on Mechanical 1 with a 200 mil square cut-out, all relative to the origin.
    void DrawOutlineLayer() {
        // On the board the outer loop starts at the origin, so it reads as 0 to 2000 by 0 to 1000
        // mil and the square as 500 to 700 by 400 to 600.
        AddTrackLoop(board, MechanicalLayer(1), RectangleRing(Mils(1000), Mils(2000), Mils(3000), Mils(3000)));
        AddTrackLoop(board, MechanicalLayer(1), RectangleRing(Mils(1500), Mils(2400), Mils(1700), Mils(2600)));
        // Setting the layer is what makes the readers use these tracks in place of the board's own
        // shape.
        settings.FOutlineLayer = MechanicalLayer(1);
    }

    /// A pad at (800, 500) mil from the origin with a slot of 100 by 40 mil, turned by `turn` degrees.
    auto AddSlottedPad(double turn) {
        const auto slot =
            AddPad(board, eV6_MultiLayer, {Mils(1800), Mils(2500)}, Mils(120), Mils(80), eRounded, Mils(40), "1");
        slot->Edit().holeType = eSlotHole;
        // The hole size of 40 mil is the slot's height and the width its full length, so two
        // straight sides of 100 - 40 = 60 mil join two half circles of radius 20.
        slot->Edit().holeWidth = Mils(100);
        slot->Edit().rotation = turn;
        return slot;
    }
};

TEST_F(OutlineReaders, TheOutlineLayerGivesTheOuterLoopFirstAndTheCutOutsAfter) {
    DrawOutlineLayer();
    TBoardOutlineObjectList outer;
    ASSERT_TRUE(GetBoardOutlineExt(reader, outer));
    EXPECT_EQ(GetTrueExtents(outer).value(), (Box{0, 0, Mils(2000), Mils(1000)}));
    EXPECT_EQ(outer.fListName, "") << "the caller's list keeps its properties";

    TBoardOutlineObjectList loops;
    GetBoardOutlineData(reader, loops);
    // Four tracks for each rectangle. The label tells the loops apart: 0 for the outer one, 1 for
    // the cut-out.
    ASSERT_EQ(loops.Count(), 8);
    EXPECT_EQ(loops[0].LoopLabel, 0);
    EXPECT_EQ(loops[7].LoopLabel, 1);
    // The cut-out counts against the outline: 2,000,000 - 40,000 = 1,960,000 square mils, with 1e8
    // square units to each.
    EXPECT_NEAR(std::abs(SignedArea(loops)), 2000.0 * 1000.0 * 1e8 - 200.0 * 200.0 * 1e8, 1e6);
    EXPECT_EQ(loops.fListName, "BoardOutline");
    EXPECT_EQ(loops.fBodyHeight, thicknesses.fBoardThicknessInPcbUnits);
    EXPECT_EQ(loops.fColour, colours.fPcbColour);
    EXPECT_TRUE(loops.fReverseExtrudeDir);
    EXPECT_THAT(reports.FStatusReportList, testing::Contains(" Using Mechanical 1 to create the Board Outline"));

    TShapeList cutouts;
    ASSERT_TRUE(GetCutOutShapesFromBoardOutlineLayer(reader, cutouts));
    ASSERT_THAT(cutouts, SizeIs(1));
    EXPECT_EQ(GetTrueExtents(cutouts[0]).value(), (Box{Mils(500), Mils(400), Mils(700), Mils(600)}));
    EXPECT_THAT(reports.FErrorReportList, IsEmpty());
}

TEST_F(OutlineReaders, AnOpenChainIsLeftOutWithAnErrorLineThatNamesTheLayer) {
    DrawOutlineLayer();
    // Far out, so that it would reach furthest if it counted.
    AddTrack(board, MechanicalLayer(1), {Mils(5000), Mils(5000)}, {Mils(9000), Mils(5000)});
    // This track meets the first at (9000, 5000) mil, so the two form one chain whose ends stay
    // apart, and it gives one error line, not two.
    AddTrack(board, MechanicalLayer(1), {Mils(9000), Mils(5000)}, {Mils(9000), Mils(9000)});
    TShapeList shapes;
    ASSERT_TRUE(GetBoardOutlineShapes(reader, MechanicalLayer(1), false, shapes));
    ASSERT_THAT(shapes, SizeIs(2));
    EXPECT_EQ(GetTrueExtents(shapes[0]).value(), (Box{0, 0, Mils(2000), Mils(1000)}));
    ASSERT_THAT(reports.FErrorReportList, SizeIs(1));
    EXPECT_THAT(reports.FErrorReportList[0], HasSubstr("Mechanical 1"));
}

TEST_F(OutlineReaders, EachKindOfObjectBecomesItsElements) {
    const TV7_Layer layer = MechanicalLayer(2);
    // The full circle becomes a circle element, the sweep of 359.99 degrees stays an arc, and the
    // arc of radius zero gives nothing.
    AddArc(board, layer, {Mils(100), Mils(100)}, Mils(50), 0.0, 360.0);
    AddArc(board, layer, {Mils(100), Mils(100)}, Mils(50), 0.0, 359.99);
    AddArc(board, layer, {Mils(100), Mils(100)}, 0, 0.0, 90.0);
    // A fill turned by 45 degrees is always four lines. At 90 degrees its sides still follow the
    // axes, so it can be one rectangle element, shown as "?", when rectangles are asked for.
    AddFill(board, layer, {0, 0, Mils(100), Mils(50)}, 45.0);
    AddFill(board, layer, {0, 0, Mils(100), Mils(50)}, 90.0);
    AddTrack(board, layer, {0, 0}, {Mils(10), 0})->EditCommon().keepout = true;
    const struct {
        bool keepout, fillsAsRectangles;
        // Without rectangles both fills give four lines, and the track brings the total to nine.
        // The track is a keepout and appears in every row; asking for keepouts leaves it alone in
        // the list.
        const char* kinds;
    } cases[] = {{false, true, "CALLLL?L"}, {false, false, "CALLLLLLLLL"}, {true, false, "L"}};
    for (const auto& row : cases) {
        TBoardOutlineObjectList list;
        PcbObjectsOnLayerToList(reader, layer, "Objects", row.keepout, row.fillsAsRectangles, list);
        EXPECT_EQ(KindsOf(list), row.kinds);
    }
    TBoardOutlineObjectList list;
    PcbObjectsOnLayerToList(reader, layer, "Objects", false, false, list);
    EXPECT_EQ(list[0].Centre(), (Point{Mils(100), Mils(100)})) << "in board coordinates";
    EXPECT_FALSE(list[0].UniqueId.empty());

    TBoardOutlineObjectList twice;
    // The second read appends to the first. If it moved the whole list by the origin, the first
    // track would start at (-2000, -4000) mil in place of (-1000, -2000).
    GetShapeDataFromPcb(reader, twice, layer, true, false);
    GetShapeDataFromPcb(reader, twice, layer, true, false);
    ASSERT_EQ(twice.Count(), 2);
    EXPECT_EQ(twice[0].Start(), twice[1].Start()) << "each read shifts only its own elements";
    EXPECT_EQ(twice[0].Start(), (Point{-Mils(1000), -Mils(2000)}));
    EXPECT_EQ(twice.fListName, "Mechanical 2_Keepouts");
    EXPECT_EQ(twice.fBodyHeight, 40000.0);
}

TEST_F(OutlineReaders, WithoutAnOutlineLayerTheBoardShapeIsReadAndTheBoardStaysAsItWas) {
    SetOutline(board, RectangleRing(Mils(1000), Mils(2000), Mils(2500), Mils(2800)));
    AddPad(board, eV6_MultiLayer, {Mils(1100), Mils(2100)}, Mils(60), Mils(60), eRounded, Mils(30), "1");
    AddVia(board, {Mils(1200), Mils(2100)});
    // Taken after the set-up and compared in full, ids included, so anything the readers below add
    // to the board or leave behind on it would show.
    const std::string before = standin::BoardToText(*board);
    TBoardOutlineObjectList outline;
    ASSERT_TRUE(GetBoardOutlineExt(reader, outline));
    EXPECT_EQ(GetTrueExtents(outline).value(), (Box{0, 0, Mils(1500), Mils(800)}));
    TBoardOutlineObjectList data;
    GetBoardOutlineData(reader, data);
    EXPECT_EQ(data.fListName, "BoardOutline");
    EXPECT_EQ(GetTrueExtents(data).value(), (Box{0, 0, Mils(1500), Mils(800)}));
    TBoardOutlineObjectList cutouts;
    // The pad and the via both have round holes, which are drilled and not cut out, so there is no
    // cut-out, no slot and no warning.
    EXPECT_FALSE(GetCutOutsFromPcbForIdf(reader, cutouts));
    TShapeList slots;
    GetSquareHoleAndSlotDataToLists(reader, slots, false);
    EXPECT_THAT(slots, IsEmpty());
    EXPECT_THAT(reports.FErrorReportList, IsEmpty());
    EXPECT_THAT(reports.FStatusReportList, IsEmpty()) << "no IDF warning";
    EXPECT_EQ(standin::BoardToText(*board), before);
}

TEST_F(OutlineReaders, SquareAndSlottedHolesBecomeIdfCutOuts) {
    SetOutline(board, RectangleRing(Mils(1000), Mils(2000), Mils(2500), Mils(2800)));
    const auto square =
        AddPad(board, eV6_MultiLayer, {Mils(1500), Mils(2500)}, Mils(80), Mils(80), eRounded, Mils(40), "1");
    square->Edit().holeType = eSquareHole;
    // The name begins with the mounting hole prefix, so this slot belongs to the mounting holes
    // and the square hole to the pins. The third pad has a round hole and belongs to neither list.
    const auto slot =
        AddPad(board, eV6_MultiLayer, {Mils(1800), Mils(2500)}, Mils(120), Mils(80), eRounded, Mils(40), "MH1");
    slot->Edit().holeType = eSlotHole;
    slot->Edit().holeWidth = Mils(100);
    AddPad(board, eV6_MultiLayer, {Mils(2000), Mils(2500)}, Mils(80), Mils(80), eRounded, Mils(40), "2");
    settings.FMountingHolePrefix = "MH";

    TShapeList pins;
    // The last argument chooses between the two groups: false gives the pins, true the mounting
    // holes.
    GetSquareHoleAndSlotDataToLists(reader, pins, false);
    ASSERT_THAT(pins, SizeIs(1));
    EXPECT_EQ(GetTrueExtents(pins[0]).value(), (Box{Mils(480), Mils(480), Mils(520), Mils(520)}));
    TShapeList mounting;
    GetSquareHoleAndSlotDataToLists(reader, mounting, true);
    ASSERT_THAT(mounting, SizeIs(1));

    TBoardOutlineObjectList cutouts;
    ASSERT_TRUE(GetCutOutsFromPcbForIdf(reader, cutouts));
    EXPECT_EQ(cutouts.fListName, "CutOuts");
    // The vertices: the square hole, and the slot's straight sides.
    EXPECT_EQ(GetBoundingRectangle(cutouts), (Box{Mils(480), Mils(480), Mils(830), Mils(520)}));
    // The two arcs are the ends of the slot; the square hole has none.
    EXPECT_EQ(std::count_if(cutouts.begin(), cutouts.end(), [](const TOutlineObject& e) { return e.Element == etArc; }),
              2);
    EXPECT_THAT(reports.FStatusReportList, ElementsAre(HasSubstr("Slotted or Square holes")));
}

TEST_F(OutlineReaders, ASlotCutOutKeepsItsRoundEndsOutwards) {
    SetOutline(board, RectangleRing(Mils(1000), Mils(2000), Mils(2500), Mils(2800)));
    // Besides the two directions along the axes, 36 degrees tests a slot whose corners fall on no
    // simple coordinates.
    for (const double turn : {0.0, 36.0, 90.0}) {
        const auto slot = AddSlottedPad(turn);
        TShapeList slots;
        GetSquareHoleAndSlotDataToLists(reader, slots, false);
        ASSERT_THAT(slots, SizeIs(1)) << turn;
        // The middle of each end lies 50 mil from the slot's centre, 20 mil beyond its own centre.
        const Point middle{Mils(800), Mils(500)};
        for (const TOutlineObject& end : slots[0]) {
            if (end.Element != etArc) {
                continue;
            }
            // Turns the vector from the arc's centre to its start by a quarter turn in the
            // direction of travel, which gives the middle of a half circle. Unturned, an end
            // centred at (830, 500) that starts at (830, 480) and runs counter-clockwise has its
            // middle at (850, 500).
            const double side = end.IsCW ? -1.0 : 1.0;
            const Point bulge{end.xc - side * (end.Y1 - end.yc), end.yc + side * (end.X1 - end.xc)};
            // An end that bulged inwards would have its middle only 30 - 20 = 10 mil from the
            // slot's centre.
            EXPECT_NEAR(std::hypot(bulge.x - middle.x, bulge.y - middle.y), Mils(50), 1.0) << turn;
        }
        // The next turn places its pad at the same spot and expects a single slot, so this one has
        // to go.
        board->Remove(slot);
    }
}

TEST_F(OutlineReaders, KeepoutsOfEachSideMergeIntoOneList) {
    for (const auto& track :
         AddTrackLoop(board, eV6_BottomLayer, RectangleRing(Mils(1100), Mils(2100), Mils(1300), Mils(2300)))) {
        track->EditCommon().keepout = true;
    }
    // An ordinary loop on the same layer. It lacks the keepout flag, so it must not widen the
    // extents beyond 300 mil.
    AddTrackLoop(board, eV6_BottomLayer, RectangleRing(Mils(1500), Mils(2100), Mils(1700), Mils(2300)));
    TBoardOutlineObjectList top;
    EXPECT_FALSE(KeepoutsToList(reader, true, top));
    TBoardOutlineObjectList bottom;
    ASSERT_TRUE(KeepoutsToList(reader, false, bottom));
    EXPECT_EQ(GetTrueExtents(bottom).value(), (Box{Mils(100), Mils(100), Mils(300), Mils(300)}));
    EXPECT_EQ(bottom.fListName, "BottomKeepouts");
    // Bottom keepouts start at the board's thickness, and their body is 10000 units, or 1 mil,
    // high.
    EXPECT_EQ(bottom.fOffSet, thicknesses.fBoardThicknessInPcbUnits);
    EXPECT_EQ(bottom.fBodyHeight, 10000.0);
    EXPECT_EQ(bottom.fColour, colours.fKeepoutColour);
    EXPECT_FALSE(bottom.fTop);
    EXPECT_EQ(bottom.fAttributeName, "KeepOutAttribute");
    EXPECT_EQ(bottom.fParameterValue, "Keepout");

    TMultiLayerObjectList empty;
    // With no layers in the list there is nowhere to store a keepout, so the result is false
    // although the board has one.
    EXPECT_FALSE(KeepoutsToMlList(reader, empty));
    PopulateMultiLayerObjectList(context, settings, stacks, reports);
    ASSERT_TRUE(KeepoutsToMlList(reader, *stacks.fMultiLayerObjectList));
    // The keepout lands on the last entry of the stack, and the first entry's top list stays
    // empty.
    EXPECT_THAT(stacks.fMultiLayerObjectList->Last().fBottomKeepOuts, SizeIs(1));
    EXPECT_THAT(stacks.fMultiLayerObjectList->First().fTopKeepOuts, IsEmpty());
}

TEST_F(OutlineReaders, WithoutAStackTheOutlineIsStillMadeAndNothingIsStored) {
    SetOutline(board, RectangleRing(Mils(1000), Mils(2000), Mils(2500), Mils(2800)));
    // Both calls succeed on the outline alone; having no stack to store it in is not a failure,
    // and neither call creates one.
    EXPECT_TRUE(GetBoardOutlineOnlyAndScale(reader, 2.0));
    TBoardOutlineObjectList idf;
    EXPECT_TRUE(GetBoardOutlineDataForIdf(reader, true, idf));
    EXPECT_FALSE(stacks.fMultiLayerObjectList);

    PopulateMultiLayerObjectList(context, settings, stacks, reports);
    ASSERT_TRUE(GetBoardOutlineOnlyAndScale(reader, 2.0));
    const TBoardOutlineObjectList& profile = stacks.fMultiLayerObjectList->fPcbProfile;
    // The scale applies to the thickness as well as to the outline, so the 1500 by 800 mil board
    // becomes 3000 by 1600.
    EXPECT_EQ(GetTrueExtents(profile).value(), (Box{0, 0, 2.0 * Mils(1500), 2.0 * Mils(800)}));
    EXPECT_EQ(profile.fBodyHeight, 2.0 * thicknesses.fBoardThicknessInPcbUnits);
}

TEST_F(OutlineReaders, TheBoardShapesCutOutsFollowItsOutline) {
    SetOutline(board, RectangleRing(Mils(1000), Mils(2000), Mils(2500), Mils(2800)));
    AddBoardCutout(board, RectangleRing(Mils(1200), Mils(2200), Mils(1300), Mils(2300)), "Slot");
    TBoardOutlineObjectList cutouts;
    ASSERT_TRUE(GetCutOutsFromPcb(reader, cutouts));
    EXPECT_EQ(GetTrueExtents(cutouts).value(), (Box{Mils(200), Mils(200), Mils(300), Mils(300)}));
    EXPECT_EQ(cutouts.fListName, "CutOuts");
    EXPECT_EQ(cutouts.fBodyHeight, thicknesses.fBoardThicknessInPcbUnits);
    EXPECT_TRUE(cutouts.fReverseExtrudeDir);

    TBoardOutlineObjectList all;
    GetBoardOutlineData(reader, all);
    // Four edges of the board and four of the cut-out, labelled 0 and 1 in the same way as loops
    // read from an outline layer.
    ASSERT_EQ(all.Count(), 8);
    EXPECT_EQ(all[0].LoopLabel, 0);
    EXPECT_EQ(all[7].LoopLabel, 1);
    TShapeList shapes;
    ASSERT_TRUE(GetBoardShapeAndAllCutOutShapes(reader, shapes));
    // The same outline and cut-out as two separate shapes, the board's own first.
    ASSERT_THAT(shapes, SizeIs(2));
    EXPECT_EQ(shapes[0].fListName, "BoardOutline");
    TShapeList data;
    ASSERT_TRUE(GetBoardOutlineShapeData(reader, data));
    EXPECT_EQ(data[0].fBodyHeight, thicknesses.fBoardThicknessInPcbUnits);
    EXPECT_THAT(reports.FErrorReportList, IsEmpty());
}

class ThroughHoles : public OutlineReaders {};

TEST_F(ThroughHoles, TheStackGetsFiveThroughHoleListsInTheirOrder) {
    SetOutline(board, RectangleRing(Mils(1000), Mils(2000), Mils(2500), Mils(2800)));
    settings.FMountingHolePrefix = "MH";
    // One hole for each kind but one: a plated pin, an unplated pin, a plated mounting hole and a
    // via. The unplated mounting hole list therefore exists but stays empty.
    AddPad(board, eV6_MultiLayer, {Mils(1500), Mils(2500)}, Mils(80), Mils(80), eRounded, Mils(40), "1");
    AddPad(board, eV6_MultiLayer, {Mils(1600), Mils(2500)}, Mils(80), Mils(80), eRounded, Mils(40), "2")
        ->Edit()
        .plated = false;
    AddPad(board, eV6_MultiLayer, {Mils(1700), Mils(2500)}, Mils(80), Mils(80), eRounded, Mils(40), "MH1");
    AddVia(board, {Mils(1100), Mils(2100)});
    EXPECT_FALSE(GetPadAndViaThroughHolesAndScale(reader, 1.0, false, false, 0)) << "there is no stack yet";
    PopulateMultiLayerObjectList(context, settings, stacks, reports);
    ASSERT_TRUE(GetPadAndViaThroughHolesAndScale(reader, 2.0, false, false, 0));
    const TShapeList& lists = stacks.fMultiLayerObjectList->fThroughHoles;
    ASSERT_EQ(lists.Count(), kThroughHoleKinds);
    EXPECT_EQ(lists[0].fListName, "PlatedPinHoles");
    EXPECT_EQ(lists[1].fListName, "NonPlatedPinHoles");
    EXPECT_EQ(lists[2].fListName, "PlatedMountingHoles");
    EXPECT_EQ(lists[3].fListName, "NonPlatedMountingHoles");
    EXPECT_EQ(lists[4].fListName, "ViaHoles");
    for (const int index : {0, 1, 2, 4}) {
        EXPECT_EQ(lists[index].Count(), 1) << index;
    }
    EXPECT_THAT(lists[3], IsEmpty());
    // The pad lies 500 mil from the origin on both axes. The origin is taken off before the scale
    // of 2 is applied; the other order would give 2 · 1500 - 1000 = 2000 mil, not 1000.
    EXPECT_EQ(lists[0][0].Centre(), (Point{2.0 * Mils(500), 2.0 * Mils(500)}));

    // With these arguments list 4, the via holes, is the one that gets filled. The reference from
    // above sees this second result too: there are still five lists, and the earlier pin holes are
    // gone.
    ASSERT_TRUE(GetPadAndViaThroughHolesAndScale(reader, 1.0, true, false, 4));
    EXPECT_EQ(lists.Count(), kThroughHoleKinds);
    for (const int index : {0, 1, 2, 3}) {
        EXPECT_THAT(lists[index], IsEmpty()) << index;
    }
    EXPECT_EQ(lists[4].Count(), 1);
}

TEST_F(ThroughHoles, ASlotRunsClockwiseWithTheAreaOfTheSlot) {
    SetOutline(board, RectangleRing(Mils(1000), Mils(2000), Mils(2500), Mils(2800)));
    PopulateMultiLayerObjectList(context, settings, stacks, reports);
    // The middle part of 60 by 40 mil plus two half circles of radius 20, about 3657 square mils,
    // converted to square units.
    const double slotArea = (60 * 40 + std::numbers::pi * 20 * 20) * Mils(1) * Mils(1);
    for (const double turn : {0.0, 36.0, 90.0}) {
        const auto slot = AddSlottedPad(turn);
        ASSERT_TRUE(GetPadAndViaThroughHolesAndScale(reader, 1.0, false, false, 0));
        const TBoardOutlineObjectList& holes = stacks.fMultiLayerObjectList->fThroughHoles[0];
        // Two straight sides and two arcs. The count would not hold if a slot from an earlier turn
        // were still present.
        ASSERT_EQ(holes.Count(), 4) << turn;
        EXPECT_TRUE(IsClosedChain(holes, 1.0)) << turn;
        // The negative sign is the clockwise direction, and the size shows that both ends bulge
        // outwards.
        EXPECT_NEAR(SignedArea(holes), -slotArea, 1e-6 * slotArea) << turn;
        board->Remove(slot);
    }
}

TEST_F(ThroughHoles, TheSampleBoardsHolesMatchTheirPadsAndVias) {
    QUORVEL_SKIP_WITHOUT_SAMPLES();
    // The same board is read with two prefixes: "HO" moves 2 of its 245 plated pin holes to the
    // mounting holes and leaves 243.
    const struct {
        const char* sample;
        const char* prefix;
        int platedPins, platedMounting, vias;
    } cases[] = {
        {"programmer.json", "MH", 245, 0, 6}, {"programmer.json", "HO", 243, 2, 6}, {"usb-hub.json", "MH", 0, 0, 87}};
    for (const auto& row : cases) {
        OpenSample(row.sample);
        // Clears the messages of the previous row, so that the check for an IDF warning sees this
        // board's alone.
        reports = {};
        settings.FMountingHolePrefix = row.prefix;
        PopulateMultiLayerObjectList(context, settings, stacks, reports);
        ASSERT_TRUE(GetPadAndViaThroughHolesAndScale(reader, 1.0, false, false, 0));
        const TShapeList& lists = stacks.fMultiLayerObjectList->fThroughHoles;
        const std::string label = std::string(row.sample) + " " + row.prefix;
        EXPECT_EQ(lists[0].Count(), row.platedPins) << label;
        EXPECT_THAT(lists[1], IsEmpty()) << label;
        EXPECT_EQ(lists[2].Count(), row.platedMounting) << label;
        EXPECT_THAT(lists[3], IsEmpty()) << label;
        EXPECT_EQ(lists[4].Count(), row.vias) << label;

        // Each pin hole against the board's own pads, in the order in which the board gives them.
        std::vector<PadPtr> drilled;
        for (const PadPtr& pad : ObjectsOf<IPCB_Pad>(board)) {
            // Finding the prefix at position 0 means that the name starts with it. Such pads are
            // mounting holes and go to another list, and pads without a hole go to none.
            if (pad->GetState_HoleSize() > 0 && pad->GetState_Name().rfind(row.prefix, 0) != 0) {
                drilled.push_back(pad);
            }
        }
        ASSERT_EQ(static_cast<int>(drilled.size()), lists[0].Count()) << label;
        for (int index = 0; index < lists[0].Count(); ++index) {
            EXPECT_EQ(lists[0][index].Element, etHole);
            // Pads are placed in board coordinates, so the origin is taken off before comparing.
            EXPECT_EQ(lists[0][index].Centre(), LocationOf(*drilled[index]) - Origin()) << label;
            EXPECT_EQ(lists[0][index].Rad, drilled[index]->GetState_HoleSize() / 2.0) << label;
        }
        // Counts the via holes by exact radius. The map sorts its keys, so the expected pairs are
        // listed from the smallest radius up; 81 and 6 make up the 87 vias.
        std::map<double, int> radii;
        for (const TOutlineObject& hole : lists[4]) {
            ++radii[hole.Rad];
        }
        if (row.vias == 6) {
            EXPECT_THAT(radii, ElementsAre(std::pair{118610.0, 6})) << label;
        } else {
            EXPECT_THAT(radii, ElementsAre(std::pair{59555.0, 81}, std::pair{79240.0, 6})) << label;
        }
        TBoardOutlineObjectList cutouts;
        EXPECT_FALSE(GetCutOutsFromPcbForIdf(reader, cutouts)) << label;
        EXPECT_THAT(reports.FStatusReportList, testing::Not(testing::Contains(HasSubstr("IDF")))) << label;
    }
}

class SampleOutlines : public OutlineReaders {};

TEST_F(SampleOutlines, EveryRunGivesOneClosedLoopOfTheBoardsArea) {
    QUORVEL_SKIP_WITHOUT_SAMPLES();
    const struct {
        const char* sample;
        Box box;
    } cases[] = {{"usb-hub.json", {0, 0, 6496063, 15748032}}, {"programmer.json", {0, 0, 63000000, 39000000}}};
    for (const auto& row : cases) {
        for (const bool outlineLayer : {false, true}) {
            OpenSample(row.sample);
            reports = {};
            // A default layer means that none is chosen, and the outline is then read from the
            // board's shape. Both routes must give the same box and area.
            settings.FOutlineLayer = outlineLayer ? MechanicalLayer(1) : TV7_Layer{};
            const std::string label = std::string(row.sample) + (outlineLayer ? " on Mechanical 1" : "");
            // Elements carry the ids of the objects they come from, and asking for an id can
            // create it. The ids are therefore removed from both texts, so that only real changes
            // count.
            const std::string before = WithoutIds(standin::BoardToText(*board));
            TBoardOutlineObjectList ext;
            ASSERT_TRUE(GetBoardOutlineExt(reader, ext)) << label;
            TBoardOutlineObjectList data;
            GetBoardOutlineData(reader, data);
            // Worked out from the file's vertices without the readers, so an error in their arcs
            // cannot hide in both figures.
            const double expected = OutlineAreaOfFile(SamplePath(row.sample));
            for (const TBoardOutlineObjectList* list : {&ext, &data}) {
                EXPECT_TRUE(IsClosedChain(*list, kShapeTolerance)) << label;
                for (const TOutlineObject& element : *list) {
                    EXPECT_EQ(element.LoopLabel, 0) << label << ": no cut-outs";
                }
                const Box box = GetTrueExtents(*list).value();
                // The box may differ by 2 units, which is 0.0002 mil, and the area by one part in
                // ten thousand.
                EXPECT_NEAR(box.xl, row.box.xl, 2.0) << label;
                EXPECT_NEAR(box.yl, row.box.yl, 2.0) << label;
                EXPECT_NEAR(box.xh, row.box.xh, 2.0) << label;
                EXPECT_NEAR(box.yh, row.box.yh, 2.0) << label;
                EXPECT_NEAR(std::abs(SignedArea(*list)), expected, 1e-4 * expected) << label;
            }
            if (std::string(row.sample) == "usb-hub.json") {
                // Twelve straight edges and eight arcs, whichever route the outline came by.
                EXPECT_EQ(ext.Count(), 20) << label;
                EXPECT_EQ(std::count_if(ext.begin(), ext.end(),
                                        [](const TOutlineObject& element) { return element.Element == etArc; }),
                          8)
                    << label;
            }
            EXPECT_THAT(reports.FErrorReportList, IsEmpty()) << label;
            EXPECT_EQ(WithoutIds(standin::BoardToText(*board)), before)
                << label << ": a closed outline layer needs no repair";
        }
    }
}

}  // namespace
}  // namespace quorvel::test
