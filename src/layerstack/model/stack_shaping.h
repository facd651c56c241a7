// Rearranging a stack's conductors, and preparing it for the parts of a 3-D model.
#pragma once

#include <string>
#include <string_view>

#include "layerstack/model/stack.h"

namespace quorvel {

/// Where the bottom layer still has a slot of its own, makes it the lower conductor of the slot above, which is then
/// called kBottomSlotName.
void HandleVudedoBottomLayer(TMultiLayerObjectList& stack);
inline constexpr char kBottomSlotName[] = "BottomLayer";

/// Each inner prepreg gives its upper conductor to the slot above.
void ReArrangeVudedoLayersForLayerPairsStackUp(TMultiLayerObjectList& stack);
/// Each core takes the upper conductor of the slot below.
void ReArrangeVudedoLayersForInternalLayerPairsStackUp(TMultiLayerObjectList& stack);
/// Each inner prepreg notes the layer, name and thickness of the conductors that its neighbours carry.
void AssignPrepregLayers(TMultiLayerObjectList& stack);

/// The first slot takes the bottom conductor. A rigid stack then shrinks to that slot, as thick as the substrate.
void SetUpForTopAndBottomMode(TMultiLayerObjectList& stack, const std::string& boardOutlinePartName);
/// Leaves only the first slot, after AssignPropertiesFromLayerObject from `source`, which may be one of the slots.
void LoadForIdfLayerPair(TMultiLayerObjectList& stack, TMultiLayerObject& source);
/// Moves the conductor shapes over slot by slot, if both stacks have as many.
void LoadConductorsFromMlList(TMultiLayerObjectList& stack, TMultiLayerObjectList& source);
/// Changes nothing, and so gives false: the master stack deals with a flex stack of only the bottom layer.
inline bool AssignBottomLayerDielectricSingleLayerBottomLayerFlexStack(TMultiLayerObjectList& /*stack*/) {
    return false;
}

/// "/a/board.stp" and ".prt" give "/a/boardTop_Layer_CoreSubPart.prt".
void AssignLayerPartNames(TMultiLayerObjectList& stack, std::string_view boardOutlineFileName,
                          std::string_view partExtension);
/// AssignLayerPartNames, and the stack keeps the two names.
void SetupMlObjectListFileNames(TMultiLayerObjectList& stack, const std::string& boardName,
                                const std::string& boardPartFileName, std::string_view partExtension);
/// The via holes of the outer slots are named blind, the others buried.
void AssignBlindOrBuriedViaHoleAttribueNames(TMultiLayerObjectList& stack);

}  // namespace quorvel
