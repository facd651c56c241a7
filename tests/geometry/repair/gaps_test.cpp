/*
 * Opens small gaps in closed outlines, or bends their arcs slightly, and checks which repairs take
 * effect at which tolerance. The pattern is mostly the same: a call with too small a tolerance
 * reports failure and leaves the shape alone, then a larger one mends it. Shapes are mended loop
 * by loop, so the jump from one loop to the next does not count as a gap. The arc tests at the end
 * pin the limits within which an arc may absorb its neighbours.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "geometry/assembly/loops.h"
#include "geometry/repair/arc_repair.h"
#include "geometry/repair/gaps.h"
#include "geometry/vector_math.h"
#include "tests/support/outlines.h"

namespace quorvel::test {
namespace {

TBoardOutlineObjectList SquareWithGap(Box box) {
    TBoardOutlineObjectList square = RectangleOf(box);
    // The last line now ends 0.25 away from the start of the first. The value is exact in binary,
    // so a tolerance of 0.25 can be tested right on its limit.
    square.Last().Y2 += 0.25;
    return square;
}

TEST(GapRepair, OpenJunctionsAreFlaggedAndShown) {
    TBoardOutlineObjectList square = SquareWithGap({0, 0, 10, 10});
    RecordingSink sink;
    // A gap equal to the tolerance still passes.
    EXPECT_EQ(CheckForGapsSimple(square, 0.25), 0);
    EXPECT_EQ(CheckForGapsSimple(square, 0.2), 1);
    // The flag goes on the line before the gap, here the last one, which should meet the first.
    EXPECT_EQ(square.IndexWhere([](const TOutlineObject& line) { return line.IsVia; }), 3);
    EXPECT_EQ(CheckForGapsExtended(square, 0.1, sink), 1);
    EXPECT_EQ(sink.messages, TStringList{"0 ; 0.25"});
    // The result is the number of gaps still open, so 1 means that nothing was closed at this
    // tolerance.
    EXPECT_EQ(FixSingleShape(square, 0.1), 1);
    EXPECT_EQ(FixSingleShape(square, 0.5), 0);
    EXPECT_TRUE(IsClosedChain(square, 0));
}

TEST(GapRepair, EndPointsAreRecalculatedForAllShapesOrNone) {
    TBoardOutlineObjectList list = Concatenated({SquareWithGap({0, 0, 10, 10}), SquareWithGap({20, 0, 30, 10})});
    const TBoardOutlineObjectList before = list;
    EXPECT_FALSE(ReCalculateEndPoints(list, 0.1));
    EXPECT_EQ(list, before);

    ASSERT_TRUE(ReCalculateEndPoints(list, 0.5));
    EXPECT_EQ(list[3].End(), list[0].Start());
    EXPECT_EQ(list[7].End(), list[4].Start());
}

TEST(GapRepair, SnappingMovesLinesOntoArcsInEveryLoop) {
    TBoardOutlineObjectList outer = RoundedRectangleOf({0, 0, 100, 60}, 10);
    const double area = SignedArea(outer);
    // Both ends of the straight element come loose from the arcs beside it. Getting the old area
    // back shows that the line moved and the arcs kept their shape. The absolute value allows for
    // a reversed direction.
    outer[1].X1 += 0.2;
    outer[1].Y2 += 0.2;
    TBoardOutlineObjectList loops;
    loops.fListName = "Board";
    AssignLoopLabels(loops, {outer, SquareWithGap({20, 20, 30, 30})});

    ASSERT_TRUE(CorrectEndPoints(loops, 0.5));

    const TShapeList shapes = SplitIntoLoops(loops);
    ASSERT_EQ(shapes.Count(), 2);
    EXPECT_NEAR(std::abs(SignedArea(shapes[0])), area, 1e-9);
    EXPECT_TRUE(IsClosedChain(shapes[1], 0));
    EXPECT_EQ(loops.fListName, "Board");
}

TEST(GapRepair, ArcsSnapWhereTheyTouchAndTellWhenTheyDoNot) {
    // Two circles of radius 5 touch at (5, 0) when their centres are 10 apart. The arcs stop one
    // degree short of that point, leaving a gap of about 0.17 to close. At 10.25 the circles no
    // longer meet, so there is no point to snap to, and the first arc's comment names both
    // centres.
    for (const double distance : {10.0, 10.25}) {
        TBoardOutlineObjectList loop{ArcOf({}, 5, 90, 1), ArcOf({distance, 0}, 5, 181, 90)};
        loop.AddLine(loop[1].End(), loop[0].Start());
        const bool touch = distance == 10.0;
        EXPECT_EQ(CorrectEndPoints(loop, 0.5), touch);
        EXPECT_EQ(loop[0].Comment, touch ? "" : "Arcs do not intersect : 0,0 | 10.25,0");
    }
}

TEST(ArcRepair, ARunOfArcsBecomesOneBetweenItsNeighbours) {
    TBoardOutlineObjectList shape{{etLine, {-5, 0}, {5, 0}}, ArcOf({}, 5, 1, 90), ArcOf({0, 1}, 4, 90, 179)};
    ASSERT_TRUE(ConsolidateArcsAndReCalcCenterPoints(shape, 0.001));
    ASSERT_EQ(KindsOf(shape), "LA");
    EXPECT_TRUE(IsClosedChain(shape, 0));
    // The merged arc reaches from (5, 0) to (-5, 0), the two ends of the line, although the pieces
    // stopped a degree short and the second had another centre and radius.
    EXPECT_EQ(shape[1].EndAngle, 180);
    EXPECT_EQ(shape[1].Rad, 5);

    // Two loose lines keep the chain from closing, and the list must then come back unchanged.
    shape.AddLine({50, 50}, {60, 60});
    shape.AddLine({70, 70}, {80, 80});
    const TBoardOutlineObjectList open = shape;
    EXPECT_FALSE(ConsolidateArcsAndReCalcCenterPoints(shape, 0.001));
    EXPECT_EQ(shape, open);
}

TEST(ArcRepair, ACentreMovesOnlyWithinTheTolerance) {
    TBoardOutlineObjectList loops;
    AssignLoopLabels(loops, {{{etLine, {0, 5}, {5, 0}}, ArcOf({}, 5, 0, 90)}, RectangleOf({1, 1, 2, 2})});
    // The ends (5, 0) and (0, 5) with radius 5 put the centre at the origin, so the correction has
    // to move it by 0.5: too far for 0.1, within reach for 1.0.
    loops[1].xc = 0.5;
    EXPECT_FALSE(CorrectArcCentrePoint(loops, 1, 0.1));
    EXPECT_EQ(loops[1].xc, 0.5);

    TBoardOutlineObjectList all = loops;
    EXPECT_TRUE(CorrectArcCentrePoint(loops, 1, 1.0));
    EXPECT_TRUE(SamePoint(loops[1].Centre(), {}, 1e-9));
    CorrectArcCentrePoints(all, 1.0);
    EXPECT_EQ(all, loops);
}

TEST(ArcRepair, ANearHalfCircleAbsorbsItsTail) {
    // The tail is absorbed at 179 degrees, but not at 179.95, already close to a half circle, nor
    // at 177, too far from one. In each case the outline must end at the same point as before.
    for (const auto& [sweep, kinds] : {std::pair{179.0, "A"}, {179.95, "AL"}, {177.0, "AL"}}) {
        TBoardOutlineObjectList shape{ArcOf({}, 100, 90, 90 + sweep)};
        const Point end = shape[0].End() + Point{2, 0};
        shape.AddLine(shape[0].End(), end);
        CorrectSeUsbCutOutArcs(shape, 0.001);
        EXPECT_EQ(KindsOf(shape), kinds) << sweep;
        EXPECT_EQ(shape.Last().End(), end);
    }
}

TEST(ArcRepair, AnArcTakesTheStartOfALineThatPointsAtItsCentre) {
    // The line from (102, 0) to (100, 0) runs along a radius, so the arc takes over its start. The
    // other line meets the arc along its tangent and is left alone.
    for (const auto& [start, taken] : {std::pair{Point{102, 0}, true}, {Point{100, -2}, false}}) {
        TBoardOutlineObjectList shape{{etLine, start, {100, 0}}, ArcOf({}, 100, 0, 45)};
        EXPECT_EQ(LinesToArcsPreviousLineCheck(shape, 0.001), taken);
        EXPECT_EQ(shape[1].Start(), (taken ? start : Point{100, 0}));
    }
}

TEST(ArcRepair, AnArcAbsorbsAShortStubJustInsideItsTangent) {
    // At the arc's end, 90 degrees, the tangent points in direction 180, and 190 leans 10 degrees
    // towards the inside. That stub is absorbed at length 19 but not at 21, and one lying right on
    // the tangent is not absorbed either.
    for (const auto& [length, direction, absorbed] : {std::tuple{19, 190, true}, {21, 190, false}, {19, 180, false}}) {
        const Point stubEnd = PolarPoint({0, 100}, length, direction);
        TBoardOutlineObjectList shape{
            {etLine, {}, {100, 0}}, ArcOf({}, 100, 0, 90), {etLine, {0, 100}, stubEnd}, {etLine, stubEnd, {}}};
        EXPECT_EQ(FixVudedoLineNextToArcProblem(shape), absorbed);
        EXPECT_EQ(KindsOf(shape), absorbed ? "LAL" : "LALL");
        // The arc is extended to the direction of the stub's end as seen from the centre, about
        // 101 degrees for the absorbed stub.
        EXPECT_NEAR(shape[1].EndAngle, absorbed ? PointAngle(stubEnd, {}) : 90, 1e-9);
    }
}

}  // namespace
}  // namespace quorvel::test
