// Clearing a board of keep-outs, cut-outs or mounting holes. No change bracket is opened when there are none.
#pragma once

#include <string_view>

#include "host/pcb/handles.h"
#include "host/pcb/layers.h"

namespace quorvel {

enum class Removal { kRemove, kCountOnly };

/// The keep-out tracks, arcs, fills and regions; gives their number.
int RemoveKeepoutObjectsOnLayer(const BoardPtr& board, TV7_Layer layer, Removal removal = Removal::kRemove);

/// Those of GetBoardCutoutRegions.
void RemoveBoardCutoutRegions(const BoardPtr& board);

/// The pads outside components whose GetPadNamePrefix is `prefix`; gives their number. An empty prefix matches none.
int RemoveFreePadsByNamePrefix(const BoardPtr& board, std::string_view prefix, Removal removal = Removal::kRemove);

}  // namespace quorvel
