/*
 * Exercises the routines that merge neighbouring lines and arcs, bring two arcs to a common point
 * and turn small steps into diagonals. They edit their list or arcs in place, so the cases build
 * short chains by hand and compare the result with an expected chain. Where a repair is refused,
 * the input has to come back as it was.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "geometry/repair/joining.h"
#include "geometry/repair/stair_steps.h"
#include "geometry/vector_math.h"
#include "tests/support/outlines.h"

namespace quorvel::test {
namespace {

// PolygonOf closes the chain; dropping its last edge leaves n points with n - 1 lines.
TBoardOutlineObjectList PathOf(std::initializer_list<Point> points) {
    TBoardOutlineObjectList path = PolygonOf(points);
    path.Delete(path.Count() - 1);
    return path;
}

TEST(Joining, LinesJoinTheRunAsItHasGrownSoFar) {
    TBoardOutlineObjectList path = PathOf({{0, 0}, {100, 0}, {200, 4}, {300, 10}, {400, 22}, {400, 30}, {400, 40}});
    TBoardOutlineObjectList withArc = path;
    withArc.Add(ArcOf({}, 1, 0, 90));

    // The gradient compared is that of the whole run so far. 0 and 0.04 merge to 0.02, 0.06 merges
    // to 0.033, but 0.12 is then 0.087 away and starts anew. The two vertical lines are the third
    // join.
    EXPECT_EQ(JoinAdjacentLinesWithSameGradient(path), 3);
    EXPECT_EQ(path, PathOf({{0, 0}, {300, 10}, {400, 22}, {400, 40}}));
    EXPECT_EQ(JoinAdjacentLinesWithSameGradient(withArc), 0);
}

TEST(Joining, WithALimitNoVertexIsLeftFarBehindAndNoSpikeIsFolded) {
    TBoardOutlineObjectList path = PathOf({{0, 0}, {50, 0}, {100, 1}, {1000, 37}, {500, 18}});

    // Dropping (50, 0) leaves it 0.5 from the new line; dropping (100, 1) too would leave it 2.7
    // away, above the limit of 1. The last line doubles back at almost the same gradient, so it
    // must stay separate.
    EXPECT_EQ(JoinAdjacentLinesWithSameGradient(path, 1.0), 1);
    EXPECT_EQ(path, PathOf({{0, 0}, {100, 1}, {1000, 37}, {500, 18}}));
}

TEST(Joining, SteepLinesJoinOnlyByTheirAngle) {
    TBoardOutlineObjectList path = PathOf({{0, 0}, {1, 100}, {3, 200}, {50, 200}});
    path.First().LayerName = path.Last().LayerName = "Top";

    // The gradients 100 and 50 are far apart, yet the angles differ by only about 0.6 degrees.
    EXPECT_EQ(JoinAdjacentLinesWithSameGradient(path), 0);
    EXPECT_EQ(JoinLinesWithSameGradient(path), 2);

    TBoardOutlineObjectList expected = PathOf({{0, 0}, {3, 200}, {50, 200}});
    expected.First().LayerName = "Top";
    EXPECT_EQ(path, expected);
}

TEST(Joining, ArcsOfOneCircleJoinInPairsAndAnSCurveDoesNot) {
    TBoardOutlineObjectList arcs{ArcOf({}, 5, 0, 30), ArcOf({}, 5, 30, 60), ArcOf({}, 5, 60, 90),
                                 ArcOf({0, 10}, 5, 270, 180)};
    const TBoardOutlineObjectList expected{ArcOf({}, 5, 0, 60), arcs[2], arcs[3]};
    // One pass joins 0-30 with 30-60 and leaves 60-90 alone. The last arc touches at (0, 5) with
    // the same radius, but its centre differs.
    JoinAdjacentArcsWithSameRadius(arcs, 0.1);
    EXPECT_EQ(arcs, expected);
}

TEST(Joining, TwoArcsMeetWhereTheirEndsAre) {
    const struct {
        const char* name;
        TOutlineObject first, second;
        bool touching;
        Point meeting;
    } cases[] = {
        {"upper crossing", ArcOf({}, 5, 90, 37), ArcOf({8, 0}, 5, 143, 90), false, {4, 3}},
        {"lower crossing", ArcOf({}, 5, 270, 323), ArcOf({8, 0}, 5, 217, 270), false, {4, -3}},
        {"touching", ArcOf({}, 5, 0, 89), ArcOf({0, 10}, 5, 269, 180), true, {0, 5}},
        {"one centre", ArcOf({}, 5, 0, 90), ArcOf({0.01, 0}, 5, 90.5, 180), false, {0, 5}},
    };
    // Taken by value, because the call moves the ends of both arcs. In "one centre" the centres
    // lie 0.01 apart, within the tolerance, so the meeting point is the first arc's own end.
    for (auto [name, first, second, touching, meeting] : cases) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(JoinArcsAtIntersectionPointExt(first, second, 0.1, touching));
        EXPECT_TRUE(SamePoint(first.End(), meeting, 1e-9));
        EXPECT_EQ(second.Start(), first.End());
        EXPECT_TRUE(SamePoint(PolarPoint({}, 5, first.EndAngle), meeting, 1e-9));
    }
    // Ten degrees are missing between two arcs of one circle, which gives no crossing to move to.
    TBoardOutlineObjectList apart{ArcOf({}, 5, 0, 90), ArcOf({}, 5, 100, 180)};
    const TBoardOutlineObjectList before = apart;
    EXPECT_FALSE(JoinArcsAtIntersectionPointExt(apart, 0, 1, 0.1, false));
    EXPECT_FALSE(JointArcsAtIntersectionPoint(apart, 0, 1));
    EXPECT_EQ(apart, before);
}

TEST(Joining, FacingEndsMoveToTheCrossingOnTheArcsSide) {
    TBoardOutlineObjectList arcs{ArcOf({}, 5, 40, 90), ArcOf({8, 0}, 5, 90, 140)};
    // Here the first arc's start faces the second one's end. The circles also cross at (4, -3), on
    // the far side.
    ASSERT_TRUE(JointArcsAtIntersectionPoint(arcs, 0, 1));
    EXPECT_TRUE(SamePoint(arcs[0].Start(), {4, 3}, 1e-9));
    EXPECT_TRUE(SamePoint(arcs[1].End(), {4, 3}, 1e-9));
}

TEST(StairSteps, OnlySmallStepsBecomeDiagonals) {
    constexpr double m = kCoordsPerMil;
    TBoardOutlineObjectList stairs = PathOf({{0, 0},
                                             {0, 10 * m},
                                             {20 * m, 10 * m},
                                             {20 * m, 22 * m},
                                             {25 * m, 22 * m},
                                             {25 * m, 27 * m},
                                             {50 * m, 27 * m},
                                             {50 * m, 28 * m},
                                             {51 * m, 28 * m}});
    // Up 10 and across 20 mils becomes one diagonal, as does 1 by 1. Up 12 across 5 and up 5
    // across 25 each have a leg that is too long and stay.
    EXPECT_TRUE(SmoothBitMapShape(stairs));
    EXPECT_EQ(stairs, PathOf({{0, 0},
                              {20 * m, 10 * m},
                              {20 * m, 22 * m},
                              {25 * m, 22 * m},
                              {25 * m, 27 * m},
                              {50 * m, 27 * m},
                              {51 * m, 28 * m}}));
}

}  // namespace
}  // namespace quorvel::test
