/*
 * Each operation first gathers its objects into a finished list and only then lets RemoveAndCount
 * act, so nothing is deleted while the board is being walked. The functions that take a Removal
 * return the number found whether or not they delete, which lets a caller ask for the count
 * beforehand.
 */
#include "board/access/removal.h"

#include "board/access/changes.h"
#include "board/access/gather.h"
#include "board/access/names.h"
#include "board/outline/cutouts.h"
#include "host/pcb/pcb.h"

namespace quorvel {
namespace {

int RemoveAndCount(const BoardPtr& board, const PrimitiveList& objects, Removal removal) {
    // An empty list skips the call, so a run that finds nothing does not touch the board.
    if (removal == Removal::kRemove && !objects.empty()) {
        RemoveObjectsFromBoard(board, objects);
    }
    return objects.Count();
}

}  // namespace

int RemoveKeepoutObjectsOnLayer(const BoardPtr& board, TV7_Layer layer, Removal removal) {
    PrimitiveList objects =
        GetBoardObjectsOnLayer(board, {eArcObject, eTrackObject, eFillObject, eRegionObject}, layer);
    // The iterator filters by kind only, so ordinary tracks, arcs, fills and regions must be
    // dropped here or they would be deleted with the keepouts.
    objects.DeleteIf([](const PrimitivePtr& object) { return !object->GetState_IsKeepout(); });
    return RemoveAndCount(board, objects, removal);
}

void RemoveBoardCutoutRegions(const BoardPtr& board) {
    PrimitiveList regions;
    GetBoardCutoutRegions(board, regions);
    RemoveAndCount(board, regions, Removal::kRemove);
}

int RemoveFreePadsByNamePrefix(const BoardPtr& board, std::string_view prefix, Removal removal) {
    if (prefix.empty()) {
        return 0;  // It is also what a name that is too short has for a prefix.
    }
    PrimitiveList pads;
    for (const PadPtr& pad : ObjectsAs<IPCB_Pad>(GetBoardObjectsByObjectAndLayerSet(board, {ePadObject}, kAllLayers))) {
        // Pads of components stay. Single-layer pads are included, so the count can exceed the
        // names from GetFreePadNamesByPrefix, which looks at the multi-layer alone.
        if (!pad->Component() && GetPadNamePrefix(*pad, prefix) == prefix) {
            pads.Add(pad);
        }
    }
    return RemoveAndCount(board, pads, removal);
}

}  // namespace quorvel
