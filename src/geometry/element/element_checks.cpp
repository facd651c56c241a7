/*
 * Compares elements by position, within a tolerance that the caller gives in the unit of the
 * coordinates. The duplicate test builds on the end and centre comparisons, and nothing here
 * changes an element.
 */
#include "geometry/element/element_checks.h"

#include "geometry/element/element_measures.h"
#include "geometry/vector_math.h"

namespace quorvel {

bool CompareEndPoints(const TOutlineObject& element, const TOutlineObject& other, double tolerance) {
    // Tried both ways round, because the same edge may be drawn in either direction.
    const auto runs = [&](Point from, Point to) {
        return SamePoint(element.Start(), from, tolerance) && SamePoint(element.End(), to, tolerance);
    };
    return runs(other.Start(), other.End()) || runs(other.End(), other.Start());
}

bool CoordsMatch(const TOutlineObject& element, const TOutlineObject& other, double tolerance) {
    return SamePoint(element.Centre(), other.Centre(), tolerance);
}

// Width, net and layer take no part, so a thin and a thick line on the same ends are duplicates. A
// kind without a case here matches nothing, not even itself.
bool DuplicateObjectCheck(const TOutlineObject& element, const TOutlineObject& other, double tolerance) {
    if (element.Element != other.Element) {
        return false;
    }
    switch (element.Element) {
    case etLine: return CompareEndPoints(element, other, tolerance);
    case etArc:
        return element.IsCW == other.IsCW && CompareEndPoints(element, other, tolerance) &&
               CoordsMatch(element, other, tolerance);
    case etCircle: return CoordsMatch(element, other, tolerance) && SameValue(element.Rad, other.Rad, tolerance);
    default: return false;
    }
}

bool FloatingCheck(const TOutlineObject& element, const TOutlineObject& other, double tolerance, bool atStart) {
    const Point end = atStart ? other.Start() : other.End();
    return SamePoint(end, element.Start(), tolerance) || SamePoint(end, element.End(), tolerance);
}

bool ZeroLengthCheck(const TOutlineObject& element, double tolerance) {
    return element.Element == etLine && SameValue(ChordLength(element), 0.0, tolerance);
}

bool ZeroLengthArcCheck(const TOutlineObject& element, double tolerance) {
    // Measures the chord and not the path, so an arc of a full turn passes as well.
    return element.Element == etArc && SameValue(ChordLength(element), 0.0, tolerance);
}

bool HoleFilterTest(const TOutlineObject& hole, bool isGreaterThan, double diameter, double tolerance) {
    // For a diameter of 1.0 the limit is 0.5: a hole with Rad 0.6 gives a positive order and fails
    // when isGreaterThan is set. A hole within tolerance of the limit is kept in both modes.
    const int order = CompareValue(hole.Rad, diameter / 2, tolerance);
    return isGreaterThan ? order <= 0 : order >= 0;
}

}  // namespace quorvel
