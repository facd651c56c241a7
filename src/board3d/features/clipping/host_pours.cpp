/*
 * Gets outlines from polygons that the editor pours, by two roads: one pours round a copy of a
 * feature on a temporary board, the other reads the pours already on the source board. On the
 * first, olPOLYGONS pours are united net by net, while any other feature's outline is chained into
 * loops and sorted into solids and holes. Arcs are fitted on both roads before the shapes are
 * appended to the caller's list. The roads start in different frames: the outliner's shapes are
 * relative to the origin, the board's own pours are in board coordinates, so the shift runs in
 * opposite directions. A hole is known by its mark, and its direction is made to follow that mark.
 */
#include "board3d/features/clipping/host_pours.h"

#include <optional>
#include <string>
#include <vector>

#include "base/scope_exit.h"
#include "board/coordinates.h"
#include "board/planes/polygon_shapes.h"
#include "board3d/features/areas/area_clipping.h"
#include "board3d/features/areas/area_polygons.h"
#include "board3d/features/checkboard/check_board.h"
#include "board3d/features/objects/object_lists.h"
#include "geometry/arcs/fitting.h"
#include "geometry/arcs/stroking.h"
#include "geometry/assembly/loops.h"
#include "geometry/assembly/shapes.h"
#include "geometry/clipping/clipper_bridge.h"
#include "geometry/clipping/element_shapes.h"
#include "geometry/clipping/hole_grouping.h"
#include "geometry/grouping/by_attribute.h"
#include "geometry/list/list_measures.h"
#include "geometry/list/list_transforms.h"
#include "geometry/list/moving.h"
#include "host/client/status_bar.h"
#include "outlining/outliner/outliner.h"

namespace quorvel {
namespace {

// With 20000 units to 2 mil, arcs are fitted at 1 mil and line ends are chained at a tenth of
// that.
constexpr double kPourArcTolerance = 10000.0;
constexpr double kPourChainTolerance = 1000.0;

OutliningOptions PourOptions(const FeatureState& state, const std::string& featureName, TV7_Layer layer,
                             TOutliningAction action, bool upperFeature, bool verify) {
    OutliningOptions options = FeatureOutliningOptions(state, layer, action, upperFeature, verify);
    options.nameByFeature = true;
    options.featureText = featureName;
    return options;
}

void FitPourArcs(FeatureState& state, TShapeList& shapes) {
    for (TBoardOutlineObjectList& shape : shapes) {
        if (LinesToArcs(shape, kPourArcTolerance, false)) {
            continue;
        }
        // A shape that cannot be fitted keeps its lines and gets an entry whose zoom size is the
        // longer side of its box: 300000 for a box of 300000 by 80000.
        const Box box = GetBoundingRectangle(shape);
        const Point centre = GetCentroid(shape);
        state.reports.fMessagePanelMgr.AddWithPcbZoom(
            "Vuzeze", "", "", "Lines to arc failure : " + std::string(shape.fListName), 12,
            {RoundHalfEven(centre.x), RoundHalfEven(centre.y)},
            static_cast<TCoord>(RoundHalfEven(std::max(box.Width(), box.Height()))));
    }
}

/// Turns each list to run as the clipper leaves them: solids counter-clockwise, the marked holes clockwise.
void OrientAsTheClipper(TShapeList& lists) {
    // The sign of the area gives the direction, negative being clockwise. It is measured on a copy
    // with its arcs stroked to lines, so the list itself keeps its arcs.
    const auto runsClockwise = [](const TBoardOutlineObjectList& list) {
        TBoardOutlineObjectList stroked = list;
        StrokeArcs(stroked, kClipTolerance);
        return OutlineListArea(stroked) < 0.0;
    };
    for (TBoardOutlineObjectList& list : lists) {
        // A list is turned when its direction and its mark disagree: a marked hole with positive
        // area is reversed, one with negative area is left. Lists of a single element, such as a
        // full circle, are passed over.
        if (list.Count() > 1 && runsClockwise(list) != list.fIsVudedoPolygonHole) {
            // Saved before the reversal and put back after it, so that the name, the net and the
            // hole mark do not depend on what reversing does to them.
            const OutlineProperties properties = list;
            ReverseDirectionOfShape(list);
            AddListProperties(list, properties);
        }
    }
}

/// The pour's closed shapes, each outer one counter-clockwise and followed by its holes, which run clockwise and are
/// marked, as the clipper leaves them.
TShapeList ShapesWithMarkedHoles(TShapeList chained) {
    // Groups the loops into shapes with holes, then splits each shape again so that its loops
    // become separate lists. This counts on the first loop being the outer boundary: an outline
    // with two voids gives three lists, the last two marked.
    TShapeList grouped;
    GroupShapesWithHoles(std::move(chained), kPourChainTolerance, grouped);
    TShapeList shapes;
    for (const TBoardOutlineObjectList& shape : grouped) {
        TShapeList loops = SplitIntoLoops(shape);
        for (int i = 0; i < loops.Count(); ++i) {
            AddListProperties(loops[i], shape);
            // Set after the properties are copied, as the copy could otherwise overwrite the mark
            // with the shape's own.
            loops[i].fIsVudedoPolygonHole = i > 0;
        }
        shapes.Append(std::move(loops));
    }
    // Must follow the marking, since the mark decides which way a list has to run.
    OrientAsTheClipper(shapes);
    return shapes;
}

/// A net's pour as the copper that it covers: its regions united, each void a marked hole. False, saying why in
/// `failure`, when a piece cannot be made a polygon or the union fails.
bool UnitePour(TShapeList pieces, TShapeList& united, std::string& failure) {
    TShapeList shapes = ShapesWithMarkedHoles(std::move(pieces));
    // A single list is one region without voids, with nothing to unite, so it bypasses the
    // clipper. A region with one void already makes two lists and goes through it.
    if (shapes.Count() == 1) {
        united = std::move(shapes);
        return true;
    }
    // When a piece cannot be made a polygon, the reason is written to `failure` and the union is
    // not tried. When the union itself fails, `failure` keeps the text that the caller put in
    // beforehand.
    const std::optional<AreaPolygons> area = ToAreaPolygons(shapes, &failure);
    const std::optional<std::vector<ClipperPolygons>> batches = area ? UniteInBatches(*area) : std::nullopt;
    if (!batches) {
        return false;
    }
    for (const ClipperPolygons& batch : *batches) {
        AppendAreaPieces(batch, shapes.First(), united);
    }
    return true;
}

void ShiftAll(TShapeList& shapes, Point offset) {
    AddOffsetToListsInObjectList(shapes, offset);
}

}  // namespace

OutliningOptions FeatureOutliningOptions(const FeatureState& state, TV7_Layer layer, TOutliningAction action,
                                         bool upperFeature, bool verify) {
    const Board3DSettings& settings = state.settings;
    return {.featureLayer = layer,
            .outlineLayer = settings.FOutlineLayer,
            .action = action,
            .upper = upperFeature,
            .verify = verify,
            .padsWithTracks = settings.FDoPadsWithTracks,
            .solidPolygons = settings.FUseSolidPolygonsForOutlining,
            .sketchOnly = settings.FSketchOnly,
            .retractFromHoles = settings.fRetractTracesFromHoles,
            .keepTemporaryBoard = settings.FKeepTempPcb,
            .parameterText = state.names.FBoardPartFileName};
}

bool GetOutlineListsUsingVudedoPolygons(FeatureState& state, const std::string& featureName, TV7_Layer layer,
                                        TOutliningAction action, bool upperFeature, bool relativeToOrigin, bool verify,
                                        TShapeList& shapes) {
    ResetStatusBar();
    const ScopeExit reset([] { ResetStatusBar(); });
    TBoardOutlineObjectList outline;
    TStringList messages;
    TShapeList pours;
    // The flag and the messages live outside the guarded call: after an exception the flag is
    // still false, and the lines gathered up to then still reach the status report below.
    bool poured = false;
    state.reports.Guarded("Exception outlining " + featureName + " | ", [&] {
        poured = OutlineUsingAdPolygons(state.context.FBoard,
                                        PourOptions(state, featureName, layer, action, upperFeature, verify), outline,
                                        messages, pours);
    });
    state.reports.FStatusReportList.Append(std::move(messages));
    if (!poured) {
        return false;
    }
    if (action == olPOLYGONS) {
        if (pours.empty()) {
            return false;
        }
        // The result is not needed here, because a net that could not be united has put its pieces
        // back into `pours`. Arcs are fitted afterwards, as the clipper works on straight edges.
        CreateExtrudableShapesFromPolygons(state, pours);
        PostProcessOutLinesFromVudedo(state, relativeToOrigin, pours);
        shapes.Append(std::move(pours));
        return true;
    }
    TShapeList chained;
    if (outline.empty() || !CreateShapesWithErrorList(std::move(outline), kPourChainTolerance, chained)) {
        state.reports.FErrorReportList.Add("Failed to get outlines for : " + featureName);
        return false;
    }
    // Holes are marked and lists turned before arcs are fitted and the shapes are moved.
    TShapeList pieces = ShapesWithMarkedHoles(std::move(chained));
    PostProcessOutLinesFromVudedo(state, relativeToOrigin, pieces);
    shapes.Append(std::move(pieces));
    return true;
}

bool CreateExtrudableShapesFromPolygons(FeatureState& state, TShapeList& polygons) {
    if (polygons.empty()) {
        return false;
    }
    bool any = false;
    // TakeItems empties the caller's list, which is then refilled net by net with either the union
    // or the old pieces. Every path through the loop for a net with pieces must therefore append
    // something, or its copper would be lost.
    for (TShapeList& net : GroupListsByNetName(polygons.TakeItems())) {
        if (net.empty()) {
            continue;
        }
        const std::string netName(net.First().fListNetName);
        TShapeList united;
        std::string failure = "the polygon clipper failed";
        // The net is copied in, not moved, because its untouched pieces are what goes back into
        // the list if the union fails.
        if (!UnitePour(net, united, failure)) {
            state.reports.FErrorReportList.Add("Polygon net " + netName + " : " + failure);
            state.reports.FErrorReportList.Add("Failed to unite the polygon pieces of net : " + netName);
            polygons.Append(std::move(net));
            continue;
        }
        for (TBoardOutlineObjectList& list : united) {
            list.fListName = netName;
            list.fListNetName = netName;
            list.fIsVudedoPolygon = true;
        }
        polygons.Append(std::move(united));
        // Stays false when no net could be united, although the list then still holds the pieces.
        any = true;
    }
    return any;
}

void PostProcessOutLinesFromVudedo(FeatureState& state, bool relativeToOrigin, TShapeList& shapes) {
    FitPourArcs(state, shapes);
    if (!relativeToOrigin) {
        ShiftAll(shapes, BoardOrigin(state.context.FBoard));
    }
}

bool GetPolygonsFromPcb(FeatureState& state, TV7_Layer layerToOutline, bool relativeToOrigin, TShapeList& shapes) {
    TShapeList pours;
    if (!MergePolygonShapeLists(state.context.FBoard, layerToOutline, pours)) {
        return false;
    }
    // The pours are taken out first, so that `pours` is empty when the rigid-flex test fills it
    // with those that belong.
    if (state.stacks.fIsRigidFlexPcb) {
        const TShapeList all = pours.TakeItems();
        TestRegionForRigidFlex(state, all, pours);
    }
    // No grouping into holes happens on this road: the direction follows the marks that the merged
    // lists already carry, and an unmarked list is turned counter-clockwise.
    OrientAsTheClipper(pours);
    FitPourArcs(state, pours);
    // Drawn before the shift below, while the pours are still in the board coordinates that the
    // check board expects.
    if (state.settings.FKeepTempPcb) {
        TBoardOutlineObjectList copy;
        for (const TBoardOutlineObjectList& pour : pours) {
            AddDataFromList(copy, pour);
        }
        WriteListToPcbForOutliningCheck(state, olPOLYGONS, layerToOutline, copy, true);
    }
    // The reverse of the shift in PostProcessOutLinesFromVudedo: with the origin at (1000, 2000),
    // a point at (1500, 2500) moves to (500, 500).
    if (relativeToOrigin) {
        const Point origin = BoardOrigin(state.context.FBoard);
        ShiftAll(pours, {-origin.x, -origin.y});
    }
    shapes.Append(std::move(pours));
    return true;
}

}  // namespace quorvel
