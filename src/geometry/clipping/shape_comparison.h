// Comparing and measuring shapes by the regions they fill, in editor units.
#pragma once

#include "geometry/list/outline_list.h"
#include "geometry/report_sink.h"

namespace quorvel {

struct ShapeComparison {
    bool compared = false;  ///< False when a shape could not be used.
    bool changed = false;

    bool operator==(const ShapeComparison&) const = default;
};

/// Here "changed" means that the shapes overlap, which is what the outline comparisons ask.
ShapeComparison CompareShapes(const TBoardOutlineObjectList& first, const TBoardOutlineObjectList& second,
                              ReportSink& sink);

/// Changed when part of `first` lies outside `second`.
ShapeComparison CompareShapesUsingIntersectionAndXor(const TBoardOutlineObjectList& first,
                                                     const TBoardOutlineObjectList& second, ReportSink& sink);

/// Changed when part of either shape lies outside the other.
ShapeComparison CompareShapesExt(const TBoardOutlineObjectList& first, const TBoardOutlineObjectList& second,
                                 ReportSink& sink);

/// True when part of the union of `second` lies outside `first`. Both are stroked in place.
bool CompareMultipleShapes(TShapeList& first, TShapeList& second, ReportSink& sink);

/// Changed unless the areas agree within (0.1 mil)² and the centres within 0.1 mil; compared when both shapes have
/// an area. Both are stroked in place.
ShapeComparison CompareAreasAndCentroids(TBoardOutlineObjectList& first, TBoardOutlineObjectList& second);

/// The list's OutlineListArea when it chains into exactly one shape, else -1.
double GetAreaOfList(const TBoardOutlineObjectList& list, double tolerance);

/// True when the shapes overlap.
bool VoidCheck(const TBoardOutlineObjectList& first, const TBoardOutlineObjectList& second);

}  // namespace quorvel
