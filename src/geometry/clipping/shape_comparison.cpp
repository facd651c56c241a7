/*
 * Answers whether two shapes overlap or differ, mostly by clipping one against the other and
 * testing whether anything is left. Const inputs are copied into local lists before clipping. A
 * failed clip never reports a change or an overlap, so a plain bool of false covers both failure
 * and a negative answer.
 */
#include "geometry/clipping/shape_comparison.h"

#include "geometry/arcs/stroking.h"
#include "geometry/assembly/shapes.h"
#include "geometry/clipping/clipper_bridge.h"
#include "geometry/clipping/shape_booleans.h"
#include "geometry/list/list_measures.h"

namespace quorvel {

ShapeComparison CompareShapes(const TBoardOutlineObjectList& first, const TBoardOutlineObjectList& second,
                              ReportSink& sink) {
    TShapeList clips{first};
    TShapeList subjects{second};
    TShapeList overlap;
    const bool compared = ClipListsWithIntersection(clips, subjects, overlap, sink);
    return {.compared = compared, .changed = compared && !overlap.empty()};
}

ShapeComparison CompareShapesUsingIntersectionAndXor(const TBoardOutlineObjectList& first,
                                                     const TBoardOutlineObjectList& second, ReportSink& sink) {
    TShapeList pieces{first, second};
    StrokeObjectListsWithSweepAngle(pieces, kClipTolerance, kFineChordSweep);
    // Copied after stroking and before the intersection replaces the pieces, so that both sides of
    // the xor are made of the same chords.
    TBoardOutlineObjectList strokedFirst = pieces.First();
    if (!ClipWithIntersection(pieces, sink)) {
        return {};
    }
    pieces.Insert(0, std::move(strokedFirst));
    if (!ClipWithXor(pieces, sink)) {
        return {};
    }
    // The intersection lies within the first shape, so the xor leaves first minus second: 10 by 10
    // against its own left 6 by 10 leaves 4 by 10, changed.
    return {.compared = true, .changed = !pieces.empty()};
}

ShapeComparison CompareShapesExt(const TBoardOutlineObjectList& first, const TBoardOutlineObjectList& second,
                                 ReportSink& sink) {
    const ShapeComparison forwards = CompareShapesUsingIntersectionAndXor(first, second, sink);
    if (!forwards.compared) {
        return {};
    }
    // One direction misses containment: 10 by 10 inside 20 by 20 leaves nothing forwards, but a
    // ring backwards.
    const ShapeComparison backwards = CompareShapesUsingIntersectionAndXor(second, first, sink);
    return {.compared = backwards.compared, .changed = backwards.compared && (forwards.changed || backwards.changed)};
}

bool CompareMultipleShapes(TShapeList& first, TShapeList& second, ReportSink& sink) {
    TShapeList outside;
    return ClipListsWithDifference(first, second, outside, sink) && !outside.empty();
}

ShapeComparison CompareAreasAndCentroids(TBoardOutlineObjectList& first, TBoardOutlineObjectList& second) {
    StrokeArcsWithSweepAngle(first, kClipTolerance, kFineChordSweep);
    StrokeArcsWithSweepAngle(second, kClipTolerance, kFineChordSweep);
    const double firstArea = std::abs(OutlineListArea(first));
    const double secondArea = std::abs(OutlineListArea(second));
    // Only size and position count, so 10 by 10 and 4 by 25 on one centre are the same.
    const bool same = SameValue(firstArea, secondArea, kClipTolerance * kClipTolerance) &&
                      PointsEqualExt(GetCentroid(first), GetCentroid(second), kClipTolerance);
    // `changed` is set even when an area is zero, so `compared` must be read first.
    return {.compared = firstArea > 0.0 && secondArea > 0.0, .changed = !same};
}

double GetAreaOfList(const TBoardOutlineObjectList& list, double tolerance) {
    TShapeList shapes;
    // The chained shapes serve only for the count; the area is measured on the list as given.
    return CreateShapesWithErrorList(list, tolerance, shapes) && shapes.Count() == 1 ? OutlineListArea(list) : -1.0;
}

bool VoidCheck(const TBoardOutlineObjectList& first, const TBoardOutlineObjectList& second) {
    TShapeList shapes{first, second};
    StrokeObjectLists(shapes, kClipTolerance);
    TShapeList overlap;
    return ClipOutlineListSelfToResult(shapes, ClipType::Intersection, overlap) && !overlap.empty();
}

}  // namespace quorvel
