/*
 * Turns drilled pads and through vias into hole elements, with pads split by plating and by
 * mounting or pin use. Each of the three gatherers has a form that queries the board and one that
 * reads a DrillWalk; both end in the same helper, MountingHoles, PinHoles or ViaHoles. The helper
 * fills a scratch list, and DeliverHoles shifts, filters and appends it. The mounting-hole prefix
 * decides which pads are which, so it is repaired before the pads are queried or walked.
 */
#include "board3d/readers/holes/board_holes.h"

#include <exception>
#include <string>
#include <utility>

#include "base/text/text.h"
#include "board/access/gather.h"
#include "board/access/queries.h"
#include "board/access/selection.h"
#include "board/capture/pads.h"
#include "board3d/readers/holes/rigid_flex_filter.h"
#include "geometry/list/moving.h"
#include "host/client/status_bar.h"
#include "host/pcb/components.h"
#include "host/pcb/layer_stack.h"

namespace quorvel {
namespace {

void NameHoleList(const BoardReader& reader, bool plated, bool mounting, TBoardOutlineObjectList& list) {
    const char* kind = mounting ? "MountingHoles" : "PinHoles";
    list.fListName = std::string(plated ? "Plated" : "NonPlated") + kind;
    list.fColour = plated ? reader.colours.fCopperColour : reader.colours.fPcbColour;
}

void SetPadHoleProperties(const IPCB_Pad& pad, bool padIsMh, TOutlineObject& element) {
    element.PadDes = pad.GetState_Name();
    // A pad without a component leaves Comment and ComponentDes as they were; a component without
    // a designator object sets both to an empty string.
    if (const ComponentPtr component = pad.Component()) {
        const TextPtr designator = component->Name();
        element.Comment = designator ? designator->GetState_Text() : std::string();
        element.ComponentDes = element.Comment;
    }
    element.IsMountingHole = padIsMh;
    element.IdfHoleType = padIsMh ? htIdfMounting : htIdfPin;
    element.Plated = pad.GetState_Plated();
}

/// The square or slotted hole's outline, HoleWidth by HoleSize, turned like the pad and its hole.
TBoardOutlineObjectList ShapedHole(const IPCB_Pad& pad) {
    TBoardOutlineObjectList outline;
    const PadSize size{pad.GetState_HoleWidth(), pad.GetState_HoleSize()};
    // The hole's own rotation is added to the pad's, and the solder mask expansion stays off
    // because it would make the outline larger than the drilled hole.
    const PadOutlineOptions options{.addHoleRotation = true, .expandBySolderMask = false};
    if (pad.GetState_HoleType() == eSquareHole) {
        RectangularPadToOutlineList(pad, size, options, outline);
    } else {
        PadShapeToOutlineList(pad, size, options, outline);
    }
    return outline;
}

/// Shifts the holes that a gatherer made, filters them on a rigid-flex board and appends them to the caller's list.
void DeliverHoles(const BoardReader& reader, TBoardOutlineObjectList& added, TBoardOutlineObjectList& holeList) {
    // The filter meets the holes with the part's profile and shifts nothing itself, so the origin
    // shift has to come first.
    ShiftByOrigin(reader, added);
    if (reader.stacks.fIsRigidFlexPcb) {
        // The result is not needed: if the filter gives up, for example without a layer stack, the
        // holes in `added` are still delivered.
        SendHolesToSpatialFilter(reader, added);
    }
    MoveObjectsFromList(holeList, added);
}

void GatherPadHoles(const BoardReader& reader, const List<PadPtr>& pads, bool plated, bool mounting,
                    const std::string& caption, TBoardOutlineObjectList& added) {
    const ProgressScope progress(caption, pads.Count());
    for (const PadPtr& pad : pads) {
        // The query by mounting-hole prefix takes no plating, so this test does the split for
        // mounting holes. A pad with hole size 0 has no drill and adds nothing.
        if (pad->GetState_HoleSize() > 0 && pad->GetState_Plated() == plated) {
            GetPadHoleData(reader, *pad, mounting, added);
        }
        progress.Step();
    }
}

/// The mounting holes of `pads`, which are those of the mounting-hole prefix.
void MountingHoles(const BoardReader& reader, const List<PadPtr>& pads, bool plated,
                   TBoardOutlineObjectList& holeList) {
    // Named before the empty check, so that a board without such pads still yields a list with the
    // right name and colour.
    NameHoleList(reader, plated, /*mounting=*/true, holeList);
    if (pads.empty()) {
        return;
    }
    TBoardOutlineObjectList added;
    GatherPadHoles(reader, pads, plated, /*mounting=*/true,
                   plated ? "Plated Mounting Holes" : "Non-Plated Mounting Holes", added);
    DeliverHoles(reader, added, holeList);
}

/// The pin holes of `pads`, which are those of other prefixes with this plating.
void PinHoles(const BoardReader& reader, const List<PadPtr>& pads, bool plated, TBoardOutlineObjectList& holeList) {
    NameHoleList(reader, plated, /*mounting=*/false, holeList);
    if (pads.empty()) {
        return;
    }
    TBoardOutlineObjectList added;
    GatherPadHoles(reader, pads, plated, /*mounting=*/false, "ML Pad Holes", added);
    if (!added.empty()) {
        DeliverHoles(reader, added, holeList);
        // Naming the list again makes its name and colour hold whatever the delivery does to the
        // list's properties.
        NameHoleList(reader, plated, /*mounting=*/false, holeList);
    }
}

/// The through holes of `vias`, which are all the board's vias.
void ViaHoles(const BoardReader& reader, const PrimitiveList& vias, TBoardOutlineObjectList& holeList) {
    // Unlike the pad lists, this one gets its name and colour only when the board has vias.
    if (!vias.empty()) {
        const bool selectedOnly = ViaSelectionCheck(vias);
        const ProgressScope progress("Processing Via Holes", vias.Count());
        holeList.fListName = "ViaHoles";
        holeList.fColour = reader.colours.fCopperColour;
        TBoardOutlineObjectList added;
        for (const ViaPtr& via : ObjectsAs<IPCB_Via>(vias)) {
            // A via without a drill must be dropped here, since the allowance alone would give it
            // a hole of radius (0 + 1000) / 2 = 500.
            if (via->GetState_HoleSize() < 1) {
                continue;
            }
            if ((!selectedOnly || IsPrimitiveSelectedForCopy(*via)) && IsThroughVia(*via)) {
                // The number counts the holes from earlier calls too, so names go on across
                // several gatherings: with 3 holes in `holeList` and 2 in `added`, the next is
                // "Via_5".
                added.Add(ViaHoleElement(*via, "Via_" + std::to_string(holeList.Count() + added.Count())));
            }
            progress.Step();
        }
        DeliverHoles(reader, added, holeList);
    }
}

}  // namespace

// Every name starts with an empty prefix, so without the repair the prefix could not tell mounting
// holes from pin holes. The new value is written to the settings and stays there for later
// readers.
void RepairMountingHolePrefix(Board3DSettings& settings) {
    if (settings.FMountingHolePrefix.empty() || UpperCase(settings.FMountingHolePrefix) == "ERROR") {
        settings.FMountingHolePrefix = kDefaultMountingHolePrefix;
    }
}

void GetPadHoleData(const BoardReader& reader, const IPCB_Pad& pad, bool padIsMh, TBoardOutlineObjectList& holeList) {
    // The try covers a single pad, so one that throws costs only its own hole and the loop in
    // GatherPadHoles goes on. Adding to `holeList` is the last step of each branch, after all pad
    // data has been read.
    try {
        if (pad.GetState_HoleType() == eRoundHole) {
            // Half the drill size exactly, without the allowance that ViaHoleElement adds.
            TOutlineObject hole(etHole, {}, {}, LocationOf(pad), pad.GetState_HoleSize() / 2.0);
            SetPadHoleProperties(pad, padIsMh, hole);
            holeList.Add(std::move(hole));
            return;
        }
        TBoardOutlineObjectList outline = ShapedHole(pad);
        if (!outline.empty()) {
            // The properties go on the first element while `outline` still holds it, before the
            // move. The empty check guards First().
            SetPadHoleProperties(pad, padIsMh, outline.First());
            MoveObjectsFromList(holeList, outline);
        }
    } catch (const std::exception& error) {
        reader.reports.FErrorReportList.Add("Exception reading Pad data : " + pad.GetState_Name() + " | " +
                                            error.what());
    }
}

void GetMountingHolesFromVudedo(const BoardReader& reader, bool plated, TBoardOutlineObjectList& holeList) {
    RepairMountingHolePrefix(reader.settings);
    PrimitiveList pads;
    GetDrilledPadsByNamePrefix(reader.Board(), reader.settings.FMountingHolePrefix, pads);
    MountingHoles(reader, ObjectsAs<IPCB_Pad>(pads), plated, holeList);
}

void GetPadHolesFromVudedo(const BoardReader& reader, bool plated, TBoardOutlineObjectList& holeList) {
    ResetStatusBar();
    RepairMountingHolePrefix(reader.settings);
    PrimitiveList pads;
    GetPadsWithOtherNamePrefixAndPlating(reader.Board(), reader.settings.FMountingHolePrefix, plated, pads);
    PinHoles(reader, ObjectsAs<IPCB_Pad>(pads), plated, holeList);
}

DrillWalk WalkDrills(const BoardReader& reader) {
    RepairMountingHolePrefix(reader.settings);
    // The walk sorts pads by the prefix that it is given here, which is why the repair precedes
    // it.
    return {reader.Board(), reader.settings.FMountingHolePrefix};
}

// No repair is made here because WalkDrills has done it. The plating is chosen per call, so one
// walk serves both the plated and the unplated list.
void GetMountingHolesFromVudedo(const BoardReader& reader, const DrillWalk& walk, bool plated,
                                TBoardOutlineObjectList& holeList) {
    MountingHoles(reader, walk.DrilledPadsByNamePrefix(), plated, holeList);
}

void GetPadHolesFromVudedo(const BoardReader& reader, const DrillWalk& walk, bool plated,
                           TBoardOutlineObjectList& holeList) {
    ResetStatusBar();
    PinHoles(reader, walk.PadsWithOtherNamePrefixAndPlating(plated), plated, holeList);
}

bool ViaSelectionCheck(const PrimitiveList& vias) {
    // Looks at the selection alone, not at the layers a via reaches; ViaMultiLayerSelectionCheck
    // is the test that also asks for the layer.
    return ListHasSelectedObject(vias);
}

bool IsThroughVia(const IPCB_Via& via) {
    const LayerObjectPtr start = via.StartLayer();
    const LayerObjectPtr stop = via.StopLayer();
    // A via that lacks a start or stop layer counts as not through, and so does a blind via that
    // starts at the top layer but stops at an inner one.
    return start && stop && start->V7_LayerID() == eV6_TopLayer && stop->V7_LayerID() == eV6_BottomLayer;
}

TOutlineObject ViaHoleElement(const IPCB_Via& via, const std::string& name) {
    // A drill of 9000 gives a radius of (9000 + 1000) / 2 = 5000 rather than 4500.
    TOutlineObject hole(etHole, {}, {}, LocationOf(via), (via.GetState_HoleSize() + kViaHoleAllowance) / 2.0);
    hole.PadDes = name;
    hole.IdfHoleType = htIdfVia;
    hole.Plated = true;
    return hole;
}

void GetMultiLayerViaHolesFromVudedo(const BoardReader& reader, TBoardOutlineObjectList& holeList) {
    ResetStatusBar();
    ViaHoles(reader, GetBoardObjectsByObjectAndLayerSet(reader.Board(), {eViaObject}, kAllLayers), holeList);
    ResetStatusBar();
}

void GetMultiLayerViaHolesFromVudedo(const BoardReader& reader, const DrillWalk& walk,
                                     TBoardOutlineObjectList& holeList) {
    ResetStatusBar();
    ViaHoles(reader, walk.Vias(), holeList);
    ResetStatusBar();
}

}  // namespace quorvel
