// Gradients, lengths and crossings of a list's lines.
#pragma once

#include <optional>

#include "geometry/list/outline_list.h"

namespace quorvel {

/// What CalcGradientOfLine gives for a vertical line. An element's own CalcGradient uses another value.
inline constexpr double kListVerticalGradient = 1e8;

/// kListVerticalGradient for a vertical line and for any other kind.
double CalcGradientOfLine(const TBoardOutlineObjectList& list, int index);

/// 0 for any other kind.
double CalcLengthOfLine(const TBoardOutlineObjectList& list, int index);

/// Line k is y = mk x + ck or, when mk is an element's vertical gradient, x = xk. They must not be parallel.
Point CalcIntersectionOfTwoLines(double m1, double c1, double x1, double m2, double c2, double x2);

/// Nothing when the gradients are exactly equal.
std::optional<Point> GetIntersectionOfLinesByIndex(const TBoardOutlineObjectList& list, int first, int second);

/// Where the perpendicular bisectors of the two chords cross; nothing when their gradients are exactly equal.
std::optional<Point> GetIntersectionOfLineBiSectorsByIndex(const TBoardOutlineObjectList& list, int first, int second);

/// Moves the nearer end of each of two lines to their crossing. False, with nothing changed, unless the list holds
/// exactly two elements that are not parallel.
bool ExtendTwoLinesToIntersectionPoint(TBoardOutlineObjectList& list);

}  // namespace quorvel
