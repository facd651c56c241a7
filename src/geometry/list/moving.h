// Moving and copying elements and lists. Targets are appended to, and a source that is moved from is left empty.
#pragma once

#include <vector>

#include "geometry/list/outline_list.h"

namespace quorvel {

// Copying elements into a list. A copy's geometry is completed as by CreateFromRecord.

/// Completes the elements in place, for an operation that takes them over instead of copying them.
void CompleteElements(TBoardOutlineObjectList& list);

/// Copies the elements; the properties of `list` stay.
void AddDataFromList(TBoardOutlineObjectList& list, const TBoardOutlineObjectList& source);

/// Copies the elements and the properties.
void AddFromList(TBoardOutlineObjectList& list, const TBoardOutlineObjectList& source);

/// AddFromList for each source, so the last one's properties remain.
void AddObjectListsToList(TBoardOutlineObjectList& list, const TShapeList& sources);

// Moving elements into a list.

void MoveObjectsFromList(TBoardOutlineObjectList& list, TBoardOutlineObjectList& source);
void MoveObjectsFromListWithProperties(TBoardOutlineObjectList& list, TBoardOutlineObjectList& source);

/// Source i becomes loop i; `list` takes the first source's properties and its loops are counted. The emptied lists
/// stay in `sources`.
void MoveObjectsFromLists(TBoardOutlineObjectList& list, TShapeList& sources);

/// As MoveObjectsFromLists, and clears `sources`.
void MoveObjectsFromListsExt(TBoardOutlineObjectList& list, TShapeList& sources);

/// Keeps the labels and the properties of `target`, and clears `sources`.
void MoveObjectsFromListsToList(TShapeList& sources, TBoardOutlineObjectList& target);

/// Keeps the labels and the properties of `list`. The emptied lists stay in `sources`.
void ExtractObjectListsToList(TBoardOutlineObjectList& list, TShapeList& sources);

/// The same, but `list` takes the first source's properties.
void ExtractObjectListsToListWithProperties(TBoardOutlineObjectList& list, TShapeList& sources);

void MoveObjectFromList(TBoardOutlineObjectList& list, int index, List<TOutlineObject>& target);

/// Moves one element to the end of `target` and gives its index there.
int AddThenRemoveObject(int index, TBoardOutlineObjectList& target, TBoardOutlineObjectList& source);

// Copying into a list of lists. A copy has the elements and the properties of its source, and is not marked closed.

/// Gives the copy's index.
int AddListToObjectList(const TBoardOutlineObjectList& list, TShapeList& target);
void CopyListToLists(const TBoardOutlineObjectList& list, TShapeList& target);

void CopyObjectsFromListsToLists(const TShapeList& sources, TShapeList& target);
void AddListsToObjectListFromObjectList(const TShapeList& sources, TShapeList& target);

/// These put the copy first.
void InsertListIntoObjectLists(const TBoardOutlineObjectList& list, TShapeList& target);
void AddListToPosZeroOfObjectList(const TBoardOutlineObjectList& list, TShapeList& target);

/// Appends a list of this one element and gives its index.
int AddObjectInListToListsFromSelf(const TOutlineObject& element, TShapeList& target);

// Moving into a list of lists.

/// Appends one list with the elements and properties of `list`, which keeps its properties.
void MoveSelfToLists(TBoardOutlineObjectList& list, TShapeList& target);

/// Appends a list with default properties for each element.
void MoveObjectsToListsExt(TBoardOutlineObjectList& list, TShapeList& target);

void MoveObjectsFromListsToLists(TShapeList& sources, TShapeList& target);
void MoveListByIndexFromListsToLists(int index, TShapeList& sources, TShapeList& target);

/// Moves the items at the ascending `indexes`, the last one first. An index out of range throws before any is moved.
template <typename Item>
void MoveItemsByIndex(const std::vector<int>& indexes, List<Item>& sources, List<Item>& target) {
    for (const int index : indexes) {
        if (index < 0 || index >= sources.Count()) {
            ThrowIndexError(index);
        }
    }
    for (auto index = indexes.rbegin(); index != indexes.rend(); ++index) {
        target.Add(std::move(sources[*index]));
    }
    sources.DeleteAll(indexes);
}

/// MoveItemsByIndex, except that it does nothing when `sources` is empty.
void MoveListsByIndex(const std::vector<int>& indexes, TShapeList& sources, TShapeList& target);

/// Takes every list out of `lists`, which ends empty, and gives them in their order. Deleting them is the same as
/// letting them go, since lists are held by value.
inline TShapeList ExtractObjectsFromObjectList(TShapeList& lists) {
    return lists.TakeItems();
}
inline void DeleteObjectsFromObjectList(TShapeList& lists) {
    lists.Clear();
}

/// Sorts `lists` by fIsVudedoPolygonHole.
void SeparateShapesAndPolygonHoles(TShapeList& lists, TShapeList& shapes, TShapeList& holes);

}  // namespace quorvel
