/*
 * Creates the pour round the copied feature and reads its edge back as lines on the outline layer.
 * The hatch style chosen in SetPourPolygonSettings decides what there is to read: tracks and arcs
 * for HarvestPourOutline, regions for HarvestSolidPourOutline. Both capture the edge into a list
 * before they remove the polygon, since its primitives go with it. The outer border of the pour is
 * harvested too, and DeletePolygonBorderObjects takes it out by the polygon's frame, which
 * therefore has to be measured while the polygon still exists.
 */
#include "outlining/outliner/pour_harvest.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "board/access/changes.h"
#include "board/access/gather.h"
#include "board/capture/objects.h"
#include "board/create/placing.h"
#include "board/create/regions.h"
#include "board/planes/polygon_shapes.h"
#include "geometry/assembly/shapes.h"
#include "geometry/list/deletion.h"
#include "host/client/session.h"
#include "host/pcb/pcb.h"
#include "outlining/checks/passes.h"
#include "outlining/checks/vocabulary.h"
#include "outlining/outliner/run.h"
#include "shell/messages/message_texts.h"

namespace quorvel {
namespace {

constexpr TCoord kPourGrid = 10 * kCoordsPerMil;
// One coordinate unit, the thinnest width above zero, so that the pour's tracks add next to
// nothing to the edge they trace.
constexpr TCoord kFinestTrack = 1;
constexpr double kSmallestIsland = 1000.0;
constexpr TCoord kNarrowestNeck = 1000;
constexpr TCoord kArcApproximation = 5000;

// Smaller than the contour tolerance, so that the gap left by one dropped line, at most 1500, can
// still be bridged when the contours are chained with 2000.
constexpr double kLongestDroppedEdge = 1500.0;
constexpr double kContourTolerance = 2000.0;

/// Appends the closed shapes that the lines form and then, as one list, the lines that are in none. True when there
/// are no such lines.
bool ChainContours(TBoardOutlineObjectList lines, TShapeList& shapes) {
    // Chaining drops what stays open, so each line carries its index to tell which those were.
    for (int i = 0; i < lines.Count(); ++i) {
        lines[i].LoopLabel = i;
    }
    CreateShapesWithErrorList(lines, kContourTolerance, shapes);
    // Before the labels are collected, so that lines of an open shape do not count as chained and
    // remain among the leftovers.
    shapes.DeleteIf([](const TBoardOutlineObjectList& shape) { return !shape.fClosed; });

    std::vector<int> chained;
    for (const TBoardOutlineObjectList& shape : shapes) {
        std::ranges::transform(shape, std::back_inserter(chained), &TOutlineObject::LoopLabel);
    }
    DeleteElementsByIndex(lines, chained);
    if (lines.empty()) {
        return true;
    }
    shapes.Add(std::move(lines));
    return false;
}

}  // namespace

PolygonPtr CreatePourPolygon(const BoardPtr& board, TV7_Layer layer, const TCoordRect& area, bool solid) {
    const OnlineDrcPause pause;
    if (const SystemOptionsPtr options = PcbServer() ? PcbServer()->SystemOptions() : nullptr) {
        // Set before the polygon exists, so that it already holds for the changes that follow.
        options->SetState_PolygonRepour(eAlwaysRepour);
    }
    // Clockwise from the lower left, with the first corner repeated at the end to close the
    // outline.
    const std::array<TPolySegment, 5> corners = {{{.vx = area.Left, .vy = area.Bottom},
                                                  {.vx = area.Left, .vy = area.Top},
                                                  {.vx = area.Right, .vy = area.Top},
                                                  {.vx = area.Right, .vy = area.Bottom},
                                                  {.vx = area.Left, .vy = area.Bottom}}};
    PolygonPtr polygon;
    {
        const ChangeBracket bracket;
        polygon = CreatePolygonOnBoard(board, layer, corners);
    }
    if (polygon) {
        SetPourPolygonSettings(board, polygon, solid);
    }
    return polygon;
}

void SetPourPolygonSettings(const BoardPtr& board, const PolygonPtr& polygon, bool solid) {
    const ModifyScope modifying(polygon);
    polygon->SetState_Moveable(false);
    polygon->SetState_UseOctagons(false);
    polygon->SetState_PourOver(true);
    polygon->SetState_Grid(kPourGrid);
    polygon->SetState_TrackSize(kFinestTrack);
    polygon->SetState_PrimitiveLock(true);
    polygon->SetState_MinTrack(kFinestTrack);
    // Without hatching the pour consists of tracks and arcs along its edge; a solid one consists
    // of regions, whose contours are captured instead.
    polygon->SetState_PolyHatchStyle(solid ? ePolySolid : ePolyNoHatch);
    // Nothing here gives the polygon a net, so removing dead copper could take away the very pour
    // that is to be harvested.
    polygon->SetState_RemoveDead(false);
    polygon->SetState_IslandAreaThreshold(kSmallestIsland);
    polygon->SetState_NeckWidthThreshold(kNarrowestNeck);
    polygon->SetState_ArcApproximation(kArcApproximation);
    SendPrimitiveMessage10(board, polygon);
}

// Takes free objects only, so the primitives of the pour survive. Pads and vias go from all
// layers, the other kinds from the work layer alone.
void ClearTempBoardFreeObjects(const BoardPtr& board) {
    const auto remove = [&](const TObjectSet& kinds, const TV6_LayerSet& layers) {
        RemoveObjectsFromBoard(board, GetFreeBoardObjectsByObjectAndLayerSet(board, kinds, layers));
    };
    remove({eArcObject, eTrackObject, eFillObject, eRegionObject}, {kWorkLayer});
    remove({ePadObject}, kAllLayers);
    remove({eViaObject}, kAllLayers);
}

bool HarvestPourOutline(const BoardPtr& temporary, const BoardPtr& source, TV7_Layer featureLayer,
                        TV7_Layer outlineLayer) {
    TBoardOutlineObjectList edge;
    CaptureTracksAndArcs(ObjectsOnLayer(temporary, kTracksAndArcs, kWorkLayer), edge);
    // An empty edge is accepted if the source layer has TrueType text; the steps after the harvest
    // then run without any edge lines.
    if (edge.empty() && !BoardHasTrueTypeTextOnLayer(source, featureLayer)) {
        return false;
    }
    RemoveObjectsFromBoardNoBracket(temporary, ObjectsOnLayer(temporary, {ePolyObject}, kWorkLayer));
    PlaceOutlinesAsTracksByLayer(temporary, edge, LegacyLayerNumber(outlineLayer));
    return true;
}

bool HarvestSolidPourOutline(const BoardPtr& temporary, TV7_Layer outlineLayer) {
    ClearTempBoardFreeObjects(temporary);
    const PrimitiveList polygons = ObjectsOnLayer(temporary, {ePolyObject}, kWorkLayer);
    // The frame of the first polygon, kept as a value because the polygon is removed below; empty
    // if there was no pour, and then no border is deleted.
    const auto frame = polygons.empty() ? std::nullopt : std::optional(polygons.First()->BoundingRectangle());

    TBoardOutlineObjectList lines;
    VisitWithProgress(msg::kRegionDataToLines,
                      ObjectsAs<IPCB_Region>(ObjectsOnLayer(temporary, {eRegionObject}, kWorkLayer)),
                      [&](const RegionPtr& region) { CaptureRegionContours(*region, /*showProgress=*/false, lines); });
    RemoveObjectsFromBoard(temporary, polygons);

    DeleteZeroLengthLines(lines, kLongestDroppedEdge);
    TShapeList shapes;
    // Chained while the border lines are still among the contours, so that the border closes as a
    // shape of its own; its tracks are deleted only after placing. A board without regions yields
    // no lines and counts as closed.
    const bool closed = ChainContours(std::move(lines), shapes);
    if (!shapes.empty()) {
        PlaceOutlineListsOnBoard(temporary, shapes, {outlineLayer, kShapeLineWidth}, /*addOrigin=*/false);
    }
    if (frame) {
        DeletePolygonBorderObjects(temporary, *frame, outlineLayer);
    }
    return closed;
}

void DeletePolygonBorderObjects(const BoardPtr& board, const TCoordRect& frame, TV7_Layer layer) {
    SetStatusBarState(kStatusBarText, msg::kDeletingPolygonBorderObjects);
    const ScopeExit resetText(ResetStatusBar);
    PrimitiveList tracks = ObjectsOnLayer(board, {eTrackObject}, layer);
    tracks.DeleteIf([&](const PrimitivePtr& track) { return !IsTrackOnRectangleEdge(*As<IPCB_Track>(track), frame); });
    RemoveObjectsFromBoard(board, tracks);
}

// Compares exactly and looks at one coordinate only: with the left edge at 1000, a track from
// (1000, 5) to (1000, 9) matches wherever it lies along y, while one from (1000, 5) to (1001, 9)
// does not. The margin round the feature keeps its own edge off these lines.
bool IsTrackOnRectangleEdge(const IPCB_Track& track, const TCoordRect& rectangle) {
    const auto [start, end] = GetPrimitiveEndPoints(track);
    return (start.X == end.X && (start.X == rectangle.Left || start.X == rectangle.Right)) ||
           (start.Y == end.Y && (start.Y == rectangle.Bottom || start.Y == rectangle.Top));
}

bool BoardHasTrueTypeTextOnLayer(const BoardPtr& board, TV7_Layer layer) {
    return std::ranges::any_of(ObjectsAs<IPCB_Text>(ObjectsOnLayer(board, {eTextObject}, layer)),
                               [](const TextPtr& text) { return text->GetState_UseTTFonts(); });
}

}  // namespace quorvel
