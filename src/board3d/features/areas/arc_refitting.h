// Arcs fitted again to the lines that clipping leaves, where they were arcs before.
#pragma once

#include <vector>

#include "geometry/list/outline_list.h"

namespace quorvel {

/// The widest chord, in degrees, that a fitted arc may stand for. Arcs are stroked at 15 degrees before clipping, so
/// a wider one is a run of corners, such as the three sides of a square notch, that only happen to lie on a circle.
inline constexpr double kWidestRefittedChord = 20.0;

/// LinesToArcs on each list of lines, which keeps its lines wherever the fit would put an arc across corners that
/// were never an arc. Gives the indexes of the lists whose fit failed to close; they keep their lines.
std::vector<int> RefitArcs(TShapeList& lists);

}  // namespace quorvel
