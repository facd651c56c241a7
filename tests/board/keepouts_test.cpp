/*
 * Checks how keepouts are gathered from a board as shapes, and how objects are taken off it again.
 * The gathering tests mark objects through Keepout, call a getter for one layer or for both sides,
 * and read the shared list, to which the getters append. The removal tests compare the returned
 * count with the objects left on the board and, for calls that should change nothing, with an
 * empty journal.
 */
#include <gmock/gmock.h>

#include "board/access/removal.h"
#include "board/outline/keepouts.h"
#include "tests/support/boards.h"
#include "tests/support/editor.h"
#include "tests/support/outlines.h"
#include "tests/support/projections.h"

namespace quorvel::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Hands the same handle back, so that an object can be added, marked and edited further in one
// expression.
template <typename Handle>
Handle Keepout(Handle object) {
    object->EditCommon().keepout = true;
    return object;
}

Ring SquareAt(int mils) {
    return RectangleRing(Mils(mils), 0, Mils(mils + 10), Mils(10));
}

struct BoardKeepouts : EditorTest {
    void TrackLoop(TV7_Layer layer) {
        for (const auto& track : AddTrackLoop(board, layer, SquareAt(0))) {
            Keepout(track);
        }
    }

    TShapeList shapes;
};

TEST_F(BoardKeepouts, AllKindsComeInOrderWithTheirSides) {
    Keepout(AddRegion(board, eV6_BottomLayer, SquareAt(100)))->Edit().name = "Antenna";
    AddRegion(board, eV6_BottomLayer, SquareAt(200));
    Keepout(AddFill(board, eV6_TopLayer, {0, 0, Mils(5), Mils(5)}));
    TrackLoop(eV6_TopLayer);
    // The false result does not hold the shapes back: the top loop, the top fill and the marked
    // bottom region are in the list.
    EXPECT_FALSE(GetTopAndBottomKeepouts(board, 1000.0, shapes)) << "the bottom side has no tracks";
    EXPECT_EQ(shapes.Count(), 3);

    Keepout(AddArc(board, eV6_BottomLayer, {0, 0}, Mils(5)));
    shapes.Clear();
    EXPECT_TRUE(GetTopAndBottomKeepouts(board, 1000.0, shapes));
    // Kind goes before side: the tracks and arcs of the top and then of the bottom, then the fill,
    // then the region. The unmarked region at 200 is left out.
    EXPECT_THAT(Project(shapes, KindsOf), ElementsAre("LLLL", "C", "LLLL", "LLLL"));
    EXPECT_THAT(Project(shapes, &OutlineProperties::fTop), ElementsAre(true, false, true, false));
    EXPECT_EQ(shapes[2].fAttributeName, "Fill as Lines");
    EXPECT_EQ(shapes[3].fListName, "Antenna");
}

TEST_F(BoardKeepouts, TracksCountWhateverIsSelectedButMustAllClose) {
    TrackLoop(eV6_TopLayer);
    AddTrack(board, eV6_TopLayer, {0, 0}, {Mils(50), Mils(50)})->EditCommon().selected = true;
    // Neither a track inside a dimension nor an arc of radius 0 has to close; if they counted, the
    // result below would be false.
    Keepout(
        AddTrack(Add<standin::PcbDimension>(board, eV6_TopLayer), eV6_TopLayer, {0, Mils(30)}, {Mils(9), Mils(30)}));
    Keepout(AddArc(board, eV6_TopLayer, {0, Mils(60)}, 0, 0, 90));
    EXPECT_TRUE(GetKeepoutShapesFromTracksAndArcs(board, 1000.0, eV6_TopLayer, shapes));
    // Four loop tracks, the selected track, the dimension's track and the arc make 7, so objects
    // that give no shape are stepped over too.
    EXPECT_EQ(journal.Count("ProgressStep"), 7);

    // The ends of this arc lie about 8,700 units apart (2 * 1,000,000 * sin of 0.25 degrees), far
    // more than the 1000 passed in.
    Keepout(AddArc(board, eV6_TopLayer, {Mils(500), 0}, Mils(100), 0, 359.5));
    EXPECT_FALSE(GetKeepoutShapesFromTracksAndArcs(board, 1000.0, eV6_TopLayer, shapes));
    // This shape is left from the first call. The open arc keeps even the closed loop from being
    // added a second time.
    EXPECT_THAT(Project(shapes, KindsOf), ElementsAre("LLLL"));
}

TEST_F(BoardKeepouts, ASelectedKeepoutHidesTheOthersOfItsKindAndLayer) {
    Keepout(AddRegion(board, eV6_TopLayer, SquareAt(0)));
    const auto chosen = Keepout(AddRegion(board, eV6_TopLayer, SquareAt(20)));
    chosen->EditCommon().selected = true;
    const auto bottom = Keepout(AddRegion(board, eV6_BottomLayer, SquareAt(0)));
    // Selected but no keepout, so it does not hide the unselected keepout on its layer.
    AddRegion(board, eV6_BottomLayer, SquareAt(20))->EditCommon().selected = true;
    PrimitiveList regions;
    GetKeepoutRegionsOnLayer(board, eV6_TopLayer, regions);
    GetKeepoutRegionsOnLayer(board, eV6_BottomLayer, regions);
    EXPECT_THAT(regions, ElementsAre(chosen, bottom));

    Keepout(AddFill(board, eV6_TopLayer, {0, 0, 10, 10}));
    Keepout(AddFill(board, eV6_TopLayer, {20, 0, 30, 10}))->EditCommon().selected = true;
    GetKeepoutShapesFromFills(board, eV6_TopLayer, shapes);
    ASSERT_EQ(shapes.Count(), 1);
    EXPECT_EQ(shapes.First().First().Start(), (Point{20, 0}));
}

using BoardRemoval = EditorTest;

TEST_F(BoardRemoval, KeepoutsGoOnlyFromTheirOwnLayer) {
    const TV7_Layer layer = MechanicalLayer(17);
    Keepout(AddTrack(board, layer, {0, 0}, {10, 0}));
    Keepout(AddRegion(board, layer, SquareAt(0)));
    // A pad stays although it is marked and lies on the cleared layer.
    const auto pad = Keepout(AddPad(board, layer, {0, 0}, 10, 10));
    const auto plain = AddFill(board, layer, {0, 0, 10, 10});
    const auto elsewhere = Keepout(AddArc(board, MechanicalLayer(18), {0, 0}, 10));

    EXPECT_EQ(RemoveKeepoutObjectsOnLayer(board, layer, Removal::kCountOnly), 2);
    EXPECT_EQ(RemoveKeepoutObjectsOnLayer(board, eV6_TopLayer), 0);
    // Has to come before the real removal: it shows that counting, and a layer without keepouts,
    // leave no trace in the journal.
    EXPECT_THAT(journal.Texts(), IsEmpty());
    EXPECT_EQ(RemoveKeepoutObjectsOnLayer(board, layer), 2);
    EXPECT_THAT(ObjectsOf(board), ElementsAre(pad, plain, elsewhere));
}

TEST_F(BoardRemoval, CutoutsGoButRigidFlexPartsStay) {
    AddBoardCutout(board, SquareAt(0), "Slot");
    // Apart from its place, it differs from the first cutout by its name alone, and that keeps it.
    const auto part = AddBoardCutout(board, SquareAt(20), "Flex1");
    RemoveBoardCutoutRegions(board);
    EXPECT_THAT(ObjectsOf(board), ElementsAre(part));
}

TEST_F(BoardRemoval, FreePadsGoByTheirNamePrefix) {
    for (const char* name : {"MH1", "MH2", "M", "1", ""}) {
        AddPad(board, eV6_MultiLayer, {0, 0}, 10, 10, eRounded, 5, name);
    }
    AddPad(AddComponent(board, "J1"), eV6_MultiLayer, {0, 0}, 10, 10, eRounded, 5, "MH3");

    // An empty prefix matches no pad, not all of them.
    EXPECT_EQ(RemoveFreePadsByNamePrefix(board, ""), 0);
    EXPECT_EQ(RemoveFreePadsByNamePrefix(board, "MH1"), 1);  // A prefix of three compares three.
    // With MH1 gone, MH2 and M match; MH3 belongs to a component and does not count. Counting
    // leaves MH2 in place for the next call to remove.
    EXPECT_EQ(RemoveFreePadsByNamePrefix(board, "M", Removal::kCountOnly), 2);
    EXPECT_EQ(RemoveFreePadsByNamePrefix(board, "MH"), 1);
    EXPECT_THAT(Project(List<PadPtr>(ObjectsOf<IPCB_Pad>(board)), &IPCB_Pad::GetState_Name),
                ElementsAre("M", "1", "", "MH3"));
}

}  // namespace
}  // namespace quorvel::test
