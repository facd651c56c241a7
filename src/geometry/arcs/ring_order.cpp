/*
 * Rotates a ring in place so that a chosen element comes first; each choice ends in ShiftToIndex.
 */
#include "geometry/arcs/ring_order.h"

#include <algorithm>

#include "geometry/list/contents.h"

namespace quorvel {

void ShiftUp(TBoardOutlineObjectList& ring) {
    ShiftToIndex(ring, 1);
}

void ShiftToIndex(TBoardOutlineObjectList& ring, int index) {
    if (index > 0 && !ring.empty()) {
        // An index past the end wraps round: 7 in a ring of 5 brings element 2 to the front. The
        // test for an empty ring keeps the modulus from dividing by zero.
        std::rotate(ring.begin(), ring.begin() + index % ring.Count(), ring.end());
    }
}

void ShiftLongestLineToStartOfList(TBoardOutlineObjectList& ring, double tolerance) {
    ShiftToIndex(ring, GetIndexOfLongestLine(ring, tolerance));
}

bool ShiftFirstLineToStartOfList(TBoardOutlineObjectList& ring) {
    const int firstLine = GetIndexOfFirstLine(ring);
    ShiftToIndex(ring, firstLine);
    return firstLine != kNotFound;
}

}  // namespace quorvel
