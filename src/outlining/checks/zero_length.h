// Tracks and arcs that have shrunk to a point. Here eV6_NoLayer stands for all layers.
#pragma once

#include "host/pcb/primitive.h"

namespace quorvel {

/// Appends the tracks no longer than `tolerance`, and the arcs of less than half a turn whose ends are that close in
/// x and y or that sweep about a degree at a radius of up to 1 mil.
void FindZeroLengthObjects(const PrimitiveList& objects, PrimitiveList& found, TCoord tolerance);
void GatherZeroLengthObjects(const BoardPtr& board, TV7_Layer layer, TCoord tolerance, PrimitiveList& found);

/// Removes them or, without `remove`, selects them. Gives their number.
int DeleteZeroLengthObjects(const BoardPtr& board, TV7_Layer layer, bool remove, TCoord tolerance);

/// The same, and an error box tells of those that were selected. True when any were removed.
bool CheckZeroLengthObjects(const BoardPtr& board, TV7_Layer layer, bool remove, TCoord tolerance);

}  // namespace quorvel
