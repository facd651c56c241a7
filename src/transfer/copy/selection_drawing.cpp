/*
 * Draws the passes of a copied picture on a canvas that the caller has set up, and measures the
 * board shape so that the canvas can be made large enough for it. The shape is therefore a polygon
 * that the caller gets first, measures with ExtentOf and fills later. Later passes paint over
 * earlier ones, so the order must be shape, pours, objects.
 */
#include "transfer/copy/selection_drawing.h"

#include <algorithm>
#include <utility>

#include "board/access/gather.h"
#include "board/coordinates.h"
#include "board/outline/profile.h"
#include "host/client/session.h"
#include "host/client/status_bar.h"
#include "transfer/copy/canvas_drawing.h"
#include "transfer/copy/object_painter.h"
#include "transfer/copy/outline_drawing.h"
#include "transfer/copy/selection.h"

namespace quorvel {
namespace {

// Reads one colour through the getter passed in; white stands in when there is no server or it
// gives no options.
TColor OptionColour(TColor (IPCB_SystemOptions::*colour)() const) {
    constexpr TColor kWhite = 0xFFFFFF;
    const SystemOptionsPtr options = PcbServer() != nullptr ? PcbServer()->SystemOptions() : nullptr;
    return options ? (*options.*colour)() : kWhite;
}

}  // namespace

TColor BoardAreaColour() {
    return OptionColour(&IPCB_SystemOptions::GetState_BoardAreaColor);
}

TColor SheetAreaColour() {
    return OptionColour(&IPCB_SystemOptions::GetState_SheetAreaColor);
}

std::vector<CanvasPoint> BoardShapePolygon(const BoardPtr& board) {
    TBoardOutlineObjectList loopsFromOrigin;
    GetBoardOutlineForCopy(board, /*linesToArcs=*/false, loopsFromOrigin);
    // The list already counts from the board's origin, so there is no offset left to take off.
    return OutlinePolygon(std::move(loopsFromOrigin), Point{});
}

std::optional<Box> ExtentOf(std::span<const CanvasPoint> polygon) {
    if (polygon.empty()) {
        return std::nullopt;
    }
    // minmax needs at least one point, hence the return above. It yields whole vertices, so only x
    // counts in this pair and only y in the next.
    const auto [lowX, highX] = std::ranges::minmax(polygon, {}, &CanvasPoint::x);
    const auto [lowY, highY] = std::ranges::minmax(polygon, {}, &CanvasPoint::y);
    const auto editorUnits = [](std::int32_t x, std::int32_t y) { return ToPoint(x, y) * kCoordsPerMil; };
    return BoxAround(editorUnits(lowX.x, lowY.y), editorUnits(highX.x, highY.y));
}

void DrawBoardShape(TMetafileCanvas& canvas, std::span<const CanvasPoint> polygon) {
    if (!polygon.empty()) {
        DrawFilledPolygon(canvas, polygon, BoardAreaColour());
    }
}

void DrawSolidPolygons(TMetafileCanvas& canvas, const BoardPtr& board, TColor background) {
    ObjectPainter painter(canvas, board);
    const auto regions = ObjectsAs<IPCB_Region>(GetBoardObjectsByObjectAndLayerSet(board, {eRegionObject}, kAllLayers));
    const ProgressScope progress("Solid Polygons", regions.Count());
    for (const RegionPtr& region : regions) {
        const PolygonPtr polygon = region->Polygon();
        // The selection of the pour counts here, not that of the region; a region that belongs to
        // no pour is skipped.
        if (polygon && polygon->GetState_Selected() && board->GetState_LayerIsDisplayed(region->GetState_V7Layer())) {
            painter.DrawPourRegion(*region, background);
        }
        progress.Step();
    }
}

void DrawSelectedObjects(TMetafileCanvas& canvas, const BoardPtr& board) {
    ObjectPainter painter(canvas, board);
    ForEachObjectToCopy(board, [&](const PrimitivePtr& object) { painter.Draw(object); });
}

}  // namespace quorvel
