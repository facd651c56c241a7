/*
 * Converts between the two ways an arc is held, by end points and by angles, so that a caller who
 * changes one set can bring the other back in line. The setters rely on the members they read, so
 * order matters: the centre has to be right before angles or a radius are taken from the ends, and
 * centre, radius and angles before ends are worked out from them. Direction is found separately,
 * by turning a copy and looking at where its end lands.
 */
#include "geometry/element/element_arc_data.h"

#include <cmath>

#include "geometry/element/element_measures.h"
#include "geometry/element/element_transforms.h"
#include "geometry/vector_math.h"

namespace quorvel {
namespace {

constexpr double kAngleTolerance = 0.1;

// Adds a single turn, so -30 becomes 330; an angle below -360 would still be negative afterwards.
double Positive(double degrees) {
    return degrees < 0.0 ? degrees + kFullTurn : degrees;
}

double SnappedToWholeTurn(double degrees) {
    constexpr double kSnapTolerance = 0.01;
    for (const double turn : {0.0, kFullTurn}) {
        if (SameValue(degrees, turn, kSnapTolerance)) {
            return turn;
        }
    }
    return degrees;
}

}  // namespace

void CalculateArcAnglesUsingEndPointsWithTolerance(TOutlineObject& element, double tolerance) {
    element.StartAngle = CalculateAngle(element.Start(), element.Centre(), tolerance);
    element.EndAngle = CalculateAngle(element.End(), element.Centre(), tolerance);
}

void CalculateArcAnglesUsingEndPoints(TOutlineObject& element) {
    CalculateArcAnglesUsingEndPointsWithTolerance(element, 0.0);
}

// With centre (0, 0), an end at (5000, 80) is within 100 of the axis and gets the angle 0 instead
// of about 0.92.
void CalculateVudedoArcAnglesUsingEndPoints(TOutlineObject& element) {
    constexpr double kEditorTolerance = 100.0;
    CalculateArcAnglesUsingEndPointsWithTolerance(element, kEditorTolerance);
}

void CalculateCircleData(TOutlineObject& element) {
    const Point toCorner{element.Rad, element.Rad};
    element.SetStart(element.Centre() - toCorner);
    element.SetEnd(element.Centre() + toCorner);
}

void CalculateCircleCentreFromBoundingRect(TOutlineObject& element) {
    element.SetCentre(CalcCenterPointOfLine(element));
}

double CalcSweepAngle(const TOutlineObject& element) {
    return element.EndAngle - element.StartAngle;
}

// Does not wrap across 0: from 350 to 10 it gives 340.
double CalcIdxSweepAngle(const TOutlineObject& element) {
    return std::abs(Positive(element.EndAngle) - Positive(element.StartAngle));
}

void CorrectVudedoArcAngles(TOutlineObject& element) {
    element.StartAngle = SnappedToWholeTurn(element.StartAngle);
    const double end = SnappedToWholeTurn(element.EndAngle);
    // An arc from 270 to 0 ends at 360 instead, which makes its sweep 90 and not -270. After a
    // negative start the 0 stays, as -90 to 0 already sweeps 90.
    element.EndAngle = end == 0.0 && element.StartAngle >= 0.0 ? kFullTurn : Positive(end);
}

void CalculateArcEndPointsUsingAngles(TOutlineObject& element) {
    if (element.Element == etArc) {
        element.SetStart(PolarPoint(element.Centre(), element.Rad, element.StartAngle));
        element.SetEnd(PolarPoint(element.Centre(), element.Rad, element.EndAngle));
    }
}

void CalcRadius(TOutlineObject& element) {
    if (element.Element == etArc) {
        element.Rad = PointDistance(element.Centre(), element.Start());
    }
}

void CalcalateArcCenterPointFromEndPointsFor180Arcs(TOutlineObject& element) {
    // The middle of the chord is the centre when the chord is a diameter. The absolute value also
    // admits 270 to 90, a sweep of -180.
    if (element.Element == etArc && SameValue(std::abs(CalcSweepAngle(element)), kHalfTurn, kAngleTolerance)) {
        element.SetCentre(CalcCenterPointOfLine(element));
    }
}

void MakeAnglesPositive(TOutlineObject& element) {
    if (element.Element == etArc) {
        element.StartAngle = Positive(element.StartAngle);
        element.EndAngle = Positive(element.EndAngle);
    }
}

bool SetArcObjectToCcw(TOutlineObject& element) {
    if (element.Element != etArc || !element.IsCW) {
        return true;
    }
    // Read before ReversePoints changes the element. The old end becomes the new start, so the two
    // angles agree if the stored one fitted its point.
    const double storedEnd = Positive(element.EndAngle);
    ReversePoints(element);
    return SameValue(element.StartAngle, storedEnd, kAngleTolerance);
}

bool ArcIsClockwiseTestUsingRotation(const TOutlineObject& element) {
    if (element.Element != etArc) {
        return false;
    }
    TOutlineObject turned = CreateFromRecord(element);
    // Brings the start onto the positive x axis from the centre, so a clockwise arc has its end
    // below. From 90 to 0, the end lands at -90, and Y1 - Y2 is the radius.
    RotateObjectWithToleranceExt(turned, turned.Centre(), -turned.StartAngle, 0.0, false);
    // The rounding of the coordinates must not tip a half circle below the axis.
    constexpr double kRelativeRounding = 1e-14;
    // Rounding grows with the size of the coordinates, so the threshold does too: about 1e-8 for a
    // centre 1e6 from the origin. An exact half circle counts as counter-clockwise.
    const double magnitude = PointDistance({}, element.Centre()) + ChordLength(element);
    return turned.Y1 - turned.Y2 > kRelativeRounding * magnitude;
}

void SetArcDirection(TOutlineObject& element) {
    if (element.Element == etArc) {
        element.IsCW = ArcIsClockwiseTestUsingRotation(element);
    }
}

}  // namespace quorvel
