/*
 * Finds a board's layers by number or name and reads or changes their state. Candidates come from
 * two sources, the layer stack walked by legacy number and the board's mechanical layer iterator.
 * OnlyEnabled narrows such a list and FirstNamed takes the first match, so list order decides
 * between layers that share a name.
 */
#include "board/access/board_layers.h"

#include "base/text/text.h"
#include "board/access/current.h"
#include "host/pcb/board.h"

namespace quorvel {
namespace {

LayerStackPtr StackOf(const BoardPtr& board) {
    return board ? board->GetLayerStack() : nullptr;
}

/// Those that the board has, in ascending order.
LayerObjectList LegacyLayerObjects(const BoardPtr& board, TV7_Layer first, TV7_Layer last) {
    LayerObjectList layers;
    if (const LayerStackPtr stack = StackOf(board)) {
        // Both ends are included, and a number for which the stack has no object is skipped.
        for (TV7_Layer id = first; id <= last; ++id.ID) {
            if (const LayerObjectPtr layer = stack->LayerObject(id)) {
                layers.Add(layer);
            }
        }
    }
    return layers;
}

LayerObjectList OnlyEnabled(LayerObjectList layers) {
    // Layers that are not mechanical are dropped too, not just the disabled ones.
    layers.DeleteIf([](const LayerObjectPtr& layer) {
        const MechanicalLayerPtr mechanical = As<IPCB_MechanicalLayer>(layer);
        return !mechanical || !mechanical->GetState_MechLayerEnabled();
    });
    return layers;
}

// `same` sets how strict the match is: SameText ignores case, std::equal_to does not.
template <typename SameName>
std::optional<TV7_Layer> FirstNamed(const LayerObjectList& layers, std::string_view name, SameName same) {
    for (const LayerObjectPtr& layer : layers) {
        if (same(layer->GetState_LayerName(), name)) {
            return layer->V7_LayerID();
        }
    }
    return std::nullopt;
}

}  // namespace

std::string GetLayerName(const BoardPtr& board, TV7_Layer layer) {
    const LayerStackPtr stack = StackOf(board);
    const LayerObjectPtr object = stack ? stack->LayerObject(layer) : nullptr;
    // The object must carry the very number asked for; otherwise the result is empty rather than
    // another layer's name.
    return object && object->V7_LayerID() == layer ? object->GetState_LayerName() : "";
}

std::string GetLayerNameOfCurrentBoard(TV7_Layer layer) {
    return GetLayerName(GetCurrentBoard(), layer);
}

TColor LayerColourOf(const IPCB_Primitive& primitive) {
    const BoardPtr board = primitive.Board();
    // The board is asked by legacy number, so the primitive's layer is converted first. Without a
    // board the colour is 0.
    return board ? board->GetState_LayerColor(LegacyLayerOrNone(primitive.GetState_V7Layer())) : 0;
}

TV6_Layer FindLayerByName(const BoardPtr& board, std::string_view name) {
    // The ascending order of this list is what makes the first match the lowest layer.
    const LayerObjectList layers = LegacyLayerObjects(board, eV6_TopLayer, kLastLegacyLayer);
    return LegacyLayerOrNone(FirstNamed(layers, name, SameText).value_or(eV6_NoLayer));
}

void GetMechanicalLayerObjects(const BoardPtr& board, LayerObjectList& layers) {
    if (!board) {
        return;
    }
    for (const auto iterator = board->MechanicalLayerIterator(); iterator->Next();) {
        const LayerObjectPtr layer = iterator->LayerObject();
        // Entries without an object are passed over, and the iterator's own number must be a
        // mechanical one. What `layers` already held stays in front.
        if (layer && IsMechanicalLayer(iterator->Layer())) {
            layers.Add(layer);
        }
    }
}

LayerObjectList GetEnabledMechanicalLayers(const BoardPtr& board) {
    LayerObjectList layers;
    GetMechanicalLayerObjects(board, layers);
    return OnlyEnabled(std::move(layers));
}

LayerObjectList GetEnabledMechanicalLayersV6(const BoardPtr& board) {
    return OnlyEnabled(LegacyLayerObjects(board, eV6_Mechanical1, eV6_Mechanical16));
}

TV7_Layer FindMechanicalLayerIdByName(const BoardPtr& board, std::string_view name) {
    LayerObjectList layers;
    GetMechanicalLayerObjects(board, layers);
    return FirstNamed(layers, name, SameText).value_or(eV6_NoLayer);
}

std::optional<TV7_Layer> FindMechanicalLayerByName(const BoardPtr& board, std::string_view name) {
    return FirstNamed(GetEnabledMechanicalLayers(board), name, std::equal_to<>());
}

std::optional<TV6_Layer> ShowMechanicalLayerByName(const BoardPtr& board, std::string_view name) {
    const std::optional<TV7_Layer> layer = FirstNamed(GetEnabledMechanicalLayers(board), name, SameText);
    if (!layer) {
        return std::nullopt;
    }
    // `board` cannot be null here: without a board the list is empty and no layer is found. The
    // layer is shown by its full id; only the returned value is converted.
    board->SetState_LayerIsDisplayed(*layer, true);
    return LegacyLayerOrNone(*layer);
}

}  // namespace quorvel
