/*
 * Draws a feature's outlines for a gap check, first for the upper and then for the lower side of
 * one slot. A run turns the word into an action, prepares the export, picks the slot and checks
 * both sides, either through clipped outlines on a temporary board or through the editor's pour.
 * The helpers work on the stack and reports that the export state refers to, so preparation has to
 * come before the slot is looked up.
 */
#include "board3d/gapcheck/gap_check.h"

#include "board3d/features/checkboard/check_board.h"
#include "board3d/features/pipeline/action_tables.h"
#include "board3d/features/pipeline/feature_outlines.h"
#include "board3d/report/report_flush.h"
#include "geometry/shapes/conversion.h"
#include "host/pcb/board.h"
#include "layerstack/model/stack_shaping.h"
#include "shell/workspace/documents.h"

namespace quorvel {
namespace {

struct FeatureWord {
    std::string_view word;
    TOutliningAction action;
};

constexpr FeatureWord kFeatureWords[] = {
    {"Pads", olPADS}, {"Vias", olVIAS}, {"Traces", olTRACKS}, {"Polygons", olPOLYGONS}, {"Planes", olPLANES},
};

FeatureState FeaturesOf(const ExportState& state) {
    return {state.context, state.settings, state.stacks, state.reports, state.names, state.colours, state.thicknesses};
}

void ShowReports(const ExportState& state) {
    DisplayReportsInMessagesPanel(state.context.FBoard, state.reports, state.reports.FProductName);
}

bool Prepare(const ExportState& state) {
    if (PrepareFor3dExport(state, DocumentNames::kFromBoard)) {
        return true;
    }
    ShowReports(state);
    return false;
}

/// The slot that the run checks, or kNotFound. An empty name collapses a stack that has slots into one.
int SlotToCheck(const ExportState& state, std::string_view upperLayer) {
    // The dereference relies on Prepare having built the stack, so this must not be called before
    // it.
    TMultiLayerObjectList& stack = *state.stacks.fMultiLayerObjectList;
    if (upperLayer.empty() && stack.Count() > 0) {
        SetUpForTopAndBottomMode(stack, state.settings.FAssemblyExt);
        return 0;
    }
    return GetIndexFromObjectName(stack, upperLayer);
}

void CheckWithPolygonClipping(const ExportState& state, TOutliningAction action, int mlIndex, bool upper) {
    FeatureState features = FeaturesOf(state);
    TShapeList lists;
    GetOutlineListsFromVudedo(features, mlIndex, action, upper, true, false, lists);
    if (!lists.empty()) {
        const TMultiLayerObject& slot = state.stacks.fMultiLayerObjectList->GetLayerRecord(mlIndex);
        WritePolygonClipperOutlinesToTempPcb(features, action, lists, slot.Side(upper).Layer);
    }
}

void CheckWithPour(const ExportState& state, TOutliningAction action, bool upper) {
    // `list` is dropped on return: the call is made for the check that it runs in the editor. No
    // slot index goes in; the side is carried by the action alone.
    FeatureState features = FeaturesOf(state);
    TBoardOutlineObjectList list;
    GetOutlineDataFromPcb(features, SideSpecificAction(action, upper), true, list);
}

}  // namespace

TOutliningAction GapCheckAction(std::string_view actionStr) {
    for (const FeatureWord& row : kFeatureWords) {
        if (row.word == actionStr) {
            return row.action;
        }
    }
    return olNONE;
}

void RunCheckForGaps(const ExportState& state, std::string_view actionStr, std::string_view upperLayer) {
    const TOutliningAction action = GapCheckAction(actionStr);
    // The action is tested first, so an unknown word prepares nothing and shows no reports.
    if (action == olNONE || !Prepare(state)) {
        return;
    }
    const int slot = SlotToCheck(state, upperLayer);
    const BoardPtr board = state.context.FBoard;
    if (slot == kNotFound || !board) {
        return;
    }
    CheckForGaps(state, action, slot, true);
    ShowDocumentByPath(board->GetState_FileName());
    CheckForGaps(state, action, slot, false);
}

void CheckForGaps(const ExportState& state, TOutliningAction action, int mlIndex, bool upper) {
    // RunCheckForGaps has already prepared, so this preparation is for a direct call without a
    // stack. The reference below is taken afterwards, because only then is there a stack to refer
    // to.
    if (!state.stacks.fMultiLayerObjectList && !Prepare(state)) {
        return;
    }
    const TMultiLayerObjectList& stack = *state.stacks.fMultiLayerObjectList;
    // The range test comes first and keeps an index outside the stack from reaching
    // InternalPlaneActionTest. A side that fails these tests still gets its reports shown.
    if (mlIndex >= 0 && mlIndex < stack.Count() && InternalPlaneActionTest(stack, mlIndex, action, upper)) {
        if (state.settings.fUsePolygonClipping) {
            CheckWithPolygonClipping(state, action, mlIndex, upper);
        } else {
            CheckWithPour(state, action, upper);
        }
    }
    ShowReports(state);
}

void WritePolygonClipperOutlinesToTempPcb(FeatureState& state, TOutliningAction action, TShapeList& lists,
                                          TV7_Layer layer) {
    TBoardOutlineObjectList list;
    if ((action == olTOPOVERLAYTEXT || action == olBOTTOMOVERLAYTEXT) && state.settings.fUseSketchText) {
        for (const TBoardOutlineObjectList& text : lists) {
            if (!text.empty()) {
                list.Add(text.First());
            }
        }
        WriteListToPcbForOutliningCheck(state, action, layer, list, false);
        return;
    }
    // This gathers the loops into `list` as well as telling whether they close, so it must run for
    // polygons and other actions alike. With one open loop, polygons are not drawn, while pads are
    // drawn and checked.
    const bool closed = ExtractObjectsFromObjectLists(list, lists, 0.0);
    if (action != olPOLYGONS || closed) {
        WriteListToPcbForOutliningCheck(state, action, layer, list, true);
    }
}

}  // namespace quorvel
