/*
 * Checks the angle, sweep, quadrant, circle intersection and midpoint functions against results
 * worked out by hand or rebuilt from a known angle. The tests share no state, and their cases lean
 * towards the edges: vectors without length, points on an axis, circles that touch or miss.
 */
#include "geometry/vector_math.h"

#include <gmock/gmock.h>

#include "tests/support/near.h"

namespace quorvel {
namespace {

using test::NearPoint;

TEST(VectorMath, AngleBetweenDirectionsSurvivesRoundingAndNoLength) {
    // A vector without length has no direction, and the answer is then a fixed 90.
    EXPECT_EQ(AngleBetweenDirections({1, 1}, {1, 1}, {0, 0}, {1, 0}), 90);
    for (int i = 1; i < 50; ++i) {
        const Point direction{0.1 * i, 0.7};
        // The cosine of parallel vectors can round to just above 1, where the arc cosine is NaN,
        // and a NaN fails this comparison.
        EXPECT_NEAR(AngleBetweenDirections({}, direction, {}, direction * 3), 0, 1e-5);
        EXPECT_EQ(AngleBetweenDirections({}, direction, direction, {}), 180);
    }
}

TEST(VectorMath, SweepFollowsTheDirection) {
    const Point centre{3, -2};
    for (const double sweep : {1.0, 90.0, 180.0, 181.0, 359.0}) {
        const Point start = PolarPoint(centre, 5, 40);
        const Point end = PolarPoint(centre, 5, 40 + sweep);
        EXPECT_NEAR(SignedSweepAngle(start, centre, end, 1), sweep, 1e-9);
        // The same two points reached the other way round: a sweep of 90 becomes 90 - 360 = -270.
        EXPECT_NEAR(SignedSweepAngle(start, centre, end, -1), sweep - 360, 1e-9);
    }
}

TEST(VectorMath, PolarAnglesRunFromMinus90To270) {
    // Quadrants count clockwise from the upper right, and the centre itself falls in quadrant 3 at
    // 180.
    const std::tuple<Point, int, double> cases[] = {{{1, 0}, 1, 0},    {{0, 1}, 1, 90},    {{-1, 1}, 4, 135},
                                                    {{-1, 0}, 3, 180}, {{-1, -1}, 3, 225}, {{0, -1}, 3, 270},
                                                    {{1, -1}, 2, -45}, {{0, 0}, 3, 180}};
    const Point centre{7, 9};
    for (const auto& [spoke, quadrant, angle] : cases) {
        EXPECT_EQ(PointQuadrant(centre + spoke, centre), quadrant) << angle;
        EXPECT_DOUBLE_EQ(PointAngle(centre + spoke, centre), angle);
    }
}

TEST(VectorMath, CircleIntersections) {
    using testing::FieldsAre;
    EXPECT_THAT(*CircleIntersections({1, 1}, 5, {1, 9}, 5), FieldsAre(NearPoint({4, 5}), NearPoint({-2, 5})));
    EXPECT_THAT(*CircleIntersections({0, 0}, 5, {10, 0}, 5), FieldsAre(NearPoint({5, 0}), NearPoint({5, 0})));
    // The small circle lies inside the large one. The result is still (1 - 25 + 1) / 2 = -11.5
    // along the line of centres, given twice.
    EXPECT_THAT(*CircleIntersections({0, 0}, 1, {1, 0}, 5), FieldsAre(NearPoint({-11.5, 0}), NearPoint({-11.5, 0})));
    EXPECT_FALSE(CircleIntersections({1, 1}, 5, {1, 1}, 4));
}

TEST(VectorMath, MidPointOfTwoValuesIsTheirMiddleInEitherOrder) {
    struct Case {
        double v1, v2, middle;
    };
    for (const Case& c : {Case{5, 1, 3}, Case{1, 5, 3}, Case{-2, -2, -2}, Case{-3, 7, 2}, Case{1e15, -1e15, 0}}) {
        EXPECT_EQ(MidPoint(c.v1, c.v2), c.middle) << c.v1 << ", " << c.v2;
    }
    static_assert(MidPoint(2.0, 4.0) == 3.0);
}

}  // namespace
}  // namespace quorvel
