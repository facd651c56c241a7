#include "board3d/panel/board_lists.h"

#include "board/outline/cutouts.h"
#include "board3d/checks/shape_checks.h"
#include "board3d/panel/tree_lists.h"
#include "board3d/readers/holes/board_holes.h"
#include "board3d/readers/holes/stack_holes.h"
#include "board3d/readers/outline/layer_objects.h"
#include "board3d/report/lines_to_arcs_report.h"
#include "geometry/arcs/fitting.h"
#include "geometry/assembly/loops.h"
#include "geometry/list/list_transforms.h"

namespace quorvel {
namespace {

/// The board's cut-outs, named and relative to the origin, then those of the outline layer. True when either source
/// gave them and each bounds an area; an error line names each that does not.
bool GatherCutOuts(const PanelState& state, bool linesToArcs, TShapeList& cutOuts) {
    const CutoutOptions options{.linesToArcs = linesToArcs, .nameAndOffset = true};
    const bool fromBoard = GetBoardCutoutShapes(state.context.FBoard, kShapeTolerance, options, cutOuts);
    bool fromLayer = false;
    if (state.settings.FOutlineLayer != TV7_Layer{}) {
        fromLayer = GetCutOutShapesFromBoardOutlineLayer(state.Reader(), cutOuts);
    }
    // The outline layer's shapes that bound no area are already left out, with their error lines.
    const bool sound = ReportShapeFaults(state.reports, cutOuts, ProfileShapeNames(cutOuts, false)).empty();
    return (fromBoard || fromLayer) && sound;
}

void RefitWithArcs(const PanelState& state, TShapeList& cutOuts) {
    for (int index = 0; index < cutOuts.Count(); ++index) {
        TBoardOutlineObjectList& cutOut = cutOuts[index];
        if (LinesToArcs(cutOut, kShapeTolerance, false)) {
            TraceClosedChainsBackwards(cutOut, kShapeTolerance);
        } else {
            ReportLinesToArcsFailureWithVuzeze(state.context, state.reports, cutOut, "CutOut", TV7_Layer{}, index,
                                               true);
        }
    }
}

/// Every element of a hole's outline has a kind, but only the one that stands for the hole has one of these; the
/// others keep htIdfOther, which every new element has.
bool StandsForAHole(const TOutlineObject& element) {
    switch (element.IdfHoleType) {
    case htIdfPin:
    case htIdfVia:
    case htIdfMounting:
    case htIdfTooling: return true;
    case htIdfNONE:
    case htIdfOther: return false;
    }
    return false;
}

/// "U1.3:0=1": the designators, plated (0) or not (1), and the hole's kind.
std::string HoleEntry(const TOutlineObject& hole) {
    const std::string pad = hole.PadDes.empty() ? "NoDes" : std::string(hole.PadDes);
    const std::string designators = hole.ComponentDes.empty() ? pad : std::string(hole.ComponentDes) + "." + pad;
    return designators + ":" + (hole.Plated ? "0" : "1") + "=" + std::to_string(static_cast<int>(hole.IdfHoleType));
}

}  // namespace

void GetCutOutListForPanelTreeView(const PanelState& state, TStringList& list) {
    TShapeList cutOuts;
    if (GatherCutOuts(state, false, cutOuts)) {
        for (const TBoardOutlineObjectList& cutOut : cutOuts) {
            list.Add(std::string(cutOut.fListName));
        }
    }
}

void GetHoleListForPanelTreeView(const PanelState& state, TStringList& list) {
    const BoardReader reader = state.Reader();
    const DrillWalk walk = WalkDrills(reader);
    TBoardOutlineObjectList holes;
    for (const bool plated : {true, false}) {
        GetPadHolesFromVudedo(reader, walk, plated, holes);
    }
    for (const bool plated : {true, false}) {
        GetMountingHolesFromVudedo(reader, walk, plated, holes);
    }
    GetMultiLayerViaHolesFromVudedo(reader, walk, holes);
    if (const TMultiLayerObjectList* stack = reader.Stack()) {
        for (int index = 0; index < stack->Count(); ++index) {
            GetBlindAndBuriedViaHoles(reader, index, holes);
        }
    }
    for (const TOutlineObject& hole : holes) {
        if (StandsForAHole(hole)) {
            list.Add(HoleEntry(hole));
        }
    }
}

bool GetCutOutsFromPcbAndScale(const PanelState& state, bool linesToArcs, double scaleFactor) {
    TMultiLayerObjectList* stack = state.Reader().Stack();
    if (!stack) {
        return false;
    }
    stack->fPcbCutOuts.Clear();
    TShapeList cutOuts;
    if (!GatherCutOuts(state, linesToArcs, cutOuts)) {
        return false;
    }
    RefitWithArcs(state, cutOuts);
    ScaleLists(cutOuts, scaleFactor);
    stack->fPcbCutOuts.Append(std::move(cutOuts));
    return true;
}

}  // namespace quorvel
