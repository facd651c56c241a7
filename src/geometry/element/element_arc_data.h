// An arc's ends, centre, radius, angles and direction: deriving some from the others.
#pragma once

#include "geometry/element/element.h"

namespace quorvel {

/// True for a circle, a hole and a circular pad.
inline bool IsCircleTest(const TOutlineObject& element) {
    return element.Element == etCircle || element.Element == etHole || element.Element == etCircularPad;
}

// These work on an element of any kind.

/// Sets both angles by CalculateAngle.
void CalculateArcAnglesUsingEndPointsWithTolerance(TOutlineObject& element, double tolerance);
void CalculateArcAnglesUsingEndPoints(TOutlineObject& element);
/// For an arc read from the editor: the tolerance is 100 of its units.
void CalculateVudedoArcAnglesUsingEndPoints(TOutlineObject& element);

/// Sets the ends to the corners of the circle's square.
void CalculateCircleData(TOutlineObject& element);
void CalculateCircleCentreFromBoundingRect(TOutlineObject& element);

/// EndAngle - StartAngle, so negative across 0 degrees.
double CalcSweepAngle(const TOutlineObject& element);
/// The distance between the two angles once both are made positive.
double CalcIdxSweepAngle(const TOutlineObject& element);

/// Snaps angles within 0.01 of 0 or 360, then makes an end angle of 0 or below positive.
void CorrectVudedoArcAngles(TOutlineObject& element);

// These leave an element that is not an arc alone.

void CalculateArcEndPointsUsingAngles(TOutlineObject& element);
/// Sets Rad to the distance of the start from the centre.
void CalcRadius(TOutlineObject& element);
/// Centres an arc that sweeps 180 degrees, within 0.1, between its ends.
void CalcalateArcCenterPointFromEndPointsFor180Arcs(TOutlineObject& element);
void MakeAnglesPositive(TOutlineObject& element);

/// Reverses a clockwise arc. False when its stored end angle turns out not to have described its end point; it is
/// reversed all the same.
bool SetArcObjectToCcw(TOutlineObject& element);

/// True for an arc whose shorter way from start to end is clockwise, whatever IsCW says.
bool ArcIsClockwiseTestUsingRotation(const TOutlineObject& element);
/// Sets IsCW so that the arc takes that shorter way.
void SetArcDirection(TOutlineObject& element);

}  // namespace quorvel
