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

/// DeleteZeroLengthLines for a list whose elements run one after another round a ring, the last back to the first, as
/// a union gives them. Where a deleted line met the element before it and the one after it, at resolution, those two
/// stay joined, as the gap closing of shape assembly would join them: the one after starts where the deleted line
/// started, or, when it is an arc, the one before ends where the deleted line ended. Only two arcs are left apart.
/// Without this, a run of short lines leaves a gap as long as all of them together.
int DeleteZeroLengthLinesOfRing(TBoardOutlineObjectList& list, double maxLength);

void DeleteZeroLengthLinesFromLists(TShapeList& lists, double maxLength);

}  // namespace quorvel
