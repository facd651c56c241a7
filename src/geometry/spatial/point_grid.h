// An index that finds the points which agree with a given one.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "base/list.h"
#include "base/numbers.h"
#include "geometry/point.h"

namespace quorvel {

/// Covers SameValue's resolution and the rounding of a search window.
inline constexpr double kSearchSlack = 2e-12;

inline bool IsFinite(Point point) {
    return std::isfinite(point.x) && std::isfinite(point.y);
}

/// How far either side of `coordinate` a search for values within `tolerance` by SameValue must look.
inline double SearchReach(double tolerance, double coordinate) {
    return tolerance + kSearchSlack * std::max({std::abs(coordinate), tolerance, 1.0});
}

/// Points under ids of the caller's choice, 0 or more; several points may share an id. Two points are near when both
/// coordinates agree by SameValue within the grid's tolerance, so 0 stands for the resolution of a double.
/// A point that is not finite is near nothing. Adding is fastest in ascending order of the ids.
class PointGrid {
public:
    explicit PointGrid(double tolerance, int expectedCount = 0);

    void Add(int id, Point point);

    /// Takes back one Add of exactly this id and point; does nothing when there was none.
    void Remove(int id, Point point);

    /// The lowest id that has a point near `point` and satisfies `accept`, or kNotFound: what a scan in ascending
    /// order would find. `accept` is asked in no particular order and must not change the grid.
    template <typename Predicate>
    int LowestNear(Point point, Predicate accept) const {
        int lowest = kNotFound;
        const CellRange cells = CellsNear(point);
        for (std::int64_t column = cells.firstColumn; column <= cells.lastColumn; ++column) {
            for (std::int64_t row = cells.firstRow; row <= cells.lastRow; ++row) {
                int at = buckets_[BucketOf(column, row)].first;
                for (; at != kNotFound && (lowest == kNotFound || entries_[at].id < lowest); at = entries_[at].next) {
                    if (IsNear(entries_[at].point, point) && accept(entries_[at].id)) {
                        lowest = entries_[at].id;
                    }
                }
            }
        }
        return lowest;
    }

    int LowestNear(Point point) const {
        return LowestNear(point, [](int) { return true; });
    }

    /// Every id that has a point near `point`, once each, ascending.
    std::vector<int> AllNear(Point point) const;

private:
    struct Entry {
        Point point;
        int id;
        int next;
    };

    /// The ends of a chain of entries in ascending order of their ids. Several cells may share one.
    struct Bucket {
        int first = kNotFound;
        int last = kNotFound;
    };

    struct CellRange {
        std::int64_t firstColumn = 0;
        std::int64_t lastColumn = -1;
        std::int64_t firstRow = 0;
        std::int64_t lastRow = -1;
    };

    bool IsNear(Point a, Point b) const { return SameValue(a.x, b.x, tolerance_) && SameValue(a.y, b.y, tolerance_); }
    std::int64_t CellOf(double coordinate) const;
    CellRange CellsNear(Point point) const;
    std::size_t BucketOf(std::int64_t column, std::int64_t row) const;
    Bucket& BucketOf(Point point);
    void Link(int entry);
    void Grow();

    double tolerance_;
    double cellsPerUnit_;
    std::vector<Entry> entries_;
    std::vector<Bucket> buckets_;
};

}  // namespace quorvel
