/*
 * Checks how an arc's stored angles, end points, centre and direction flag are brought into
 * agreement. The functions under test change the arc in place, so each test compares its fields
 * afterwards. Expected values are taken before the call wherever the call may move them.
 */
#include "geometry/element/element_arc_data.h"

#include <gmock/gmock.h>

#include "geometry/vector_math.h"
#include "tests/support/outlines.h"

namespace quorvel {
namespace {

TOutlineObject ArcOf(double startAngle, double endAngle) {
    return {etArc, {}, {}, {30, -70}, 10, startAngle, endAngle};
}

// A start 50 off the vertical axis at height 10000 (89.71 degrees) snaps to 90, while an end 150
// off the horizontal one keeps its 179.14.
TEST(ElementArcData, EditorArcsSnapToTheAxes) {
    TOutlineObject arc(etArc, {50, 10000}, {-10000, 150}, {0, 0});
    CalculateVudedoArcAnglesUsingEndPoints(arc);
    EXPECT_EQ(arc.StartAngle, 90);
    EXPECT_NEAR(arc.EndAngle, 179.14, 0.01);

    // Near a full turn the result depends on the end: a start of -0.005 becomes 0, but an end of
    // 0.004 becomes 360.
    const std::array<double, 4> cases[] = {
        {359.995, 10, 360, 10}, {90, 0.004, 90, 360}, {-0.005, -90, 0, 270}, {-90, 0, -90, 0}};
    for (const auto& [start, end, correctedStart, correctedEnd] : cases) {
        arc = ArcOf(start, end);
        CorrectVudedoArcAngles(arc);
        EXPECT_EQ(std::pair(arc.StartAngle, arc.EndAngle), std::pair(correctedStart, correctedEnd));
    }
}

// MakeAnglesPositive turns -10 into 350, so the plain difference is 10 - 350 = -340, not the 20
// degrees between the angles.
TEST(ElementArcData, SweepsAreNotNormalised) {
    TOutlineObject arc = ArcOf(-10, 10);
    EXPECT_EQ(CalcIdxSweepAngle(arc), 340);
    MakeAnglesPositive(arc);
    EXPECT_EQ(CalcSweepAngle(arc), -340);
}

TEST(ElementArcData, OnlyAHalfCircleIsRecentred) {
    for (const double sweep : {180.05, 179.8}) {
        TOutlineObject arc = ArcOf(sweep, 0);
        // Worked out before the call, which may move the centre.
        const Point expected = sweep > 180 ? MidPoint(arc.Start(), arc.End()) : arc.Centre();
        CalcalateArcCenterPointFromEndPointsFor180Arcs(arc);
        EXPECT_EQ(arc.Centre(), expected);
    }
}

// The stored end is compared with the end point: (0, -10) lies at -90, so 45 is stale and gives
// false. Either way the angles are rebuilt from the points.
TEST(ElementArcData, ReversingToCounterClockwiseReportsAStaleAngle) {
    for (const double storedEnd : {-90.0, 45.0}) {
        TOutlineObject arc(etArc, {10, 0}, {0, -10}, {}, 10, 0, storedEnd, true);
        EXPECT_EQ(SetArcObjectToCcw(arc), storedEnd == -90);
        EXPECT_TRUE(SetArcObjectToCcw(arc));
        EXPECT_EQ(arc, TOutlineObject(etArc, {0, -10}, {10, 0}, {}, 10, 270, 0));
    }
}

TEST(ElementArcData, TheDirectionIsTheShorterWayAndAHalfCircleIsCounterClockwise) {
    for (int start = 0; start < 360; start += 15) {
        for (const double sweep : {0.01, 179.99, 180.0, 180.01, 359.99}) {
            TOutlineObject arc = ArcOf(start, start + sweep);
            // The flag starts out both ways, so the result can't lean on its old value.
            arc.IsCW = start % 2 == 0;
            SetArcDirection(arc);
            EXPECT_EQ(arc.IsCW, sweep > 180) << sweep << " from " << start;
        }
        const TOutlineObject farFromTheOrigin(etArc, {}, {}, {5e8, 3e8}, 1000, start + 7, start + 187);
        EXPECT_FALSE(ArcIsClockwiseTestUsingRotation(farFromTheOrigin)) << start;
    }
}

}  // namespace
}  // namespace quorvel
