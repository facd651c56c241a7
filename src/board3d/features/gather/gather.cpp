/*
 * Collects the board objects of one feature on one layer and has them converted to outline lists.
 * GetElementsFromPcb picks a gatherer by action; most fill a list of primitives that
 * ObjectsToObjectLists converts at the end, while overlay text and polygons write their outline
 * lists directly and return early. Actions without a case of their own, tracks among them, go one
 * of two ways, depending on whether pads are outlined with the tracks. The gatherers read the
 * board through the feature state and share one pattern: if something relevant is selected they
 * take the selection, otherwise everything on the layer.
 */
#include "board3d/features/gather/gather.h"

#include "board/access/gather.h"
#include "board/access/selection.h"
#include "board/planes/polygon_shapes.h"
#include "board3d/features/objects/object_lists.h"
#include "board3d/features/reading.h"
#include "board3d/readers/copper/pads.h"
#include "board3d/readers/copper/vias.h"
#include "board3d/readers/text/layer_text.h"
#include "host/pcb/areas.h"
#include "host/pcb/board.h"
#include "shell/settings/font_factors.h"

namespace quorvel {
namespace {

const TObjectSet kGraphics = {eArcObject, eTrackObject, eFillObject, eRegionObject};

TV6_LayerSet LayerSetOf(TV7_Layer layer) {
    return {LegacyLayerOrNone(layer)};
}

// A board without a multi-layer object list counts as not flexible.
bool IsFlexStack(const FeatureState& state) {
    return state.stacks.fMultiLayerObjectList && state.stacks.fMultiLayerObjectList->fIsFlex;
}

void GatherSolderMask(FeatureState& state, bool top, TV7_Layer layer, PrimitiveList& objects) {
    const BoardReader reader = ReaderOf(state);
    GetPadsOnLayer(reader, layer, objects);
    GetViaElements(reader, layer, top, objects);
    const TV7_Layer solderLayer = top ? eV6_TopSolder : eV6_BottomSolder;
    // Regions are collected apart from the pads and vias so that the cut-out filter runs over them
    // alone. They come from both the copper layer and the solder layer of the side.
    PrimitiveList regions;
    GetRegionsOnLayerWithSelectionCheck(reader, layer, regions);
    GetRegionsOnLayerWithSelectionCheck(reader, solderLayer, regions);
    for (const PrimitivePtr& object : regions) {
        const auto region = As<IPCB_Region>(object);
        // An object that does not cast to a region is kept; only a region that is a cut-out
        // outside a polygon is dropped.
        if (!region || !IsCutoutRegionNotInPolygon(*region)) {
            objects.Add(object);
        }
    }
    // Arcs, tracks and fills come from the solder layer only, and unlike the regions they are
    // taken without regard to the selection.
    objects.Append(GetBoardObjectsByObjectAndLayerSet(state.context.FBoard, {eArcObject, eTrackObject, eFillObject},
                                                      LayerSetOf(solderLayer)));
}

void GatherOverlayText(FeatureState& state, TV7_Layer layer, TShapeList& lists) {
    const BoardReader reader = ReaderOf(state);
    const InstalledFonts fonts;
    if (!state.stacks.fIsRigidFlexPcb) {
        TextElementsToLists(reader, layer, lists, fonts);
        return;
    }
    // On a rigid-flex board the texts go through a list of their own, so that the test applies to
    // the new ones and not to what `lists` already holds.
    TShapeList texts;
    TextElementsToLists(reader, layer, texts, fonts);
    for (const TBoardOutlineObjectList& text : texts) {
        if (RigidFlexTest(state, text, true)) {
            lists.Add(text);
        }
    }
}

// The choice is made for each set of kinds by itself. Graphics and texts are asked for by separate
// actions, so a selected text narrows the texts to the selection but leaves the graphics complete.
void GatherAssembly(const FeatureState& state, const TObjectSet& kinds, TV7_Layer layer, PrimitiveList& objects) {
    const BoardPtr& board = state.context.FBoard;
    if (LayerHasSelectedObjects(board, kinds, layer)) {
        GetSelectedBoardObjectsOnLayer(board, kinds, layer, objects);
    } else {
        GetBoardObjectsOnLayer(board, kinds, layer, objects);
    }
}

/// With pads outlined together with the feature's other objects; no polygon members are left out here.
void GatherWithPadsAndVias(FeatureState& state, const TObjectSet& kinds, bool top, TV7_Layer layer,
                           PrimitiveList& objects) {
    const BoardPtr& board = state.context.FBoard;
    const TV6_LayerSet layers = LayerSetOf(layer);
    // A selected pad or via counts as a selection for the tracks as well. With one via selected
    // and no track, the first branch adds no tracks, instead of every track on the layer joining
    // the one via.
    const bool selection = BoardHasSelectedObjects(board, kinds, layers) ||
                           BoardHasSelectedObjects(board, {ePadObject, eViaObject}, layers);
    if (selection) {
        GetSelectedBoardObjects(board, kinds, layers, objects);
    } else {
        objects.Append(GetBoardObjectsByObjectAndLayerSet(board, kinds, layers));
    }
    const BoardReader reader = ReaderOf(state);
    GetPadsOnLayer(reader, layer, objects);
    GetViaElements(reader, layer, top, objects);
}

bool IsFreeCopperRegion(const PrimitivePtr& object) {
    const auto region = As<IPCB_Region>(object);
    return region && !region->GetState_InPolygon() && region->GetState_Kind() != eRegionKind_Cutout;
}

// `kinds` is taken by value because the tracks action replaces it. The replacement leaves regions
// out: they are fetched into a separate list, since they must also pass IsFreeCopperRegion, which
// rejects polygon members and cut-outs.
void GatherFreeObjects(const FeatureState& state, TOutliningAction action, TObjectSet kinds, TV7_Layer layer,
                       PrimitiveList& objects) {
    const BoardPtr& board = state.context.FBoard;
    const TV6_LayerSet layers = LayerSetOf(layer);
    const bool tracks = action == olTRACKS;
    if (tracks) {
        kinds = {eArcObject, eTrackObject, eTextObject, eFillObject};
    }
    PrimitiveList regions;
    if (BoardHasSelectedObjects(board, kinds, layers)) {
        GetSelectedBoardObjects(board, kinds, layers, objects);
        if (tracks) {
            GetSelectedBoardObjects(board, {eRegionObject}, layers, regions);
        }
    } else {
        objects.Append(GetBoardObjectsByObjectAndLayerSet(board, kinds, layers));
        // On a flexible stack, regions are added only through a selection; without one the list
        // stays empty.
        if (tracks && !IsFlexStack(state)) {
            regions = GetBoardObjectsByObjectAndLayerSet(board, {eRegionObject}, layers);
        }
        // This runs over the whole of `objects`, including anything a caller put there earlier;
        // GetElementsFromPcb passes an empty list. Regions held in `regions` are checked for
        // polygon membership in the loop below.
        objects.DeleteIf([](const PrimitivePtr& object) { return object->GetState_InPolygon(); });
    }
    for (const PrimitivePtr& region : regions) {
        if (IsFreeCopperRegion(region)) {
            objects.Add(region);
        }
    }
}

}  // namespace

// Pads and vias give an empty set when they are outlined with the tracks, because
// GatherWithPadsAndVias fetches them itself. Sided forms such as olTOPPADS reach the default and
// give an empty set too, so a caller must pass the base action.
TObjectSet FeatureObjectSet(TOutliningAction action, bool padsWithTracks) {
    switch (action) {
    case olPADS: return padsWithTracks ? TObjectSet{} : TObjectSet{ePadObject};
    case olVIAS: return padsWithTracks ? TObjectSet{} : TObjectSet{eViaObject};
    case olTRACKS: return kGraphics | TObjectSet{eTextObject};
    case olOVERLAYS:
    case olASSEMBLYLAYERGRAPHICS: return kGraphics;
    case olOVERLAYTEXT:
    case olASSEMBLYLAYERTEXT: return {eTextObject};
    case olPOLYGONS: return {ePolyObject};
    case olSOLDERMASK: return {ePadObject, eViaObject};
    default: return {};
    }
}

void GetElementsFromPcb(FeatureState& state, TOutliningAction action, bool top, TV7_Layer layer, TShapeList& lists) {
    const bool padsWithTracks = state.settings.FDoPadsWithTracks;
    PrimitiveList objects;
    switch (action) {
    case olPADS:
    case olTOPPADS:
    case olBOTTOMPADS: GetPadsOnLayer(ReaderOf(state), layer, objects); break;
    case olVIAS:
    case olTOPVIAS:
    case olBOTTOMVIAS: GetViaElements(ReaderOf(state), layer, top, objects); break;
    case olSOLDERMASK: GatherSolderMask(state, top, layer, objects); break;
    case olOVERLAYTEXT:
    case olTOPOVERLAYTEXT:
    case olBOTTOMOVERLAYTEXT: GatherOverlayText(state, layer, lists); return;
    case olASSEMBLYLAYERGRAPHICS:
    case olASSEMBLYLAYERTEXT: GatherAssembly(state, FeatureObjectSet(action, padsWithTracks), layer, objects); break;
    // Returns rather than breaks, as overlay text does: the lists are already filled and there are
    // no primitives left to convert.
    case olPOLYGONS: PolygonShapesToLists(ReaderOf(state), layer, lists); return;
    default:
        if (padsWithTracks) {
            GatherWithPadsAndVias(state, FeatureObjectSet(action, true), top, layer, objects);
        } else {
            GatherFreeObjects(state, action, FeatureObjectSet(action, false), layer, objects);
        }
    }
    ObjectsToObjectLists(state, action, objects, top, layer, lists);
}

}  // namespace quorvel
