/*
 * Collects the features of a slot into groups, one side at a time. Conductors and outer-layer
 * items go through ProcessLayer, which fits the action to the side, reads the outlines into a
 * group of its own and adds it if something is left; the index it returns is used to report the
 * group. Planes, height rules and keep-outs have their own builders. The outer sides follow from
 * the slot index, 0 for the top and the last one for the bottom. The layer stack must have been
 * read before.
 */
#include "board3d/features/pipeline/slot_features.h"

#include "board3d/features/combine/copper_combining.h"
#include "board3d/features/mask/solder_mask_sheet.h"
#include "board3d/features/pipeline/action_tables.h"
#include "board3d/features/pipeline/feature_outlines.h"
#include "board3d/features/pipeline/group_report.h"
#include "board3d/features/pipeline/height_rules.h"
#include "board3d/features/planes/plane_outlines.h"
#include "board3d/features/reading.h"
#include "board3d/readers/holes/rigid_flex_filter.h"
#include "board3d/readers/outline/keepouts.h"

namespace quorvel {
namespace {

// Throws where GetOutlineListsFromVudedo would return false: a missing stack here means calls in
// the wrong order, not a slot without features.
const TMultiLayerObjectList& StackOf(const FeatureState& state) {
    if (!state.stacks.fMultiLayerObjectList) {
        throw std::logic_error("The board's layer stack has not been read");
    }
    return *state.stacks.fMultiLayerObjectList;
}

// In a stack of 3 slots this is index 2; in a stack of one, index 0 is first and last at once.
bool IsLastSlot(const FeatureState& state, int index) {
    return index == StackOf(state).Count() - 1;
}

void ReportGroup(FeatureState& state, int index, const TShapeGroupList& layerLists) {
    // Skips the kNotFound of a side that gave no group.
    if (index >= 0) {
        ReportShapeObjectLists(layerLists[index], state.reports);
    }
}

/// Cuts each list from `first` on, on its own, to the part of a rigid-flex board that is built.
void FilterEachForRigidFlex(FeatureState& state, TShapeList& lists, int first) {
    if (!state.stacks.fIsRigidFlexPcb) {
        return;
    }
    TShapeList added;
    // All new lists are moved out first, so the pieces can be appended in the old order without
    // being cut twice.
    while (lists.Count() > first) {
        added.Add(lists.Extract(first));
    }
    const BoardReader reader = ReaderOf(state);
    for (TBoardOutlineObjectList& list : added) {
        TShapeList pieces;
        // Filtered alone because each list has its own name and height, unlike a copper group,
        // where the first list speaks for the rest. A list that is cut away completely leaves no
        // piece.
        pieces.Add(std::move(list));
        FilterShapesForRigidFlex(reader, pieces);
        lists.Append(std::move(pieces));
    }
}

}  // namespace

void GetCopperPcbFeatureLists(FeatureState& state, int mlIndex, bool combineFeatures, bool includePolygons,
                              TShapeGroupList& layerLists) {
    const TMultiLayerObject& slot = StackOf(state).GetLayerRecord(mlIndex);
    if (PrePregTest(slot) && !state.stacks.fIsRigidFlexPcb) {
        return;
    }
    const Board3DSettings& settings = state.settings;
    const bool polygons = includePolygons && settings.FDoPolygons;
    // Marks where this call's groups begin. With 4 groups already there, combining starts at index
    // 4.
    const int first = layerLists.Count();
    // The groups are added in this order, and for each action the top comes before the bottom.
    for (const auto& [wanted, action] : {std::pair{settings.FDoPads, olPADS}, std::pair{settings.FDoVias, olVIAS},
                                         std::pair{settings.FDoTracks, olTRACKS}, std::pair{polygons, olPOLYGONS}}) {
        if (wanted) {
            ProcessLayerPair(state, mlIndex, action, layerLists);
        }
    }
    if (combineFeatures && (settings.FDoPads || settings.FDoVias || settings.FDoTracks || polygons)) {
        CombineCopperFeatures(state, includePolygons, layerLists, first);
    }
    // Comes after the combining, so that these pours keep groups of their own; planes follow for
    // the same reason.
    if (!includePolygons && settings.FDoPolygons) {
        ProcessLayerPair(state, mlIndex, olPOLYGONS, layerLists);
    }
    if (settings.FDoPlanes) {
        ProcessPlanes(state, mlIndex, layerLists);
    }
}

void ProcessLayerPair(FeatureState& state, int layerIndex, TOutliningAction action, TShapeGroupList& layerLists) {
    for (const bool top : {true, false}) {
        // The group list is passed by reference, so ReportGroup sees the group that ProcessLayer
        // has just added.
        ReportGroup(state, ProcessLayer(state, layerIndex, action, top, false, layerLists), layerLists);
    }
}

void ProcessTopAndBottomLayerItems(FeatureState& state, int index, TOutliningAction action, TShapeGroupList& lists) {
    if (index == 0) {
        ReportGroup(state, ProcessLayer(state, index, action, true, false, lists), lists);
    }
    // Not an else branch, because a single slot has both outer sides.
    if (IsLastSlot(state, index)) {
        ReportGroup(state, ProcessLayer(state, index, action, false, false, lists), lists);
    }
}

void ProcessPlanes(FeatureState& state, int index, TShapeGroupList& layerLists) {
    const TMultiLayerObject& slot = StackOf(state).GetLayerRecord(index);
    for (const bool upper : {true, false}) {
        if (slot.Side(upper).IsInternalPlane) {
            ReportGroup(state, BuildInternalPlaneLists(state, index, upper, false, layerLists), layerLists);
        }
    }
}

void ProcessPcbHeightRules(FeatureState& state, int index, TShapeList& lists) {
    const int first = lists.Count();
    const HeightRuleLook look{.boardThickness = state.thicknesses.fBoardThicknessInPcbUnits,
                              .colour = state.colours.fHeightRuleColour};
    if (index == 0) {
        HeightRulesToObjectList(state.context.FBoard, look, true, lists);
    }
    if (IsLastSlot(state, index)) {
        HeightRulesToObjectList(state.context.FBoard, look, false, lists);
    }
    // Cuts from `first` on, so lists that the caller already had are not filtered again.
    FilterEachForRigidFlex(state, lists, first);
}

void ProcessPcbKeepouts(FeatureState& state, int index, TShapeList& lists) {
    const int first = lists.Count();
    const BoardReader reader = ReaderOf(state);
    for (const bool top : {true, false}) {
        // The top is taken at slot 0 and the bottom at the last slot; inner slots pass neither
        // test and add nothing.
        if (top ? index == 0 : IsLastSlot(state, index)) {
            TBoardOutlineObjectList keepouts;
            KeepoutsToList(reader, top, keepouts);
            if (!keepouts.empty()) {
                lists.Add(std::move(keepouts));
            }
        }
    }
    FilterEachForRigidFlex(state, lists, first);
}

int ProcessLayer(FeatureState& state, int index, TOutliningAction action, bool top, bool verify,
                 TShapeGroupList& layerLists) {
    if (!InternalPlaneActionTest(StackOf(state), index, action, top)) {
        return kNotFound;
    }
    // A separate group keeps the later cuts to this feature and leaves the caller's lists
    // unchanged when the reading fails.
    TShapeList group;
    // With `verify` the outlining still runs, for what it draws, but its shapes are dropped.
    if (!GetOutlineListsFromVudedo(state, index, action, top, verify, true, group) || verify) {
        return kNotFound;
    }
    switch (action) {
    case olSOLDERMASK: BuildSolderMaskSheet(state, top, group); break;
    case olPADS:
    case olVIAS:
    case olTRACKS:
    case olOVERLAYS: ExcludeShapesOutsideBoardWhenSet(state, group); break;
    default: break;
    }
    // Tested after the cuts, which can remove the last shape of a group that was not empty when
    // read.
    if (group.empty()) {
        return kNotFound;
    }
    return layerLists.Add(std::move(group));
}

}  // namespace quorvel
