// The board's outline object to and from outline lists, in board coordinates.
#pragma once

#include "geometry/list/outline_list.h"
#include "host/pcb/areas.h"

namespace quorvel {

/// Replaces the segments by the lines, arcs and circles of the list's outer loop. Throws std::invalid_argument, with
/// nothing changed, when it has none.
void SetBoardOutlineFromOutlineList(IPCB_BoardOutline& outline, const TBoardOutlineObjectList& list);

/// Replaces the segments by the four quarters of the circle that is the list's first element.
void SetBoardOutlineFromCircle(IPCB_BoardOutline& outline, const TBoardOutlineObjectList& list);

/// Appends one element per segment. Arcs are all counter-clockwise, so they need not chain; a full turn is a circle.
void BoardOutlineToOutlineList(const IPCB_BoardOutline& outline, TBoardOutlineObjectList& list);

/// The outline object, brought up to date; null when there is none.
BoardOutlinePtr GetRebuiltBoardOutline(const BoardPtr& board);

/// Fills the empty `list` with the board's outline as one chained shape, with its solder-mask expansion. False when
/// there is no outline, or when it does not close: the list then holds the segments as they are.
bool GetBoardOutlineShape(const BoardPtr& board, TBoardOutlineObjectList& list);

/// The same, but a round board of four arcs gives one circle.
void ConvertBoardOutlineCircles(const BoardPtr& board, TBoardOutlineObjectList& list);

}  // namespace quorvel
