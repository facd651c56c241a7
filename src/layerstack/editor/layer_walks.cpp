/*
 * Collects the conductors of a stack into a list, from the top down, and answers questions about
 * their position. Both collectors pass a first layer and a step function to Walk, which does the
 * filtering and decides where to stop. TwoLayerPcbCheck builds on the electrical walk.
 */
#include "layerstack/editor/layer_walks.h"

#include "host/pcb/board.h"

namespace quorvel {
namespace {

template <typename Layer, typename Next>
ConductorList Walk(Layer layer, Next next) {
    ConductorList layers;
    for (; layer; layer = next(layer)) {
        // A layer without the conductor interface is left out of the list, but the walk continues
        // past it.
        if (LayerObjectV7Ptr conductor = As<IPCB_LayerObject_V7>(layer)) {
            layers.Add(std::move(conductor));
        }
        // Tested after the layer is added, so the bottom layer is itself in the list.
        if (IsBottomConductor(layer)) {
            break;
        }
    }
    return layers;
}

}  // namespace

ConductorList CollectStackLayerObjects(const LayerStackV7Ptr& stack) {
    // With a null stack the walk starts at null and ends at once, so the lambda never dereferences
    // the stack.
    return Walk(stack ? stack->FirstLayer() : nullptr,
                [&](const LayerObjectV7Ptr& layer) { return stack->NextLayer(layer); });
}

ConductorList CollectElectricalLayerObjects(const LayerStackPtr& stack) {
    return Walk(stack ? stack->First(eLayerClass_Electrical) : nullptr,
                [&](const LayerObjectPtr& layer) { return stack->Next(eLayerClass_Electrical, layer); });
}

bool IsTopConductor(const LayerObjectPtr& layer) {
    return layer && layer->V7_LayerID() == eV6_TopLayer;
}

bool IsBottomConductor(const LayerObjectPtr& layer) {
    return layer && layer->V7_LayerID() == eV6_BottomLayer;
}

LayerObjectV7Ptr ConductorAfter(const ConductorList& layers, int index) {
    // An index of -1 gives the first conductor, or null when the list is empty.
    return index + 1 < layers.Count() ? layers[index + 1] : nullptr;
}

bool TwoLayerPcbCheck(const BoardPtr& board) {
    const ConductorList layers = CollectElectricalLayerObjects(board ? board->GetLayerStack() : nullptr);
    // The count is tested first, so First and Last are not called on an empty list, which is what
    // a null board gives.
    return layers.Count() == 2 && IsTopConductor(layers.First()) && IsBottomConductor(layers.Last());
}

}  // namespace quorvel
