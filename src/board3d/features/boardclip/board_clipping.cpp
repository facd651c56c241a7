/*
 * Cuts feature shapes to the board profile and its cut-outs, and merges castellated holes into the
 * profile. The Exclude functions bring the profile or a cut-out to the scale of the features and
 * hand it to CutLists, which keeps the inside of the profile or the outside of a cut-out. A failed
 * cut is added to the error report in the state and the shapes stay uncut, so callers get no
 * return value to check. Profile, cut-outs and through holes all come from the state's multi-layer
 * object list, which may be absent.
 */
#include "board3d/features/boardclip/board_clipping.h"

#include <string>

#include "base/text/fields.h"
#include "board3d/features/areas/area_clipping.h"
#include "board3d/features/reading.h"
#include "board3d/readers/holes/through_holes.h"
#include "geometry/assembly/shapes.h"
#include "geometry/clipping/element_shapes.h"
#include "geometry/list/list_transforms.h"
#include "geometry/list/moving.h"

namespace quorvel {
namespace {

double InverseScale(const FeatureState& state) {
    // The factor must not be zero. With a factor of 4, board lengths are multiplied by 0.25.
    return 1.0 / state.settings.fTargetAppScaleFactor;
}

bool IsRegionWithHoles(const TBoardOutlineObjectList& list) {
    return list.fAttributeName == kRegionWithHoleId;
}

/// The single polygon of an outline, or nothing when it has none.
std::optional<ClipperPolygon> OutlinePolygon(const TBoardOutlineObjectList& outline, std::string& failure) {
    const std::optional<AreaPolygons> area = ToAreaPolygons({outline}, &failure);
    // A polygon can be converted and still give no shape: an empty list, one without area, or one
    // marked as a hole, which ends up loose.
    if (!area || area->shapes.empty()) {
        if (area) {
            failure = "it encloses no area";
        }
        return std::nullopt;
    }
    // Taken from the converted area, so it runs counter-clockwise whichever way the outline was
    // drawn.
    return area->polygons[area->shapes.front().solid];
}

void ReportClipFailure(FeatureState& state, std::string_view edge, const TShapeList& lists, std::string_view why) {
    state.reports.FErrorReportList.Add("Failed to cut " + GroupDescription(lists) + " to the " + std::string(edge) +
                                       " : " + std::string(why) + "; its shapes stay as they were");
}

/// Cuts all lists but regions with holes, which follow the others uncut.
void CutLists(FeatureState& state, const TBoardOutlineObjectList& outline, ClipKeep keep, std::string_view edge,
              TShapeList& lists) {
    if (lists.empty()) {
        return;
    }
    std::string failure;
    const std::optional<ClipperPolygon> polygon = OutlinePolygon(outline, failure);
    if (!polygon) {
        ReportClipFailure(state, edge, lists, failure.empty() ? "it is empty" : failure);
        return;
    }
    // Copied now, because TakeItems below hands the lists over.
    const OutlineProperties firstProperties = lists.First();
    TShapeList regions;
    TShapeList others;
    for (TBoardOutlineObjectList& list : lists.TakeItems()) {
        (IsRegionWithHoles(list) ? regions : others).Add(std::move(list));
    }
    // After a failure `others` still holds its shapes, so the steps below put the group together
    // again either way. With regions alone there is nothing to clip.
    if (!others.empty() && !ClipAreaShapes(*polygon, keep, others, &failure)) {
        ReportClipFailure(state, edge, others, failure);
    }
    others.Append(std::move(regions));
    // The first list may have been a region, now moved to the end, or may have been clipped away,
    // so whichever list is first now gets the properties.
    GiveFirstListProperties(firstProperties, others);
    lists = std::move(others);
}

}  // namespace

std::string GroupDescription(const TShapeList& lists) {
    if (lists.empty()) {
        return "an empty group";
    }
    return std::string(lists.First().fListName.str()) + " on " + TopOrBottomStr(lists.First().fTop);
}

TBoardOutlineObjectList ScaledBoardProfile(const FeatureState& state) {
    if (!state.stacks.fMultiLayerObjectList) {
        return {};
    }
    // A copy is scaled; the profile in the stack keeps its own units.
    TBoardOutlineObjectList profile = state.stacks.fMultiLayerObjectList->fPcbProfile;
    ApplyFactor(profile, InverseScale(state));
    return profile;
}

TShapeList ScaledBoardCutOuts(const FeatureState& state) {
    if (!state.stacks.fMultiLayerObjectList) {
        return {};
    }
    TShapeList cutOuts = state.stacks.fMultiLayerObjectList->fPcbCutOuts;
    ApplyFactorToObjectLists(cutOuts, InverseScale(state));
    return cutOuts;
}

void ExcludeShapeElementsOutsideBoardOutline(FeatureState& state, TShapeList& lists) {
    // Without a stack the profile is empty, so a group that has lists is reported as not cut and
    // stays as it is.
    CutLists(state, ScaledBoardProfile(state), ClipKeep::Inside, "board outline", lists);
}

void ExcludeShapeElementsInsideCutOut(FeatureState& state, const TBoardOutlineObjectList& cutOut, TShapeList& lists) {
    TBoardOutlineObjectList scaled = cutOut;
    ApplyFactor(scaled, InverseScale(state));
    CutLists(state, scaled, ClipKeep::Outside, "board cut-out " + std::string(cutOut.fListName.str()), lists);
}

void ExcludeShapeElementsInsideCutOuts(FeatureState& state, TShapeList& lists) {
    if (!state.stacks.fMultiLayerObjectList) {
        return;
    }
    // Each cut works on what the one before left. The cut-outs are passed unscaled, because the
    // function called scales them; those from ScaledBoardCutOuts would be scaled twice.
    for (const TBoardOutlineObjectList& cutOut : state.stacks.fMultiLayerObjectList->fPcbCutOuts) {
        ExcludeShapeElementsInsideCutOut(state, cutOut, lists);
    }
}

bool PopulateBoardOutlineForPcbWithCastellatedHoles(FeatureState& state) {
    if (!state.stacks.fMultiLayerObjectList) {
        return false;
    }
    // Has to run before fThroughHoles is read below.
    GetPadAndViaThroughHolesAndScale(ReaderOf(state), 1.0, false, false, 0);
    TMultiLayerObjectList& stack = *state.stacks.fMultiLayerObjectList;
    // The union is made on a copy, so the board keeps its old profile if a later step fails.
    TBoardOutlineObjectList profile = stack.fPcbProfile;
    TBoardOutlineObjectList holeElements;
    AddObjectListsToList(holeElements, stack.fThroughHoles);
    TShapeList holes;
    if (!CreateShapesWithErrorList(std::move(holeElements), kClipTolerance, holes)) {
        return false;
    }
    ErrorLineSink sink(state.reports, "Castellated hole board outline : ");
    if (!UniteOutlineWithListsInside(profile, holes, kClipTolerance, sink)) {
        return false;
    }
    // Reached only after the union has succeeded.
    stack.fPcbProfile.Clear();
    stack.fPcbProfile.SetItems(profile.TakeItems());
    return true;
}

}  // namespace quorvel
