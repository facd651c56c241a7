// What kinds of element a list holds, and searches for one. A search gives the first match or kNotFound.
#pragma once

#include <string_view>

#include "base/text/string_list.h"
#include "geometry/list/outline_list.h"

namespace quorvel {

bool ContainsArcs(const TBoardOutlineObjectList& list);
/// Circles, holes or round pads.
bool ContainsCircles(const TBoardOutlineObjectList& list);
bool ContainsRectangles(const TBoardOutlineObjectList& list);
bool ContainsRoundedRectangles(const TBoardOutlineObjectList& list);
bool ContainsChampheredRectangles(const TBoardOutlineObjectList& list);

// False for an empty list.
bool ContainsElementOnlyTest(const TBoardOutlineObjectList& list, TElementType kind);
bool ContainsLinesOnly(const TBoardOutlineObjectList& list);
bool ContainsArcsOnly(const TBoardOutlineObjectList& list);
bool ContainsCirclesOnly(const TBoardOutlineObjectList& list);
bool ContainsRectanglesOnly(const TBoardOutlineObjectList& list);

// True for an empty list.
bool ContainsLinesAndArcsOnly(const TBoardOutlineObjectList& list);
/// Holes and circles.
bool ContainsDrilledHolesOnly(const TBoardOutlineObjectList& list);

/// True for exactly one circle or exactly four arcs.
bool CircleTest(const TBoardOutlineObjectList& list);

/// False when there is no arc.
bool FirstArcIsClockwise(const TBoardOutlineObjectList& list);

int CountOfKind(const TBoardOutlineObjectList& list, TElementType kind);

/// Sets FLineCount, FArcCount and fCircleCount.
void CountElements(TBoardOutlineObjectList& list);

/// Sets fNumLoops to the number of etHole elements.
void CountHoles(TBoardOutlineObjectList& list);

/// Appends the elements' layer names that `names` does not hold yet, ignoring case.
void GetLayerList(const TBoardOutlineObjectList& list, TStringList& names);

int GetIndexOfFirstElementByType(const TBoardOutlineObjectList& list, TElementType kind);
int GetIndexOfFirstLine(const TBoardOutlineObjectList& list);

/// These two ignore case.
int GetIndexOfComment(const TBoardOutlineObjectList& list, std::string_view comment);
int GetIndexOfListByName(const TShapeList& lists, std::string_view name);

/// The element with this centre, at the resolution of a double.
int CenterCoordExists(const TBoardOutlineObjectList& list, Point centre);

/// A later line wins only when it is longer by more than `tolerance`.
int GetIndexOfLongestLine(const TBoardOutlineObjectList& list, double tolerance);

/// By the elements' ends.
int GetIndexOfElementWithHighestX(const TBoardOutlineObjectList& list);

// The next four find nothing in a list that holds more than lines and arcs.

/// Among the lines with a gradient of 10 or steeper.
int GetIndexOfVerticalLineWithLowestXVal(const TBoardOutlineObjectList& list);
/// Among the exactly vertical lines.
int GetIndexOfVerticalLineWithHighestXVal(const TBoardOutlineObjectList& list);
/// Among the lines and arcs whose chord is exactly vertical.
int GetIndexOfVerticalArcWithLowestXVal(const TBoardOutlineObjectList& list);
int GetIndexOfVerticalArcWithHighestXVal(const TBoardOutlineObjectList& list);

}  // namespace quorvel
