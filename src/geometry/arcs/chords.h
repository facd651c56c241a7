// Whether lines are chords of one arc: such chords are equally long and their bisectors meet at its centre.
#pragma once

#include <optional>

#include "geometry/list/outline_list.h"

namespace quorvel {

/// The crossing of y = m1 x + c1 and y = m2 x + c2; nothing when the gradients agree within 0.0001.
/// A vertical line has the gradient that CalcGradient gives it, and its x in place of c.
std::optional<Point> LocalCalcIntersectionPointOfLines(double m1, double c1, double m2, double c2);

/// The crossing of two elements, extended as needed; nothing unless they are lines that are not parallel.
std::optional<Point> CalcInterSectionLinesByIndex(const TBoardOutlineObjectList& list, int index1, int index2);

/// The crossing of their perpendicular bisectors: for chords of one circle, its centre.
std::optional<Point> CalcInterSectionOfBiSectors(const TBoardOutlineObjectList& list, int index1, int index2);

/// 0 to 90 degrees; 0 unless both elements are lines.
double CalcAngleBetweenLinesByIndex(const TBoardOutlineObjectList& list, int index1, int index2);

/// True when the bisectors of line `index` and the next cross within `tolerance` of `centre`.
bool AreChordsAbout(const TBoardOutlineObjectList& list, int index, Point centre, double tolerance);

/// True when the two elements after `index` exist and are equally long. Element `index` is not measured.
bool LinesEqualLengthTest(const TBoardOutlineObjectList& list, int index, double tolerance);

/// The centre, when line `index` and the two after it are chords of one circle.
std::optional<Point> NextTwoLinesArePartOfArcTest(const TBoardOutlineObjectList& list, int index, double tolerance);

/// The centre, when both of the tests above hold.
std::optional<Point> StartOfArcTest(const TBoardOutlineObjectList& list, int index, double tolerance);

/// True when line `index` is not the last, and it and the line before it are chords about `centre`.
bool NextLineIsPartOfArcTest(const TBoardOutlineObjectList& list, int index, double tolerance, Point centre);

/// True when the last two lines are chords about `centre`.
bool LastLineIsPartOfArcTest(const TBoardOutlineObjectList& list, double tolerance, Point centre);

/// True when no arc can start at line `index`: its corner with the next line is 60 degrees or sharper, or the two
/// are exactly in line.
bool NextLineIsAtLessThanMinimumAngleForLinesToArcs(const TBoardOutlineObjectList& list, int index);

/// True unless the line after `index` turns to the left.
bool StartArcIsClockWiseUsingLines(const TBoardOutlineObjectList& list, int index);

/// Line `index`, with all its data, as an arc about `centre` that turns the way the next line does.
/// The caller sets its end and its angles.
TOutlineObject ArcFromChord(const TBoardOutlineObjectList& list, int index, Point centre);

}  // namespace quorvel
