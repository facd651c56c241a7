// Filling a slot from one of the editor's layers. Lengths arrive in editor units.
#pragma once

#include "layerstack/editor/layer_walks.h"
#include "layerstack/model/slot.h"

namespace quorvel {

/// The kind of the dielectric below the layer. A film, and a material without a type, count as a core.
TMlLayerType GetLayerObjectTypeFromDielectricType(const IPCB_LayerObject_V7& layer);

/// The slot's names and dielectric. Null changes nothing, and an error of the editor while the dielectric is read
/// leaves what has been read until then.
void AssignFromLayerObject_V7(TMultiLayerObject& slot, const LayerObjectV7Ptr& layer);
/// The same, but the dielectric is of the kind `type` and the description stays.
void AssignFromLayerObjectUsingMain(TMultiLayerObject& slot, const LayerObjectV7Ptr& layer, TMlLayerType type);

/// The layer as the side's conductor. Without `hasConductor`, a signal layer sets only the flags and the description.
void AssignLayerData_V7(SlotSide& side, const IPCB_LayerObject_V7& layer, bool hasConductor = true);

inline void AssignUpperLayerData_V7(TMultiLayerObject& slot, const IPCB_LayerObject_V7& layer,
                                    bool hasConductor = true) {
    AssignLayerData_V7(slot.Upper, layer, hasConductor);
}
inline void AssignLowerLayerData_V7(TMultiLayerObject& slot, const IPCB_LayerObject_V7& layer,
                                    bool hasConductor = true) {
    AssignLayerData_V7(slot.Lower, layer, hasConductor);
}

/// The layer at `index` on top and, unless it is the bottom layer, the next one below.
void AssignCoreConductors(TMultiLayerObject& slot, const ConductorList& layers, int index);

// These also mark the slot as the top or the bottom one.
void AssignTopPrepregConductor(TMultiLayerObject& slot, const IPCB_LayerObject_V7& layer);
void AssignBottomConductor(TMultiLayerObject& slot, const IPCB_LayerObject_V7& layer);

// The older layer interface tells nothing of copper or dielectrics, so its entries have no effect.
inline void AssignFromLayerObject(TMultiLayerObject&, const LayerObjectPtr&) {}
inline void AssignUpperLayerData(TMultiLayerObject&, const LayerObjectPtr&, bool /*hasConductor*/) {}
inline void AssignLowerLayerData(TMultiLayerObject&, const LayerObjectPtr&, bool /*hasConductor*/) {}
inline void AssignUpperAndLowerElements(TMultiLayerObject&, int /*index*/, int /*count*/, const LayerObjectPtr&) {}

}  // namespace quorvel
