// Tests of one element against a tolerance or another element. Points match as in SamePoint.
#pragma once

#include "geometry/element/element.h"

namespace quorvel {

/// True when the two have the same ends, either way round.
bool CompareEndPoints(const TOutlineObject& element, const TOutlineObject& other, double tolerance);

/// True when the centres match.
bool CoordsMatch(const TOutlineObject& element, const TOutlineObject& other, double tolerance);

/// True for two lines with the same ends, two arcs with the same ends, centre and IsCW, and two equal circles.
bool DuplicateObjectCheck(const TOutlineObject& element, const TOutlineObject& other, double tolerance);

/// True when the start of `other` (its end without `atStart`) meets either end of `element`.
bool FloatingCheck(const TOutlineObject& element, const TOutlineObject& other, double tolerance, bool atStart);

/// True for a line no longer than `tolerance`.
bool ZeroLengthCheck(const TOutlineObject& element, double tolerance);
/// True for an arc whose ends are no further apart than `tolerance`.
bool ZeroLengthArcCheck(const TOutlineObject& element, double tolerance);

/// False for a hole that the filter takes out: one larger than `diameter` with `isGreaterThan`, else one smaller.
/// `tolerance` applies to the radius.
bool HoleFilterTest(const TOutlineObject& hole, bool isGreaterThan, double diameter, double tolerance);

}  // namespace quorvel
