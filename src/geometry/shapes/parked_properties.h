// Carrying a list's name and body height through operations that keep only its elements.
#pragma once

#include "geometry/list/outline_list.h"

namespace quorvel {

/// Overwrites the first element's Comment with the name and its WidthOrHeight with the body height.
void SaveListPropertiesInFirstElement(TBoardOutlineObjectList& list);
void SavePropertiesOfListsInFirstElement(TShapeList& lists);
void RestoreListPropertiesFromFirstElement(TBoardOutlineObjectList& list);

/// Appends an empty list and gives its index.
inline int CreateListInLists(TShapeList& lists) {
    return lists.Add({});
}

/// Overlapping rectangles need no preparation: nothing changes.
inline void OverlapRectangles(TBoardOutlineObjectList& /*list*/) {}

}  // namespace quorvel
