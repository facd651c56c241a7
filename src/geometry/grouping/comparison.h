// Whether two lists describe the same holes or the same outline.
#pragma once

#include "geometry/list/outline_list.h"

namespace quorvel {

bool CompareHoleRad(const TOutlineObject& hole1, const TOutlineObject& hole2, double tolerance);

/// The first element with the centre of `hole`, or kNotFound.
int GetIndexOfMatchingHoleCoords(const TBoardOutlineObjectList& holes, const TOutlineObject& hole, double tolerance);

/// True when, for each of `holes`, the first of `others` with its centre has its radius. `others` may hold more.
bool CompareListsOfHoles(const TBoardOutlineObjectList& holes, const TBoardOutlineObjectList& others, double tolerance);

/// True when the centroids and the bounding rectangles agree.
bool CompareListsSimple(const TBoardOutlineObjectList& list1, const TBoardOutlineObjectList& list2, double tolerance);

}  // namespace quorvel
