// Point lists, whose elements stand for vertices at their start points, into chains.
#pragma once

#include "geometry/list/outline_list.h"

namespace quorvel {

/// n points become an open chain of n - 1 lines.
void PointsToLines(TBoardOutlineObjectList& list);

inline void SeEdgesToLines(TBoardOutlineObjectList& list) {
    PointsToLines(list);
}

/// n points become a closed chain of n elements; arcs keep their own ends.
void IdxPointsToLines(TBoardOutlineObjectList& list);

/// True when the first and the last element start at the same point. The list must not be empty.
bool StartAndEndPointsEqualTest(const TBoardOutlineObjectList& list, double tolerance);

/// Links the points to a closed polygon, whether or not the last repeats the first, and keeps the first shape that
/// it assembles into, without lines of no length. False, with the points linked, when none closes.
bool PolygonPointsToNormalList(TBoardOutlineObjectList& list, double tolerance);

/// Links the points of a pour outline, in which each arc follows a point at its start. A last point that rounds to
/// the first is dropped. The list must not be empty.
void PadsPourPointsToNormalList(TBoardOutlineObjectList& list);

}  // namespace quorvel
