// The layer stacks on which a 3-D operation works.
#pragma once

#include <optional>

#include "layerstack/flex/master_stack.h"
#include "layerstack/model/stack.h"

namespace quorvel {

/// All are absent or empty until an operation reads them from the board.
struct BoardStacks {
    std::optional<TMultiLayerObjectList> fMultiLayerObjectList;  ///< The board's main stack.
    std::optional<TMasterLayerStackList> fStacks;                ///< One for each of the editor's sub-stacks.
    List<TMultiLayerObjectList> fRigidFlexBoardStacks;           ///< One for each region of a rigid-flex board.
    bool fIsRigidFlexPcb = false;
};

}  // namespace quorvel
