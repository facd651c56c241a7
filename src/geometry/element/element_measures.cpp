/*
 * Works out lengths, line equations, directions and boxes from an element's stored members without
 * changing it. Most of it rests on two helpers: EquationThrough, which gives vertical lines a
 * marker gradient, and CalculateAngle, which settles the axis directions before it uses
 * trigonometry. Results that may not exist come back as an empty optional or as -1, so callers
 * have to test for these before they calculate further.
 */
#include "geometry/element/element_measures.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "geometry/element/element_transforms.h"
#include "geometry/vector_math.h"

namespace quorvel {
namespace {

// No distance is negative, so -1 cannot be mistaken for a length; for kNoAngle the same holds, as
// directions run from 0 up to 360.
constexpr double kNoLength = -1.0;
constexpr double kNoAngle = -1.0;

LineEquation EquationThrough(Point from, Point to) {
    const double gradient = GradientBetween(from, to, kVerticalGradient);
    // From (0, 1) to (2, 5) the gradient is 2 and c is 1. For a vertical line c says nothing about
    // where it lies, so a caller has to take x from the element.
    return {gradient, gradient == kVerticalGradient ? 0.0 : from.y - gradient * from.x};
}

Box BoxAround(std::initializer_list<Point> points, double margin) {
    const auto [left, right] = std::ranges::minmax(points, {}, &Point::x);
    const auto [bottom, top] = std::ranges::minmax(points, {}, &Point::y);
    return {left.x - margin, bottom.y - margin, right.x + margin, top.y + margin};
}

Box ArcBand(const TOutlineObject& arc) {
    // A unit vector square to the chord, on its left. A counter-clockwise arc bulges to the right
    // of its chord, hence the minus sign on Rad. For a chord from (0, 0) to (10, 0), Rad 5 and
    // width 1, the box runs from (0, -5) to (10, 1).
    const Point left = RotatePoint({0.0, 1.0}, {}, DegToRad(CalculateAngleOfLine(arc)));
    const Point toBulge = left * -arc.Rad;
    const Point toBack = left * arc.WidthOrHeight;
    return BoxAround({arc.Start() + toBulge, arc.End() + toBulge, arc.Start() + toBack, arc.End() + toBack}, 0.0);
}

}  // namespace

double CalcLineLength(const TOutlineObject& element) {
    return element.Element == etLine ? ChordLength(element) : kNoLength;
}

double ChordLength(const TOutlineObject& element) {
    return PointDistance(element.Start(), element.End());
}

Point CalcCenterPointOfLine(const TOutlineObject& element) {
    return MidPoint(element.Start(), element.End());
}

double CalcGradient(const TOutlineObject& element) {
    return GradientBetween(element.Start(), element.End(), kVerticalGradient);
}

LineEquation CalcEquationOfLine(const TOutlineObject& element) {
    return EquationThrough(element.Start(), element.End());
}

std::optional<LineEquation> CalcEquationOfLineAtRightAngleThroughPoint(const TOutlineObject& element, Point point) {
    if (element.Element != etLine) {
        return std::nullopt;
    }
    // Turns the step from point to end counter-clockwise by swapping its parts and negating one,
    // without trigonometry. The line (0, 0) to (4, 0) about (2, 0) becomes (2, -2) to (2, 2),
    // which is then reported as vertical.
    const auto turned = [&](Point end) { return point + Point{point.y - end.y, end.x - point.x}; };
    return EquationThrough(turned(element.Start()), turned(element.End()));
}

std::optional<LineEquation> CalcEquationOfBisector(const TOutlineObject& element) {
    return CalcEquationOfLineAtRightAngleThroughPoint(element, CalcCenterPointOfLine(element));
}

int GetQuadrantOfLine(const TOutlineObject& element) {
    const Point step = element.End() - element.Start();
    // The order of the tests decides the axes: a step of (0, 0) stops here, and once this fails a
    // positive y implies a negative x. A step of (-3, 0) or (0, -2) falls through to 3.
    if (step.x >= 0.0 && step.y >= 0.0) {
        return 1;
    }
    if (step.y > 0.0) {
        return 2;
    }
    return step.x <= 0.0 ? 3 : 4;
}

double CalculateAngle(Point point, Point centre, double tolerance) {
    // Comes before the axis tests, which would otherwise give 0, 90, 180 or 270 for a point
    // slightly off the origin.
    if (SamePoint(point, {}, tolerance) && SamePoint(centre, {}, tolerance)) {
        return 0.0;
    }
    const Point spoke = point - centre;
    // Compares coordinates and not angles, so the same tolerance covers a wider angle on a short
    // spoke than on a long one. When a point is near both axes, the level tests win unless spoke.x
    // is 0.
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
    // With spoke.x at 0 and y above or below the centre, a plumb case has already returned, so 0
    // here means that point and centre coincide.
    return spoke.x == 0.0 ? kNoAngle : DirectionAngle(spoke);
}

double CalculateAngleExt(Point point, Point centre, double tolerance) {
    return CalculateAngle(point, centre, tolerance);
}

double CalculateAngleOfLine(const TOutlineObject& element) {
    return CalculateAngleOfLineExt(element, 0.0);
}

double CalculateAngleOfLineExt(const TOutlineObject& element, double tolerance) {
    return CalculateAngle(element.End(), element.Start(), tolerance);
}

bool IsVerticleLine(const TOutlineObject& element, double tolerance) {
    return element.Element == etLine && SameValue(element.X1, element.X2, tolerance);
}

bool IsQuorvelVerticlePixelLine(const TOutlineObject& element, double pixelSize, double tolerance) {
    return IsVerticleLine(element, tolerance) && SameValue(ChordLength(element), pixelSize, tolerance);
}

std::array<Point, 4> GetRectangleVertices(const TOutlineObject& element) {
    // Goes round the perimeter, so neighbours in the array share a side and stay neighbours after
    // the turn.
    std::array<Point, 4> corners{element.Start(), {element.X2, element.Y1}, element.End(), {element.X1, element.Y2}};
    for (Point& corner : corners) {
        corner = RotatePoint(corner, element.Centre(), DegToRad(element.StartAngle));
    }
    return corners;
}

std::optional<Box> GetElementBoundingRectangle(const TOutlineObject& element) {
    const double halfWidth = std::abs(element.WidthOrHeight) / 2;
    switch (element.Element) {
    case etLine: return BoxAround({element.Start(), element.End()}, halfWidth);
    case etArc: return ArcBand(element);
    case etCircle:
    case etCircularPad:
    // One point is enough, as the margin does the rest: Rad 10 and width 2 reach 11 to each side.
    // The absolute values keep a negative size from turning the box inside out.
    case etHole: return BoxAround({element.Centre()}, std::abs(element.Rad) + halfWidth);
    case etRectangle:
    // The corners pass through as stored, neither sorted nor turned by StartAngle;
    // GetRectangleVertices gives the turned ones.
    case etSquare: return Box{element.X1, element.Y1, element.X2, element.Y2};
    default: return std::nullopt;
    }
}

}  // namespace quorvel
