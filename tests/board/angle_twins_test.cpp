// The angle functions and the two point equalities share one core each. Here are their bodies from before they did,
// and random spokes, many on an axis or with a signed zero, must give the same bits through both.
#include <gmock/gmock.h>

#include <bit>
#include <random>

#include "board/coordinates.h"
#include "geometry/element/element_measures.h"
#include "geometry/list/outline_list.h"
#include "geometry/vector_math.h"

namespace quorvel {
namespace {

// Coincident points and points straight below the centre both land in 3, and straight above lands
// in 1. With the centre at (0, 0), (0, 5) gives 1 while (0, -5) and (0, 0) give 3.
int OldQuadrant(Point point, Point centre) {
    if (point.x > centre.x) {
        return point.y < centre.y ? 2 : 1;
    }
    if (point.y <= centre.y) {
        return 3;
    }
    return point.x < centre.x ? 4 : 1;
}

// The arctangent covers just half a turn, so quadrants 3 and 4 add the other half. The result is
// not brought into 0 to 360: a spoke of (1, -1) gives -45, and (-1, 1) gives -45 + 180 = 135.
double OldSlopeAngle(Point point, Point centre) {
    const Point spoke = point - centre;
    const double angle = spoke.x == 0.0 ? 0.0 : RadToDeg(std::atan(spoke.y / spoke.x));
    return OldQuadrant(point, centre) >= 3 ? angle + kHalfTurn : angle;
}

// Vertical spokes need their own branch, because the slope angle is 0 straight above and 180
// straight below. Coincident points fall through and get half a turn.
double OldPointAngle(Point point, Point centre) {
    if (point.x == centre.x && point.y != centre.y) {
        return point.y > centre.y ? kQuarterTurn : kThreeQuarterTurn;
    }
    return OldSlopeAngle(point, centre);
}

double OldCalculateAngle(Point point, Point centre, double tolerance) {
    // Coincident points give 0 here just when both lie near the origin; elsewhere they run on to
    // the -1 below.
    if (SamePoint(point, {}, tolerance) && SamePoint(centre, {}, tolerance)) {
        return 0.0;
    }
    const Point spoke = point - centre;
    const bool level = SameValue(point.y, centre.y, tolerance);
    const bool plumb = SameValue(point.x, centre.x, tolerance);
    if (level && spoke.x > 0.0) {
        return 0.0;
    }
    if (plumb && spoke.y > 0.0) {
        return kQuarterTurn;
    }
    if (level && spoke.x < 0.0) {
        return kHalfTurn;
    }
    if (plumb && spoke.y < 0.0) {
        return kThreeQuarterTurn;
    }
    // Guards the division that follows; -1 lies outside the range of real angles and so marks a
    // spoke with no direction.
    if (spoke.x == 0.0) {
        return -1.0;
    }
    const double acute = RadToDeg(std::atan(std::abs(spoke.y / spoke.x)));
    if (spoke.x > 0.0) {
        return spoke.y < 0.0 ? kFullTurn - acute : acute;
    }
    // A spoke of (-1, 1) gives 180 - 45 = 135, and (-1, -1) gives 180 + 45 = 225.
    return spoke.y > 0.0 ? kHalfTurn - acute : kHalfTurn + acute;
}

// A zero direction gives a quarter turn. A negative zero passes the >= tests, so it counts as
// positive.
double OldAngleOf(Point direction) {
    const double base = direction.x == 0.0 ? kQuarterTurn : RadToDeg(std::atan(std::abs(direction.y / direction.x)));
    if (direction.y >= 0.0) {
        return direction.x >= 0.0 ? base : kHalfTurn - base;
    }
    return direction.x >= 0.0 ? kFullTurn - base : kHalfTurn + base;
}

bool OldPointsEqualExt(Point a, Point b, double tolerance) {
    return PointEqual(a.x, b.x, tolerance) && PointEqual(a.y, b.y, tolerance);
}

/// Now and then exactly a centre's coordinate, a signed zero or a value within a tolerance of it.
double Coordinate(std::mt19937& random, double centre) {
    switch (random() % 6) {
    case 0: return centre;
    case 1: return -0.0;
    case 2: return 0.0;
    case 3: return centre + std::uniform_real_distribution<double>(-1e-3, 1e-3)(random);
    default: return std::uniform_real_distribution<double>(-1e7, 1e7)(random);
    }
}

::testing::AssertionResult SameBits(double expected, double found) {
    // Comparing bits tells 0.0 from -0.0, which == would call equal.
    if (std::bit_cast<std::uint64_t>(expected) == std::bit_cast<std::uint64_t>(found)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "expected " << expected << ", found " << found;
}

TEST(AngleTwins, GiveTheBitsTheyGaveBeforeTheySharedACore) {
    // The fixed seed repeats the same draws on each run, so a reported round can be reproduced.
    std::mt19937 random(22);
    for (int round = 0; round < 200000; ++round) {
        const Point centre{round % 3 == 0 ? 0.0 : Coordinate(random, 0.0), Coordinate(random, 0.0)};
        const Point point{Coordinate(random, centre.x), Coordinate(random, centre.y)};
        const double tolerance = random() % 2 == 0 ? 0.0 : 1e-3;
        ASSERT_TRUE(SameBits(OldPointAngle(point, centre), PointAngle(point, centre))) << round;
        ASSERT_TRUE(SameBits(OldSlopeAngle(point, centre), SlopeAngle(point, centre))) << round;
        // Differs from the point angle at coincident points, where it gives 0 instead of half a
        // turn.
        ASSERT_TRUE(SameBits(point == centre ? 0.0 : OldPointAngle(point, centre), LineAngleInDegrees(point, centre)));
        ASSERT_TRUE(SameBits(OldCalculateAngle(point, centre, tolerance), CalculateAngle(point, centre, tolerance)))
            << round;
        ASSERT_TRUE(SameBits(OldAngleOf(point - centre), DirectionAngle(point - centre))) << round;
        ASSERT_EQ(OldPointsEqualExt(point, centre, tolerance), PointsEqualExt(point, centre, tolerance));
        ASSERT_EQ(OldPointsEqualExt(point, centre, tolerance), SamePoint(point, centre, tolerance));
    }
}

}  // namespace
}  // namespace quorvel
