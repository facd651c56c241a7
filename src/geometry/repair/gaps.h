// Finding and closing gaps at junctions: where an element ends and the next, after the last the first, starts.
#pragma once

#include "geometry/list/outline_list.h"
#include "geometry/report_sink.h"

namespace quorvel {

/// Counts the open junctions and sets IsVia on the element before each. A single element has no junction.
int CheckForGapsSimple(TBoardOutlineObjectList& shape, double tolerance);

/// Counts the open junctions and shows the size of each as "dx ; dy".
int CheckForGapsExtended(const TBoardOutlineObjectList& shape, double tolerance, ReportSink& sink);

/// Closes every junction that it can and gives the number that stay open.
int CloseGapsInSingleShapeList(TBoardOutlineObjectList& shape, double tolerance);

/// CloseGapsInSingleShapeList, for callers that mend one shape.
int FixSingleShape(TBoardOutlineObjectList& shape, double tolerance);

/// Replaces the elements by the shapes that they form, one after the other and without gaps.
/// False, with nothing changed, when a chain or a junction stays open.
bool ReCalculateEndPoints(TBoardOutlineObjectList& list, double tolerance);

/// Snaps each nearly closed junction of each loop onto one point, then orders and labels the loops anew.
/// False when a loop does not close exactly; the snapped elements stay.
bool CorrectEndPoints(TBoardOutlineObjectList& loops, double tolerance);

}  // namespace quorvel
