/*
 * Computes directions, angles and circle crossings from plain points, without shared state. One
 * chain runs from UnitVector through DirectionCosine and AngleBetweenDirections to
 * SignedSweepAngle; another has PointAngle build on DirectionAngle, and SlopeAngle and
 * ArcFromCentreAndEnds build on PointAngle. Cases without a direction get a fixed result before
 * any division by zero.
 */
#include "geometry/vector_math.h"

#include <algorithm>

namespace quorvel {

Point UnitVector(Point p, Point q) {
    const double length = PointDistance(p, q);
    return length == 0.0 ? Point{} : Point{(q.x - p.x) / length, (q.y - p.y) / length};
}

double GradientBetween(Point from, Point to, double vertical) {
    constexpr double kNoDifference = 1e-6;
    const Point step = to - from;
    // Tested before the horizontal case, so coinciding points give `vertical`, not 0.
    if (SameValue(step.x, 0.0, kNoDifference)) {
        return vertical;
    }
    return SameValue(step.y, 0.0, kNoDifference) ? 0.0 : step.y / step.x;
}

double NormalisedDegrees(double degrees) {
    // Rounding down also lifts negative angles: -30 loses -1 turns and becomes 330.
    const double turned = degrees - kFullTurn * std::floor(degrees / kFullTurn);
    // A tiny negative angle can round to exactly 360, which is outside the range.
    return turned < kFullTurn ? turned : 0.0;
}

Point PolarPoint(Point centre, double radius, double degrees) {
    const double radians = DegToRad(degrees);
    return centre + Point{std::cos(radians), std::sin(radians)} * radius;
}

double DirectionCosine(Point p1, Point q1, Point p2, Point q2) {
    return DotProduct(UnitVector(p1, q1), UnitVector(p2, q2));
}

double AngleBetweenDirections(Point p1, Point q1, Point p2, Point q2) {
    constexpr double kOppositeTolerance = 1e-7;
    // Rounding can push the cosine past 1, and the square root below would then be NaN.
    const double cosine = std::min(DirectionCosine(p1, q1, p2, q2), 1.0);
    if (cosine + 1.0 < kOppositeTolerance) {
        return kHalfTurn;
    }
    // The root is the sine of the angle. A cosine of 0 from a direction without length gives 90.
    return RadToDeg(std::atan2(std::sqrt((1.0 + cosine) * (1.0 - cosine)), cosine));
}

// `direction` must be 1 or -1, as it is also a factor. From (1, 0) to (0, 1) around the origin the
// shorter way is counter-clockwise, so 1 gives 90 and -1 gives -270.
double SignedSweepAngle(Point start, Point centre, Point end, int direction) {
    const double angle = AngleBetweenDirections(start, centre, end, centre);
    const int shorterWay = SignOf(CrossProduct(UnitVector(start, centre), UnitVector(end, centre)));
    return direction * (shorterWay == direction ? angle : kFullTurn - angle);
}

// Points on an axis count too: those straight right or above are in 1, those straight left or
// below in 3.
int PointQuadrant(Point point, Point centre) {
    if (point.x > centre.x) {
        return point.y < centre.y ? 2 : 1;
    }
    if (point.y <= centre.y) {
        return 3;
    }
    return point.x < centre.x ? 4 : 1;
}

double DirectionAngle(Point direction) {
    if (direction.x == 0.0) {
        return direction.y < 0.0 ? kThreeQuarterTurn : kQuarterTurn;
    }
    const double acute = RadToDeg(std::atan(std::abs(direction.y / direction.x)));
    if (direction.y >= 0.0) {
        return direction.x > 0.0 ? acute : kHalfTurn - acute;
    }
    return direction.x > 0.0 ? kFullTurn - acute : kHalfTurn + acute;
}

double SlopeAngle(Point point, Point centre) {
    return point.x == centre.x ? (point.y > centre.y ? 0.0 : kHalfTurn) : PointAngle(point, centre);
}

double PointAngle(Point point, Point centre) {
    const Point spoke = point - centre;
    // Handled here because DirectionAngle would give 90.
    if (spoke.x == 0.0 && spoke.y == 0.0) {
        return kHalfTurn;
    }
    // Below the axis on the right, -0 included, the angle is negative.
    return spoke.x > 0.0 && std::signbit(spoke.y) ? -DirectionAngle({spoke.x, -spoke.y}) : DirectionAngle(spoke);
}

ArcPolarData ArcFromCentreAndEnds(Point centre, Point start, Point end) {
    return {PointDistance(centre, start), PointAngle(start, centre), PointAngle(end, centre)};
}

std::optional<CircleCrossings> CircleIntersections(Point centre1, double radius1, Point centre2, double radius2) {
    constexpr double kTouchTolerance = 1e-6;
    const double distance = PointDistance(centre1, centre2);
    if (distance == 0.0) {
        return std::nullopt;
    }
    // Distance from the first centre to the common chord, along the centre line. Two radii of 5
    // with centres 6 apart give 3 and a half chord of 4.
    const double toChord = (radius1 * radius1 - radius2 * radius2 + distance * distance) / (2 * distance);
    const double halfChordSquared = radius1 * radius1 - toChord * toChord;
    const bool crossing = CompareValue(radius1, toChord, kTouchTolerance) > 0 && halfChordSquared >= 0.0;

    const Point along = UnitVector(centre1, centre2);
    const Point foot = centre1 + along * toChord;
    // Without a crossing the offset is zero, so both results are the foot, which need not lie on
    // either circle: radii of 1 with centres 4 apart give the midpoint.
    const Point toTheRight = Point{along.y, -along.x} * (crossing ? std::sqrt(halfChordSquared) : 0.0);
    return CircleCrossings{foot + toTheRight, foot - toTheRight};
}

}  // namespace quorvel
