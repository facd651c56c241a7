// Single figures in one colour, in the canvas's logical units. Each sets the pen and brush that it needs.
#pragma once

#include <span>

#include "geometry/point.h"
#include "platform/metafile/canvas.h"

namespace quorvel {

constexpr double MidValue(int a, int b) {
    return (static_cast<double>(a) + b) / 2.0;
}

/// Halves go to even.
inline CanvasPoint RoundToCanvas(Point point) {
    return {RoundToCoord(point.x), RoundToCoord(point.y)};
}

void SetCanvasPen(TMetafileCanvas& canvas, TColor colour, int width);

void DrawLineOnCanvas(TMetafileCanvas& canvas, CanvasPoint start, CanvasPoint end, int width, TColor colour);

/// Counter-clockwise from the ray through `start` to the ray through `end`; a whole circle when they are one.
struct CanvasArc {
    CanvasPoint centre;
    CanvasPoint start;
    CanvasPoint end;
    int radius = 0;
};

void DrawArcOnCanvas(TMetafileCanvas& canvas, const CanvasArc& arc, int width, TColor colour);

// Filled figures have a hairline outline.

void DrawFilledCircle(TMetafileCanvas& canvas, CanvasPoint centre, int radius, TColor colour);
/// The rectangle with these opposite corners, turned about its centre.
void DrawRotatedRectangle(TMetafileCanvas& canvas, CanvasPoint corner1, CanvasPoint corner2, double degrees,
                          TColor colour);
/// By the alternate rule: what the outline encloses twice stays open.
void DrawFilledPolygon(TMetafileCanvas& canvas, std::span<const CanvasPoint> points, TColor colour);

}  // namespace quorvel
