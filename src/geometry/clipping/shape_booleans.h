// Boolean operations on lists of shapes, in editor units.
#pragma once

#include <optional>

#include "geometry/list/outline_list.h"
#include "geometry/report_sink.h"

namespace quorvel {

// List 0 against the union of the others, in place (ClipOutlineListSelf). The difference is the others minus list 0.
bool ClipWithUnion(TShapeList& lists, ReportSink& sink);
bool ClipWithIntersection(TShapeList& lists, ReportSink& sink);
bool ClipWithXor(TShapeList& lists, ReportSink& sink);
bool ClipWithDiff(TShapeList& lists, ReportSink& sink);

// Two sets, which are stroked in place (ClipOutlineLists). The difference is `subjects` minus `clips`.
bool ClipListsWithUnion(TShapeList& clips, TShapeList& subjects, TShapeList& results, ReportSink& sink);
bool ClipListsWithIntersection(TShapeList& clips, TShapeList& subjects, TShapeList& results, ReportSink& sink);
bool ClipListsWithDifference(TShapeList& clips, TShapeList& subjects, TShapeList& results, ReportSink& sink);
bool ClipListsWithXor(TShapeList& clips, TShapeList& subjects, TShapeList& results, ReportSink& sink);

/// Appends the part of each input that lies outside `others` and outside what remained of the input before it, with
/// the input's properties. Stops at the first input that cannot be clipped. True when anything was appended.
bool ClipListsWithIntAndXor(const TShapeList& inputs, const TShapeList& others, TShapeList& results, ReportSink& sink);

/// The union of all the groups' shapes, with arcs fitted; nothing when there are none or they cannot be clipped.
std::optional<TShapeList> CombinePcbFeaturesShapes(TShapeGroupList groups, ReportSink& sink);

/// Rebuilds a list of lines as the region it fills and gives its box; nothing, with the list untouched, on failure.
std::optional<Box> BoundingRectangleUsingUnion(TBoardOutlineObjectList& list, ReportSink& sink);

}  // namespace quorvel
