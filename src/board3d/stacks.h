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

/// What the extrusion of the board's layers uses, in editor units.
struct ExtrusionThicknesses {
    double fBoardThicknessInPcbUnits = 0.0;  ///< The dielectrics and the inner conductors.
    double fCopperThickessInPcbUnits = 0.0;
    double fTopSolderMaskThicknessInPcbUnits = 0.0;
    double fBottomSolderMaskThicknessInPcbUnits = 0.0;

    bool operator==(const ExtrusionThicknesses&) const = default;
};

}  // namespace quorvel
