/*
 * Collects the shapes that multi-layer pads and vias leave in one internal plane. Both working
 * gatherers first settle whether a selection narrows the set, then hand each remaining object to a
 * relief function with the plane's legacy layer number, which appends to the caller's lists.
 */
#include "board3d/readers/copper/planes.h"

#include "board/access/gather.h"
#include "board/access/selection.h"
#include "board/planes/split_planes.h"
#include "board3d/readers/copper/pads.h"
#include "board3d/readers/holes/board_holes.h"
#include "host/pcb/figures.h"

namespace quorvel {

void GetInternalPlaneDataForPadsToLists(const BoardReader& reader, TV7_Layer layer, TShapeList& lists) {
    const PrimitiveList pads = GetBoardObjectsOnLayer(reader.Board(), {ePadObject}, eV6_MultiLayer);
    bool exportAll = true;
    // Only multi-layer pads are passed in, so a selected pad on a single layer does not switch the
    // planes to selected pads.
    if (!DoPadsCheck(reader, layer, exportAll, pads)) {
        return;
    }
    for (const PadPtr& pad : ObjectsAs<IPCB_Pad>(pads)) {
        if (exportAll || IsPrimitiveSelectedForCopy(*pad)) {
            PadPlaneReliefToOutline(*pad, LegacyLayerOrNone(layer), lists);
        }
    }
}

void GetInternalPlaneDataForViasToLists(const BoardReader& reader, TV7_Layer layer, TShapeList& lists) {
    const PrimitiveList vias = GetBoardObjectsOnLayer(reader.Board(), {eViaObject}, eV6_MultiLayer);
    // The test ignores `layer`: one selected via in the list narrows the set, whether or not it
    // reaches this plane.
    const bool selectedOnly = ViaSelectionCheck(vias);
    for (const ViaPtr& via : ObjectsAs<IPCB_Via>(vias)) {
        if (!selectedOnly || IsPrimitiveSelectedForCopy(*via)) {
            ViaPlaneReliefToOutline(*via, LegacyLayerOrNone(layer), lists);
        }
    }
}

void GetInternalPlaneDataForPads(const BoardReader& /*reader*/, TV7_Layer /*layer*/,
                                 TBoardOutlineObjectList& /*list*/) {}

void GetInternalPlaneDataForVias(const BoardReader& /*reader*/, TV7_Layer /*layer*/,
                                 TBoardOutlineObjectList& /*list*/) {}

}  // namespace quorvel
