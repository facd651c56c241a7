// The shapes and the component assignment of a rigid-flex board's parts.
#include <gmock/gmock.h>

#include "board/coordinates.h"
#include "geometry/list/list_measures.h"
#include "geometry/shapes/adders.h"
#include "host/pcb/pcb.h"
#include "placement/build/rigidflex/rigid_flex.h"
#include "placement/update/board/cutout_update.h"
#include "placement/update/board/rigid_flex_assignment.h"
#include "tests/placement/build/build_fixture.h"

namespace quorvel::test {
namespace {

using testing::ElementsAre;

// A board is built with a three-layer custom stack, a rigid and a flexible substack, and three
// cut-out regions side by side, each 1000 mil wide. The tests then reshape a region found by its
// name, assign components to the region under their outlines, and check the intersection test on
// plain rectangles. The region tests start from this board, which SetUp makes anew for each test.
class RigidFlexUpdates : public PlacementBuildTest {
protected:
    void SetUp() override {
        // The origin is off zero so that a mix-up between list coordinates, which count from the
        // origin, and board coordinates shows up as a wrong box.
        board->Edit().origin = {Mils(100), Mils(50)};
        SetStack(board, {{eV6_TopLayer, eCore, Mils(20)}, {SignalLayer(2), ePrePreg, Mils(8)}, {eV6_BottomLayer}},
                 eLayerStackCustom);
        AddSubstack(board, "RigidStack", false, {eV6_TopLayer, SignalLayer(2), eV6_BottomLayer});
        AddSubstack(board, "FlexStack", true, {SignalLayer(2), eV6_BottomLayer});
        AddBoardCutout(board, RectangleRing(0, 0, Mils(1000), Mils(500)), "Rigid1", "RigidStack");
        AddBoardCutout(board, RectangleRing(Mils(1000), 0, Mils(2000), Mils(500)), "Flex1", "FlexStack");
        AddBoardCutout(board, RectangleRing(Mils(2000), 0, Mils(3000), Mils(500)), "Flex10", "FlexStack");
        names.FPcbAssemblyPath = home / "asm/";
        names.FBoardPartFileName = home / "asm/Board.prt";
        settings.FAssemblyExt = ".asm";
        settings.FLibPartExt = ".prt";
        settings.FMultiLayerMode = true;
        settings.fCreateRigidFlexAssembly = true;
    }

    /// The board-cut-out region of that name.
    Box RegionBox(const std::string& name) const {
        // The first region with exactly this name wins. A missing name throws, so a test stops
        // there instead of comparing an empty box.
        for (const auto& region : ObjectsOf<IPCB_Region>(board)) {
            if (region->GetState_Name() == name) {
                return ToBox(region->BoundingRectangle());
            }
        }
        throw std::runtime_error("No region " + name);
    }

    // The renaming test passes this empty; the assignment test fills it from the board first.
    BoardStacks stacks;
    BoardWriter writer{context, settings, reports};
};

// "Flex1" is contained in "flex10" and its region is made earlier, so a search by partial name
// would reshape the wrong one. The case differs too: "flex10" has to find "Flex10".
TEST_F(RigidFlexUpdates, TheWholeNameWinsOverOneThatItContains) {
    TBoardOutlineObjectList shape;
    AddRectangleAsLines(shape, {Mils(1900), 0, Mils(2900), Mils(600)});
    shape.fLayerName = "flex10";
    const Box flex1 = RegionBox("Flex1");
    UpdateRigidFlexRegionInVudedo(writer, names, stacks, shape);
    EXPECT_EQ(RegionBox("Flex1"), flex1);
    // The shape is moved by the origin: 1900 + 100 = 2000 and 2900 + 100 = 3000 in x, 0 + 50 = 50
    // and 600 + 50 = 650 in y.
    EXPECT_EQ(RegionBox("Flex10"), (Box{Mils(2000), Mils(50), Mils(3000), Mils(650)}));
}

TEST_F(RigidFlexUpdates, AnOutlineIsTestedTurnedAndMirroredAsItsComponentLies) {
    PopulateRigidFlexBoardStacks({context, settings, names, stacks, reports});
    // The stacks are indexed below, so the test must stop here if the three regions did not give
    // three stacks.
    ASSERT_EQ(stacks.fRigidFlexBoardStacks.Count(), 3);
    // Each outline reaches 100 to 300 mil along its own x axis, which lies on the flexible part only when it is
    // moved without being turned or mirrored.
    const struct {
        const char* des;
        TV7_Layer side;
        double rotation;
    } cases[] = {{"Bottom", eV6_BottomLayer, 0.0}, {"Turned", eV6_TopLayer, 180.0}, {"Plain", eV6_TopLayer, 0.0}};
    for (const auto& row : cases) {
        TPartPlacementObject record;
        record.Des = row.des;
        record.Top = row.side == eV6_TopLayer;
        // With the component at x = 950, the plain outline covers 1050 to 1250 and lies on Flex1.
        // Turned by 180 degrees or mirrored on the bottom side it covers 650 to 850, which is on
        // Rigid1.
        record.fComp = AddComponent(board, row.des, {Mils(950), Mils(250)}, row.side, row.rotation);
        AddRectangleAsLines(record.OutlineList, {Mils(100), -Mils(10), Mils(300), Mils(10)});
        placement.FPartPlacementList.Add(std::move(record));
    }
    AssignComponentsToRigidFlexBoards(build, stacks);
    TStringList regions;
    for (const TPartPlacementObject& record : placement.FPartPlacementList) {
        regions.Add(record.BoardRegion);
        // The outline has to be turned and moved for the test without changing the record, which
        // keeps its own coordinates.
        EXPECT_EQ(GetBoundingRectangle(record.OutlineList), (Box{Mils(100), -Mils(10), Mils(300), Mils(10)}));
    }
    const std::string rigid(stacks.fRigidFlexBoardStacks[0].fPcbProfile.fListName);
    const std::string flex(stacks.fRigidFlexBoardStacks[1].fPcbProfile.fListName);
    EXPECT_THAT(regions, ElementsAre(rigid, rigid, flex));
}

TEST_F(RigidFlexUpdates, ShapesThatDoNotMeetDoNotIntersect) {
    TBoardOutlineObjectList a;
    TBoardOutlineObjectList b;
    AddRectangleAsLines(a, {0, 0, 100, 100});
    AddRectangleAsLines(b, {200, 0, 300, 100});
    ErrorLineSink sink(reports, {});
    EXPECT_FALSE(ShapesIntersect(a, b, sink));
    // Assigning an empty list first drops the old rectangle. The new one shares x from 50 to 100
    // with the first shape, where the old one left a gap from 100 to 200.
    AddRectangleAsLines(b = {}, {50, 50, 300, 100});
    EXPECT_TRUE(ShapesIntersect(a, b, sink));
}

}  // namespace
}  // namespace quorvel::test
