// Tracks into areas: the outlines of a list's elements, and arcs for the bends of 45-degree traces.
#pragma once

#include "geometry/list/outline_list.h"

namespace quorvel {

/// Appends ElementToPolygon of each element. Stops with false at the first that fails.
bool ElementsToPolygons(const TBoardOutlineObjectList& list, double tolerance, TShapeList& polygons);

/// The same for every list; a failure ends only that list.
void ElementsToPolygonsForLists(const TShapeList& lists, double tolerance, TShapeList& polygons);

/// Widens the line at `index` for its joint with the next element. False for another kind and at either end of the
/// list.
bool LineToPolygon(const TBoardOutlineObjectList& list, int index, double tolerance, TShapeList& polygons);

/// As ElementsToPolygons, trying LineToPolygon first.
bool ElementsToPolygonsWithSmoothing(const TBoardOutlineObjectList& list, double tolerance, TShapeList& polygons);

/// In a closed chain in editor units, replaces the six segments of each rounded 45-degree bend between two runs of at
/// least 50 mil by one tangent arc. True when the result is one closed shape; false for fewer than eight elements.
bool AddTangentArcsFor45DegreeTraces(TBoardOutlineObjectList& list, double tolerance);

}  // namespace quorvel
