// A parabolic edge into lines.
#pragma once

#include "geometry/list/outline_list.h"

namespace quorvel {

/// Element `index` is a parabola from its start to its end, with its vertex at (xc, yc) and a second point of its
/// axis at (StartAngle, EndAngle). Removes it and appends chords that are about `step` wide across the axis.
/// Throws std::invalid_argument, with the list unchanged, for a step of 0 or a start on the axis.
void SwParabolaToLines(TBoardOutlineObjectList& list, int index, double step);

}  // namespace quorvel
