/*
 * Checks the line measurements and the tests that recognise rectangles, slots, rounded rectangles
 * and circles in a list of lines and arcs. Recognised shapes come back as a centre, sizes and an
 * angle, which the cases compare with the values used to build them. Near misses sit beside the
 * matches: a parallelogram, a shifted slot end, a dented polygon and a lens of two arcs. The last
 * two tests also cover replacing the elements with a real circle.
 */
#include "geometry/shapes/recognition.h"

#include <gmock/gmock.h>

#include "geometry/assembly/loops.h"
#include "geometry/list/list_transforms.h"
#include "geometry/shapes/adders.h"
#include "geometry/shapes/line_geometry.h"
#include "geometry/vector_math.h"
#include "tests/support/near.h"
#include "tests/support/outlines.h"
#include "tests/support/projections.h"

namespace quorvel::test {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::Optional;

auto About(double value) {
    return DoubleNear(value, 1e-6);
}

// The last corner is computed at 360 degrees and the first at 0, so the chain closes only to
// within rounding.
TBoardOutlineObjectList RegularPolygon(int sides) {
    TBoardOutlineObjectList list;
    for (int i = 0; i < sides; ++i) {
        list.AddLine(PolarPoint({30, 40}, 100, 360.0 * i / sides), PolarPoint({30, 40}, 100, 360.0 * (i + 1) / sides));
    }
    return list;
}

TEST(ListLineGeometry, GradientsSnapToTheAxes) {
    const TBoardOutlineObjectList list{{etLine, {}, {5e-7, 10}}, {etLine, {}, {10, 5e-7}}, {etArc, {1, 1}, {4, 5}}};
    // The true gradient is 2e7, but a width of 5e-7 counts as vertical and gives the fixed value
    // 1e8. An arc gives the same value and a length of 0, though its ends are 5 apart.
    EXPECT_EQ(CalcGradientOfLine(list, 0), 1e8);
    EXPECT_EQ(CalcGradientOfLine(list, 1), 0);
    EXPECT_EQ(CalcGradientOfLine(list, 2), 1e8);
    EXPECT_EQ(CalcLengthOfLine(list, 2), 0);
}

TEST(ListLineGeometry, LinesCrossUnlessParallel) {
    const TBoardOutlineObjectList list{
        {etLine, {3, 0}, {3, 1}}, {etLine, {0, 1}, {1, 3}}, {etLine, {0, 4}, {1, 3}}, {etLine, {0, 0}, {1, 2}}};
    // The lines count as endless: x = 3 meets y = 2x + 1 at (3, 7), beyond the ends of both
    // segments.
    EXPECT_EQ(GetIntersectionOfLinesByIndex(list, 0, 1), (Point{3, 7}));
    EXPECT_EQ(GetIntersectionOfLinesByIndex(list, 1, 0), (Point{3, 7}));
    EXPECT_EQ(GetIntersectionOfLinesByIndex(list, 1, 2), (Point{1, 3}));
    EXPECT_EQ(GetIntersectionOfLinesByIndex(list, 1, 3), std::nullopt);
}

TEST(ListLineGeometry, ExtendingMovesTheNearerEnd) {
    // A crossing inside the line shortens it: 3 is nearer the start, so the start moves there. At
    // 5 both ends are equally near and the end moves.
    const struct { double crossing, start, end; } cases[] = {{-2, -2, 10}, {3, 3, 10}, {5, 0, 5}, {12, 0, 12}};
    for (const auto& test : cases) {
        TBoardOutlineObjectList list{{etLine, {0, 0}, {10, 0}}, {etLine, {test.crossing, 1}, {test.crossing, 4}}};
        ASSERT_TRUE(ExtendTwoLinesToIntersectionPoint(list));
        EXPECT_THAT(list[0].Start(), NearPoint({test.start, 0}));
        EXPECT_THAT(list[0].End(), NearPoint({test.end, 0}));
        EXPECT_THAT(list[1].Start(), NearPoint({test.crossing, 0}));
    }
    // The second line runs in the opposite direction, which still makes the two parallel.
    TBoardOutlineObjectList parallel{{etLine, {0, 0}, {1, 1}}, {etLine, {5, 0}, {3, -2}}};
    EXPECT_FALSE(ExtendTwoLinesToIntersectionPoint(parallel));
}

TEST(ShapeRecognition, RectanglesInEitherOrderOfTheirSides) {
    for (const double degrees : {0.0, 30.0}) {
        TBoardOutlineObjectList list;
        AddRectangleAsLines(list, {0, 0, 10, 4}, degrees);
        const auto details = Optional(FieldsAre(NearPoint({5, 2}, 1e-6), About(10), About(4), About(degrees)));
        EXPECT_THAT(RectangleTest(list, 0.01), details);
        EXPECT_TRUE(IsRectExt(list, 0.01));
        EXPECT_FALSE(SquareTest(list, 0.01));
        // Swaps the two middle sides, so that opposite sides become neighbours in the list. The
        // shape must be found all the same, with unchanged details.
        list.Move(2, 1);
        EXPECT_EQ(IsRect(list, 0.01), OppositeSides::kZeroAndOne);
        EXPECT_THAT(RectangleTest(list, 0.01), details);
    }

    // The sides are 5 long, and the first rises 3 over 4, which is 36.87 degrees.
    EXPECT_THAT(SquareTest(PolygonOf({{0, 0}, {4, 3}, {1, 7}, {-3, 4}}), 0.01),
                Optional(FieldsAre(NearPoint({0.5, 3.5}), 5, DoubleNear(36.87, 0.01))));
    const TBoardOutlineObjectList parallelogram = PolygonOf({{0, 0}, {10, 0}, {12, 4}, {2, 4}});
    // IsRect is satisfied by matching opposite sides; the slanted corners are caught only by
    // IsRectExt.
    EXPECT_TRUE(IsRect(parallelogram, 0.01));
    EXPECT_FALSE(IsRectExt(parallelogram, 0.01));
    EXPECT_FALSE(IsRect(PolygonOf({{0, 0}, {10, 0}, {8, 4}, {2, 4}}), 0.01));
}

TEST(ShapeRecognition, SlotsAndRoundedRectangles) {
    TBoardOutlineObjectList slot;
    AddPadsOvalShape(slot, {1, 2}, 2, 12);
    RotateAroundPoint(slot, 30, {1, 2});
    EXPECT_THAT(SlottedHoleTest(slot, 0.01), Optional(FieldsAre(NearPoint({1, 2}), 2, About(12), About(30))));
    EXPECT_FALSE(RoundedRectangleTest(slot, 0.01));
    // Half a unit is far above the tolerance of 0.01, so the slot is no longer recognised.
    slot[2].X2 += 0.5;
    EXPECT_FALSE(SlottedHoleTest(slot, 0.01));

    for (const double degrees : {30.0, -60.0}) {
        TBoardOutlineObjectList pad;
        // Two ways to the same pad: 8 long along x and turned by 30, or 8 long along y and turned
        // by -60. Both must report a length of 8 at 30 degrees.
        AddPadsPadShape(pad, {1, 2}, degrees > 0 ? 4 : 8, degrees > 0 ? 8 : 4, 1);
        RotateAroundPoint(pad, degrees, {1, 2});
        EXPECT_THAT(RoundedRectangleTest(pad, 0.01),
                    Optional(FieldsAre(NearPoint({1, 2}), About(8), About(4), About(30), 1)));
    }
}

TEST(ShapeRecognition, CirclesMadeOfLines) {
    const auto verdicts = [](TBoardOutlineObjectList list) {
        return std::vector{IsCircleMadeFromLines(list, 1), IsCircleTestUsingAverageCenterPoint(list, 1),
                           IsCircleTestUsingLength(list, 1), IsCircleTestUsingCircumference(list, 1)};
    };
    EXPECT_THAT(verdicts(RegularPolygon(11)), ElementsAre(false, false, false, false));
    // Twelve sides are enough where eleven were not. The perimeter, 621.2, is still 7 short of the
    // circumference, 628.3, so the last test says no; with 72 sides the difference is 0.2, within
    // the tolerance of 1.
    EXPECT_THAT(verdicts(RegularPolygon(12)), ElementsAre(true, true, true, false));
    EXPECT_THAT(verdicts(RegularPolygon(72)), ElementsAre(false, true, true, true));
    TBoardOutlineObjectList dented = RegularPolygon(12);
    // Pulls one corner inwards, to about 86 from the centre instead of 100. Both lines that share
    // it are changed, so the chain stays closed.
    dented[6].X2 = dented[7].X1 = -40;
    EXPECT_THAT(verdicts(dented), ElementsAre(false, false, false, false));

    TBoardOutlineObjectList list = RegularPolygon(12);
    EXPECT_NEAR(CalcRadiusOfLinesMakingCircle(list, {30, 40}), 100, 1e-9);
    LinesToCircle(list);
    ASSERT_EQ(list.Count(), 1);
    EXPECT_THAT(list[0].Centre(), NearPoint({30, 40}));
    EXPECT_NEAR(list[0].Rad, 100, 1e-9);
}

TEST(ShapeRecognition, OnlyArcsOfOneCircleBecomeACircle) {
    TBoardOutlineObjectList circle = RoundedRectangleOf({0, 0, 2e4, 2e4}, 1e4);
    // In a square of 2e4 with corner radius 1e4 the straight sides have no length; removing them
    // leaves four arcs of one circle.
    circle.DeleteAll({1, 3, 5, 7});
    ApplyWidth(circle, 7);
    TBoardOutlineObjectList lens;
    // Both arcs have radius 5e4 and share their ends, but their centres lie 6e4 apart. Equal radii
    // alone must not make a circle.
    lens.AddArc({4e4, 0}, {-4e4, 0}, {0, -3e4}, 5e4, 0, 0);
    lens.AddArc({-4e4, 0}, {4e4, 0}, {0, 3e4}, 5e4, 0, 0);
    TBoardOutlineObjectList list;
    AssignLoopLabels(list, {lens, TBoardOutlineObjectList{}, circle, lens});
    list.fColour = 255;

    ASSERT_TRUE(ConvertMultiArcShapesToCircles(list));
    // The empty list used up label 1. The four arcs of loop 2 become one element in the same
    // position, and the loops around it keep their labels.
    EXPECT_THAT(LoopLabelsOf(list), ElementsAre(0, 0, 2, 3, 3));
    EXPECT_EQ(list[2].Element, etCircle);
    // The new circle's end is the upper right corner of its box, from centre (1e4, 1e4) and radius
    // 1e4.
    EXPECT_EQ(list[2].End(), (Point{2e4, 2e4}));
    EXPECT_EQ(list[2].WidthOrHeight, 7);
    EXPECT_EQ(list.fColour, 255);
    // A second run finds nothing to convert; the finished circle doesn't count as a change.
    EXPECT_FALSE(ConvertMultiArcShapesToCircles(list));
}

}  // namespace
}  // namespace quorvel::test
