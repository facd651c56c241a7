// Reversing, turning, moving, scaling, rounding and growing one element in place.
// A `tolerance` here snaps an arc's recomputed angles to the axes, as in CalculateAngle.
#pragma once

#include <string_view>

#include "geometry/element/element.h"

namespace quorvel {

/// Replaces the start, the end and the centre by what `mapping` makes of them, and nothing else.
template <typename Mapping>
void MapPoints(TOutlineObject& element, const Mapping& mapping) {
    element.SetStart(mapping(element.Start()));
    element.SetEnd(mapping(element.End()));
    element.SetCentre(mapping(element.Centre()));
}

/// Exchanges the ends and inverts IsCW; an arc gets its angles anew.
void ReversePointsWithTolerance(TOutlineObject& element, double tolerance);
void ReversePoints(TOutlineObject& element);
/// As ReversePoints, but an element of any kind gets the angles of its ends.
void SwapPoints(TOutlineObject& element);

/// `point` turned counter-clockwise about `pivot`. Without `offset` the result stays relative to the pivot.
Point RotatePoint(Point point, Point pivot, double radians, bool offset = true);
/// RotatePoint with the pivot added back: the turned point in the frame of `point`.
inline Point RotatePointWithOffset(Point point, Point pivot, double radians) {
    return RotatePoint(point, pivot, radians, /*offset=*/true);
}

/// Turns the ends and the centre; an arc gets its angles anew. The rotation that a text, rectangle or pad keeps in
/// StartAngle is left to the caller. Without `offset` the pivot becomes the origin.
void RotateObjectWithToleranceExt(TOutlineObject& element, Point pivot, double degrees, double tolerance, bool offset);
void RotateObjectWithTolerance(TOutlineObject& element, Point pivot, double degrees, double tolerance);
void RotateObject(TOutlineObject& element, Point pivot, double degrees);

void OffsetObject(TOutlineObject& element, Point offset);

struct Mirroring {
    bool aroundX = false;      ///< Negates x.
    bool aroundY = false;      ///< Negates y.
    bool reverseArcs = false;  ///< Inverts an arc's IsCW, which keeps it the same arc under one mirroring.
};

/// Changes nothing when neither axis is chosen.
void MirrorObject(TOutlineObject& element, Mirroring mirroring);

// These change the lengths: the three points, Rad, WidthOrHeight, HoleSize and TextHeight.
void ScaleObject(TOutlineObject& element, double factor);
void ScaleObjectExtended(TOutlineObject& element, double factor);
/// To whole numbers, halves to even.
void ApplyRoundingToObject(TOutlineObject& element);
/// To the decimals of a FormatFloat pattern such as "0.000".
void ApplyPrecisionToObject(TOutlineObject& element, std::string_view pattern);

// These grow Rad, and leave an element of any other kind alone.
/// A circle or square, by `expansion`.
void ExpandCircularHole(TOutlineObject& element, double expansion);
/// A rectangle or rectangular pad, by twice `gap`.
void ExpandPadsRectangularPadPad(TOutlineObject& element, double gap);
/// An oval, by twice `gap`.
void ExpandPadsOvalPad(TOutlineObject& element, double gap);
/// A circle or circular pad, by `gap`.
void ExpandPadsCircularCopperPad(TOutlineObject& element, double gap);

/// Makes a line the circle whose horizontal or vertical diameter runs from its start to `opposite`. Only the kind,
/// centre and radius are set.
void PadsLineToCircle(TOutlineObject& element, Point opposite);

}  // namespace quorvel
