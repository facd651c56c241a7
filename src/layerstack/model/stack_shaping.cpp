/*
 * Moves conductors between neighbouring slots to suit the stack's arrangement, cuts a stack down
 * to its first slot, and derives the names of parts and via holes. The functions work in place and
 * rely on the slots being in order from the top. Names are built from those that the slots carry
 * at the time of the call, so renaming or merging slots has to come before.
 */
#include "layerstack/model/stack_shaping.h"

#include "base/paths.h"
#include "layerstack/model/stack_measures.h"
#include "shell/file_names.h"

namespace quorvel {
namespace {

// Copies neither HasConductor nor IsInternalPlane, so noting a neighbour's conductor does not make
// it present on this side.
void NoteConductor(SlotSide& side, const SlotSide& carrier) {
    side.Layer = carrier.Layer;
    side.Name = carrier.Name;
    side.Thickness = carrier.Thickness;
}

void KeepOnlyFirstSlot(TMultiLayerObjectList& stack) {
    while (stack.Count() > 1) {
        stack.Delete(stack.Count() - 1);
    }
}

}  // namespace

void HandleVudedoBottomLayer(TMultiLayerObjectList& stack) {
    const int index =
        stack.IndexWhere([](const TMultiLayerObject& slot) { return slot.Upper.Layer == eV6_BottomLayer; });
    // At index 0 there is no slot above to take the conductor.
    if (index == kNotFound || index == 0) {
        return;
    }
    // Extract takes the whole slot out, so its dielectric leaves the stack too; index - 1 still
    // addresses the slot above.
    const TMultiLayerObject bottom = stack.Extract(index);
    TMultiLayerObject& slot = stack[index - 1];
    slot.fLayerObjectName = kBottomSlotName;
    slot.fIsBottomLayer = true;
    slot.Lower.AssignElement(bottom.Upper);
    // AssignElement takes nothing from an absent conductor, but the name is set in either case,
    // and from the removed slot rather than its conductor.
    slot.Lower.Name = bottom.fLayerObjectName;
}

void ReArrangeVudedoLayersForLayerPairsStackUp(TMultiLayerObjectList& stack) {
    // The first slot has none above it, and a prepreg in last place keeps its upper conductor. In
    // core, prepreg, core the conductor on top of slot 1 becomes the lower one of slot 0.
    for (int i = 1; i < stack.Count() - 1; ++i) {
        if (stack[i].fLayerObjectType == ltPrePreg && !stack[i].Upper.Name.empty()) {
            MoveConductorUp(stack[i - 1], stack[i]);
        }
    }
}

void ReArrangeVudedoLayersForInternalLayerPairsStackUp(TMultiLayerObjectList& stack) {
    // Here the last slot takes part as well, and the kind of the giving slot does not matter.
    for (int i = 1; i < stack.Count(); ++i) {
        if (stack[i - 1].fLayerObjectType == ltCore && !stack[i].Upper.Name.empty()) {
            MoveConductorUp(stack[i - 1], stack[i]);
        }
    }
}

void AssignPrepregLayers(TMultiLayerObjectList& stack) {
    for (int i = 1; i < stack.Count() - 1; ++i) {
        if (stack[i].fLayerObjectType == ltPrePreg) {
            // The neighbours are read as they stand, so conductors must have been moved to them
            // before. Once a real layer is noted on both facing sides, CalcBoardThickness counts
            // its conductor once.
            NoteConductor(stack[i].Upper, stack[i - 1].Lower);
            NoteConductor(stack[i].Lower, stack[i + 1].Upper);
        }
    }
}

void SetUpForTopAndBottomMode(TMultiLayerObjectList& stack, const std::string& boardOutlinePartName) {
    if (stack.empty()) {
        return;
    }
    // Measured first, since the steps below replace the first slot's lower conductor and delete
    // the other slots, all of which enter the sum.
    const double substrate = CalcBoardThickness(stack).substrate;
    TMultiLayerObject& board = stack.First();
    AssignLowerElementProperties(board, stack.Last());
    if (stack.fIsFlex) {
        return;
    }
    board.fLayerObjectThickness = substrate;
    board.fLayerObjectFeatureName = "BoardOutline";
    board.fLayerObjectFolderName = board.fLayerObjectFeatureName + "_Folder";
    board.fLayerPartName = boardOutlinePartName;
    KeepOnlyFirstSlot(stack);
}

void LoadForIdfLayerPair(TMultiLayerObjectList& stack, TMultiLayerObject& source) {
    // The stack must have a first slot. The source is read before the deletion because it may be
    // one of the slots that go.
    AssignPropertiesFromLayerObject(stack.First(), source);
    KeepOnlyFirstSlot(stack);
}

void LoadConductorsFromMlList(TMultiLayerObjectList& stack, TMultiLayerObjectList& source) {
    if (stack.Count() != source.Count()) {
        return;
    }
    for (int i = 0; i < stack.Count(); ++i) {
        PopulateLayerConductors(stack[i], source[i].fLayerConductors);
    }
}

void AssignLayerPartNames(TMultiLayerObjectList& stack, std::string_view boardOutlineFileName,
                          std::string_view partExtension) {
    const std::string stem = RemoveFileExt(boardOutlineFileName);
    for (TMultiLayerObject& slot : stack) {
        const std::string part = SafeFileName(ReplaceFileNameChars(slot.fLayerObjectFeatureName, false) + "SubPart");
        slot.fLayerPartName = (stem + part).append(partExtension);
    }
}

void SetupMlObjectListFileNames(TMultiLayerObjectList& stack, const std::string& boardName,
                                const std::string& boardPartFileName, std::string_view partExtension) {
    AssignLayerPartNames(stack, boardPartFileName, partExtension);
    stack.fMultiLayerPartAssemblyName = boardPartFileName;
    stack.fBoardName = boardName;
}

void AssignBlindOrBuriedViaHoleAttribueNames(TMultiLayerObjectList& stack) {
    for (int i = 0; i < stack.Count(); ++i) {
        // A lone slot counts as outer. A last slot called BottomLayer gives
        // BottomLayer_BlindViaHoles.
        const bool outer = i == 0 || i == stack.Count() - 1;
        stack[i].fBlindOrBuriedViaHoles.fAttributeName =
            stack[i].fLayerObjectName + (outer ? "_BlindViaHoles" : "_BuriedViaHoles");
    }
}

}  // namespace quorvel
