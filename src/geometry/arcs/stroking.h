// Curved and compound elements into straight lines. A sweep is the angle that one chord spans, in degrees.
#pragma once

#include "geometry/list/outline_list.h"

namespace quorvel {

// With a sweep that is not positive nothing is stroked.
inline constexpr double kDefaultStrokeSweep = 5.0;

/// Replaces arcs and circles by chords and ovals by their outline, then chains the result into one loop for each
/// shape. A list of lines only stays as it is (true). False, with the elements kept, when no shape closes.
bool StrokeArcsWithSweepAngle(TBoardOutlineObjectList& list, double tolerance, double sweep);
/// The same with the default sweep.
bool StrokeArcs(TBoardOutlineObjectList& list, double tolerance);

/// Replaces each arc, in its place, by its chords, which run counter-clockwise. Nothing is chained.
/// Unlike its neighbours it takes the sweep first.
void StrokeArcsOnly(TBoardOutlineObjectList& list, double sweep, double tolerance);

/// StrokeArcs on every list; true when all succeeded.
bool StrokeObjectLists(TShapeList& lists, double tolerance);
/// The same, and the lists that failed move to `errors`, the last one first.
bool StrokeObjectListsWithErrorLists(TShapeList& lists, double tolerance, TShapeList& errors);
void StrokeObjectListsWithSweepAngle(TShapeList& lists, double tolerance, double sweep);

/// Replaces each `etRectangle`, in its place, by its four sides, turned by its StartAngle.
void ConvertRectanglesToLines(TBoardOutlineObjectList& list);
void ConvertRectanglesToLinesInLists(TShapeList& lists);
/// The same for `etRoundedRectangle`; the rounding is dropped.
void ConvertRoundedRectanglesToLines(TBoardOutlineObjectList& list);

inline void ClearList(TBoardOutlineObjectList& list) {
    list.Clear();
}

}  // namespace quorvel
