#include "geometry/list/deletion.h"

#include "geometry/element/element_checks.h"

namespace quorvel {

int FindZeroLengthLines(TBoardOutlineObjectList& list, double maxLength) {
    int found = 0;
    for (TOutlineObject& element : list) {
        if (ZeroLengthCheck(element, maxLength)) {
            element.IsMountingHole = true;
            ++found;
        }
    }
    return found;
}

int DeleteZeroLengthLines(TBoardOutlineObjectList& list, double maxLength) {
    return list.DeleteIf([=](const TOutlineObject& element) { return ZeroLengthCheck(element, maxLength); });
}

int DeleteZeroLengthArcs(TBoardOutlineObjectList& list, double maxLength) {
    return list.DeleteIf([=](const TOutlineObject& element) { return ZeroLengthArcCheck(element, maxLength); });
}

void DeleteZeroLengthLinesFromLists(TShapeList& lists, double maxLength) {
    for (TBoardOutlineObjectList& list : lists) {
        DeleteZeroLengthLines(list, maxLength);
    }
}

}  // namespace quorvel
