/*
 * Completes outline elements that were given only part of their geometry, and copies data between
 * elements. Building an element from values or from another record ends in CompleteGeometry, while
 * the other copying functions move fields as they stand and derive nothing.
 */
#include "geometry/element/element.h"

#include <utility>

#include "geometry/element/element_arc_data.h"
#include "geometry/vector_math.h"

namespace quorvel {

// Zeros stand for values not given, so an arc whose ends both lie at the origin counts as having
// none. Kinds other than arc and circle pass unchanged.
void CompleteGeometry(TOutlineObject& element) {
    if (element.Element == etArc) {
        if (element.Start() == Point{} && element.End() == Point{}) {
            CalculateArcEndPointsUsingAngles(element);
        }
        // All three must be exactly zero: an arc given radius 5 and angles 0 and 90 skips this and
        // keeps them.
        if (element.Rad == 0.0 && element.StartAngle == 0.0 && element.EndAngle == 0.0) {
            const ArcPolarData polar = ArcFromCentreAndEnds(element.Centre(), element.Start(), element.End());
            element.Rad = polar.radius;
            element.StartAngle = polar.startAngle;
            element.EndAngle = polar.endAngle;
        }
    } else if (element.Element == etCircle) {
        CalculateCircleData(element);
        element.StartAngle = 0.0;
        element.EndAngle = kFullTurn;
    }
}

TOutlineObject::TOutlineObject(TElementType kind, Point start, Point end, Point centre, double radius,
                               double startAngle, double endAngle, bool clockwise)
    : X1(start.x),
      Y1(start.y),
      X2(end.x),
      Y2(end.y),
      xc(centre.x),
      yc(centre.y),
      Rad(radius),
      StartAngle(startAngle),
      EndAngle(endAngle),
      TextWidthFactor(1.0),
      TextHeightFactor(1.0),
      Element(kind),
      IdfHoleType(htIdfOther),
      TextVerticleJustification(vjLower),
      IsCW(clockwise) {
    CompleteGeometry(*this);
}

TOutlineObject CreateFromRecord(const TOutlineObject& source) {
    TOutlineObject copy = source;
    CompleteGeometry(copy);
    return copy;
}

// The element keeps its kind, ends, centre, radius and angles; the other fields come from the
// source. Merging into a copy leaves the element's own values readable until the final move.
void AddProperties(TOutlineObject& element, const TOutlineObject& source) {
    TOutlineObject merged = source;
    merged.Element = element.Element;
    UpdateFromObject(merged, element);
    element = std::move(merged);
}

void UpdateFromObject(TOutlineObject& element, const TOutlineObject& source) {
    element.SetStart(source.Start());
    element.SetEnd(source.End());
    element.SetCentre(source.Centre());
    element.Rad = source.Rad;
    element.StartAngle = source.StartAngle;
    element.EndAngle = source.EndAngle;
}

void AsssignFromObject(TOutlineObject& element, const TOutlineObject& source) {
    element = source;
}

void SetLoopLabelToZero(TOutlineObject& element) {
    element.LoopLabel = 0;
}

}  // namespace quorvel
