/*
 * Covers the conversions between separate shapes and one list of labelled loops, in both
 * directions. Signed areas tell most of the story: they show which loop comes first and whether
 * inner loops run against the outer one. Several cases first feed in an open chain to check that a
 * failed conversion leaves its inputs alone. The last test carries list properties through a
 * rebuild.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <numbers>

#include "geometry/arcs/stroking.h"
#include "geometry/assembly/loops.h"
#include "geometry/assembly/shapes.h"
#include "geometry/shapes/conversion.h"
#include "geometry/shapes/parked_properties.h"
#include "tests/support/outlines.h"

namespace quorvel::test {
namespace {

const Box kBoard{0, 0, 100, 100};
const Box kCutOut{10, 10, 20, 20};

// The second line points the wrong way: both lines end at (210, 0), so chaining them means turning
// one round. The outer ends never meet.
TBoardOutlineObjectList OpenChain() {
    return {{etLine, {200, 0}, {210, 0}}, {etLine, {210, 10}, {210, 0}}};
}

TEST(ShapeConversion, PopulatingPutsTheOuterLoopFirst) {
    TBoardOutlineObjectList list;
    // Appending needs an outline to append to; an empty list is refused.
    EXPECT_FALSE(AppendFromList(list, RectangleOf(kBoard), 0.1));
    ASSERT_TRUE(PopulateFromObjectLists(list, {RectangleOf(kCutOut), RectangleOf(kBoard)}, 0.1));
    EXPECT_EQ(SignedArea(SplitIntoLoops(list).First()), 100 * 100);

    ASSERT_TRUE(AppendFromList(list, RectangleOf({30, 30, 40, 40}), 0.1));
    EXPECT_EQ(list.fNumLoops, 3);
    // The two cut-outs count as negative because they run against the outline.
    EXPECT_EQ(SignedArea(list), 100 * 100 - 2 * 10 * 10);
}

TEST(ShapeConversion, ListsBecomeLoopsInTheirOrderOrNothingMoves) {
    TBoardOutlineObjectList list;
    TShapeList shapes{RectangleOf(kCutOut), RectangleOf(kBoard), OpenChain()};
    // One open chain among the shapes fails the whole call. The shapes stay where they are, which
    // is why the third can be deleted below and the call repeated.
    EXPECT_FALSE(PopulateFromObjectListsExt(list, shapes, 0.1));
    EXPECT_TRUE(list.empty());

    shapes.Delete(2);
    ASSERT_TRUE(PopulateFromObjectListsExt(list, shapes, 0.1));
    EXPECT_TRUE(shapes.empty());
    EXPECT_EQ(list.fNumLoops, 2);
    // Unlike the populating call above, this one keeps the given order, so the small loop comes
    // first.
    EXPECT_EQ(SignedArea(SplitIntoLoops(list).First()), 10 * 10);
}

TEST(ShapeConversion, CutOutsJoinTheOutlineAndComeBack) {
    TBoardOutlineObjectList open = OpenChain();
    TShapeList cutOuts{{{etLine, {0, 0}, {1, 1}}}};
    EXPECT_FALSE(MoveCutOutsToBoardOrPanelOutline(open, cutOuts, 0.1));
    EXPECT_FALSE(ConvertShapesToCutOutElements(open, 0.1));
    EXPECT_EQ(open, OpenChain());

    TBoardOutlineObjectList outline = RectangleOf(kBoard);
    cutOuts = {RectangleOf(kCutOut)};
    ASSERT_TRUE(MoveCutOutsToBoardOrPanelOutline(outline, cutOuts, 0.1));
    EXPECT_EQ(outline.fNumLoops, 2);
    ASSERT_TRUE(ConvertShapesToCutOutElements(outline, 0.1));
    // The outer loop is gone, and the cut-out is positive again.
    EXPECT_EQ(SignedArea(outline), 10 * 10);
}

TEST(ShapeConversion, InnerShapesBecomeCirclesAndACirclePassesThrough) {
    TBoardOutlineObjectList list;
    list.AddCircle({30, 30}, 5);
    // Stroking comes before the second circle is added, so one hole arrives as many short lines
    // and the other as a true circle.
    StrokeArcs(list, 0.001);
    list.AddCircle({60, 60}, 3);
    InsertList(list, RectangleOf(kBoard));

    ASSERT_TRUE(ConvertShapesToDrilledHoleElements(list, 0.001));

    EXPECT_EQ(KindsOf(list), "CC");
    // The area matches full circles, so the radius 5 was recovered from the vertices; the stroked
    // polygon itself would be smaller.
    EXPECT_NEAR(SignedArea(list), std::numbers::pi * (25 + 9), 1e-6);
}

TEST(ShapeConversion, SilkscreenKeepsEachOpenChainByItself) {
    TBoardOutlineObjectList elements = Concatenated({OpenChain(), RectangleOf(kCutOut)});
    elements.AddCircle({}, 1);
    elements.AddLine({300, 0}, {310, 0});
    TShapeList shapes;

    CreateSilkScreenOutline(elements, shapes, 0.1);

    ASSERT_EQ(shapes.Count(), 4);
    EXPECT_EQ(KindsOf(shapes[0]) + " " + KindsOf(shapes[2]) + " " + KindsOf(shapes[3]), "LL C L");
    // The second line was turned round to continue the first.
    EXPECT_EQ(shapes[0].Last().End(), (Point{210, 10}));
    EXPECT_EQ(shapes[1], RectangleOf(kCutOut));
}

TEST(ShapeConversion, ParkedPropertiesTravelWithTheElements) {
    // The empty list has no first element to hold properties and must be tolerated.
    TShapeList lists{RectangleOf(kBoard), {}};
    lists[0].fListName = "Body_1";
    lists[0].fBodyHeight = 1.6;
    SavePropertiesOfListsInFirstElement(lists);
    TBoardOutlineObjectList rebuilt = Concatenated(lists);
    RestoreListPropertiesFromFirstElement(rebuilt);
    EXPECT_EQ(rebuilt.fListName, "Body_1");
    EXPECT_EQ(rebuilt.fBodyHeight, 1.6);
}

}  // namespace
}  // namespace quorvel::test
