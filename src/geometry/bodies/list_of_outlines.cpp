/*
 * Fills, shifts and scales a set of outlines through the shared list functions; only the search
 * for the largest shape is worked out here.
 */
#include "geometry/bodies/list_of_outlines.h"

#include "geometry/list/list_measures.h"
#include "geometry/list/list_transforms.h"
#include "geometry/list/moving.h"

namespace quorvel {

void TListOfOutlines::AddSingleList(const TBoardOutlineObjectList& list) {
    AddListToObjectList(list, *this);
}

void TListOfOutlines::AddFromList(const TShapeList& lists) {
    CopyObjectsFromListsToLists(lists, *this);
}

void ApplyOffset(TListOfOutlines& outlines, Point offset) {
    AddOffsetToListsInObjectList(outlines, offset);
}

void ApplyScaleFactor(TListOfOutlines& outlines, double factor) {
    ApplyFactorToObjectLists(outlines, factor);
}

void MoveLargestShapeToStart(TListOfOutlines& outlines) {
    Box largest;
    int index = 0;
    for (int i = 0; i < outlines.Count(); ++i) {
        const Box box = GetBoundingRectangle(outlines[i]);
        // Both sides must be greater: once a 4 by 4 box is the largest, 10 by 3 is passed over and
        // 6 by 6 is taken. Equal boxes leave the earlier list in place.
        if (box.Width() > largest.Width() && box.Height() > largest.Height()) {
            largest = box;
            index = i;
        }
    }
    if (index > 0) {
        outlines.Move(index, 0);
    }
}

}  // namespace quorvel
