// Runs of chords back into arcs. A fitted arc keeps the layer, width and other data of its first chord.
#pragma once

#include <optional>
#include <vector>

#include "geometry/list/outline_list.h"

namespace quorvel {

/// Replaces each run of three or more chords in a closed ring of lines by an arc, or the whole ring by a circle.
/// A chord much longer than the run's is a flat and stays a line. The ring then starts at its longest line.
/// Coarse chords cannot be told from the sides of a regular polygon, and a corner of 60 degrees or sharper stops an
/// arc: a regular octagon becomes a circle. No arc starts at chords that each turn a quarter or more, since no stroked
/// arc does: so the corners of a square, such as three sides of a square notch, stay corners.
/// With `isCircle` an arc may start at a sharp corner too.
/// A single element, a rectangle and a list that holds anything but lines are left alone (true).
/// False, with the lines kept, when the fitted elements do not all belong to one closed shape, or when that shape
/// leaves a gap between two elements wider than the ring's widest (or one unit, if wider).
bool LinesToArcs(TBoardOutlineObjectList& ring, double tolerance, bool isCircle = false);

/// What fitting several rings leaves: the indexes of those that failed, in ascending order.
struct FittingResult {
    std::vector<int> failed;

    bool AllFitted() const { return failed.empty(); }
};

/// LinesToArcs on every list, saying which failed and writing nowhere else.
FittingResult FitArcsToLists(TShapeList& rings, double tolerance);

/// FitArcsToLists. When some fail, the result is false and the first list records them: their number in FLineCount,
/// their indexes in fListComment ("2,5").
bool LinesToArcsForLists(TShapeList& rings, double tolerance);

/// The walk of LinesToArcs alone: appends lines and arcs to `fitted` and leaves the ring's last line to the caller.
/// True when an arc was still being built at the end.
bool CreateArcsFromList(TBoardOutlineObjectList& ring, TBoardOutlineObjectList& fitted, double tolerance);

/// Chains loose lines into shapes and fits each, `forTraces` standing for LinesToArcs's `isCircle`. Elements that do
/// not all form closed shapes are left alone and give nothing; otherwise the shapes that failed, which keep their
/// lines.
std::optional<FittingResult> FitArcsToLooseLines(TBoardOutlineObjectList& list, double tolerance, bool forTraces);

/// FitArcsToLooseLines; always true.
bool UnStrokeArcs(TBoardOutlineObjectList& list, double tolerance, bool forTraces);

/// Traces keep their chords: nothing changes.
inline void LinesToArcsForTraces(TBoardOutlineObjectList& /*list*/, double /*tolerance*/) {}

/// Fitting for chords of unequal length. Drops lines of no length and closes gaps first. False when the result is
/// not exactly one shape; the arcs fitted so far stay.
bool InterpolatedLinesToArcs(TBoardOutlineObjectList& ring, double tolerance);

/// InterpolatedLinesToArcs on every list; true when all succeeded.
bool UnStrokeArcsInLists(TShapeList& rings, double tolerance);

}  // namespace quorvel
