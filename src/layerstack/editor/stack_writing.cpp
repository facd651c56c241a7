/*
 * Writes a stack back to the board in two phases. PlanStack first checks the slots against the
 * board and converts them into names, lengths in editor units and dielectrics; WriteStack then
 * carries out that plan. Anything found unfit is refused while planning, before the first change.
 * The board's top and bottom layers are rewritten in place, and the inner ones are taken from the
 * editor's available signal layers. One entry point clears the old inner layers beforehand, the
 * other keeps them.
 */
#include "layerstack/editor/stack_writing.h"

#include <functional>
#include <optional>
#include <stdexcept>

#include "host/pcb/board.h"
#include "layerstack/editor/layer_walks.h"
#include "layerstack/model/stack_measures.h"

namespace quorvel {
namespace {

// Both ends are included, hence the one added.
constexpr int kMidLayerCount = static_cast<int>(eV6_MidLayer30) - static_cast<int>(eV6_MidLayer1) + 1;

struct DielectricPlan {
    TDielectricType type;
    std::string material;
    double constant;
    TCoord height;
};

struct LayerPlan {
    std::string name;
    TCoord copperThickness;
    // Without a value the layer's dielectric is left untouched.
    std::optional<DielectricPlan> below;
};

/// Everything that is to be written, checked and in editor units.
struct StackPlan {
    // From top to bottom, one entry more than the stack has slots.
    List<LayerPlan> layers;
    std::optional<DielectricPlan> topMask;
    std::optional<DielectricPlan> bottomMask;
};

// Used during planning alone, so this exception type means the board is unchanged. A failure while
// writing is a std::runtime_error instead.
[[noreturn]] void Refuse(const std::string& reason) {
    throw std::invalid_argument("The layer stack cannot be written: " + reason);
}

/// Entry i lies above the dielectric of slot i, and the last entry below them all.
List<const ConductorElement*> ConductorsFromTop(const TMultiLayerObjectList& stack) {
    // Starts as null pointers, which mark positions still unfilled. The entries point into
    // `stack`, which must outlive them.
    List<const ConductorElement*> conductors(std::vector<const ConductorElement*>(stack.size() + 1));
    const auto place = [&](int position, const ConductorElement& conductor) {
        if (!conductor.IsPresent()) {
            return;
        }
        // The inner layers are inserted as signal layers, so a plane cannot be written.
        if (conductor.IsInternalPlane) {
            Refuse(conductor.Name + " is a plane");
        }
        // Neighbouring slots may both hold the conductor between them if they agree on its name.
        // If slot 0 has Mid 1 below and slot 1 has Mid 2 above, two conductors would meet with
        // nothing between them.
        if (conductors[position] && conductors[position]->Name != conductor.Name) {
            Refuse("there is no dielectric above " + conductor.Name);
        }
        conductors[position] = &conductor;
    };
    for (int i = 0; i < stack.Count(); ++i) {
        const TMultiLayerObject& slot = stack[i];
        // Placed before the lower side, because the test below asks whether position i is still
        // empty.
        place(i, slot.Upper);
        // An inner prepreg from a table holds the conductor above it as its lower one.
        const bool liesAbove = i > 0 && !conductors[i] && slot.fLayerObjectType == ltPrePreg && !slot.fIsBottomLayer;
        // If slot 1 is an inner prepreg with just a lower conductor and position 1 is empty, that
        // conductor goes to position 1. In other cases it goes to position 2.
        place(liesAbove ? i : i + 1, slot.Lower);
    }
    if (stack.empty() || conductors.IndexWhere(std::logical_not()) != kNotFound) {
        Refuse("it needs a conductor on both faces of each dielectric");
    }
    return conductors;
}

TCoord ToCoord(const TMultiLayerObjectList& stack, double length) {
    return RoundToCoord(ScaleValueToPcbUnits(stack, length));
}

DielectricPlan PlanDielectric(const TMultiLayerObjectList& stack, const TMultiLayerObject& slot) {
    if (slot.fLayerObjectType != ltCore && slot.fLayerObjectType != ltPrePreg) {
        Refuse("a dielectric is neither a core nor a prepreg");
    }
    return {slot.fLayerObjectType == ltCore ? eCore : ePrePreg, slot.fLayerDielectricMaterial,
            slot.fLayerObjectDielectricConstant, ToCoord(stack, slot.fLayerObjectThickness)};
}

std::optional<DielectricPlan> PlanMask(const TMultiLayerObjectList& stack, bool top, const IPCB_LayerStack_V7& target) {
    if (!(top ? stack.fHasTopSolderMask : stack.fHasBottomSolderMask)) {
        return std::nullopt;
    }
    // Checked here because WriteDielectric silently skips a missing target, and the mask would be
    // lost without notice.
    if (!(top ? target.DielectricTop() : target.DielectricBottom())) {
        Refuse("the board lacks a solder mask");
    }
    const SlotSide& mask = stack.Mask(top);
    return DielectricPlan{eSurfaceMaterial, mask.DielectricMaterial, mask.DielectricConstant,
                          ToCoord(stack, mask.DielectricThickness)};
}

StackPlan PlanStack(const TMultiLayerObjectList& stack, const IPCB_LayerStack_V7& target, int freeLayers) {
    // WriteStack writes the first and last planned entries straight into these two layers.
    if (!IsTopConductor(target.FirstLayer()) || !IsBottomConductor(target.LastLayer())) {
        Refuse("the board lacks its top or bottom layer");
    }
    // Three slots have four conductors; the outer two exist already, so two free layers are
    // needed.
    if (stack.Count() - 1 > freeLayers) {
        Refuse("the board has too few free signal layers");
    }
    StackPlan plan{.topMask = PlanMask(stack, true, target), .bottomMask = PlanMask(stack, false, target)};
    for (const ConductorElement* conductor : ConductorsFromTop(stack)) {
        plan.layers.Add({conductor->Name, ToCoord(stack, conductor->Thickness), std::nullopt});
    }
    for (int i = 0; i < stack.Count(); ++i) {
        // Entry i lies directly above slot i, which leaves the last entry without a dielectric for
        // now.
        plan.layers[i].below = PlanDielectric(stack, stack[i]);
    }
    // A prepreg that carries the bottom layer is noted with that layer too.
    if (stack.Last().fLayerObjectType == ltPrePreg) {
        plan.layers.Last().below = PlanDielectric(stack, stack.Last());
    }
    return plan;
}

void WriteDielectric(const DielectricObjectPtr& target, const std::optional<DielectricPlan>& plan) {
    if (!target || !plan) {
        return;
    }
    target->SetState_DielectricType(plan->type);
    target->SetState_DielectricConstant(plan->constant);
    target->SetState_DielectricHeight(plan->height);
    // An empty material keeps the one the board has.
    if (!plan->material.empty()) {
        target->SetState_DielectricMaterial(plan->material);
    }
}

void WriteLayer(IPCB_LayerObject_V7& target, const LayerPlan& plan) {
    target.SetState_LayerName(plan.name);
    target.SetState_CopperThickness(plan.copperThickness);
    WriteDielectric(target.Dielectric(), plan.below);
}

/// Null when no signal layer is free.
LayerObjectV7Ptr InsertLayer(IPCB_LayerStack_V7& target, const LayerObjectV7Ptr& above, const LayerPlan& plan) {
    LayerObjectV7Ptr layer = target.FirstAvailableSignalLayer();
    if (layer) {
        WriteLayer(*layer, plan);
        target.InsertInStackBelow(above, layer);
    }
    return layer;
}

void WriteStack(IPCB_LayerStack_V7& target, const StackPlan& plan) {
    LayerObjectV7Ptr layer = target.FirstLayer();
    WriteLayer(*layer, plan.layers.First());
    // Covers the inner entries alone, 1 and 2 of four. Each new layer becomes the anchor for the
    // next, which keeps them in planned order.
    for (int i = 1; i < plan.layers.Count() - 1; ++i) {
        layer = InsertLayer(target, layer, plan.layers[i]);
        if (!layer) {
            throw std::runtime_error("The editor gave no signal layer for " + plan.layers[i].name);
        }
    }
    WriteLayer(*target.LastLayer(), plan.layers.Last());
    if (plan.topMask) {
        WriteDielectric(target.DielectricTop(), plan.topMask);
        target.SetState_ShowTopDielectric(true);
    }
    if (plan.bottomMask) {
        WriteDielectric(target.DielectricBottom(), plan.bottomMask);
        target.SetState_ShowBotDielectric(true);
    }
}

/// Null, too, for a stack without layers.
LayerStackV7Ptr WritableStackOf(const BoardPtr& board) {
    const LayerStackV7Ptr stack = board ? board->GetLayerStackV7() : nullptr;
    // A stack without a first layer is turned away here, so the entry points quietly do nothing
    // instead of planning for it.
    return stack && stack->FirstLayer() ? stack : nullptr;
}

ConductorList InnerLayersOf(const LayerStackV7Ptr& stack) {
    ConductorList layers = CollectStackLayerObjects(stack);
    layers.DeleteIf([](const LayerObjectV7Ptr& layer) { return IsTopConductor(layer) || IsBottomConductor(layer); });
    return layers;
}

}  // namespace

void UpdateLayerStackManagerFromMlObjectList(const TMultiLayerObjectList& stack) {
    const LayerStackV7Ptr target = WritableStackOf(stack.fBoard);
    if (!target) {
        return;
    }
    // Must precede the changes below, so that a refusal leaves the board's layers in place. All
    // mid layers count as free, because the inner ones are removed before writing.
    const StackPlan plan = PlanStack(stack, *target, kMidLayerCount);
    target->SetState_LayerStackStyle(eLayerStacks_InsidePairs);
    const ConductorList inner = InnerLayersOf(target);
    for (int i = inner.Count() - 1; i >= 0; --i) {
        target->RemoveFromStack(inner[i]);
    }
    WriteStack(*target, plan);
}

void BuildInternalLayerPairStack(const TMultiLayerObjectList& stack) {
    const LayerStackV7Ptr target = WritableStackOf(stack.fBoard);
    if (!target) {
        return;
    }
    // The inner layers stay, so each signal layer among them reduces what is free; planes do not
    // count, as they use no mid layer.
    const auto inUse = std::ranges::count_if(
        InnerLayersOf(target), [](const LayerObjectV7Ptr& layer) { return IsSignalLayerV6(layer->V6_LayerID()); });
    WriteStack(*target, PlanStack(stack, *target, kMidLayerCount - static_cast<int>(inUse)));
}

void AddSignalLayer(const ConductorElement& conductor, const BoardPtr& board, const LayerObjectV7Ptr& above) {
    if (const LayerStackV7Ptr target = WritableStackOf(board)) {
        // No stack is at hand to scale by, so the thickness must already be in editor units. If no
        // signal layer is free, nothing is added and no error is raised.
        InsertLayer(*target, above, {conductor.Name, RoundToCoord(conductor.Thickness), std::nullopt});
    }
}

}  // namespace quorvel
