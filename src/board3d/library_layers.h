// The objects of a board library's layer that the user has chosen for the 3-D model.
#pragma once

#include "board3d/board_context.h"
#include "geometry/list/outline_list.h"
#include "host/pcb/layers.h"

namespace quorvel {

/// Each has its own switches, for every layer name and kind of object. Pads can only be exported.
enum class LibraryUse { kUpdate, kExport };

/// Appends the elements of the layer's objects whose kind is switched on: tracks, arcs, circles, fills, regions and
/// pads, in that order. There are none without a board or a store.
void GetDataFromPcbLib(const BoardContext& context, LibraryUse use, TV7_Layer layer, TBoardOutlineObjectList& elements);

}  // namespace quorvel
