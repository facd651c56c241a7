// The board's profile: its outline and cut-outs, relative to the board's origin. Reading cut-outs names them on the
// board (see cutouts.h).
#pragma once

#include "geometry/list/outline_list.h"
#include "host/pcb/handles.h"

namespace quorvel {

/// 0.4 mil: the widest gap that the outline of a profile may have.
inline constexpr double kProfileOutlineTolerance = 4000.0;

/// Fills the empty `list` with the outline, without elements shorter than `tolerance`. True when it is one shape.
bool GetBoardOutlineAsShape(const BoardPtr& board, double tolerance, TBoardOutlineObjectList& list);

/// Fills the empty `list` with GetCleanedCutoutShapes, cut-out i as loop i.
bool GetBoardCutoutsAsShapes(const BoardPtr& board, double tolerance, bool linesToArcs, TBoardOutlineObjectList& list);

/// Appends the outline, named "BoardOutline", and then each cut-out. When either fails, the result is false and
/// only the outline's list is appended, as far as it could be read.
bool GetBoardProfileLists(const BoardPtr& board, bool linesToArcs, TShapeList& shapes);

/// Fills the empty `list` with the elements of the outline and then of the cut-outs, none of them cleaned.
void GetBoardOutlineAndCutoutsInOne(const BoardPtr& board, TBoardOutlineObjectList& list);

/// Appends the cleaned outline and then the cut-outs. The result only says whether the list is one shape: it is
/// false for a board with cut-outs, although the list is complete.
bool GetBoardOutlineForCopy(const BoardPtr& board, bool linesToArcs, TBoardOutlineObjectList& list);

}  // namespace quorvel
