/*
 * Collects the regions of a layer and turns them into outline lists, picking poured regions by
 * their polygon and cut-outs by their kind. The poured shapes pass through three steps:
 * GetPolygonRegionShapes builds a cleaned group per region, MergePolygonShapeLists flattens the
 * groups, and GetPolygonShapesOfLayer adds a condition on the caller's list. The contour functions
 * take edges as they are, without closing gaps.
 */
#include "board/planes/polygon_shapes.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "board/access/gather.h"
#include "board/capture/contours.h"
#include "geometry/assembly/gap_closing.h"
#include "geometry/list/deletion.h"
#include "host/client/status_bar.h"
#include "host/pcb/pcb.h"
#include "shell/messages/message_texts.h"

namespace quorvel {
namespace {

constexpr double kShortestEdge = kCoordsPerMil / 2.0;
constexpr char kNoNetPrefix[] = "NoNet_";

List<RegionPtr> RegionsOn(const BoardPtr& board, TV7_Layer layer) {
    return ObjectsAs<IPCB_Region>(GetBoardObjectsOnLayer(board, {eRegionObject}, layer));
}

// A selected hatched polygon does not trigger the restriction. Once a solid one has, the caller
// tests nothing but the selection, so selected hatched polygons then count as well.
bool HasSelectedSolidPolygon(const BoardPtr& board, TV7_Layer layer) {
    return std::ranges::any_of(
        ObjectsAs<IPCB_Polygon>(GetBoardObjectsOnLayer(board, {ePolyObject}, layer)), [](const PolygonPtr& polygon) {
            return polygon->GetState_PolyHatchStyle() == ePolySolid && polygon->GetState_Selected();
        });
}

TShapeList CleanShapesOf(IPCB_Region& region, const SharedText& netName) {
    TShapeList shapes;
    RegionToShapeLists(region, shapes);
    for (TBoardOutlineObjectList& shape : shapes) {
        shape.fListNetName = netName;
        // Deleting a short edge leaves a gap of that edge's length, so the gaps are closed
        // afterwards.
        DeleteZeroLengthLines(shape, kShortestEdge);
        CloseGapsForShape(shape);
    }
    return shapes;
}

}  // namespace

void GetPolygonRegionShapes(const BoardPtr& board, TV7_Layer layer, TShapeGroupList& regions) {
    const bool selectedOnly = HasSelectedSolidPolygon(board, layer);
    int withoutNet = 0;
    for (const RegionPtr& region : RegionsOn(board, layer)) {
        const PolygonPtr polygon = region->Polygon();
        if (polygon && (!selectedOnly || polygon->GetState_Selected())) {
            const NetPtr net = polygon->GetState_Net();
            // The counter moves on for a region without a net and for no other: regions on GND,
            // none, VCC, none are named GND, NoNet_0, VCC, NoNet_1. Two regions of one polygon
            // without a net therefore get different names, and each call starts again at 0.
            regions.Add(
                CleanShapesOf(*region, net ? net->GetState_Name() : kNoNetPrefix + std::to_string(withoutNet++)));
        }
    }
}

bool MergePolygonShapeLists(const BoardPtr& board, TV7_Layer layer, TShapeList& shapes) {
    TShapeGroupList regions;
    GetPolygonRegionShapes(board, layer, regions);
    const int countBefore = shapes.Count();
    for (TShapeList& region : regions) {
        shapes.Append(std::move(region));
    }
    // A region may yield no shapes, so the growth of the list decides, not the number of groups.
    return shapes.Count() > countBefore;
}

bool GetPolygonShapesOfLayer(const BoardPtr& board, TV7_Layer layer, TShapeList& shapes) {
    // Must be read before the merge, which appends to the same list. The merge also stands first
    // in the condition below, so the shapes are added even when the result is false.
    const bool wasEmpty = shapes.empty();
    return MergePolygonShapeLists(board, layer, shapes) && wasEmpty;
}

bool GetCutoutRegionShapesOfLayer(const BoardPtr& board, TV7_Layer layer, TShapeList& shapes) {
    bool found = false;
    for (const RegionPtr& region : RegionsOn(board, layer)) {
        if (region->GetState_Kind() == eRegionKind_Cutout) {
            ContourToClosedShape(*region->MainContour(), shapes);
            found = true;
        }
    }
    return found;
}

void AddContourEdgesToList(const IPCB_Contour& contour, TBoardOutlineObjectList& list) {
    list.Append(ContourEdges(contour));
}

void CaptureRegionContours(IPCB_Region& region, bool showProgress, TBoardOutlineObjectList& list) {
    AddContourEdgesToList(*region.MainContour(), list);
    // Stays empty when no progress is wanted; otherwise it lives until the function returns.
    std::optional<ProgressScope> progress;
    if (showProgress) {
        progress.emplace(msg::kGettingHoleContourData, region.GetHoleCount());
    }
    for (int i = 0; i < region.GetHoleCount(); ++i) {
        AddContourEdgesToList(*region.HoleContour(i), list);
        if (progress) {
            progress->Step();
        }
    }
}

bool BoardHasTeardropsOnLayerClass(const BoardPtr& board, TV7_Layer layer) {
    // The validity test comes first, so that no legacy number is asked for an invalid layer.
    return IsValidLayer(layer) && BoardHasTeardrops(board, {LegacyLayerNumber(layer)});
}

bool IsPolygonOrCutoutRegion(const IPCB_Region& region) {
    return region.GetState_InPolygon() || region.GetState_Kind() == eRegionKind_Cutout;
}

bool IsCutoutRegionNotInPolygon(const IPCB_Region& region) {
    return !region.GetState_InPolygon() && region.GetState_Kind() == eRegionKind_Cutout;
}

}  // namespace quorvel
