// Reading a board's stack from the editor. Slots are appended, in editor units.
//
// A board of n conductors gives n - 1 slots, and each conductor belongs to exactly one of them.
#pragma once

#include "layerstack/editor/layer_walks.h"
#include "layerstack/model/stack.h"

namespace quorvel {

/// An empty stack without a board.
TMultiLayerObjectList CreateFromLsm(const BoardPtr& board);
/// Reads the stack of fBoard, if there is one. Set fIsFlex before, for a rigid-flex board.
void PostCreateActions(TMultiLayerObjectList& stack);
void PopulateFromLsm(TMultiLayerObjectList& stack);
/// Style, slots, arrangement, offsets, solder masks and thickness. The name, the identifier and fIsFlex are those of
/// the current board's stack. Null sets only fCreatedFrom.
void PopulateFromAdStackInterfaceExt_V7(TMultiLayerObjectList& stack, const LayerStackV7Ptr& source);

// The steps.

/// Sets fStackUp; a flex stack is always a custom one.
void GetLayerStackStyle(TMultiLayerObjectList& stack, TLayerStackStyle style);
/// Sets fStackUp and its name. A custom stack becomes internal layer pairs when it has an odd number of dielectrics,
/// unless fBottomLayerPairIsFlex is set, and layer pairs otherwise.
void AssignLayerStackStyle_V7(TMultiLayerObjectList& stack, const LayerStackV7Ptr& source);
/// The same without regard to fBottomLayerPairIsFlex.
void AssignLayerStackStyle_V6(TMultiLayerObjectList& stack, const LayerStackPtr& source, TLayerStackStyle style);
void AssignDielectricCount_V7(TMultiLayerObjectList& stack, const LayerStackV7Ptr& source);
void AssignDielectricCount_V6(TMultiLayerObjectList& stack, const LayerStackPtr& source);

/// Sets fCreatedFrom and, unless `source` is null, takes its name, identifier and flex flag.
void AssignStackIdentity(TMultiLayerObjectList& stack, const LayerStackPtr& source,
                         std::string createdFrom = "Layer Stack Manager");

/// Appends a slot made from the layer at `index`, without conductors. The first layer sets the common copper thickness.
TMultiLayerObject& AddSlotFromLayer(TMultiLayerObjectList& stack, const ConductorList& layers, int index);
/// Raw slots: one for each conductor, with that conductor on top. The bottom one is called kBottomSlotName there.
void AssignRawAdStackup(TMultiLayerObjectList& stack, const ConductorList& layers);
/// The raw slots of a stack or sub-stack, and nothing else.
void PopulateFromAdLayerStack(TMultiLayerObjectList& stack, const LayerStackPtr& source);

/// A mask that the editor's stack lacks stays as it is.
void AssignSolderMaskData_V7(TMultiLayerObjectList& stack, const LayerStackV7Ptr& source);
/// The material is "Dielectric", and a mask without a thickness gets half that of the copper.
void AssignSolderMaskData(TMultiLayerObjectList& stack, const LayerStackPtr& source);

// The same stack in one pass, for boards whose cores and prepregs alternate as their style says.

void PopulateFromAdStackInterface_V7(TMultiLayerObjectList& stack, const LayerStackV7Ptr& source);
void PopulateFromV7LayerObjectInterfaceList(TMultiLayerObjectList& stack, const ConductorList& layers);
/// Gives the last slot the bottom conductor and, unless it is also the first, that conductor's name.
void CloseWithBottomConductor(TMultiLayerObjectList& stack, const IPCB_LayerObject_V7& bottom);

}  // namespace quorvel
