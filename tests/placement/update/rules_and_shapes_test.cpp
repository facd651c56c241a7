// Height rules and keep-outs written back, and outline lists placed as board objects.
#include <gmock/gmock.h>

#include "board3d/compare/shape_compare.h"
#include "board3d/features/pipeline/height_rules.h"
#include "geometry/assembly/loops.h"
#include "geometry/list/list_measures.h"
#include "geometry/list/list_transforms.h"
#include "geometry/shapes/adders.h"
#include "host/pcb/pcb.h"
#include "placement/update/board/placers.h"
#include "placement/update/rules/height_rule_update.h"
#include "placement/update/rules/keepout_update.h"
#include "tests/board3d/board3d_fixture.h"

namespace quorvel::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Height rules and keep-outs are written to a board through the writer and read back, and outline
// loops are placed as arcs, fills, regions, tracks or pads. Lists count from the board origin, set
// here to 1000, 1000 mil, while board objects hold absolute coordinates, so the expected numbers
// of the two differ by that amount. The journal shows which board calls were made, and the status
// report shows what was said about them.
class RulesAndShapesTest : public Board3DTest {
protected:
    RulesAndShapesTest() { board->Edit().origin = {Mils(1000), Mils(1000)}; }

    // The name and outline stay the same from call to call, so two rooms differ just in the height
    // given.
    static TBoardOutlineObjectList Room(double height) {
        TBoardOutlineObjectList room;
        AddRectangleAsLines(room, {0, 0, Mils(200), Mils(100)});
        room.fListName = "Tall";
        room.fBodyHeight = height;
        return room;
    }

    // The result is a snapshot of the board. A test has to call this again after an update to see
    // the new state.
    TShapeList BoardRules() const {
        TShapeList lists;
        HeightRulesToObjectList(board, {}, true, lists);
        return lists;
    }

    BoardWriter writer{context, settings, reports};
};

TEST_F(RulesAndShapesTest, ANewNameMakesItsRoomAndRuleWhichReadBackAsWritten) {
    journal.Start();
    HeightRulesToPcbForUpdate(writer, Room(Mils(300)), eV6_TopLayer);
    EXPECT_THAT(reports.FStatusReportList, ElementsAre("Added Height Rule : Tall"));
    // Equal counts show that each opened change was also closed.
    EXPECT_EQ(journal.Count("PreProcess"), journal.Count("PostProcess"));
    const TShapeList lists = BoardRules();
    ASSERT_EQ(lists.Count(), 1);
    EXPECT_EQ(lists[0].fBodyHeight, Mils(300));
    // Starting from true makes the comparison prove that it sets the flag itself. The other room
    // has height 0 against 300 mil, so the result also shows that height plays no part in this
    // comparison.
    bool changed = true;
    EXPECT_TRUE(CompareListsInPcbUnits(lists[0], Room(0), changed));
    EXPECT_FALSE(changed);
    // The room is the first rule object on the board, and its name is "RoomDefFor" followed by the
    // rule's name.
    const RoomPtr room = As<IPCB_ConfinementConstraint>(ObjectsOf<IPCB_Rule>(board)[0]);
    ASSERT_TRUE(room);
    EXPECT_EQ(room->GetState_Name(), "RoomDefForTall");
}

TEST_F(RulesAndShapesTest, OnlyAHeightMoreThanATenthOfAMilHigherIsWritten) {
    HeightRulesToPcbForUpdate(writer, Room(Mils(300)), eV6_TopLayer);
    // The offsets 500 and 1500 lie on either side of the limit. The offset -5000 is larger in size
    // but lowers the height, and that is not written.
    const struct {
        double more;
        bool written;
    } cases[] = {{500.0, false}, {-5000.0, false}, {1500.0, true}};
    for (const auto& row : cases) {
        reports.FStatusReportList.Clear();
        // The rule is read again for each row, so that the offset is added to the height the board
        // holds now.
        const TShapeList board3D = BoardRules();
        const double before = board3D[0].fBodyHeight;
        EXPECT_EQ(UpdateVudedoHeightRule(writer, Room(before + row.more), board3D, false), row.written);
        EXPECT_EQ(BoardRules()[0].fBodyHeight, row.written ? before + row.more : before) << row.more;
        EXPECT_EQ(reports.FStatusReportList[0],
                  row.written ? "Height rule height changed : Tall" : "No change to height rule : Tall");
    }
}

TEST_F(RulesAndShapesTest, AReportOfAChangedShapeOnlySaysSo) {
    HeightRulesToPcbForUpdate(writer, Room(Mils(300)), eV6_TopLayer);
    // A second height rule with the scope "All" is present for the warning expected after the real
    // update.
    AddRule(board, {.kind = eRule_MaxMinHeight, .name = "Everything", .scope1 = "All", .maxHeight = Mils(500)});
    TBoardOutlineObjectList moved = Room(Mils(300));
    AddOffsetToList(moved, {Mils(50), 0});
    reports.FStatusReportList.Clear();
    journal.Start();
    // The last argument asks for a report alone: the call still returns true for the changed
    // shape, but the empty journal shows that it touched nothing on the board.
    EXPECT_TRUE(UpdateVudedoHeightRule(writer, moved, BoardRules(), true));
    EXPECT_THAT(journal.Texts(), IsEmpty());
    EXPECT_THAT(reports.FStatusReportList, ElementsAre("Height rule shape changed : Tall"));

    EXPECT_TRUE(UpdateVudedoHeightRule(writer, moved, BoardRules(), false));
    // The left edge was at 0 and the list was moved by 50 mil, so the rule now reads back at 50.
    EXPECT_EQ(GetBoundingRectangle(BoardRules()[0]).xl, Mils(50));
    // The report was not cleared after the first call and still holds its line, which is why these
    // checks look for single entries and not for the whole list.
    EXPECT_THAT(reports.FStatusReportList, testing::Contains(testing::StartsWith("Warning, there is a Height rule")));
    EXPECT_THAT(reports.FStatusReportList, testing::Contains("RoomDefForTall : room updated : RoomDefForTall"));
}

TEST_F(RulesAndShapesTest, AnOpenKeepoutBecomesKeepoutTracks) {
    TBoardOutlineObjectList open;
    // Two lines that do not return to their start form no closed loop, so no region can be made
    // from them.
    open.AddLine({0, 0}, {Mils(100), 0});
    open.AddLine({Mils(100), 0}, {Mils(100), Mils(100)});
    UpdateKeepouts(writer, open, eV6_TopLayer);
    const auto tracks = ObjectsOf<IPCB_Track>(board);
    ASSERT_EQ(tracks.size(), 2u);
    for (const auto& track : tracks) {
        EXPECT_TRUE(track->GetState_IsKeepout());
        EXPECT_EQ(track->GetState_Width(), Mils(5));
    }
    // The line starts at x = 0 in the list, which is 1000 mil on the board.
    EXPECT_EQ(tracks[0]->GetState_X1(), Mils(1000));
}

TEST_F(RulesAndShapesTest, ASidesKeepoutsInOneListReplaceAllOfThatLayer) {
    AddRegion(board, eV6_TopLayer, RectangleRing(0, 0, Mils(10), Mils(10)))->EditCommon().keepout = true;
    AddRegion(board, eV6_BottomLayer, RectangleRing(0, 0, Mils(10), Mils(10)))->EditCommon().keepout = true;
    TBoardOutlineObjectList side;
    AddRectangleAsLines(side, {0, 0, Mils(100), Mils(100)});
    TBoardOutlineObjectList second;
    AddRectangleAsLines(second, {Mils(200), 0, Mils(300), Mils(100)});
    for (TOutlineObject element : second) {
        // The label is what keeps the two rectangles apart as separate loops within one list.
        element.LoopLabel = 1;
        side.Add(element);
    }
    journal.Start();
    KeepoutsToPcbForUpdate(writer, side, eV6_TopLayer);
    const auto regions = ObjectsOf<IPCB_Region>(board);
    // The old keep-out on the top layer is gone, the one on the bottom layer stays, and the two
    // loops give two new regions: 1 + 2 = 3. The bottom one therefore moves up to index 0.
    ASSERT_EQ(regions.size(), 3u);
    EXPECT_EQ(regions[0]->GetState_V7Layer(), eV6_BottomLayer);
    for (const auto& region : {regions[1], regions[2]}) {
        EXPECT_EQ(region->GetState_V7Layer(), eV6_TopLayer);
        EXPECT_TRUE(region->GetState_IsKeepout());
    }
    // The second rectangle starts at 200 mil from the origin, so 1000 + 200 = 1200.
    EXPECT_EQ(regions[2]->BoundingRectangle().Left, Mils(1200));
    EXPECT_EQ(journal.Count("PreProcess"), journal.Count("PostProcess"));
}

TEST_F(RulesAndShapesTest, EachLoopBecomesACircleFillRegionOrTracks) {
    TBoardOutlineObjectList loops;
    const auto add = [&](TBoardOutlineObjectList loop) {
        // The number of loops collected so far becomes the next label, so a new loop never joins
        // an earlier one.
        const int label = LoopCount(loops);
        for (TOutlineObject element : loop) {
            element.LoopLabel = label;
            loops.Add(element);
        }
    };
    TBoardOutlineObjectList circle;
    circle.AddCircle({Mils(50), Mils(50)}, Mils(20));
    add(circle);
    TBoardOutlineObjectList rectangle;
    AddRectangleAsLines(rectangle, {Mils(100), 0, Mils(200), Mils(50)});
    add(rectangle);
    TBoardOutlineObjectList triangle;
    triangle.AddLine({0, Mils(100)}, {Mils(100), Mils(100)});
    triangle.AddLine({Mils(100), Mils(100)}, {0, Mils(200)});
    triangle.AddLine({0, Mils(200)}, {0, Mils(100)});
    add(triangle);
    TBoardOutlineObjectList half;
    // The arc runs over 180 degrees about x = 280 with radius 20, from 300 to 260, and the line
    // below closes it. A loop of this mixed kind is drawn element by element.
    half.AddArc({Mils(300), 0}, {Mils(260), 0}, {Mils(280), 0}, Mils(20), 0, 180);
    half.AddLine({Mils(260), 0}, {Mils(300), 0});
    add(half);
    PlaceShapesFromSortedList(board, loops, {.width = Mils(2), .layer = MechanicalLayer(1), .keepout = true}, "Shapes");
    // The circle and the half circle's arc make two arcs. The rectangle becomes the fill, the
    // triangle the region, and the half circle's straight side the one track.
    EXPECT_EQ(CountOf<IPCB_Arc>(board), 2);
    EXPECT_EQ(CountOf<IPCB_Fill>(board), 1);
    EXPECT_EQ(CountOf<IPCB_Region>(board), 1);
    EXPECT_EQ(CountOf<IPCB_Track>(board), 1);
    for (const auto& object : ObjectsOf<IPCB_Primitive>(board)) {
        EXPECT_TRUE(object->GetState_IsKeepout());
    }
}

TEST_F(RulesAndShapesTest, AShapeThatIsNoPadIsDrawnAsThinTracks) {
    TBoardOutlineObjectList trapezium;
    trapezium.AddLine({0, 0}, {Mils(100), 0});
    trapezium.AddLine({Mils(100), 0}, {Mils(80), Mils(50)});
    trapezium.AddLine({Mils(80), Mils(50)}, {Mils(20), Mils(50)});
    trapezium.AddLine({Mils(20), Mils(50)}, {0, 0});
    // A null result tells the caller that no pad was made, though the shape itself has been drawn.
    EXPECT_EQ(PlaceCopperPadFromSortedList(board, trapezium, eV6_TopLayer, false, "T"), nullptr);
    ASSERT_EQ(CountOf<IPCB_Track>(board), 4);
    EXPECT_EQ(ObjectsOf<IPCB_Track>(board)[0]->GetState_Width(), Mils(1));
    EXPECT_EQ(ObjectsOf<IPCB_Track>(board)[0]->GetState_X1(), Mils(1000));

    TBoardOutlineObjectList half;
    half.AddArc({Mils(20), 0}, {-Mils(20), 0}, {0, 0}, Mils(20), 0, 180);
    EXPECT_EQ(PlaceCopperPadFromSortedList(board, half, eV6_TopLayer, false, "H"), nullptr);
    EXPECT_EQ(PlaceHolePadsFromSortedList(board, half, eV6_MultiLayer, true, "H"), nullptr);
    // Ending at 360 degrees turns the same arc into a full circle, which is accepted as a hole.
    half.First().EndAngle = 360.0;
    EXPECT_NE(PlaceHolePadsFromSortedList(board, half, eV6_MultiLayer, true, "H"), nullptr);
    // Four tracks and one pad make five, so the refused half arcs left nothing behind.
    EXPECT_EQ(CountOf<IPCB_Primitive>(board), 5);
}

}  // namespace
}  // namespace quorvel::test
