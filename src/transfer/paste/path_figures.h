// The outline that the lines and curves of a metafile's path draw.
#pragma once

#include <span>
#include <vector>

#include "geometry/point.h"
#include "platform/metafile/records.h"

namespace quorvel {

/// In metafile units. A figure starts where the pen stands when its first line is drawn, and ends at a move or
/// where it is closed.
class PathFigures {
public:
    /// Curves are cut into chords that stray from them by at most `chordError`.
    explicit PathFigures(double chordError) : chordError_(chordError) {}

    /// The next line starts a figure.
    void EndFigure() { figureOpen_ = false; }

    void AddLines(CanvasPoint from, std::span<const CanvasPoint> points);
    /// Three points to a cubic Bézier curve: two control points and its end.
    void AddCurves(CanvasPoint from, std::span<const CanvasPoint> points);

    /// Each has at least two points, and ends where it was last drawn to.
    const std::vector<std::vector<Point>>& Figures() const { return figures_; }

private:
    std::vector<Point>& CurrentFigure(CanvasPoint from);

    double chordError_;
    std::vector<std::vector<Point>> figures_;
    bool figureOpen_ = false;
};

}  // namespace quorvel
