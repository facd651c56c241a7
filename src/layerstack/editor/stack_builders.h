// Other ways of assembling a stack from the editor's layers than the one in stack_reading.h. Slots are appended.
#pragma once

#include "layerstack/editor/layer_walks.h"
#include "layerstack/model/stack.h"

namespace quorvel {

/// Identity, AssignFlexStackup or AssignNormalStackup, solder masks and thickness.
void PopulateFromStackInterface(TMultiLayerObjectList& stack, const LayerStackPtr& source);

/// A core carries its own conductor and the next; a prepreg its own only at the top or below another prepreg.
void AssignNormalStackup(TMultiLayerObjectList& stack, const ConductorList& layers);
/// Likewise, but every slot counts as a bottom slot and each after the first carries the next conductor. In a list
/// that stops short of the bottom layer, the last slot is dropped if it carries the last conductor.
void AssignFlexStackup(TMultiLayerObjectList& stack, const ConductorList& layers);
/// Of exactly four layers, two pairs with a bare dielectric between them; of any other number, nothing.
void AssignCustomStackup(TMultiLayerObjectList& stack, const ConductorList& layers);
/// AddLayerToCustomStackup for each layer; then shows the stack.
void AssignCustomStackupExt(TMultiLayerObjectList& stack, const ConductorList& layers);
/// A slot without conductors, laid out by AddToListLayerOfffset. A layer outside the editor's stack gets a box instead.
void AddLayerToCustomStackup(TMultiLayerObjectList& stack, const ConductorList& layers, int index,
                             double& currentOffset);

/// A slot without conductors for each layer. It has the kind of its namesake in `main`, and stays empty without one.
void PopulateStackUsingMain(TMultiLayerObjectList& stack, const LayerStackPtr& source,
                            const TMultiLayerObjectList& main);
/// CreateFromMlObject of the slots of `base` that are named after the layers, and its solder masks. The second-last
/// layer is passed over: its slot goes by the name of the last.
void PopulateFromBaseMlObjectListObjects(TMultiLayerObjectList& stack, const LayerStackPtr& source,
                                         TMultiLayerObjectList& base);

/// Appends a slot from the layer at `index` and lays it out by AddToListLayerOfffset.
TMultiLayerObject& AddPlacedSlot(TMultiLayerObjectList& stack, const ConductorList& layers, int index,
                                 double& currentOffset);
/// The last slot, made from the layer at `index`, takes the conductors that its kind has in AssignNormalStackup.
void AssignConductorsByKind(TMultiLayerObjectList& stack, const ConductorList& layers, int index);

// The older layer interface yields no conductor, so these only mark the slot.
void AssignTopPrepregConductor(TMultiLayerObjectList& stack, int slotIndex);
void AssignBottomConductor(TMultiLayerObjectList& stack, int slotIndex);

}  // namespace quorvel
