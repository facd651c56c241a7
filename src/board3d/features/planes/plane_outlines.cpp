/*
 * Cuts the clearances of pads and vias out of split planes and delivers what is left as outline
 * lists. The clearances of a layer are collected and united once, and each plane of the layer is
 * then cut with that same union. This happens in board coordinates; the shift to the origin comes
 * at the end. When the clipper fails, an error line is written and the plane is passed on uncut,
 * so a failure still gives a shape. BuildInternalPlaneLists does this for one slot side and gives
 * the group its properties.
 */
#include "board3d/features/planes/plane_outlines.h"

#include <optional>
#include <string>

#include "base/scope_exit.h"
#include "board/access/board_layers.h"
#include "board/planes/split_planes.h"
#include "board3d/features/areas/area_clipping.h"
#include "board3d/features/reading.h"
#include "board3d/readers/copper/planes.h"
#include "board3d/report/lines_to_arcs_report.h"
#include "geometry/list/list_transforms.h"
#include "geometry/list/moving.h"
#include "host/pcb/board.h"
#include "outlining/outliner/outliner.h"
#include "shell/workspace/documents.h"

namespace quorvel {
namespace {

/// The clearances of the layer's pads and vias, in board coordinates, with their union made once.
struct LayerClearances {
    // The three belong together: `area` is made from `lists`, and `united` from `area`. Changing
    // the lists alone would leave the other two out of date.
    TShapeList lists;
    AreaPolygons area;
    UnitedCover united;
};

// An empty result means failure. The conversion can write its reason into `failure`, but the union
// is not given the string, so the caller must set a general text beforehand.
std::optional<LayerClearances> ClearancesOf(FeatureState& state, TV7_Layer layer, std::string& failure) {
    LayerClearances clearances;
    const BoardReader reader = ReaderOf(state);
    GetInternalPlaneDataForPadsToLists(reader, layer, clearances.lists);
    GetInternalPlaneDataForViasToLists(reader, layer, clearances.lists);
    std::optional<AreaPolygons> area = ToAreaPolygons(clearances.lists, &failure);
    std::optional<UnitedCover> united = area ? UniteCover(*area) : std::nullopt;
    if (!united) {
        return std::nullopt;
    }
    // Moved after the union has been made, which still needs the polygons.
    clearances.area = std::move(*area);
    clearances.united = std::move(*united);
    return clearances;
}

void ReportPlaneFailure(FeatureState& state, TV7_Layer layer, std::string_view why) {
    state.reports.FErrorReportList.Add("Failed to cut the clearances out of a split plane on " +
                                       GetLayerNameOfCurrentBoard(layer) + " : " + std::string(why) +
                                       "; it keeps only its outline");
}

/// One plane less the clearances; only its outline when they cannot be cut.
void CutPlane(FeatureState& state, TV7_Layer layer, const TBoardOutlineObjectList& plane,
              const LayerClearances* clearances, TShapeList& shapes) {
    std::string failure = "the polygon clipper failed";
    // Each step runs only if the one before gave a value, so the single test below catches missing
    // clearances, a plane that cannot be converted and a failed subtraction alike.
    const std::optional<AreaPolygons> base = clearances ? ToAreaPolygons({plane}, &failure) : std::nullopt;
    const std::optional<UncoveredArea> uncovered = base ? AreaLessUnion(*base, clearances->united) : std::nullopt;
    if (!uncovered) {
        ReportPlaneFailure(state, layer, failure);
        shapes.Add(plane);
        return;
    }
    // The plane stands at index 0 and clearance n at n + 1, so the originals are at hand beside
    // their polygons.
    TShapeList sources{plane};
    sources.Append(clearances->lists);
    // The numbers returned are used as indexes into `shapes`, which also holds the shapes of
    // planes cut earlier.
    for (const int unfitted :
         AppendUncovered(*uncovered, clearances->lists, clearances->area, sources, plane, shapes)) {
        ReportLinesToArcsFailureWithVuzeze(state.context, state.reports, shapes[unfitted], plane.fListName, layer,
                                           unfitted, false);
    }
}

/// Draws the shapes on a temporary board that stays open behind the source. The source comes to the front again
/// because the rest of a 3-D run takes layer names and relative folders from the current board.
void KeepForInspection(FeatureState& state, TV7_Layer layer, bool upper, int index, const TShapeList& shapes) {
    const BoardPtr& source = state.context.FBoard;
    if (!source) {
        return;
    }
    // Set up before the temporary board is made, so the source is shown again on every way out,
    // also after an exception. The path is copied now, while the source is at hand.
    const ScopeExit showSource([path = source->GetState_FileName()] { ShowDocumentByPath(path); });
    TBoardOutlineObjectList elements;
    AddObjectListsToList(elements, shapes);
    const TMultiLayerObjectList* stack =
        state.stacks.fMultiLayerObjectList ? &*state.stacks.fMultiLayerObjectList : nullptr;
    OutliningOptions options{.featureLayer = layer,
                             .outlineLayer = state.settings.FOutlineLayer,
                             .action = olPLANES,
                             .upper = upper,
                             .parameterText = state.names.FBoardPartFileName};
    // The feature text is optional: without a stack or with an index outside it, the outlining
    // goes on without a name.
    if (stack && index >= 0 && index < stack->Count()) {
        options.featureText = (*stack)[index].fLayerObjectFeatureName;
    }
    OutlineSplitPlanesUsingAdPolygons(source, options, elements);
}

}  // namespace

// The first list is the plane and the others are its clearances: 5 lists mean one plane with 4
// clearances. No lists at all count as success.
bool GetPlaneOutlinesUsingPolygonClipper(FeatureState& state, const TShapeList& planeLists, TShapeList& shapes) {
    if (planeLists.empty()) {
        return true;
    }
    LayerClearances clearances;
    for (int i = 1; i < planeLists.Count(); ++i) {
        clearances.lists.Add(planeLists[i]);
    }
    std::string failure = "the polygon clipper failed";
    std::optional<AreaPolygons> area = ToAreaPolygons(clearances.lists, &failure);
    std::optional<UnitedCover> united = area ? UniteCover(*area) : std::nullopt;
    if (!united) {
        // No layer is known for lists handed in like this, so a default one is reported.
        ReportPlaneFailure(state, TV7_Layer{}, failure);
        shapes.Add(planeLists.First());
        return false;
    }
    clearances.area = std::move(*area);
    clearances.united = std::move(*united);
    // CutPlane returns nothing, so a longer error list is the sign that the cut went wrong. The
    // shapes are added in either case.
    const int before = state.reports.FErrorReportList.Count();
    CutPlane(state, TV7_Layer{}, planeLists.First(), &clearances, shapes);
    return state.reports.FErrorReportList.Count() == before;
}

bool GetSplitPlaneOutlineLists(FeatureState& state, TV7_Layer layer, bool upper, bool offset, bool verify, int index,
                               TShapeList& lists) {
    TShapeList planes;
    GetSplitPlaneOutlines(state.context.FBoard, LegacyLayerOrNone(layer), planes);
    if (planes.empty()) {
        // A layer without planes is not a failure; callers that need shapes must look at the lists
        // themselves.
        return true;
    }
    std::string failure = "the polygon clipper failed";
    const std::optional<LayerClearances> clearances = ClearancesOf(state, layer, failure);
    if (!clearances) {
        ReportPlaneFailure(state, layer, failure);
    }
    // Collected apart from `lists`, so that the shift below moves just the shapes of this call.
    TShapeList shapes;
    for (const TBoardOutlineObjectList& plane : planes) {
        CutPlane(state, layer, plane, clearances ? &*clearances : nullptr, shapes);
    }
    // Done before the shift, so the shapes are drawn in the coordinates of the source board.
    if (state.settings.FKeepTempPcb && !verify) {
        KeepForInspection(state, layer, upper, index, shapes);
    }
    if (offset) {
        const BoardPtr& board = state.context.FBoard;
        // With the origin at 1000, 2000 a point at 1500, 2600 becomes 500, 600.
        AddOffsetToListsInObjectList(
            shapes, {-static_cast<double>(board->GetState_XOrigin()), -static_cast<double>(board->GetState_YOrigin())});
    }
    lists.Append(std::move(shapes));
    return true;
}

bool GetSplitPlaneOutlines(FeatureState& state, TV7_Layer layer, bool /*upper*/, bool verify, int /*index*/,
                           TBoardOutlineObjectList& /*list*/) {
    TBoardOutlineObjectList gathered;
    GetSplitPlaneOutlinesForLayer(state.context.FBoard, LegacyLayerOrNone(layer), gathered);
    if (gathered.empty()) {
        return false;
    }
    const BoardReader reader = ReaderOf(state);
    GetInternalPlaneDataForPads(reader, layer, gathered);
    GetInternalPlaneDataForVias(reader, layer, gathered);
    return (verify || state.settings.FKeepTempPcb) && !state.settings.fUsePolygonClipping;
}

int BuildInternalPlaneLists(FeatureState& state, int slotIndex, bool upper, bool verify, TShapeGroupList& lists) {
    // The index is checked before the slot record is fetched, so a wrong index gives kNotFound
    // just as a missing stack does.
    if (!state.stacks.fMultiLayerObjectList || slotIndex < 0 ||
        slotIndex >= state.stacks.fMultiLayerObjectList->Count()) {
        return kNotFound;
    }
    const TMultiLayerObject& slot = state.stacks.fMultiLayerObjectList->GetLayerRecord(slotIndex);
    TShapeList group;
    // Success alone is not enough, since a layer without planes also returns true with nothing in
    // the group.
    if (!GetSplitPlaneOutlineLists(state, slot.Side(upper).Layer, upper, true, verify, slotIndex, group) ||
        group.empty()) {
        return kNotFound;
    }
    // The first list carries the properties for the whole group; the lists after it stay as the
    // cut made them.
    TBoardOutlineObjectList& first = group.First();
    first.fTop = upper;
    first.fListName = BuildBossName(upper, "Plane");
    first.fBodyHeight = state.thicknesses.fCopperThickessInPcbUnits;
    first.fAttributeName = "CopperColour";
    first.fExtrudeSingleDir = true;
    first.fColour = state.colours.fCopperColour;
    first.fOpacity = 1.0;
    first.fOffSet = 0.0;
    return lists.Add(std::move(group));
}

}  // namespace quorvel
