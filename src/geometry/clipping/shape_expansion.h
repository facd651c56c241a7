// Growing and shrinking shapes, in editor units.
#pragma once

#include "geometry/list/outline_list.h"
#include "geometry/report_sink.h"

namespace quorvel {

/// OffsetOutlineList by `expansion`: mitred corners, and the properties of a new list. False for an empty list.
bool ExpandShapeUsingOffset(double expansion, TBoardOutlineObjectList& list);

/// Replaces `result` by `list` grown with round corners; `expansion` must be positive. False, with `result` untouched,
/// when clipping fails.
bool ExpandShapeUsingPolygonClipping(const TBoardOutlineObjectList& list, double expansion, double tolerance,
                                     TBoardOutlineObjectList& result, ReportSink& sink);

/// Appends to `result` the largest piece of `list` shrunk by `contraction`. False when nothing remains.
bool ContractShapeUsingPolygonClipping(const TBoardOutlineObjectList& list, double contraction, double tolerance,
                                       TBoardOutlineObjectList& result, ReportSink& sink);

/// Strokes each list and grows it by its own `fSolderMaskExpansion` with ExpandShapeUsingOffset.
void ExpandCutOutsUsingOffset(TShapeList& lists);

/// Grows each list by its own `fSolderMaskExpansion` with round corners. One without an expansion stays as it is, and
/// one that cannot be grown goes.
void ExpandCutOutsUsingUnion(TShapeList& lists, ReportSink& sink);

}  // namespace quorvel
