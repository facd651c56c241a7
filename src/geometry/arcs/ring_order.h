// Choosing the element at which a ring starts. The cyclic order is kept.
#pragma once

#include "geometry/list/outline_list.h"

namespace quorvel {

/// Moves the first element to the end.
void ShiftUp(TBoardOutlineObjectList& ring);

/// ShiftUp `index` times, so that element `index` comes first.
void ShiftToIndex(TBoardOutlineObjectList& ring, int index);

/// Of lines equally long within `tolerance`, the earliest counts as the longest.
void ShiftLongestLineToStartOfList(TBoardOutlineObjectList& ring, double tolerance);

/// False when the ring has no line.
bool ShiftFirstLineToStartOfList(TBoardOutlineObjectList& ring);

}  // namespace quorvel
