// Gap-error lists: chains that shape assembly could not close.
#pragma once

#include "geometry/list/outline_list.h"

namespace quorvel {

/// Names the list "GapErrors".
void AssignAsGapErrorList(TBoardOutlineObjectList& list);

/// True when "GapErrors" occurs anywhere in the list's name.
bool IsGapErrorList(const TBoardOutlineObjectList& list);
bool ListsContainsGapErrorList(const TShapeList& lists);

/// Moves them from `lists` to `gapErrorLists`, the last one first.
void GetAndRemoveGapErrorLists(TShapeList& lists, TShapeList& gapErrorLists);

/// Gives `gaps` the first list's properties and the name "GapErrors_" + that list's name. When the last list is named
/// "GapErrors", in any case, its elements move to `gaps`, it is removed and the result is true.
bool GetGapElements(TBoardOutlineObjectList& gaps, TShapeList& lists);

}  // namespace quorvel
