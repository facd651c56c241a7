#include "transfer/paste/path_figures.h"

#include <array>
#include <stdexcept>
#include <utility>

#include "base/bezier.h"
#include "board/coordinates.h"

namespace quorvel {
namespace {

/// Keeps a curve whose control points bend by 8.7 inches within 0.1 mil, and one of 87 inches within a mil, while the
/// one figure of a hostile path of curves keeps at most some 170 times its size in corners.
constexpr double kMostChordsPerCurve = 256.0;

Point AsPoint(CanvasPoint point) {
    return ToPoint(point.x, point.y);
}

}  // namespace

void FigureCorners::Add(TCoordPoint corner) {
    if (count_ > 0 && corner == last_) {
        return;
    }
    if (count_ == 0) {
        first_ = corner;
    }
    last_ = corner;
    ++count_;
    if (keep_) {
        corners_.push_back(corner);
    }
}

std::vector<TCoordPoint> FigureCorners::Take() && {
    if (corners_.size() > Count()) {
        corners_.pop_back();
    }
    return std::move(corners_);
}

void PathFigures::StartFigureUnlessOpen(CanvasPoint from) {
    if (figureOpen_) {
        return;
    }
    figureOpen_ = true;
    if (++figureCount_ == 2) {
        first_ = FigureCorners(false);  // a fill of two figures makes nothing
    }
    DrawTo(AsPoint(from));
}

void PathFigures::DrawTo(Point point) {
    last_ = point;
    if (figureCount_ > 1 || firstLeavesBoard_) {
        return;
    }
    try {
        first_.Add(PlacedOnBoard(point, placement_));
    } catch (const std::range_error&) {
        firstLeavesBoard_ = true;  // which matters only to a fill
    }
}

void PathFigures::AddLines(CanvasPoint from, std::span<const CanvasPoint> points) {
    StartFigureUnlessOpen(from);
    for (const CanvasPoint point : points) {
        DrawTo(AsPoint(point));
    }
}

void PathFigures::AddCurves(CanvasPoint from, std::span<const CanvasPoint> points) {
    StartFigureUnlessOpen(from);
    for (std::size_t i = 0; i + 3 <= points.size(); i += 3) {
        const std::array curve{last_, AsPoint(points[i]), AsPoint(points[i + 1]), AsPoint(points[i + 2])};
        AddCurveChords(curve, chordError_, kMostChordsPerCurve, [&](Point point) { DrawTo(point); });
    }
}

FigureCorners PathFigures::TakeOnlyFigure() && {
    if (firstLeavesBoard_) {
        throw std::range_error("A figure of the path leaves the board's coordinate range");
    }
    return std::move(first_);
}

}  // namespace quorvel
