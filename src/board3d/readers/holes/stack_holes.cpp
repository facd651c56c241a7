#include "board3d/readers/holes/stack_holes.h"

#include <string>
#include <utility>

#include "board/access/board_layers.h"
#include "board/access/gather.h"
#include "board/access/queries.h"
#include "board/access/selection.h"
#include "board3d/readers/holes/board_holes.h"
#include "board3d/readers/holes/rigid_flex_filter.h"
#include "geometry/list/list_transforms.h"
#include "geometry/list/moving.h"
#include "geometry/shapes/expansion.h"
#include "host/client/status_bar.h"
#include "host/pcb/board.h"
#include "layerstack/editor/layer_walks.h"
#include "layerstack/model/stack_shaping.h"

namespace quorvel {
namespace {

/// The slot's two layers; an outer slot without its second conductor takes the outer layer twice.
std::pair<TV7_Layer, TV7_Layer> SlotLayers(const TMultiLayerObject& slot) {
    TV7_Layer upper = slot.Upper.Layer;
    TV7_Layer lower = slot.Lower.Layer;
    if (upper == eV6_TopLayer && lower == eV6_NoLayer) {
        lower = eV6_TopLayer;
    } else if (upper == eV6_NoLayer && lower == eV6_BottomLayer) {
        upper = eV6_BottomLayer;
    }
    return {upper, lower};
}

TV6_Layer LegacyOf(const LayerObjectPtr& layer) {
    return layer ? LegacyLayerOrNone(layer->V7_LayerID()) : eV6_NoLayer;
}

/// Also by the layers' places in the stack, so that a stack whose order differs from the numbering still holds.
bool ViaEnclosesLayer(const BoardPtr& board, const IPCB_Via& via, TV7_Layer layer) {
    const LayerObjectPtr start = via.StartLayer();
    const LayerObjectPtr stop = via.StopLayer();
    if (!start || !stop || !ViaSpansLayer(via, LegacyLayerOrNone(layer))) {
        return false;
    }
    const int place = LayerIndexInClass(board, layer);
    return LayerIndexInClass(board, start->V7_LayerID()) <= place &&
           place <= LayerIndexInClass(board, stop->V7_LayerID());
}

}  // namespace

void GetBlindAndBuriedViaHoles(const BoardReader& reader, int index, TBoardOutlineObjectList& holeList) {
    const TMultiLayerObjectList* stack = reader.Stack();
    if (stack == nullptr || index < 0 || index >= stack->Count()) {
        return;
    }
    const auto [upper, lower] = SlotLayers((*stack)[index]);
    ResetStatusBar();
    SetStatusBarState(kStatusBarText, "Getting Via Holes");
    PrimitiveList vias;
    GetViasOptionallySelected(reader.Board(), vias);
    if (vias.empty()) {
        return;
    }
    TBoardOutlineObjectList added;
    {
        const ProgressScope progress("Getting Via Holes", vias.Count());
        for (const ViaPtr& via : ObjectsAs<IPCB_Via>(vias)) {
            progress.Step();
            if (via->GetState_HoleSize() <= 0 || IsThroughVia(*via) ||
                !AddBlindOrBuriedViaHoleTest(*stack, LegacyOf(via->StartLayer()), LegacyOf(via->StopLayer()), index)) {
                continue;
            }
            added.Add(ViaHoleElement(*via, "BlindOrBuried" + std::to_string(holeList.Count() + added.Count())));
        }
    }
    if (added.empty()) {
        return;
    }
    ShiftByOrigin(reader, added);
    if (reader.stacks.fIsRigidFlexPcb) {
        SendHolesToSpatialFilter(reader, added);
    }
    AddFromList(holeList, added);
    holeList.fListName = GetLayerName(reader.Board(), upper) + "_" + GetLayerName(reader.Board(), lower) + "_ViaHoles";
}

void AddBlindAndBuriedViaHolesToMultiLayerObjectList(const BoardReader& reader, double scaleFactor) {
    TMultiLayerObjectList* stack = reader.Stack();
    if (stack == nullptr) {
        return;
    }
    for (int index = 0; index < stack->Count(); ++index) {
        TBoardOutlineObjectList holes;
        GetBlindAndBuriedViaHoles(reader, index, holes);
        ExpandHolesByCopperThickness(holes, reader.thicknesses.fCopperThickessInPcbUnits);
        TBoardOutlineObjectList& slotHoles = (*stack)[index].fBlindOrBuriedViaHoles;
        AddListProperties(slotHoles, holes);
        MoveObjectsFromList(slotHoles, holes);
        ApplyFactor(slotHoles, scaleFactor);
    }
    AssignBlindOrBuriedViaHoleAttribueNames(*stack);
}

bool BlindAndBuriedViaTest(const BoardReader& reader) {
    const TMultiLayerObjectList* stack = reader.Stack();
    if (!reader.settings.FMultiLayerMode || stack == nullptr) {
        return false;
    }
    for (int index = 0; index < stack->Count(); ++index) {
        TBoardOutlineObjectList holes;
        GetBlindAndBuriedViaHoles(reader, index, holes);
        if (!holes.empty()) {
            return true;
        }
    }
    return false;
}

void AddMultiLayerPadHolesToList(const BoardReader& reader, TV7_Layer layer, TBoardOutlineObjectList& list) {
    const bool selectedOnly = BoardHasSelectedPadsOnLayer(reader.Board(), LegacyLayerOrNone(layer));
    TBoardOutlineObjectList added;
    for (const PadPtr& pad :
         ObjectsAs<IPCB_Pad>(GetBoardObjectsByObjectAndLayerSet(reader.Board(), {ePadObject}, kAllLayers))) {
        if ((selectedOnly && !IsPrimitiveSelectedForCopy(*pad)) ||
            (IsPadDrilledAway(*pad, layer) && pad->GetState_V7Layer() != layer) || pad->GetState_HoleSize() <= 0) {
            continue;
        }
        added.AddCircle(LocationOf(*pad), pad->GetState_HoleSize() / 2.0);
    }
    ShiftByOrigin(reader, added);
    AddDataFromList(list, added);
}

void AddMultiLayerViaHolesToList(const BoardReader& reader, TV7_Layer layer, TBoardOutlineObjectList& list) {
    const TV6_Layer legacy = LegacyLayerOrNone(layer);
    const bool selectedOnly = BoardHasSelectedViasOnLayer(reader.Board(), legacy);
    PrimitiveList vias;
    GetViasThroughLayer(reader.Board(), legacy, vias);
    TBoardOutlineObjectList added;
    for (const ViaPtr& via : ObjectsAs<IPCB_Via>(vias)) {
        if ((selectedOnly && !IsPrimitiveSelectedForCopy(*via)) || via->GetState_HoleSize() <= 0 ||
            !ViaEnclosesLayer(reader.Board(), *via, layer)) {
            continue;
        }
        added.AddCircle(LocationOf(*via), via->GetState_HoleSize() / 2.0);
    }
    ShiftByOrigin(reader, added);
    AddFromList(list, added);
}

int LayerIndexInClass(const BoardPtr& board, TV7_Layer layer) {
    const ConductorList layers = CollectElectricalLayerObjects(board ? board->GetLayerStack() : nullptr);
    return layers.IndexWhere([&](const LayerObjectV7Ptr& conductor) { return conductor->V7_LayerID() == layer; });
}

}  // namespace quorvel
