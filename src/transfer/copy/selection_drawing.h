// The three passes that draw a copy, from the back to the front.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "geometry/point.h"
#include "host/pcb/handles.h"
#include "platform/metafile/canvas.h"

namespace quorvel {

// What the editor shows inside and outside a board's outline.
TColor BoardAreaColour();
TColor SheetAreaColour();

/// The outline with its cut-outs as the one polygon that a copy fills, in mils from the board's origin; empty for a
/// board without a shape. Cut-out regions without a name get one on the way.
std::vector<CanvasPoint> BoardShapePolygon(const BoardPtr& board);
/// The extent of a polygon of those, in editor units from the board's origin. Nothing when it is empty.
std::optional<Box> ExtentOf(std::span<const CanvasPoint> polygon);
void DrawBoardShape(TMetafileCanvas& canvas, std::span<const CanvasPoint> polygon);

/// The regions of the selected polygon pours, with their holes painted in `background`.
void DrawSolidPolygons(TMetafileCanvas& canvas, const BoardPtr& board, TColor background);

void DrawSelectedObjects(TMetafileCanvas& canvas, const BoardPtr& board);

}  // namespace quorvel
