#include "geometry/element/element_stroking.h"

#include <cmath>
#include <utility>

#include "geometry/element/element_arc_data.h"
#include "geometry/element/element_transforms.h"
#include "geometry/vector_math.h"

namespace quorvel {
namespace {

/// A rest of up to this many degrees is left to the closing chord rather than given a chord of its own.
constexpr double kLongestRest = 1.0;

bool IsUsableSweep(double sweepAngle) {
    return sweepAngle > 0.0;
}

/// The corners of the chords of a counter-clockwise element that is turned to start at angle 0.
List<Point> ChordCorners(const TOutlineObject& turned, double tolerance, double sweepAngle) {
    const bool circle = IsCircleTest(turned);
    const double radius = turned.Rad + turned.WidthOrHeight / 2;
    const double endAngle = circle ? kFullTurn : turned.EndAngle;

    List<Point> corners{PolarPoint(turned.Centre(), radius, 0.0)};
    while (endAngle - corners.Count() * sweepAngle > kLongestRest) {
        corners.Add(PolarPoint(turned.Centre(), radius, corners.Count() * sweepAngle));
    }

    const Point end = circle ? corners.First() : turned.End();
    if (corners.Count() == 1) {
        // A sweep too wide for a second corner. A circle's (X1, Y1) is a corner of its square, not a point on it,
        // so a circle gives no chord rather than one from there.
        const bool longEnough = !circle && PointDistance(turned.Start(), end) >= tolerance;
        return longEnough ? List<Point>{turned.Start(), end} : List<Point>{};
    }
    if (PointDistance(corners.Last(), end) < 2 * tolerance) {
        corners.Last() = end;
    } else {
        corners.Add(end);
    }
    return corners;
}

}  // namespace

TBoardOutlineObjectList StrokeElement(const TOutlineObject& element, double tolerance, double sweepAngle) {
    TBoardOutlineObjectList chords;
    chords.fListNetName = element.NetName;
    if (!IsUsableSweep(sweepAngle)) {
        return chords;
    }

    TOutlineObject arc = element;
    if (arc.IsCW) {
        ReversePointsWithTolerance(arc, tolerance);
    }
    const Point start = arc.Start();
    const double startAngle = arc.StartAngle;
    RotateObjectWithTolerance(arc, element.Centre(), -startAngle, tolerance);

    List<Point> corners = ChordCorners(arc, tolerance, sweepAngle);
    if (corners.empty()) {
        return chords;
    }
    for (Point& corner : corners) {
        corner = RotatePoint(corner, element.Centre(), DegToRad(startAngle));
    }
    const Point drift = corners.First() - start;
    if (!IsCircleTest(arc) && (std::abs(drift.x) > tolerance || std::abs(drift.y) > tolerance)) {
        corners.First() = start;
    }

    chords.Reserve(corners.Count() - 1);
    for (int i = 1; i < corners.Count(); ++i) {
        TOutlineObject chord(etLine, corners[i - 1], corners[i]);
        chord.WidthOrHeight = element.WidthOrHeight;
        chord.LayerName = element.LayerName;
        chord.NetName = element.NetName;
        chords.Add(std::move(chord));
    }
    return chords;
}

int ArcObjectToListInObjectList(TOutlineObject& element, double tolerance, double sweepAngle, TShapeList& lists) {
    if (!IsUsableSweep(sweepAngle)) {
        return kNotFound;
    }
    if (element.IsCW) {
        ReversePointsWithTolerance(element, tolerance);
    }
    TBoardOutlineObjectList chords = StrokeElement(element, tolerance, sweepAngle);
    if (element.Element == etArc) {
        CalculateArcAnglesUsingEndPointsWithTolerance(element, tolerance);
    }
    return chords.empty() ? kNotFound : lists.Add(std::move(chords));
}

}  // namespace quorvel
