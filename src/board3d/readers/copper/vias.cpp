/*
 * Makes copper circles for vias by two roads. ViaPadsForMultiLayerToList works for one layer,
 * choosing vias by their copper there and using their size on it; GetViaPadsFromVudedo takes no
 * layer, keeps only through vias and uses their general size. Both collect in a scratch list,
 * shift it by the origin, move it into the caller's list and set that list's properties only if
 * something was gained.
 */
#include "board3d/readers/copper/vias.h"

#include "board/access/gather.h"
#include "board/access/queries.h"
#include "board/access/selection.h"
#include "board3d/readers/copper/copper_properties.h"
#include "board3d/readers/holes/board_holes.h"
#include "geometry/list/moving.h"
#include "host/client/status_bar.h"
#include "host/pcb/figures.h"

namespace quorvel {
namespace {

PrimitiveList AllVias(const BoardReader& reader) {
    return GetBoardObjectsByObjectAndLayerSet(reader.Board(), {eViaObject}, kAllLayers);
}

void ShowStatus(const std::string& text) {
    ResetStatusBar();
    SetStatusBarState(kStatusBarText, text);
}

}  // namespace

bool ViaMultiLayerSelectionCheck(TV7_Layer layer, const PrimitiveList& vias) {
    for (const ViaPtr& via : ObjectsAs<IPCB_Via>(vias)) {
        // Both conditions must hold for the same via. If the only selected via does not span
        // `layer`, the result is false and GetViaElements takes all vias for that layer.
        if (IsPrimitiveSelectedForCopy(*via) && ViaSpansLayer(*via, LegacyLayerOrNone(layer))) {
            return true;
        }
    }
    return false;
}

void GetViaElements(const BoardReader& reader, TV7_Layer layer, bool /*top*/, PrimitiveList& vias) {
    const PrimitiveList all = AllVias(reader);
    if (all.empty()) {
        return;
    }
    const bool selectedOnly = ViaMultiLayerSelectionCheck(layer, all);
    const ProgressScope progress("Getting Vias", all.Count());
    for (const ViaPtr& via : ObjectsAs<IPCB_Via>(all)) {
        const bool taken = !selectedOnly || IsPrimitiveSelectedForCopy(*via);
        // A size of 0 means that the via has no pad on this layer, so there is no copper to draw
        // even if it is selected.
        if (taken && via->GetState_SizeOnLayer(layer) == 0) {
            continue;
        }
        if (taken && !IsViaDrilledAway(*via, layer)) {
            vias.Add(via);
        }
        progress.Step();
    }
}

void ViaElementsToList(const BoardReader& /*reader*/, const PrimitiveList& vias, bool /*top*/, TV7_Layer layer,
                       TBoardOutlineObjectList& list) {
    const ProgressScope progress("Vias", vias.Count());
    for (const ViaPtr& via : ObjectsAs<IPCB_Via>(vias)) {
        // GetViaElements has already dropped these vias; the test counts for a list that was
        // gathered another way.
        if (!IsViaDrilledAway(*via, layer)) {
            // The size is a diameter: 500000 gives a circle of radius 250000.
            list.AddCircle(LocationOf(*via), via->GetState_StackSizeOnLayer(layer) / 2.0);
        }
        progress.Step();
    }
}

void ViaPadsForMultiLayerToList(const BoardReader& reader, bool top, TV7_Layer layer, TBoardOutlineObjectList& list) {
    ShowStatus("Getting Vias (Multi-Layer]");
    PrimitiveList vias;
    GetViaElements(reader, layer, top, vias);
    TBoardOutlineObjectList added;
    ViaElementsToList(reader, vias, top, layer, added);
    if (!added.empty()) {
        ShiftByOrigin(reader, added);
        MoveObjectsFromList(list, added);
        SetCopperProperties(reader, top, "Vias", list);
    }
    ResetStatusBar();
}

void ViaToList(const IPCB_Via& via, TBoardOutlineObjectList& list) {
    if (IsThroughVia(via)) {
        list.fAttributeName = "Via";
        list.AddCircle(LocationOf(via), via.GetState_Size() / 2.0);
    }
}

void GetViaPadsFromVudedo(const BoardReader& reader, TBoardOutlineObjectList& list) {
    ShowStatus("Getting Vias");
    const PrimitiveList all = AllVias(reader);
    if (!all.empty()) {
        // Every via is tested here, but ViaToList later keeps only through vias. With a single
        // blind via selected, `added` therefore stays empty and `list` keeps its properties.
        const bool selectedOnly = ViaSelectionCheck(all);
        const ProgressScope progress("Adding Vias to List", all.Count());
        TBoardOutlineObjectList added;
        for (const ViaPtr& via : ObjectsAs<IPCB_Via>(all)) {
            if (!selectedOnly || IsPrimitiveSelectedForCopy(*via)) {
                ViaToList(*via, added);
            }
            progress.Step();
        }
        if (!added.empty()) {
            ShiftByOrigin(reader, added);
            MoveObjectsFromList(list, added);
            list.fBodyHeight = reader.thicknesses.fCopperThickessInPcbUnits;
            list.fTop = true;
            list.fListName = "Vias";
            list.fOffSet = 0.0;
            // ViaToList puts the attribute "Via" on the scratch list; the list that the caller
            // gets carries "CopperColour" instead.
            list.fAttributeName = "CopperColour";
            list.fColour = reader.colours.fCopperColour;
        }
    }
    ResetStatusBar();
}

}  // namespace quorvel
