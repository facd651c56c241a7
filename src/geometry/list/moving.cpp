#include "geometry/list/moving.h"

#include <algorithm>
#include <utility>

#include "geometry/assembly/loops.h"

namespace quorvel {

void CompleteElements(TBoardOutlineObjectList& list) {
    std::ranges::for_each(list, CompleteGeometry);
}

void AddDataFromList(TBoardOutlineObjectList& list, const TBoardOutlineObjectList& source) {
    TBoardOutlineObjectList copy = source;
    CompleteElements(copy);
    MoveObjectsFromList(list, copy);
}

void AddFromList(TBoardOutlineObjectList& list, const TBoardOutlineObjectList& source) {
    AddDataFromList(list, source);
    AddListProperties(list, source);
}

void AddObjectListsToList(TBoardOutlineObjectList& list, const TShapeList& sources) {
    for (const TBoardOutlineObjectList& source : sources) {
        AddFromList(list, source);
    }
}

void MoveObjectsFromList(TBoardOutlineObjectList& list, TBoardOutlineObjectList& source) {
    list.Append(source.TakeItems());
}

void MoveObjectsFromListWithProperties(TBoardOutlineObjectList& list, TBoardOutlineObjectList& source) {
    AddListProperties(list, source);
    MoveObjectsFromList(list, source);
}

void MoveObjectsFromLists(TBoardOutlineObjectList& list, TShapeList& sources) {
    if (sources.empty()) {
        return;
    }
    AssignLoopLabelsExt(sources);
    ExtractObjectListsToListWithProperties(list, sources);
    CountLoops(list);
}

void MoveObjectsFromListsExt(TBoardOutlineObjectList& list, TShapeList& sources) {
    MoveObjectsFromLists(list, sources);
    sources.Clear();
}

void MoveObjectsFromListsToList(TShapeList& sources, TBoardOutlineObjectList& target) {
    std::ranges::for_each(sources, CompleteElements);
    ExtractObjectListsToList(target, sources);
    sources.Clear();
}

void ExtractObjectListsToList(TBoardOutlineObjectList& list, TShapeList& sources) {
    for (TBoardOutlineObjectList& source : sources) {
        MoveObjectsFromList(list, source);
    }
}

void ExtractObjectListsToListWithProperties(TBoardOutlineObjectList& list, TShapeList& sources) {
    if (!sources.empty()) {
        AddListProperties(list, sources.First());
        ExtractObjectListsToList(list, sources);
    }
}

void MoveObjectFromList(TBoardOutlineObjectList& list, int index, List<TOutlineObject>& target) {
    target.Add(list.Extract(index));
}

int AddThenRemoveObject(int index, TBoardOutlineObjectList& target, TBoardOutlineObjectList& source) {
    return target.Add(source.Extract(index));
}

int AddListToObjectList(const TBoardOutlineObjectList& list, TShapeList& target) {
    TBoardOutlineObjectList copy;
    AddFromList(copy, list);
    return target.Add(std::move(copy));
}

void CopyListToLists(const TBoardOutlineObjectList& list, TShapeList& target) {
    AddListToObjectList(list, target);
}

void CopyObjectsFromListsToLists(const TShapeList& sources, TShapeList& target) {
    // By index, because the two may be one list.
    for (int i = 0, count = sources.Count(); i < count; ++i) {
        AddListToObjectList(sources[i], target);
    }
}

void AddListsToObjectListFromObjectList(const TShapeList& sources, TShapeList& target) {
    CopyObjectsFromListsToLists(sources, target);
}

void InsertListIntoObjectLists(const TBoardOutlineObjectList& list, TShapeList& target) {
    target.Move(AddListToObjectList(list, target), 0);
}

void AddListToPosZeroOfObjectList(const TBoardOutlineObjectList& list, TShapeList& target) {
    InsertListIntoObjectLists(list, target);
}

int AddObjectInListToListsFromSelf(const TOutlineObject& element, TShapeList& target) {
    TBoardOutlineObjectList single;
    single.AddFromRecord(element);
    return target.Add(std::move(single));
}

void MoveSelfToLists(TBoardOutlineObjectList& list, TShapeList& target) {
    TBoardOutlineObjectList moved;
    MoveObjectsFromListWithProperties(moved, list);
    target.Add(std::move(moved));
}

void MoveObjectsToListsExt(TBoardOutlineObjectList& list, TShapeList& target) {
    for (const TOutlineObject& element : list.TakeItems()) {
        AddObjectInListToListsFromSelf(element, target);
    }
}

void MoveObjectsFromListsToLists(TShapeList& sources, TShapeList& target) {
    target.Append(sources.TakeItems());
}

void MoveListByIndexFromListsToLists(int index, TShapeList& sources, TShapeList& target) {
    target.Add(sources.Extract(index));
}

void MoveListsByIndex(const std::vector<int>& indexes, TShapeList& sources, TShapeList& target) {
    if (!sources.empty()) {
        MoveItemsByIndex(indexes, sources, target);
    }
}

void SeparateShapesAndPolygonHoles(TShapeList& lists, TShapeList& shapes, TShapeList& holes) {
    for (TBoardOutlineObjectList& list : lists.TakeItems()) {
        TShapeList& target = list.fIsVudedoPolygonHole ? holes : shapes;
        target.Add(std::move(list));
    }
}

}  // namespace quorvel
