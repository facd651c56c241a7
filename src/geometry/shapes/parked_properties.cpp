/*
 * Parks a list's name and body height in its first element and reads them back, so that element
 * must still come first on restoring.
 */
#include "geometry/shapes/parked_properties.h"

namespace quorvel {

void SaveListPropertiesInFirstElement(TBoardOutlineObjectList& list) {
    if (!list.empty()) {
        list.First().Comment = list.fListName;
        list.First().WidthOrHeight = list.fBodyHeight;
    }
}

void SavePropertiesOfListsInFirstElement(TShapeList& lists) {
    for (TBoardOutlineObjectList& list : lists) {
        SaveListPropertiesInFirstElement(list);
    }
}

void RestoreListPropertiesFromFirstElement(TBoardOutlineObjectList& list) {
    // An empty list keeps its own name and height.
    if (!list.empty()) {
        list.fListName = list.First().Comment;
        list.fBodyHeight = list.First().WidthOrHeight;
    }
}

}  // namespace quorvel
