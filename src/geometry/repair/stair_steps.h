// Smoothing the staircase of an outline that follows pixel edges.
#pragma once

#include "geometry/list/outline_list.h"

namespace quorvel {

/// Replaces each vertical line of up to 10 mils that is followed by a horizontal one of up to 20 mils by their
/// diagonal. `outline` is a chain of lines in editor units. True when a step was cut.
bool SmoothBitMapShape(TBoardOutlineObjectList& outline);

}  // namespace quorvel
