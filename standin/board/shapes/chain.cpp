/*
 * Joins loose tracks and arcs end to end and keeps the closed chain with the largest bounding box.
 * Ends stores a piece twice, once for each direction in which it can be left, and files both ends
 * in a grid for finding neighbours. Follow uses pieces up as it goes, so a piece is in at most one
 * chain and the search always comes to an end.
 */
#include "standin/board/shapes/chain.h"

#include <cstdint>
#include <map>
#include <optional>
#include <utility>

#include "standin/board/shapes/bounds.h"

namespace quorvel::standin {
namespace {

constexpr TCoord kLargestGap = kCoordsPerMil / 2;

/// The ends of the pieces, each as the segment that leaves it. Ends 2i and 2i + 1 belong to one piece.
class Ends {
public:
    void AddPiece(TPolySegment shape, TCoordPoint first, TCoordPoint second) {
        for (const TCoordPoint end : {first, second}) {
            shape.vx = end.X;
            shape.vy = end.Y;
            // Count() is still the index that the segment gets on the next line, so the order of
            // these two lines matters.
            cells_.emplace(CellOf(end), Count());
            segments_.push_back(shape);
        }
        used_.push_back(false);
    }

    int Count() const { return static_cast<int>(segments_.size()); }
    bool IsUsed(int end) const { return used_[end / 2]; }

    /// Follows pieces from `end` until they close or stop; empty when they stop.
    Segments Follow(int end) {
        Segments chain;
        const TCoordPoint start = PointOf(end);
        for (;;) {
            // Marked before the search, so that the piece does not find its own ends.
            used_[end / 2] = true;
            chain.push_back(segments_[end]);
            // Flipping the lowest bit gives the piece's other end: 6 and 7 lead to each other.
            const TCoordPoint reached = PointOf(end ^ 1);
            const std::optional<int> next = NearestUnused(reached);
            const double gap = Distance(reached, start);
            // The chain closes only when no unused end lies nearer than its start. With the start
            // 3 units away and another end 2 away, it goes on.
            if (gap <= kLargestGap && (!next || gap <= Distance(reached, PointOf(*next)))) {
                return chain;
            }
            // The pieces of an open chain stay used, and are not tried again from another end.
            if (!next) {
                return {};
            }
            end = *next;
        }
    }

private:
    using Cell = std::pair<TCoord, TCoord>;

    // A cell is as wide as the largest gap, so ends that meet lie in the same or in adjoining
    // cells. With a width of 5, the point 12 is in cell 2, and 7 to 17 are in cells 1 to 3.
    static Cell CellOf(TCoordPoint point) { return {point.X / kLargestGap, point.Y / kLargestGap}; }
    TCoordPoint PointOf(int end) const { return {segments_[end].vx, segments_[end].vy}; }

    std::optional<int> NearestUnused(TCoordPoint point) const {
        std::optional<int> nearest;
        // Starts above the largest gap, so that an end exactly that far away still passes the
        // comparison below.
        double least = kLargestGap + 1.0;
        const auto [column, row] = CellOf(point);
        for (const TCoord x : {column - 1, column, column + 1}) {
            // Cells are ordered by column and then by row, so three rows of one column form a
            // single run.
            const auto last = cells_.upper_bound({x, row + 1});
            for (auto entry = cells_.lower_bound({x, row - 1}); entry != last; ++entry) {
                const double gap = Distance(point, PointOf(entry->second));
                if (!IsUsed(entry->second) && gap < least) {
                    least = gap;
                    nearest = entry->second;
                }
            }
        }
        return nearest;
    }

    Segments segments_;
    std::vector<bool> used_;
    std::multimap<Cell, int> cells_;
};

double BoundsArea(const Segments& chain) {
    const TCoordRect bounds = BoundsOf(chain);
    const Vec size = ToVec({bounds.Right, bounds.Top}) - ToVec({bounds.Left, bounds.Bottom});
    return size.x * size.y;
}

}  // namespace

Segments LargestClosedChain(const std::vector<TrackData>& tracks, const std::vector<ArcData>& arcs) {
    Ends ends;
    for (const TrackData& track : tracks) {
        // A track without length would close on itself at once, as a chain of its own.
        if (track.x1 != track.x2 || track.y1 != track.y2) {
            ends.AddPiece({}, {track.x1, track.y1}, {track.x2, track.y2});
        }
    }
    for (const ArcData& arc : arcs) {
        if (arc.radius > 0 && SweepOf(arc) > 0.0) {
            // The angles stay the same in both directions; only the vertex tells from which end
            // the arc is left.
            ends.AddPiece({ePolySegmentArc, 0, 0, arc.x, arc.y, arc.radius, arc.start, arc.end}, StartOf(arc),
                          EndOf(arc));
        }
    }

    Segments largest;
    double largestArea = 0.0;
    for (int end = 0; end < ends.Count(); end += 2) {
        if (ends.IsUsed(end)) {
            continue;
        }
        Segments chain = ends.Follow(end);
        // An open chain comes back empty with area 0, so it cannot win, and neither can a chain
        // that runs back along one straight line.
        if (const double area = BoundsArea(chain); area > largestArea) {
            largestArea = area;
            largest = std::move(chain);
        }
    }
    return largest;
}

}  // namespace quorvel::standin
