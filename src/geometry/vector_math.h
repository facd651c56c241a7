// Plane geometry on points and vectors. Angles are degrees, counter-clockwise.
#pragma once

#include <cmath>
#include <optional>

#include "base/numbers.h"
#include "geometry/point.h"

namespace quorvel {

inline constexpr double kQuarterTurn = 90.0;
inline constexpr double kHalfTurn = 180.0;
inline constexpr double kThreeQuarterTurn = 270.0;
inline constexpr double kFullTurn = 360.0;

constexpr double DotProduct(Point a, Point b) {
    return a.x * b.x + a.y * b.y;
}

constexpr double CrossProduct(Point a, Point b) {
    return a.x * b.y - a.y * b.x;
}

constexpr Point MidPoint(Point a, Point b) {
    return (a + b) * 0.5;
}

/// The smaller value plus half the difference: the middle of the two.
constexpr double MidPoint(double v1, double v2) {
    return v1 < v2 ? v1 + (v2 - v1) / 2.0 : v2 + (v1 - v2) / 2.0;
}

/// -1 for a negative number, else 1.
constexpr int SignOf(double value) {
    return value < 0.0 ? -1 : 1;
}

inline double PointDistance(Point p, Point q) {
    return std::sqrt(DotProduct(q - p, q - p));
}

/// True when both coordinates agree by SameValue.
/// True when both coordinates agree by SameValue.
inline bool SamePoint(Point a, Point b, double tolerance) {
    return SameValue(a.x, b.x, tolerance) && SameValue(a.y, b.y, tolerance);
}

/// The direction from `p` to `q`; (0, 0) when they coincide.
Point UnitVector(Point p, Point q);

/// dy/dx, or `vertical` when there is no dx. A difference of up to 1e-6 counts as none.
double GradientBetween(Point from, Point to, double vertical);

/// The same direction, from 0 up to 360.
double NormalisedDegrees(double degrees);

/// The point at `radius` from `centre` in the direction `degrees`.
Point PolarPoint(Point centre, double radius, double degrees);

/// The cosine of the angle between the directions p1 to q1 and p2 to q2; 0 when one has no length.
double DirectionCosine(Point p1, Point q1, Point p2, Point q2);

/// That angle, from 0 to 180.
double AngleBetweenDirections(Point p1, Point q1, Point p2, Point q2);

/// The angle that an arc sweeps, with the sign of `direction`: 1 for counter-clockwise, -1 for clockwise.
double SignedSweepAngle(Point start, Point centre, Point end, int direction);

/// Numbered clockwise: 1 upper right, 2 lower right, 3 lower left and the centre itself, 4 upper left.
int PointQuadrant(Point point, Point centre);

/// The direction's angle from 0 to 360: the core of the angle functions, which differ only at their edges.
/// 90 for no direction.
double DirectionAngle(Point direction);

/// As PointAngle, except that a point straight above the centre gives 0 and one straight below it 180.
double SlopeAngle(Point point, Point centre);

/// The direction of `point` from `centre`, above -90 and up to 270; 180 for the centre itself.
double PointAngle(Point point, Point centre);

struct ArcPolarData {
    double radius = 0.0;
    double startAngle = 0.0;
    double endAngle = 0.0;
};

/// The radius is that of `start`; the angles are PointAngle's.
ArcPolarData ArcFromCentreAndEnds(Point centre, Point start, Point end);

/// Looking from the first centre to the second, `a` lies on the right and `b` on the left.
struct CircleCrossings {
    Point a;
    Point b;
};

/// Nothing for equal centres. Circles that touch or do not meet give one point of the centre line twice.
std::optional<CircleCrossings> CircleIntersections(Point centre1, double radius1, Point centre2, double radius2);

}  // namespace quorvel
