#include "transfer/paste/path_figures.h"

#include <array>

#include "base/bezier.h"
#include "board/coordinates.h"

namespace quorvel {
namespace {

/// Keeps a curve whose control points bend by 8.7 inches within 0.1 mil, and one of 87 inches within a mil, while a
/// hostile file of curves takes at most some 340 times its size in memory.
constexpr double kMostChordsPerCurve = 256.0;

Point AsPoint(CanvasPoint point) {
    return ToPoint(point.x, point.y);
}

}  // namespace

std::vector<Point>& PathFigures::CurrentFigure(CanvasPoint from) {
    if (!figureOpen_) {
        figures_.push_back({AsPoint(from)});
        figureOpen_ = true;
    }
    return figures_.back();
}

void PathFigures::AddLines(CanvasPoint from, std::span<const CanvasPoint> points) {
    std::vector<Point>& figure = CurrentFigure(from);
    for (const CanvasPoint point : points) {
        figure.push_back(AsPoint(point));
    }
}

void PathFigures::AddCurves(CanvasPoint from, std::span<const CanvasPoint> points) {
    std::vector<Point>& figure = CurrentFigure(from);
    for (std::size_t i = 0; i + 3 <= points.size(); i += 3) {
        const std::array curve{figure.back(), AsPoint(points[i]), AsPoint(points[i + 1]), AsPoint(points[i + 2])};
        AddCurveChords(curve, chordError_, kMostChordsPerCurve, [&](Point point) { figure.push_back(point); });
    }
}

}  // namespace quorvel
