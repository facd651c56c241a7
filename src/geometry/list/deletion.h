// Removing elements by index or because they are too short, each in one pass.
#pragma once

#include <vector>

#include "geometry/list/outline_list.h"

namespace quorvel {

// Indexes may come in any order and repeat. One out of range throws before anything is removed. A list holds its
// items by value, so taking an item out and deleting it are one and the same: each of these serves for both.

inline void DeleteElementsByIndex(TBoardOutlineObjectList& list, const std::vector<int>& indexes) {
    list.DeleteAll(indexes);
}

inline void DeleteElementsByIndexExt(TBoardOutlineObjectList& list, const std::vector<int>& indexes) {
    DeleteElementsByIndex(list, indexes);
}

inline void DeleteElementsByIndexFromLists(const std::vector<int>& indexes, TShapeList& lists) {
    lists.DeleteAll(indexes);
}
inline void DeleteAndFreeElementsByIndexFromLists(const std::vector<int>& indexes, TShapeList& lists) {
    DeleteElementsByIndexFromLists(indexes, lists);
}

// These give the number of lines, or arcs by their chords, that are no longer than `maxLength`.

/// Flags them by setting IsMountingHole.
int FindZeroLengthLines(TBoardOutlineObjectList& list, double maxLength);
int DeleteZeroLengthLines(TBoardOutlineObjectList& list, double maxLength);
int DeleteZeroLengthArcs(TBoardOutlineObjectList& list, double maxLength);

void DeleteZeroLengthLinesFromLists(TShapeList& lists, double maxLength);

}  // namespace quorvel
