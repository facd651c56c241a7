/*
 * Answers whether objects are selected and collects those that are. The gather functions fetch
 * candidates by kind and layer, and IsPrimitiveSelectedForCopy then decides on them one by one, so
 * a change to that test reaches the queries here. Yes-or-no questions end in
 * ListHasSelectedPrimitive, filtering in OnlySelected. No state is kept between calls.
 */
#include "board/access/selection.h"

#include <algorithm>
#include <functional>

#include "board/access/board_layers.h"
#include "board/access/gather.h"
#include "host/pcb/components.h"
#include "host/pcb/figures.h"

namespace quorvel {
namespace {

// A null entry in a list counts as not selected, so the dereference is reached only for a real
// object.
bool IsSelected(const PrimitivePtr& object) {
    return object && IsPrimitiveSelectedForCopy(*object);
}

PrimitiveList OnlySelected(PrimitiveList objects) {
    objects.DeleteIf(std::not_fn(IsSelected));
    return objects;
}

}  // namespace

bool IsPrimitiveSelectedForCopy(const IPCB_Primitive& primitive) {
    // Tested first, so that a keep-out or polygon member is refused even when it or its component
    // is selected.
    if (primitive.GetState_IsKeepout() || primitive.GetState_InPolygon()) {
        return false;
    }
    if (primitive.GetState_Selected()) {
        return true;
    }
    const ComponentPtr component = primitive.GetState_InComponent() ? primitive.Component() : nullptr;
    return component && component->GetState_Selected();
}

bool ListHasSelectedPrimitive(const PrimitiveList& objects) {
    return std::ranges::any_of(objects, IsSelected);
}

void AddSelectedPrimitivesToList(const PrimitiveList& objects, PrimitiveList& selected) {
    selected.Append(OnlySelected(objects));
}

bool BoardHasSelectedObjects(const BoardPtr& board, const TObjectSet& kinds, const TV6_LayerSet& layers) {
    return ListHasSelectedPrimitive(GetBoardObjectsByObjectAndLayerSet(board, kinds, layers));
}

bool LayerHasSelectedObjects(const BoardPtr& board, const TObjectSet& kinds, TV7_Layer layer) {
    return ListHasSelectedPrimitive(GetBoardObjectsOnLayer(board, kinds, layer));
}

bool BoardHasSelectedPadsOnLayer(const BoardPtr& board, TV6_Layer layer) {
    // The start value serves layers that are neither signal layers nor the multi-layer. For the
    // top layer the set becomes the top layer and the multi-layer.
    TV6_LayerSet padLayers = {eV6_MultiLayer};
    if (layer == eV6_MultiLayer) {
        padLayers = kAllLayers;
    } else if (IsSignalLayerV6(layer)) {
        padLayers = {layer, eV6_MultiLayer};
    }
    return BoardHasSelectedObjects(board, {ePadObject}, padLayers);
}

bool BoardHasSelectedViasOnLayer(const BoardPtr& board, TV6_Layer layer) {
    PrimitiveList vias;
    GetViasThroughLayer(board, layer, vias);
    return ListHasSelectedPrimitive(vias);
}

void GetSelectedBoardObjects(const BoardPtr& board, const TObjectSet& kinds, const TV6_LayerSet& layers,
                             PrimitiveList& selected) {
    AddSelectedPrimitivesToList(GetBoardObjectsByObjectAndLayerSet(board, kinds, layers), selected);
}

void GetSelectedBoardObjectsOnLayer(const BoardPtr& board, const TObjectSet& kinds, TV7_Layer layer,
                                    PrimitiveList& selected) {
    AddSelectedPrimitivesToList(GetBoardObjectsOnLayer(board, kinds, layer), selected);
}

void GetSelectedLibComponentObjectsOnLayer(const LibComponentPtr& footprint, const TObjectSet& kinds, TV7_Layer layer,
                                           PrimitiveList& selected) {
    AddSelectedPrimitivesToList(GetLibComponentObjectsOnLayer(footprint, kinds, layer), selected);
}

void GetBoardObjectsOptionallySelected(const BoardPtr& board, const TObjectSet& kinds, const TV6_LayerSet& layers,
                                       bool selectedOnly, PrimitiveList& found) {
    if (selectedOnly) {
        GetSelectedBoardObjects(board, kinds, layers, found);
    } else if (board) {
        // Skipped without a board, so `found` then keeps what it held.
        found = GetBoardObjectsByObjectAndLayerSet(board, kinds, layers);
    }
}

PrimitiveList SelectedOrAll(PrimitiveList objects) {
    // Asked before filtering, because OnlySelected deletes the others for good. Of five objects
    // with two selected, two come back; with none selected, all five.
    if (ListHasSelectedPrimitive(objects)) {
        return OnlySelected(std::move(objects));
    }
    return objects;
}

void GetViasOptionallySelected(const BoardPtr& board, PrimitiveList& vias) {
    // The choice is made among the board's vias alone; what `vias` already holds has no influence
    // on it.
    vias.Append(SelectedOrAll(GetBoardObjectsByObjectAndLayerSet(board, {eViaObject}, kAllLayers)));
}

}  // namespace quorvel
