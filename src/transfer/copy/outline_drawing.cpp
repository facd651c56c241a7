#include "transfer/copy/outline_drawing.h"

#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "board/coordinates.h"
#include "geometry/arcs/stroking.h"
#include "geometry/list/list_transforms.h"
#include "geometry/vector_math.h"
#include "transfer/copy/canvas_drawing.h"

namespace quorvel {
namespace {

CanvasPoint RoundToMils(Point point) {
    return RoundToCanvas({point.x / kCoordsPerMil, point.y / kCoordsPerMil});
}

/// A few points of an arc that could not be stroked, without its end.
void AddArcPoints(const TOutlineObject& arc, std::vector<CanvasPoint>& points) {
    constexpr double kShortChord = 5.0 * kCoordsPerMil;
    constexpr int kSteps = 5;

    if (std::abs(arc.X2 - arc.X1) < kShortChord && std::abs(arc.Y2 - arc.Y1) < kShortChord) {
        points.push_back(RoundToMils(arc.Start()));
        return;
    }
    const auto pointAt = [&](double degrees) { return RoundToMils(PolarPoint(arc.Centre(), arc.Rad, degrees)); };
    double from = arc.StartAngle;
    double to = arc.EndAngle;
    if (pointAt(from) != RoundToMils(arc.Start())) {
        std::swap(from, to);
    }
    for (int step = 0; step < kSteps; ++step) {
        points.push_back(pointAt(from + step * (to - from) / kSteps));
    }
}

/// Each loop is closed, and left by the way it was reached from the start of the first: such a way encloses nothing.
/// A loop ends where the next element does not go on from the last, whatever the labels say.
std::vector<CanvasPoint> PolygonOfLoops(const TBoardOutlineObjectList& list) {
    std::vector<CanvasPoint> points;
    std::size_t loopStart = 0;
    const auto closeLoop = [&](Point end) {
        const CanvasPoint start = points[loopStart];
        if (RoundToMils(end) != start) {
            points.push_back(RoundToMils(end));
        }
        points.push_back(start);
    };

    std::optional<Point> lastEnd;
    for (const TOutlineObject& element : list) {
        if (element.Element != etLine && element.Element != etArc) {
            continue;
        }
        if (lastEnd && !SamePoint(*lastEnd, element.Start(), kShapeTolerance)) {
            closeLoop(*lastEnd);
            if (loopStart != 0) {
                points.push_back(points.front());
            }
            loopStart = points.size();
        }
        if (element.Element == etLine) {
            points.push_back(RoundToMils(element.Start()));
        } else {
            AddArcPoints(element, points);
        }
        lastEnd = element.End();
    }
    // The polygon itself returns to the start of the first loop.
    if (loopStart != 0) {
        closeLoop(*lastEnd);
    }
    return points;
}

}  // namespace

std::vector<CanvasPoint> OutlinePolygon(TBoardOutlineObjectList list, Point origin) {
    if (list.empty()) {
        return {};
    }
    AddOffsetToList(list, Point{} - origin);
    StrokeArcs(list, kShapeTolerance);
    return PolygonOfLoops(list);
}

void DrawOutlineList(TMetafileCanvas& canvas, TBoardOutlineObjectList list, Point origin, TColor colour) {
    if (const std::vector<CanvasPoint> polygon = OutlinePolygon(std::move(list), origin); !polygon.empty()) {
        DrawFilledPolygon(canvas, polygon, colour);
    }
}

void DrawOutlineListAsLines(TMetafileCanvas& canvas, const TBoardOutlineObjectList& list, Point origin, TColor colour) {
    for (const TOutlineObject& element : list) {
        if (element.Element == etLine) {
            DrawLineOnCanvas(canvas, RoundToMils(element.Start() - origin), RoundToMils(element.End() - origin),
                             RoundToCoord(element.WidthOrHeight / kCoordsPerMil), colour);
        }
    }
}

}  // namespace quorvel
