#include "geometry/list/deletion.h"

#include <vector>

#include "geometry/element/element_checks.h"
#include "geometry/vector_math.h"

namespace quorvel {
namespace {

/// Joins `before` and `after` across `deleted`, where all three met.
void JoinAcross(TOutlineObject& before, const TOutlineObject& deleted, TOutlineObject& after) {
    if (!SamePoint(before.End(), deleted.Start(), 0.0) || !SamePoint(deleted.End(), after.Start(), 0.0)) {
        return;
    }
    if (after.Element == etLine) {
        after.SetStart(deleted.Start());
    } else if (before.Element == etLine) {
        before.SetEnd(deleted.End());
    }
}

}  // namespace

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

int DeleteZeroLengthLinesOfRing(TBoardOutlineObjectList& list, double maxLength) {
    const int count = list.Count();
    // Which lines go is decided by their lengths as they are, as DeleteZeroLengthLines decides it, so that a joint
    // moved onto a line that goes too does not keep it.
    std::vector<int> deleted;
    for (int i = 0; i < count; ++i) {
        if (ZeroLengthCheck(list[i], maxLength)) {
            deleted.push_back(i);
        }
    }
    if (deleted.empty()) {
        return 0;
    }
    // The ring of the elements not deleted so far, as links to the one before and the one after.
    std::vector<int> before(count);
    std::vector<int> after(count);
    for (int i = 0; i < count; ++i) {
        before[i] = (i + count - 1) % count;
        after[i] = (i + 1) % count;
    }
    for (const int i : deleted) {
        const int previous = before[i];
        const int next = after[i];
        if (previous == i) {
            break;  // Nothing is left to join.
        }
        JoinAcross(list[previous], list[i], list[next]);
        after[previous] = next;
        before[next] = previous;
    }
    list.DeleteAll(deleted);
    return static_cast<int>(deleted.size());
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
