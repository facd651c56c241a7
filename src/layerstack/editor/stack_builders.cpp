/*
 * Assembles stacks by walking the editor's conductors from the top and appending slots. A walk
 * first makes a slot with its dielectric, then gives it conductors according to its kind, so that
 * neighbouring slots do not both claim the same one. Two further builders take the kinds or whole
 * slots from an existing stack, matched by layer name. A running offset is handed by reference
 * from slot to slot where a builder lays them out as it goes.
 */
#include "layerstack/editor/stack_builders.h"

#include "layerstack/editor/slot_reading.h"
#include "layerstack/editor/stack_reading.h"
#include "layerstack/model/stack_measures.h"
#include "layerstack/report/stack_reports.h"
#include "shell/messages/boxes.h"

namespace quorvel {
namespace {

void AddPairSlot(TMultiLayerObjectList& stack, const ConductorList& layers, int index) {
    TMultiLayerObject& slot = stack.AddSlot();
    AssignFromLayerObject_V7(slot, layers[index]);
    AssignCoreConductors(slot, layers, index);
}

TMultiLayerObject& AddFlexSlot(TMultiLayerObjectList& stack, const LayerObjectV7Ptr& layer) {
    TMultiLayerObject& slot = stack.AddSlot();
    AssignFromLayerObject_V7(slot, layer);
    slot.fIsBottomLayer = true;
    return slot;
}

}  // namespace

void PopulateFromStackInterface(TMultiLayerObjectList& stack, const LayerStackPtr& source) {
    // Comes first because it reads fIsFlex from the source, which decides between the two walks
    // below.
    AssignStackIdentity(stack, source);
    if (!source) {
        return;
    }
    (stack.fIsFlex ? AssignFlexStackup : AssignNormalStackup)(stack, CollectElectricalLayerObjects(source));
    // Follows the slots, since the normal walk takes the common copper thickness from the first
    // layer, and a mask without a thickness is given half of it.
    AssignSolderMaskData(stack, source);
    UpdateBoardThickness(stack);
}

void AssignNormalStackup(TMultiLayerObjectList& stack, const ConductorList& layers) {
    double offset = 0.0;
    for (int i = 0; i < layers.Count(); ++i) {
        AddPlacedSlot(stack, layers, i, offset);
        AssignConductorsByKind(stack, layers, i);
        // Top, Mid and Bottom give two slots: the one made from Mid sees Bottom next, takes it as
        // its lower conductor and ends the walk. Without a bottom layer every conductor gets a
        // slot and none is closed.
        if (const LayerObjectV7Ptr next = ConductorAfter(layers, i); IsBottomConductor(next)) {
            CloseWithBottomConductor(stack, *next);
            return;
        }
    }
}

void AssignFlexStackup(TMultiLayerObjectList& stack, const ConductorList& layers) {
    // The loop below passes over the bottom layer, so a list of nothing else would yield no slot.
    if (layers.Count() == 1 && IsBottomConductor(layers.First())) {
        AssignLowerLayerData_V7(AddFlexSlot(stack, layers.First()), *layers.First());
        return;
    }
    for (int i = 0; i < layers.Count(); ++i) {
        if (IsBottomConductor(layers[i])) {
            continue;
        }
        TMultiLayerObject& slot = AddFlexSlot(stack, layers[i]);
        AssignConductorsByKind(stack, layers, i);
        const LayerObjectV7Ptr next = ConductorAfter(layers, i);
        // Regardless of kind: a prepreg, which AssignConductorsByKind leaves without a lower
        // conductor, gets one here.
        if (i > 0 && next) {
            AssignLowerLayerData_V7(slot, *next);
        }
        if (IsBottomConductor(next)) {
            slot.fLayerObjectName = next->GetState_LayerName();
        } else if (i == layers.Count() - 2 && next->GetState_LayerName() == slot.Lower.Name) {
            // With A, B and C and no bottom layer, the slot of B has C as its lower conductor and
            // is dropped, leaving the slot of A. Returning at once also keeps C from getting a
            // slot, and `slot` from being used after its deletion.
            stack.Delete(stack.Count() - 1);
            return;
        }
    }
}

void AssignCustomStackup(TMultiLayerObjectList& stack, const ConductorList& layers) {
    constexpr int kTwoPairs = 4;
    if (layers.Count() != kTwoPairs) {
        return;
    }
    // Layers 0 and 1 share the first slot and layers 2 and 3 the third. The second holds just the
    // dielectric below layer 1.
    AddPairSlot(stack, layers, 0);
    AssignFromLayerObject_V7(stack.AddSlot(), layers[1]);
    AddPairSlot(stack, layers, 2);
    AssignLayerOffsets(stack);
}

void AssignCustomStackupExt(TMultiLayerObjectList& stack, const ConductorList& layers) {
    double offset = 0.0;
    for (int i = 0; i < layers.Count(); ++i) {
        AddLayerToCustomStackup(stack, layers, i, offset);
    }
    ShowLayerData(stack);
}

void AddLayerToCustomStackup(TMultiLayerObjectList& stack, const ConductorList& layers, int index,
                             double& currentOffset) {
    if (layers[index]->IsInLayerStack()) {
        AddPlacedSlot(stack, layers, index, currentOffset);
    } else {
        ShowMessage("Not in stack");
    }
}

void PopulateStackUsingMain(TMultiLayerObjectList& stack, const LayerStackPtr& source,
                            const TMultiLayerObjectList& main) {
    AssignStackIdentity(stack, source);
    const ConductorList layers = CollectElectricalLayerObjects(source);
    if (!layers.empty()) {
        stack.fCommonCopperThickness = layers.First()->GetState_CopperThickness();
    }
    for (const LayerObjectV7Ptr& layer : layers) {
        // Added before the name is looked up, so a layer without a namesake still takes its place
        // and the slots keep step with the layers.
        TMultiLayerObject& slot = stack.AddSlot();
        if (const int namesake = GetIndexFromObjectName(main, layer->GetState_LayerName()); namesake != kNotFound) {
            AssignFromLayerObjectUsingMain(slot, layer, main[namesake].fLayerObjectType);
        }
    }
}

void PopulateFromBaseMlObjectListObjects(TMultiLayerObjectList& stack, const LayerStackPtr& source,
                                         TMultiLayerObjectList& base) {
    if (!source) {
        return;
    }
    AssignStackIdentity(stack, source, "Layers created from : " + base.fName);
    ConductorList layers = CollectElectricalLayerObjects(source);
    if (layers.Count() > 1) {
        // For Top, Mid 1, Mid 2 and Bottom this removes Mid 2, because CloseWithBottomConductor
        // renames the slot made from it to Bottom.
        layers.Delete(layers.Count() - 2);
    }
    for (const LayerObjectV7Ptr& layer : layers) {
        if (const int index = GetIndexFromObjectName(base, layer->GetState_LayerName()); index != kNotFound) {
            stack.Add(CreateFromMlObject(WithShapesMovedOut(base[index])));
        }
    }
    stack.fTopSolderMaskLayer = base.fTopSolderMaskLayer;
    stack.fBottomSolderMaskLayer = base.fBottomSolderMaskLayer;
    UpdateBoardThickness(stack);
}

TMultiLayerObject& AddPlacedSlot(TMultiLayerObjectList& stack, const ConductorList& layers, int index,
                                 double& currentOffset) {
    TMultiLayerObject& slot = AddSlotFromLayer(stack, layers, index);
    // The layer's index and the slot's position are passed separately, as they differ once a layer
    // was skipped or the stack already held slots.
    AddToListLayerOfffset(stack, index, stack.Count() - 1, currentOffset);
    return slot;
}

void AssignConductorsByKind(TMultiLayerObjectList& stack, const ConductorList& layers, int index) {
    TMultiLayerObject& slot = stack.Last();
    if (slot.fLayerObjectType == ltCore) {
        SetDielectricKind(slot, ltCore);
        AssignCoreConductors(slot, layers, index);
    } else if (slot.fLayerObjectType == ltPrePreg) {
        SetDielectricKind(slot, ltPrePreg);
        // A core above has already taken this conductor as its lower one, whereas a prepreg above
        // took none below itself. With prepreg, core, prepreg between four conductors, the first
        // slot takes conductor 0, the core 1 and 2, and the last prepreg nothing here;
        // CloseWithBottomConductor then gives it conductor 3.
        const bool belowPrepreg = stack.Count() > 1 && stack[stack.Count() - 2].fLayerObjectType == ltPrePreg;
        if (index == 0 || belowPrepreg || IsTopConductor(layers[index])) {
            // Sets fIsTopLayer as well, so an inner prepreg below another prepreg is also marked.
            AssignTopPrepregConductor(slot, *layers[index]);
        }
    }
}

void AssignTopPrepregConductor(TMultiLayerObjectList& stack, int slotIndex) {
    stack[slotIndex].fIsTopLayer = true;
}

void AssignBottomConductor(TMultiLayerObjectList& stack, int slotIndex) {
    stack[slotIndex].fIsBottomLayer = true;
}

}  // namespace quorvel
