/*
 * Checks the functions that replace curves and rectangles in an outline list with straight lines,
 * by counting the resulting lines, comparing lists before and after, or reading the element kinds
 * as a string with one character per element. The functions work in place, so a test that expects
 * no change first keeps a copy to compare with.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "geometry/arcs/stroking.h"
#include "tests/support/outlines.h"

namespace quorvel::test {
namespace {

TEST(ListStroking, EachShapeBecomesALoopOfLinesAndALooseLineTheLast) {
    TBoardOutlineObjectList list = RoundedRectangleOf({0, 0, 100, 60}, 10);
    list.fListName = "Board";
    list.AddHole({30, 30}, 5, true, htIdfPin);
    list.Add(TOutlineObject(etOval, {}, {}, {70, 30}, 4));
    list.Last().WidthOrHeight = 12;
    list.AddLine({200, 0}, {210, 0});

    ASSERT_TRUE(StrokeArcsWithSweepAngle(list, 0.001, 30));

    std::vector<int> linesPerLoop(4);
    for (const TOutlineObject& line : list) {
        EXPECT_EQ(line.Element, etLine);
        ++linesPerLoop.at(line.LoopLabel);
    }
    // At 30 degrees a line, a quarter arc gives 90 / 30 = 3 lines and the hole 360 / 30 = 12. A
    // rounded end of the oval gives 18, although 180 / 30 would be 6.
    EXPECT_THAT(linesPerLoop, testing::ElementsAre(4 + 4 * 3, 12, 2 + 2 * 18, 1));
    EXPECT_EQ(list.fNumLoops, 4);
    EXPECT_EQ(list.fListName, "Board");
}

TEST(ListStroking, WhatCannotBeStrokedIsKept) {
    TBoardOutlineObjectList open{ArcOf({}, 10, 90, 0), ArcOf({50, 0}, 10, 0, 90)};
    TBoardOutlineObjectList withHole = RectangleOf({0, 0, 10, 10});
    withHole.AddCircle({5, 5}, 2);
    const TShapeList before{open, withHole};

    EXPECT_FALSE(StrokeArcs(open, 0.001));
    StrokeArcsOnly(open, 0, 0.001);
    EXPECT_FALSE(StrokeArcsWithSweepAngle(withHole, 0.001, 0));

    EXPECT_EQ((TShapeList{open, withHole}), before);
}

TEST(ListStroking, ArcsOnlyKeepsTheOrderAndTheCircles) {
    TBoardOutlineObjectList list;
    list.AddCircle({}, 1);
    list.Add(ArcOf({}, 10, 0, 90));
    list.AddCircle({}, 2);
    StrokeArcsOnly(list, 30, 0.001);
    EXPECT_EQ(KindsOf(list), "CLLLC");
}

TEST(ListStroking, FailedListsMoveToTheErrorsLastFirst) {
    const TBoardOutlineObjectList open{ArcOf({}, 10, 0, 90)};
    TShapeList lists{RoundedRectangleOf({0, 0, 100, 60}, 10), open, RectangleOf({0, 0, 1, 1}), {}};
    TShapeList errors;

    EXPECT_FALSE(StrokeObjectListsWithErrorLists(lists, 0.001, errors));

    // The open arc at index 1 and the empty list at index 3 fail; collected from the back, 3 comes
    // before 1.
    EXPECT_EQ(errors, (TShapeList{{}, open}));
    ASSERT_EQ(lists.Count(), 2);
    EXPECT_EQ(KindsOf(lists[0]), std::string(4 + 4 * 18, 'L'));
    EXPECT_TRUE(StrokeObjectLists(lists, 0.001));
}

TEST(ListStroking, RectanglesBecomeTheirTurnedSides) {
    TBoardOutlineObjectList list{TOutlineObject(etRoundedRectangle, {0, 0}, {2, 2}),
                                 TOutlineObject(etRectangle, {0, 0}, {10, 4}, {}, 0, 90)};
    ConvertRectanglesToLines(list);
    ASSERT_EQ(KindsOf(list), "?LLLL");
    // The corner (0, 0) lies (-5, -2) from the centre (5, 2); a quarter turn makes that (2, -5),
    // hence (7, -3).
    EXPECT_NEAR(list[1].X1, 7, 1e-9);
    EXPECT_NEAR(list[1].Y1, -3, 1e-9);

    ConvertRoundedRectanglesToLines(list);
    EXPECT_NEAR(SignedArea(list), 4 + 40, 1e-9);
}

}  // namespace
}  // namespace quorvel::test
