/*
 * Clips lists of outlines against one shape and checks what is left by area, name and element
 * count. The input is built in mils, changed in place by the call and then read back from the same
 * variable. Holes cut by a clip show up as negative areas, and input that cannot be clipped has to
 * come back as it was.
 */
#include "geometry/clipping/list_clipping.h"

#include "geometry/list/list_transforms.h"
#include "tests/geometry/clipping/clipping_support.h"

namespace quorvel::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// GoogleTest builds a new fixture for each test, so messages in the sink do not carry over.
class ListClipping : public testing::Test {
protected:
    RecordingSink sink;
};

TEST_F(ListClipping, EachListKeepsAllItsPiecesAndItsProperties) {
    TShapeList lists{BoxInMils(0, 2, 30, 4, "split"), BoxInMils(11, 1, 12, 2, "covered"),
                     BoxInMils(0, -10, 30, 20, "pierced"), Unclippable(), BoxInMils(50, 0, 51, 1, "apart")};
    ClipListsWithShape(BoxInMils(10, 0, 20, 10, "knife"), ClipKeep::Outside, lists, sink);

    std::vector<std::string> names;
    for (const TBoardOutlineObjectList& list : lists) {
        names.push_back(list.fListName.str());
    }
    // The knife leaves 10 by 2 on either side of "split", swallows "covered", and turns "pierced"
    // into an outer loop of 900 and a separate hole list of -100. The unnamed entry is the
    // unclippable list, still in its place.
    ASSERT_THAT(names, ElementsAre("split", "split", "pierced", "pierced", "", "apart"));
    EXPECT_EQ(lists.Extract(4), Unclippable());
    EXPECT_THAT(AreasInMils(lists), UnorderedElementsAre(20, 20, 900, -100, 1));
}

TEST_F(ListClipping, UnitedListsGiveOnePieceOrNothing) {
    TShapeList lists{BoxInMils(0, 0, 10, 10, "first"), BoxInMils(5, 0, 15, 10)};
    ASSERT_TRUE(ClipUnitedListsWithShape(BoxInMils(-5, 0, 20, 5), ClipKeep::Inside, lists, sink));
    // The union spans x 0 to 15, so its lower half is 15 by 5. Clipping the two boxes separately
    // would count their overlap twice and give 100.
    EXPECT_THAT(AreasInMils(lists), ElementsAre(75));
    EXPECT_EQ(lists[0].fListName, "first");

    EXPECT_FALSE(ClipUnitedListsWithShape(BoxInMils(50, 0, 60, 5), ClipKeep::Inside, lists, sink));
    EXPECT_THAT(lists, IsEmpty());

    const TShapeList refused{CircleInMils({}, 5), Unclippable()};
    lists = refused;
    // False has two meanings: above, nothing was left and the lists were emptied; here the input
    // was refused and stays whole.
    EXPECT_FALSE(ClipUnitedListsWithShape(BoxInMils(0, 0, 9, 9), ClipKeep::Outside, lists, sink));
    EXPECT_EQ(lists, refused);
}

TEST_F(ListClipping, AnOutlineUnitedWithWhatLiesInsideKeepsItsArcsAndName) {
    TBoardOutlineObjectList board = RoundedRectangleOf({0, 0, 1000 * kMil, 800 * kMil}, 100 * kMil);
    board.fListName = "board";
    const TShapeList holes{BoxInMils(400, -20, 440, 20), CircleInMils({500, 400}, 30)};
    TBoardOutlineObjectList together = board;
    TBoardOutlineObjectList oneByOne = board;
    ASSERT_TRUE(UniteOutlineWithListsInside(together, holes, kClipTolerance, sink));
    ASSERT_TRUE(BoardOutlineForCastellatedHolePcb(oneByOne, holes, sink));
    for (const TBoardOutlineObjectList& result : {together, oneByOne}) {
        // Just the part of the box within the board may join, or its outer half of 40 by 20 would
        // add 800.
        EXPECT_NEAR(std::abs(AreaInMils(result)), AreaInMils(board), 5.0);
        // A rounded rectangle has four sides and four arcs, so the limit of ten fails if arcs come
        // back as chains of short lines.
        EXPECT_LE(result.Count(), 10);
        EXPECT_EQ(result.fListName, "board");
    }

    TBoardOutlineObjectList untouched = board;
    EXPECT_FALSE(UniteOutlineWithListsInside(untouched, {BoxInMils(-9, -9, -8, -8)}, kClipTolerance, sink));
    EXPECT_EQ(untouched, board);
}

TEST_F(ListClipping, CuttingUsesTheLargestOutlineWhereverAStrayListLies) {
    for (const double y : {-50.0, 150.0}) {
        TShapeList lists{BoxInMils(0, y, 2, y + 2), BoxInMils(10, 10, 20, 20)};
        CutListsFromUnitedShape(BoxInMils(0, 0, 100, 100), lists, kClipTolerance, sink);
        // The stray box lies once below and once above the outline, so the largest loop cannot be
        // found by position. What becomes of the stray itself is left open.
        EXPECT_THAT(AreasInMils(lists), testing::IsSupersetOf({10000, -100}));
    }
}

TEST_F(ListClipping, LooseElementsComeBackAsTheLoopsInsideTheOutline) {
    TBoardOutlineObjectList list = BoxInMils(-5, 0, 5, 2);
    list.Append(BoxInMils(0, 5, 3, 15));
    ASSERT_TRUE(ClipShapesToOutline(BoxInMils(0, 0, 10, 10), kClipTolerance, list, sink));
    // The first box keeps 5 by 2 and the second 3 by 5, which makes 10 + 15.
    EXPECT_EQ(AreaInMils(list), 25);
    EXPECT_EQ(list.fNumLoops, 2);

    const TBoardOutlineObjectList before = list;
    EXPECT_FALSE(ClipShapesToOutline(Unclippable(), kClipTolerance, list, sink));
    EXPECT_EQ(list, before);
}

TEST_F(ListClipping, EachCutOutIsCombinedWithItsOwnCopyOfTheOutline) {
    const TBoardOutlineObjectList board = BoxInMils(0, 0, 10, 10, "board");
    TShapeList lists{BoxInMils(1, 1, 2, 2, "cut-out"), BoxInMils(5, 5, 7, 7)};
    ASSERT_TRUE(XorBoardOutline(board, lists, sink));
    // Combining both cut-outs with one shared outline would give 100, -1 and -4 instead.
    EXPECT_THAT(AreasInMils(lists), UnorderedElementsAre(100, -1, 100, -4));
    EXPECT_EQ(lists.First().fListName, "cut-out");
    EXPECT_EQ(lists.Last().fListName, "board");

    lists = {BoxInMils(20, 0, 21, 1), BoxInMils(8, 8, 12, 12)};
    ASSERT_TRUE(IntersectListsWithOutline(board, lists, sink));
    EXPECT_THAT(AreasInMils(lists), ElementsAre(4));
}

TEST_F(ListClipping, CutOutsJoinTheOpeningsOfSolderMaskListsOnly) {
    TBoardOutlineObjectList mask = BoxInMils(0, 0, 100, 100, "Top SolderMask");
    mask.Append(BoxInMils(10, 10, 20, 20));
    TShapeList lists{mask, BoxInMils(0, 0, 100, 100, "Copper")};
    TShapeList cutOuts{BoxInMils(15, 10, 30, 20)};
    ApplyFactorToObjectLists(lists, 1.0 / kCoordsPerMetre);
    ApplyFactorToObjectLists(cutOuts, 1.0 / kCoordsPerMetre);
    // Copied after the scaling, so that the comparison below can be exact.
    const TBoardOutlineObjectList copper = lists[1];

    AddCutOutsToSolderMaskLists(cutOuts, 1e-7, lists, sink);

    EXPECT_EQ(lists[1], copper);
    ApplyFactor(lists[0], kCoordsPerMetre);
    EXPECT_EQ(lists[0].Count(), 8);
    // Joined with the cut-out, the opening spans x 10 to 30 and measures 20 by 10. Its loop runs
    // the same way as the outline, so its area is added, not subtracted.
    EXPECT_NEAR(AreaInMils(lists[0]), 10000 + 200, 1e-6);
    EXPECT_EQ(lists[0].fListName, "Top SolderMask");
}

}  // namespace
}  // namespace quorvel::test
