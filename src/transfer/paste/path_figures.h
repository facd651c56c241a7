// The outline that the lines and curves of a metafile's path draw.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "geometry/point.h"
#include "platform/metafile/records.h"
#include "transfer/paste/interpreter.h"

namespace quorvel {

/// The corners on the board of one figure, as a region takes them: a corner equal to the one before it is left out,
/// and so is a last corner equal to the first. A run that does not keep them only counts them.
class FigureCorners {
public:
    explicit FigureCorners(bool keep) : keep_(keep) {}

    void Add(TCoordPoint corner);

    std::size_t Count() const { return count_ > 1 && first_ == last_ ? count_ - 1 : count_; }
    /// Empty unless they are kept.
    std::vector<TCoordPoint> Take() &&;

private:
    bool keep_;
    std::size_t count_ = 0;
    TCoordPoint first_;
    TCoordPoint last_;
    std::vector<TCoordPoint> corners_;
};

/// The figures of a path. Only a path of one figure becomes a region, so only the first figure's corners are kept
/// on the board, and none once a second figure starts. A figure starts where the pen stands when its first line is
/// drawn, and ends at a move or where it is closed; it has at least two points.
class PathFigures {
public:
    /// Curves are cut into chords that stray from them by at most `chordError` metafile units. `placement` is lent.
    PathFigures(double chordError, const MetafilePlacement& placement, bool keepCorners)
        : chordError_(chordError), placement_(placement), first_(keepCorners) {}

    /// The next line starts a figure.
    void EndFigure() { figureOpen_ = false; }

    void AddLines(CanvasPoint from, std::span<const CanvasPoint> points);
    /// Three points to a cubic Bézier curve: two control points and its end.
    void AddCurves(CanvasPoint from, std::span<const CanvasPoint> points);

    std::int64_t FigureCount() const { return figureCount_; }
    /// The corners of the only figure. Throws std::range_error when one of its points lies beyond the board's
    /// coordinates.
    FigureCorners TakeOnlyFigure() &&;

private:
    void StartFigureUnlessOpen(CanvasPoint from);
    /// Where the current figure goes on: in metafile units.
    void DrawTo(Point point);

    double chordError_;
    const MetafilePlacement& placement_;
    std::int64_t figureCount_ = 0;
    bool figureOpen_ = false;
    Point last_;  ///< Where the current figure was last drawn to.
    FigureCorners first_;
    bool firstLeavesBoard_ = false;
};

}  // namespace quorvel
