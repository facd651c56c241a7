/*
 * Checks angles, line equations, vertices and bounding boxes of single elements against values
 * that can be worked out by hand. Much of it concerns results that stand for a special case: -1
 * for an angle or length that does not exist, an empty optional for no equation or box, and a set
 * gradient for a vertical line.
 */
#include "geometry/element/element_measures.h"

#include <gmock/gmock.h>

#include "tests/support/near.h"

namespace quorvel {
namespace {

using test::NearBox;
using test::NearPoint;

// The axes belong to quadrants unevenly: 90 counts as the first, 180 and 270 both as the third. A
// line of no length has angle -1 yet quadrant 1.
TEST(ElementMeasures, AnglesAndQuadrantsAllRound) {
    const std::tuple<Point, double, int> cases[] = {{{1, 0}, 0, 1},    {{1, 1}, 45, 1},   {{0, 1}, 90, 1},
                                                    {{-1, 1}, 135, 2}, {{-1, 0}, 180, 3}, {{-1, -1}, 225, 3},
                                                    {{0, -1}, 270, 3}, {{1, -1}, 315, 4}, {{0, 0}, -1, 1}};
    for (const auto& [step, angle, quadrant] : cases) {
        const TOutlineObject line(etLine, {5, 5}, Point{5, 5} + step);
        EXPECT_DOUBLE_EQ(CalculateAngleOfLine(line), angle);
        EXPECT_EQ(GetQuadrantOfLine(line), quadrant) << angle;
    }
    // Unlike a line of no length, two equal points give 0 here.
    EXPECT_EQ(CalculateAngle({}, {}, 0), 0);
    // A point 0.0005 below the axis is taken as on it at a tolerance of 0.001; without one the
    // angle falls just short of 360.
    EXPECT_EQ(CalculateAngle({10, -0.0005}, {}, 0.001), 0);
    EXPECT_NEAR(CalculateAngle({10, -0.0005}, {}, 0), 359.99714, 1e-5);
}

TEST(ElementMeasures, LineEquations) {
    using testing::FieldsAre;
    const TOutlineObject line(etLine, {1, 3}, {3, 7});
    EXPECT_THAT(CalcEquationOfLine(line), FieldsAre(2, 1));
    // The midpoint is (2, 5) and the gradient -1 / 2, so the intercept is 5 + 0.5 * 2 = 6.
    EXPECT_THAT(*CalcEquationOfBisector(line), FieldsAre(-0.5, 6));
    EXPECT_THAT(*CalcEquationOfLineAtRightAngleThroughPoint(line, {1, 3}), FieldsAre(-0.5, 3.5));
    // Ends 5e-7 apart in x count as vertical, and the intercept is then 0.
    EXPECT_THAT(CalcEquationOfLine({etLine, {0, 4}, {5e-7, 10}}), FieldsAre(kVerticalGradient, 0));
    EXPECT_TRUE(CalcEquationOfBisector({etLine, {0, 4}, {10, 4}})->IsVertical());
}

TEST(ElementMeasures, OnlyALineHasTheMeasuresOfOne) {
    TOutlineObject element(etLine, {0, 4}, {0.05, 1});
    EXPECT_TRUE(IsQuorvelVerticlePixelLine(element, 3, 0.1));
    EXPECT_FALSE(IsQuorvelVerticlePixelLine(element, 1.5, 0.1));
    EXPECT_FALSE(IsVerticleLine(element, 0.01));
    element.Element = etArc;
    // The ends differ by 0.05 in x, within the tolerance of 0.1, so it is the kind alone that
    // fails.
    EXPECT_FALSE(IsVerticleLine(element, 0.1));
    EXPECT_FALSE(CalcEquationOfBisector(element));
    EXPECT_EQ(CalcLineLength(element), -1);
}

TEST(ElementMeasures, RectangleVerticesTurnAboutTheCentre) {
    // Corner (0, 0) is (-2, -1) from the centre; a quarter turn anticlockwise makes that (1, -2),
    // hence (3, -1).
    EXPECT_THAT(GetRectangleVertices({etRectangle, {0, 0}, {4, 2}, {2, 1}, 0, 90}),
                testing::ElementsAre(NearPoint({3, -1}), NearPoint({3, 3}), NearPoint({1, 3}), NearPoint({1, -1})));
}

TEST(ElementMeasures, BoxesByKind) {
    const std::pair<TOutlineObject, Box> cases[] = {{{etLine, {10, 0}, {2, 5}}, {1, -1, 11, 6}},
                                                    {{etHole, {}, {}, {1, 2}, 3}, {-3, -2, 5, 6}},
                                                    {{etSquare, {1, 2}, {3, 4}, {}, 0, 45}, {1, 2, 3, 4}},
                                                    {{etArc, {15, 3}, {5, 3}, {10, 3}}, {5, 1, 15, 8}}};
    // Taken by copy, as the table is const and the width is set here. A width of 2 adds 1 all
    // round the line and the hole, but nothing to the turned square.
    for (auto [element, box] : cases) {
        element.WidthOrHeight = 2;
        EXPECT_THAT(GetElementBoundingRectangle(element), testing::Optional(NearBox(box)));
    }
    EXPECT_FALSE(GetElementBoundingRectangle({etText, {}, {}}));
}

}  // namespace
}  // namespace quorvel
