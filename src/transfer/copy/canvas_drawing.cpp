/*
 * Turns simple figures into canvas calls, choosing pen and brush anew for each figure so that none
 * depends on what was drawn before. Filled shapes go through one helper that gives outline and
 * inside the same colour, and a rotated rectangle is reduced to a polygon.
 */
#include "transfer/copy/canvas_drawing.h"

#include <array>

#include "board/coordinates.h"
#include "geometry/element/element_transforms.h"

namespace quorvel {
namespace {

CanvasRect BoxOfCircle(CanvasPoint centre, int radius) {
    // The order is left, top, right, bottom with y pointing up: centre (10, 20) and radius 5 give
    // 5, 25, 15, 15.
    return {centre.x - radius, centre.y + radius, centre.x + radius, centre.y - radius};
}

void SetFillColour(TMetafileCanvas& canvas, TColor colour) {
    SetCanvasPen(canvas, colour, 0);
    canvas.Use(Brush{.colour = colour});
}

}  // namespace

void SetCanvasPen(TMetafileCanvas& canvas, TColor colour, int width) {
    canvas.Use(Pen{.width = width, .colour = colour});
}

void DrawLineOnCanvas(TMetafileCanvas& canvas, CanvasPoint start, CanvasPoint end, int width, TColor colour) {
    SetCanvasPen(canvas, colour, width);
    if (const std::array ends{start, end}; FitShortPoints(ends)) {
        canvas.Polyline(ends);
    } else {
        // A paste passes over polylines with 32-bit points, so the line would not come back.
        canvas.MoveTo(start);
        canvas.LineTo(end);
    }
}

void DrawArcOnCanvas(TMetafileCanvas& canvas, const CanvasArc& arc, int width, TColor colour) {
    // The direction is canvas state, so it is set before each arc.
    canvas.SetMode(CanvasMode::ArcDirection, kCounterClockwiseArcs);
    SetCanvasPen(canvas, colour, width);
    canvas.Arc(BoxOfCircle(arc.centre, arc.radius), arc.start, arc.end);
}

void DrawFilledCircle(TMetafileCanvas& canvas, CanvasPoint centre, int radius, TColor colour) {
    SetFillColour(canvas, colour);
    canvas.Ellipse(BoxOfCircle(centre, radius));
}

void DrawRotatedRectangle(TMetafileCanvas& canvas, CanvasPoint corner1, CanvasPoint corner2, double degrees,
                          TColor colour) {
    // The centre stays fractional: corners at 0 and 5 have theirs at 2.5. Only the turned corners
    // are rounded, so the centre adds no error of its own.
    const Point centre{MidValue(corner1.x, corner2.x), MidValue(corner1.y, corner2.y)};
    const auto turned = [&](int x, int y) {
        return RoundToCanvas(RotatePoint(ToPoint(x, y), centre, DegToRad(degrees)));
    };
    // The corners go round the outline; another order could make the edges cross. Corners (0, 0)
    // and (4, 2) turned by 90 degrees span x from 1 to 3 and y from -1 to 3.
    const std::array corners{turned(corner1.x, corner1.y), turned(corner2.x, corner1.y), turned(corner2.x, corner2.y),
                             turned(corner1.x, corner2.y)};
    DrawFilledPolygon(canvas, corners, colour);
}

void DrawFilledPolygon(TMetafileCanvas& canvas, std::span<const CanvasPoint> points, TColor colour) {
    SetFillColour(canvas, colour);
    canvas.Polygon(points);
}

}  // namespace quorvel
