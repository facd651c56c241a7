// Merging the arcs of one circle, and removing tiny ones. A pass that removes arcs adds one line to `messages`.
#pragma once

#include "base/text/string_list.h"
#include "host/pcb/primitive.h"

namespace quorvel {

/// Extends each arc over its neighbours on exactly the same circle that reach beyond it, across a gap if need be,
/// and removes those. No arc gets shorter, and one that lies within another stays.
void DeleteOverlappingArcs(const BoardPtr& board, TV7_Layer layer, TStringList& messages);

/// Merges each arc with its first neighbour on the same circle, within 0.01 mil, that has an end within 0.2 degrees
/// of one of its own. The result runs between their far ends, or from 0 to 360 when they go all the way round.
void MergeSameRadiusSameOriginArcs(const BoardPtr& board, TV7_Layer layer, TStringList& messages);

/// Those with a chord below `chordTolerance` and a sweep below `sweepLimit` degrees. One across 0 degrees stays.
void DeleteSmallArcs(const BoardPtr& board, TV7_Layer layer, TCoord chordTolerance, double sweepLimit,
                     TStringList& messages);

}  // namespace quorvel
