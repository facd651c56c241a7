/*
 * Tests how runs of short track lines are turned into tangent arcs, and how wide track lines are
 * turned into polygons. TrackRing supplies closed rings whose bends are chains of six short lines;
 * the arc tests change such a ring in place and then count its arcs or measure its area. The
 * polygon test compares the plain conversion with the smoothing one on the same three lines.
 */
#include "geometry/shapes/track_polygons.h"

#include <gmock/gmock.h>

#include <numbers>

#include "geometry/list/contents.h"
#include "geometry/list/list_transforms.h"
#include "geometry/vector_math.h"
#include "tests/support/outlines.h"

namespace quorvel::test {
namespace {

constexpr double kRadius = 40.0 * kCoordsPerMil;

/// A regular polygon with straight sides of `sideMils`, each corner rounded by six segments.
TBoardOutlineObjectList TrackRing(int sides, double sideMils) {
    // Each side adds seven lines, so eight sides give 56. For those the bend turns 45 degrees in
    // steps of 7.5 and ends facing along the next side's heading.
    const double turn = kFullTurn / sides;
    TBoardOutlineObjectList ring;
    Point at;
    for (int side = 0; side < sides; ++side) {
        const double heading = side * turn;
        at = ring[ring.AddLine(at, PolarPoint(at, sideMils * kCoordsPerMil, heading))].End();
        const Point centre = PolarPoint(at, kRadius, heading + 90);
        for (int segment = 1; segment <= 6; ++segment) {
            at = ring[ring.AddLine(at, PolarPoint(centre, kRadius, heading - 90 + turn * segment / 6))].End();
        }
    }
    return ring;
}

TEST(TangentArcs, ReplaceEveryBendWhicheverWayTheOutlineRuns) {
    const double side = 100.0 * kCoordsPerMil;
    // A regular octagon of side s widened by r all round: its own area, eight strips of s by r,
    // and eight corner sectors that make up one full circle.
    const double area =
        2 * (1 + std::numbers::sqrt2) * side * side + 8 * side * kRadius + std::numbers::pi * kRadius * kRadius;
    for (const int direction : {1, -1}) {
        TBoardOutlineObjectList ring = TrackRing(8, 100);
        MirrorAlt(ring, 1, direction);
        ASSERT_TRUE(AddTangentArcsFor45DegreeTraces(ring, 100));
        EXPECT_EQ(ring.Count(), 16);
        EXPECT_EQ(CountOfKind(ring, etArc), 8);
        EXPECT_NEAR(SignedArea(ring), direction * area, area * 1e-9);
    }
}

TEST(TangentArcs, LeaveOtherBendsAlone) {
    TBoardOutlineObjectList turned = TrackRing(8, 100);
    RotateAroundPoint(turned, 0.6, {});
    TBoardOutlineObjectList dented = TrackRing(8, 100);
    for (int i = 4; i < dented.Count(); i += 7) {
        dented[i].SetEnd(dented[i].End() + Point{3000, 3000});
        dented[i + 1].SetStart(dented[i].End());
    }
    for (TBoardOutlineObjectList ring : {TrackRing(8, 49), TrackRing(4, 100), turned, dented}) {
        // True here does not mean that an arc was made.
        EXPECT_TRUE(AddTangentArcsFor45DegreeTraces(ring, 100));
        EXPECT_FALSE(ContainsArcs(ring));
    }
    TBoardOutlineObjectList square = RectangleOf({0, 0, 9, 9});
    EXPECT_FALSE(AddTangentArcsFor45DegreeTraces(square, 0.1));
}

TEST(TrackPolygons, InnerLinesAreCutForTheirJointAndAFailureStops) {
    TBoardOutlineObjectList track{
        {etLine, {0, 0}, {100, 0}}, {etLine, {100, 0}, {200, 0}}, {etLine, {200, 0}, {300, 100}}};
    ApplyWidth(track, 10);
    TShapeList plain;
    TShapeList smoothed;
    ASSERT_TRUE(ElementsToPolygons(track, 0.01, plain));
    ASSERT_TRUE(ElementsToPolygonsWithSmoothing(track, 0.01, smoothed));
    ASSERT_EQ(smoothed.Count(), 3);
    EXPECT_EQ(smoothed[0], plain[0]);
    // Only the middle line has a neighbour at both ends, so only its polygon may differ.
    EXPECT_NE(smoothed[1], plain[1]);
    EXPECT_EQ(smoothed[2], plain[2]);

    track[1].Element = etSphere;
    plain.Clear();
    EXPECT_FALSE(ElementsToPolygons(track, 0.01, plain));
    // The polygon made before the failing line stays, and the third line is not reached.
    EXPECT_EQ(plain.Count(), 1);
}

}  // namespace
}  // namespace quorvel::test
