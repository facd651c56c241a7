// Taking out elements that repeat another or have no length.
#pragma once

#include "geometry/list/outline_list.h"

namespace quorvel {

// Both append what they take out to `removed`, the last element first, and are true when there was any.

/// Takes out each line and arc that duplicates an earlier one, even one that is taken out itself.
bool RemoveDuplicateLinesAndArcs(TBoardOutlineObjectList& list, double tolerance, List<TOutlineObject>& removed);

/// Takes out each line and arc whose ends are at most `tolerance` apart.
bool RemoveZeroLengthLinesAndArcs(TBoardOutlineObjectList& list, double tolerance, List<TOutlineObject>& removed);

}  // namespace quorvel
