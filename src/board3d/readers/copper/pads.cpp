/*
 * Selects the copper pads of one layer and turns them into outline elements, and gathers a layer's
 * regions. PadsOnLayerToList runs the whole path: GetPadsOnLayer picks the pads, PadElementsToList
 * makes their shapes in board coordinates, and the origin shift follows before they join the
 * caller's list. DoPadsCheck decides both whether there is anything to read and whether a
 * selection narrows it.
 */
#include "board3d/readers/copper/pads.h"

#include <string>

#include "board/access/gather.h"
#include "board/access/queries.h"
#include "board/access/selection.h"
#include "board/capture/pads.h"
#include "board3d/readers/copper/copper_properties.h"
#include "geometry/list/moving.h"
#include "host/client/status_bar.h"
#include "host/pcb/figures.h"

namespace quorvel {

bool DoPadsCheck(const BoardReader& reader, TV7_Layer layer, bool& exportAllPads, const PrimitiveList& pads) {
    const std::string& prefix = reader.settings.FMountingHolePrefix;
    // Written before the board is asked, so the caller gets the flag even when the result is
    // false.
    exportAllPads = !ListHasPadWithNamePrefix(pads, prefix, layer, false) &&
                    !ListHasPadWithNamePrefix(pads, prefix, eV6_MultiLayer, false);
    return BoardHasObjectsOfSet(reader.Board(), {ePadObject}, LegacyLayerOrNone(layer)) ||
           BoardHasObjectsOfSet(reader.Board(), {ePadObject}, eV6_MultiLayer);
}

void GetPadsOnLayer(const BoardReader& reader, TV7_Layer layer, PrimitiveList& pads) {
    // Pads of all layers are gathered, so `pads` can receive some that lie elsewhere; the layer is
    // applied later, when PadsToOutlineLists makes the shapes.
    const PrimitiveList all = GetBoardObjectsByObjectAndLayerSet(reader.Board(), {ePadObject}, kAllLayers);
    bool exportAll = true;
    if (!DoPadsCheck(reader, layer, exportAll, all)) {
        return;
    }
    const ProgressScope progress("Getting Pads", all.Count());
    for (const PrimitivePtr& pad : all) {
        if (pad) {
            if (exportAll || IsPrimitiveSelectedForCopy(*pad)) {
                pads.Add(pad);
            }
            progress.Step();
        }
    }
}

void PadElementsToList(const BoardReader& /*reader*/, const PrimitiveList& pads, bool top, TV7_Layer layer,
                       TBoardOutlineObjectList& list) {
    TShapeList shapes;
    PadsToOutlineLists(pads, top, layer, shapes);
    const ProgressScope progress("Pads to List", shapes.Count());
    for (TBoardOutlineObjectList& shape : shapes) {
        MoveObjectsFromList(list, shape);
        progress.Step();
    }
}

void PadsOnLayerToList(const BoardReader& reader, TV7_Layer layer, bool top, TBoardOutlineObjectList& list) {
    PrimitiveList pads;
    GetPadsOnLayer(reader, layer, pads);
    // A separate list keeps the origin shift off the elements that `list` already holds, which
    // would otherwise move again with each call.
    TBoardOutlineObjectList added;
    PadElementsToList(reader, pads, top, layer, added);
    if (added.empty()) {
        return;
    }
    ShiftByOrigin(reader, added);
    MoveObjectsFromList(list, added);
    SetCopperProperties(reader, top, "Pads", list);
}

void LogFirstPad(const BoardReader& reader, const PrimitiveList& pads) {
    if (pads.empty()) {
        reader.reports.FErrorReportList.Add("No first Pad");
        return;
    }
    const auto pad = As<IPCB_Pad>(pads.First());
    if (!pad) {
        return;
    }
    const TV7_Layer layer = pad->GetState_V7Layer();
    reader.reports.FErrorReportList.Add(
        pad->GetState_DescriptorString() + " | " + std::to_string(pad->GetState_XLocation()) + " | " +
        std::to_string(pad->GetState_YLocation()) + " | " + std::to_string(pad->GetState_XSizeOnLayer(layer)) + " | " +
        std::to_string(pad->GetState_YSizeOnLayer(layer)));
}

void GetRegionsOnLayerWithSelectionCheck(const BoardReader& reader, TV7_Layer layer, PrimitiveList& regions) {
    // The selection is judged among this layer's regions alone; a region selected on another layer
    // does not narrow the result.
    regions.Append(SelectedOrAll(GetBoardObjectsOnLayer(reader.Board(), {eRegionObject}, layer)));
}

}  // namespace quorvel
