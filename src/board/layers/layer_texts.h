// The texts that are visible on a layer.
#pragma once

#include "host/pcb/handles.h"
#include "host/pcb/layers.h"

namespace quorvel {

/// Appends the designators and comments that the components of an overlay's side show on it, then the layer's other
/// texts; only the selected ones once anything on the layer is selected. Each of the two passes shows progress.
void GetTextsOfLayer(const BoardPtr& board, TV7_Layer layer, PrimitiveList& texts);

}  // namespace quorvel
