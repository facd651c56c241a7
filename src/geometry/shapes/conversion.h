// Filling one multi-loop list from shapes, and turning an outline's inner shapes into holes or cut-outs.
#pragma once

#include "geometry/list/outline_list.h"
#include "geometry/report_sink.h"

namespace quorvel {

/// Appends copies of all the elements, then rebuilds the loops, the outer one first. False when a chain stays open.
bool PopulateFromObjectLists(TBoardOutlineObjectList& list, const TShapeList& shapes, double tolerance);

/// Chains each of `shapes` and moves shape i in as loop i, with the first one's properties; `shapes` ends empty.
/// False, with nothing moved, at the first that does not close.
bool PopulateFromObjectListsExt(TBoardOutlineObjectList& list, TShapeList& shapes, double tolerance);

/// Moves the elements of `source` to the end of `list`.
void ExtractObjectsFromList(TBoardOutlineObjectList& list, TBoardOutlineObjectList& source);

/// Moves all the elements in, leaving each of `shapes` empty, then makes one loop of each shape that the list's
/// elements form. False when none closes.
bool ExtractObjectsFromObjectLists(TBoardOutlineObjectList& list, TShapeList& shapes, double tolerance);

/// The same, but a failure leaves the outline as it was, and no cut-outs is a success that changes nothing.
bool MoveCutOutsToBoardOrPanelOutline(TBoardOutlineObjectList& outline, TShapeList& cutOuts, double tolerance);

/// PopulateFromObjectLists from one list. False, with nothing changed, when `list` is empty.
bool AppendFromList(TBoardOutlineObjectList& list, const TBoardOutlineObjectList& source, double tolerance);

/// Inserts the elements of `source` at the front.
void InsertList(TBoardOutlineObjectList& list, const TBoardOutlineObjectList& source);

/// Drops the first shape that the elements form and replaces each other by a circle; true when all became one.
/// When the elements do not form closed shapes nothing changes, and only an empty list gives true.
bool ConvertShapesToDrilledHoleElements(TBoardOutlineObjectList& list, double tolerance);

/// Drops the first shape and keeps the others as loops. False, with nothing changed, when a chain stays open.
bool ConvertShapesToCutOutElements(TBoardOutlineObjectList& list, double tolerance);

/// ShowOutlineObjects on each shape.
void ShowShapes(const TShapeList& shapes, ReportSink& sink);

}  // namespace quorvel
