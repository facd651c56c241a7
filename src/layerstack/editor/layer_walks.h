// Walks over the conductors of the editor's stacks.
#pragma once

#include "board/access/board_layers.h"

namespace quorvel {

/// From the top; no entry is null.
using ConductorList = List<LayerObjectV7Ptr>;

// From the top down to the bottom layer, or to the end of a stack that has none. A null stack has no conductors.
ConductorList CollectStackLayerObjects(const LayerStackV7Ptr& stack);
ConductorList CollectElectricalLayerObjects(const LayerStackPtr& stack);
/// A conductor has the same number in both numberings, so this is the same walk.
inline ConductorList CollectElectricalLayerObjectsV6(const LayerStackPtr& stack) {
    return CollectElectricalLayerObjects(stack);
}

// False for null.
bool IsTopConductor(const LayerObjectPtr& layer);
bool IsBottomConductor(const LayerObjectPtr& layer);

/// The conductor after the one at `index`; null after the last.
LayerObjectV7Ptr ConductorAfter(const ConductorList& layers, int index);

/// True when the board's stack is the top and the bottom layer and nothing else.
bool TwoLayerPcbCheck(const BoardPtr& board);

}  // namespace quorvel
