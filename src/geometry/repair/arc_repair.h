// Mending arcs whose data went slightly wrong on their way from another program.
#pragma once

#include "geometry/list/outline_list.h"

namespace quorvel {

/// Merges each run of consecutive arcs into its first and moves every arc's ends onto its neighbours.
/// False, with nothing changed, when the result does not close.
bool ConsolidateArcsAndReCalcCenterPoints(TBoardOutlineObjectList& shape, double tolerance);

/// Moves the centre of arc `index` to the point one radius from both its start and the start of the next element of
/// its loop. False, with nothing changed, when it is no arc or no such point lies within `tolerance` of the centre.
bool CorrectArcCentrePoint(TBoardOutlineObjectList& loops, int index, double tolerance);
void CorrectArcCentrePoints(TBoardOutlineObjectList& loops, double tolerance);

/// An arc that misses a half circle by 0.1 to 2 degrees absorbs a following line that is parallel to its first
/// tangent, as in the cut-out for a connector.
void CorrectSeUsbCutOutArcs(TBoardOutlineObjectList& shape, double tolerance);

/// An arc absorbs a following stub, at most a fifth of its radius long, that leaves its end 5 to 15 degrees inside
/// the tangent and is followed by another line. True when a stub was absorbed.
bool FixVudedoLineNextToArcProblem(TBoardOutlineObjectList& shape);

/// An arc takes over the start of the line before it when that line points at its centre. True when one did.
bool LinesToArcsPreviousLineCheck(TBoardOutlineObjectList& shape, double tolerance);

}  // namespace quorvel
