/*
 * Reads a board's stack from the editor in a fixed order: style, identity, slots, offsets, masks,
 * thickness. ReadStack runs that order for both routes, which differ in how slots are made. One
 * makes a raw slot for each conductor and rearranges them afterwards; the other settles kind and
 * conductors while it walks the layers. Both depend on fStackUp being known before the first slot
 * is added. The remaining functions are the single steps, some of them also used by the other
 * builders.
 */
#include "layerstack/editor/stack_reading.h"

#include "board/access/current.h"
#include "host/pcb/board.h"
#include "layerstack/editor/slot_reading.h"
#include "layerstack/model/stack_measures.h"
#include "layerstack/model/stack_shaping.h"
#include "shell/messages/message_texts.h"

namespace quorvel {
namespace {

// Counts the cores and prepregs between conductors. The bottom conductor is left out, since what
// lies below it separates nothing: four conductors with a core or prepreg under each give three.
// An exception of the editor passes through to the caller here.
int CountDielectrics(const ConductorList& layers) {
    return static_cast<int>(std::ranges::count_if(layers, [](const LayerObjectV7Ptr& layer) {
        if (IsBottomConductor(layer)) {
            return false;
        }
        const TMlLayerType type = GetLayerObjectTypeFromDielectricType(*layer);
        return type == ltCore || type == ltPrePreg;
    }));
}

TMlStackUp ArrangementFor(int dielectricCount) {
    // Three dielectrics can be prepreg, core, prepreg, with the pair inside; two cannot be
    // symmetrical that way and count as layer pairs.
    return dielectricCount % 2 == 1 ? suInternalLayerPairs : suLayerPairs;
}

void ReadMask(SlotSide& mask, const DielectricObjectPtr& source) {
    if (source) {
        mask.DielectricMaterial = source->GetState_DielectricMaterial();
        mask.DielectricThickness = source->GetState_DielectricHeight();
        mask.DielectricConstant = source->GetState_DielectricConstant();
    }
}

void AddArrangedSlots(TMultiLayerObjectList& stack, const ConductorList& layers) {
    AssignRawAdStackup(stack, layers);
    HandleVudedoBottomLayer(stack);
    if (!stack.empty()) {
        // The names were derived from the editor's layer when the raw slot was made. They are
        // derived again from the name the slot has after the bottom layer was handled.
        AssignLayerObjectNames(stack.Last(), stack.Last().fLayerObjectName);
    }
    // A build-up stack matches neither case and keeps its raw slots. A custom style does not get
    // this far, as AssignLayerStackStyle_V7 has replaced it by one of the two.
    if (stack.fStackUp == suLayerPairs) {
        ReArrangeVudedoLayersForLayerPairsStackUp(stack);
    } else if (stack.fStackUp == suInternalLayerPairs) {
        ReArrangeVudedoLayersForInternalLayerPairsStackUp(stack);
    }
}

void ReadStack(TMultiLayerObjectList& stack, const LayerStackV7Ptr& source,
               void (&addSlots)(TMultiLayerObjectList&, const ConductorList&)) {
    if (!source) {
        AssignStackIdentity(stack, nullptr);
        return;
    }
    // Goes before the identity, because it uses the fIsFlex that the caller set, and
    // AssignStackIdentity may replace that with the flag of the current board's stack. The slots
    // in turn need the fStackUp found here.
    AssignLayerStackStyle_V7(stack, source);
    const BoardPtr current = GetCurrentBoard();
    AssignStackIdentity(stack, current ? current->GetLayerStack() : nullptr);
    addSlots(stack, CollectStackLayerObjects(source));
    CalcLayerOffsets(stack);
    AssignSolderMaskData_V7(stack, source);
    UpdateBoardThickness(stack);
}

/// The last slot, which was made from the layer at `index`, gets the kind and the conductors that the style implies.
void ArrangeByStyle(TMultiLayerObjectList& stack, const ConductorList& layers, int index) {
    TMultiLayerObject& slot = stack.Last();
    const bool internalPairs = stack.fStackUp == suInternalLayerPairs;
    // With internal pairs the first slot is a prepreg whatever was read, and takes the top
    // conductor alone; the next conductor belongs to the core below. Four conductors thus divide
    // into 0, then 1 and 2, then 3.
    if (index == 0 && internalPairs) {
        SetDielectricKind(slot, ltPrePreg);
        AssignTopPrepregConductor(slot, *layers[index]);
        return;
    }
    // With layer pairs the first slot must be a core, so that it takes conductors 0 and 1.
    if (index == 0 && stack.fStackUp == suLayerPairs) {
        SetDielectricKind(slot, ltCore);
    } else if (index == layers.Count() - 2 && internalPairs && slot.fLayerObjectType == ltCore) {
        // Index Count - 2 is the last dielectric above the final conductor. Were it left a core,
        // it would also claim the conductor that the core above it already holds.
        SetDielectricKind(slot, ltPrePreg);
    }
    // Tests the kind after the changes above. A prepreg gets nothing, because the cores next to it
    // carry its conductors.
    if (slot.fLayerObjectType == ltCore) {
        AssignCoreConductors(slot, layers, index);
    }
}

}  // namespace

TMultiLayerObjectList CreateFromLsm(const BoardPtr& board) {
    TMultiLayerObjectList stack;
    if (board) {
        stack.fBoard = board;
        PostCreateActions(stack);
    }
    return stack;
}

void PostCreateActions(TMultiLayerObjectList& stack) {
    // Lasts only while fBoard is null; otherwise ReadStack sets fCreatedFrom again through
    // AssignStackIdentity.
    stack.fCreatedFrom = msg::kFromLayerStackManager;
    PopulateFromLsm(stack);
}

void PopulateFromLsm(TMultiLayerObjectList& stack) {
    if (stack.fBoard) {
        PopulateFromAdStackInterfaceExt_V7(stack, stack.fBoard->GetLayerStackV7());
    }
}

void PopulateFromAdStackInterfaceExt_V7(TMultiLayerObjectList& stack, const LayerStackV7Ptr& source) {
    ReadStack(stack, source, AddArrangedSlots);
}

void GetLayerStackStyle(TMultiLayerObjectList& stack, TLayerStackStyle style) {
    // The flex flag overrides the editor's style, and a style outside these four leaves fStackUp
    // unchanged.
    switch (stack.fIsFlex ? eLayerStackCustom : style) {
    case eLayerStack_Pairs: stack.fStackUp = suLayerPairs; break;
    case eLayerStacks_InsidePairs: stack.fStackUp = suInternalLayerPairs; break;
    case eLayerStackBuildup: stack.fStackUp = suBuildUp; break;
    case eLayerStackCustom: stack.fStackUp = suCustom; break;
    }
}

void AssignLayerStackStyle_V7(TMultiLayerObjectList& stack, const LayerStackV7Ptr& source) {
    if (!source) {
        return;
    }
    GetLayerStackStyle(stack, source->GetState_LayerStackStyle());
    // Custom is an intermediate value: the dielectrics are counted, and the count selects one of
    // the two pair arrangements. With any other style fNumDielectrics is not updated. The name is
    // made last, from the final fStackUp.
    if (stack.fStackUp == suCustom) {
        AssignDielectricCount_V7(stack, source);
        stack.fStackUp = stack.fBottomLayerPairIsFlex ? suLayerPairs : ArrangementFor(stack.fNumDielectrics);
    }
    stack.fStackupName = StackUpToString(stack);
}

void AssignLayerStackStyle_V6(TMultiLayerObjectList& stack, const LayerStackPtr& source, TLayerStackStyle style) {
    GetLayerStackStyle(stack, style);
    if (stack.fStackUp == suCustom) {
        AssignDielectricCount_V6(stack, source);
        stack.fStackUp = ArrangementFor(stack.fNumDielectrics);
    }
    stack.fStackupName = StackUpToString(stack);
}

void AssignDielectricCount_V7(TMultiLayerObjectList& stack, const LayerStackV7Ptr& source) {
    stack.fNumDielectrics = CountDielectrics(CollectStackLayerObjects(source));
}

void AssignDielectricCount_V6(TMultiLayerObjectList& stack, const LayerStackPtr& source) {
    stack.fNumDielectrics = CountDielectrics(CollectElectricalLayerObjects(source));
}

void AssignStackIdentity(TMultiLayerObjectList& stack, const LayerStackPtr& source, std::string createdFrom) {
    stack.fCreatedFrom = std::move(createdFrom);
    if (source) {
        stack.fName = source->GetState_Name();
        stack.fId = source->ID();
        stack.fIsFlex = source->GetState_IsFlex();
    }
}

TMultiLayerObject& AddSlotFromLayer(TMultiLayerObjectList& stack, const ConductorList& layers, int index) {
    if (index == 0) {
        stack.fCommonCopperThickness = layers[index]->GetState_CopperThickness();
    }
    TMultiLayerObject& slot = stack.AddSlot();
    AssignFromLayerObject_V7(slot, layers[index]);
    return slot;
}

void AssignRawAdStackup(TMultiLayerObjectList& stack, const ConductorList& layers) {
    for (int i = 0; i < layers.Count(); ++i) {
        TMultiLayerObject& slot = AddSlotFromLayer(stack, layers, i);
        slot.fIsTopLayer = i == 0;
        AssignUpperLayerData_V7(slot, *layers[i]);
        if (IsBottomConductor(layers[i])) {
            // The slot's upper conductor takes the placeholder name while the real one is kept in
            // fBottomLayerName. The slot's own fLayerObjectName still has the editor's name.
            stack.fBottomLayerName = std::exchange(slot.Upper.Name, kBottomSlotName);
        }
    }
}

void PopulateFromAdLayerStack(TMultiLayerObjectList& stack, const LayerStackPtr& source) {
    AssignRawAdStackup(stack, CollectElectricalLayerObjects(source));
}

void AssignSolderMaskData_V7(TMultiLayerObjectList& stack, const LayerStackV7Ptr& source) {
    if (source) {
        ReadMask(stack.Mask(true), source->DielectricTop());
        ReadMask(stack.Mask(false), source->DielectricBottom());
    }
}

void AssignSolderMaskData(TMultiLayerObjectList& stack, const LayerStackPtr& source) {
    for (const bool top : {true, false}) {
        SlotSide& mask = stack.Mask(top);
        if (source) {
            ReadMask(mask, top ? source->DielectricTop() : source->DielectricBottom());
        }
        // Replaces whatever material ReadMask has just read. The thickness is filled in only when
        // it is zero: copper of 14000 gives a mask of 7000. Both apply without a source too, so
        // the common copper thickness should be set before.
        mask.DielectricMaterial = "Dielectric";
        if (mask.DielectricThickness == 0.0) {
            mask.DielectricThickness = stack.fCommonCopperThickness / 2;
        }
    }
}

void PopulateFromAdStackInterface_V7(TMultiLayerObjectList& stack, const LayerStackV7Ptr& source) {
    ReadStack(stack, source, PopulateFromV7LayerObjectInterfaceList);
}

void PopulateFromV7LayerObjectInterfaceList(TMultiLayerObjectList& stack, const ConductorList& layers) {
    for (int i = 0; i < layers.Count(); ++i) {
        AddSlotFromLayer(stack, layers, i);
        ArrangeByStyle(stack, layers, i);
        // Looking ahead ends the walk one layer early, so n conductors give n - 1 slots. Without a
        // bottom layer every conductor gets a slot and fBottomLayerName stays as it was.
        if (const LayerObjectV7Ptr next = ConductorAfter(layers, i); IsBottomConductor(next)) {
            stack.fBottomLayerName = next->GetState_LayerName();
            CloseWithBottomConductor(stack, *next);
            return;
        }
    }
}

void CloseWithBottomConductor(TMultiLayerObjectList& stack, const IPCB_LayerObject_V7& bottom) {
    TMultiLayerObject& slot = stack.Last();
    // The slot above the bottom conductor was made from the layer before it, say Mid 2, and now
    // goes by the name Bottom. A lone slot keeps the name of the top layer. The stack must not be
    // empty.
    if (stack.Count() > 1) {
        slot.fLayerObjectName = bottom.GetState_LayerName();
        AssignLayerObjectNames(slot, slot.fLayerObjectName);
    }
    AssignBottomConductor(slot, bottom);
}

}  // namespace quorvel
