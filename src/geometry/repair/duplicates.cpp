#include "geometry/repair/duplicates.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <memory>
#include <numeric>
#include <span>
#include <vector>

#include "geometry/element/element_checks.h"
#include "geometry/list/moving.h"

namespace quorvel {
namespace {

/// A line or arc by its middle, which does not depend on its direction and which the lines of a fan do not share.
struct Middle {
    Point point;
    int index = 0;
};

struct Middles {
    std::vector<Middle> all;
    double largestCoordinate = 1.0;
};

/// Halves are added so that no middle of finite ends overflows.
Middles MiddlesOf(const TBoardOutlineObjectList& list) {
    Middles middles;
    middles.all.reserve(list.size());
    for (int i = 0; i < list.Count(); ++i) {
        const TOutlineObject& e = list[i];
        const double largest = std::max({std::abs(e.X1), std::abs(e.Y1), std::abs(e.X2), std::abs(e.Y2)});
        if (IsLineOrArc(e) && std::isfinite(largest)) {
            middles.all.push_back({e.Start() * 0.5 + e.End() * 0.5, i});
            middles.largestCoordinate = std::max(middles.largestCoordinate, largest);
        }
    }
    return middles;
}

/// Square cells eight reaches wide. A middle is filed under each cell that the square of its reach overlaps, one to
/// four, so that every middle within reach of it lies in one of them: the search then looks only in a middle's own
/// cell. As the reach is at least a fixed fraction of the largest coordinate, a cell's column and row stay small.
class Cells {
public:
    explicit Cells(double reach) : perUnit_(1.0 / (kReachesPerCell * reach)) {}

    /// Calls `file(cell, isOwn)` for each cell that the square of `point`'s reach overlaps.
    template <typename File>
    void ForEachReached(Point point, File file) const {
        const double x = point.x * perUnit_;
        const double y = point.y * perUnit_;
        const std::int64_t ownColumn = Floor(x);
        const std::int64_t ownRow = Floor(y);
        const std::int64_t lastColumn = Floor(x + kMargin);
        const std::int64_t lastRow = Floor(y + kMargin);
        for (std::int64_t column = Floor(x - kMargin); column <= lastColumn; ++column) {
            for (std::int64_t row = Floor(y - kMargin); row <= lastRow; ++row) {
                file(Key(column, row), column == ownColumn && row == ownRow);
            }
        }
    }

private:
    static constexpr double kReachesPerCell = 8.0;
    /// A reach in cells, with room for the rounding of the scaled coordinates, which stay below about 2^34.
    static constexpr double kMargin = 1.0 / kReachesPerCell + 1.0 / 64;

    static std::int64_t Floor(double scaled) {
        const auto whole = static_cast<std::int64_t>(scaled);
        return whole - (static_cast<double>(whole) > scaled);
    }

    static std::uint64_t Key(std::int64_t column, std::int64_t row) {
        constexpr std::uint64_t kMultiplier = 0x9E3779B97F4A7C15;  // 2^64 over the golden ratio
        const std::uint64_t key =
            (static_cast<std::uint64_t>(column) * kMultiplier ^ static_cast<std::uint64_t>(row)) * kMultiplier;
        return key ^ (key >> 29);
    }

    double perUnit_;
};

/// One middle under one cell, which is known by the bits of its key that do not choose its bucket. Equal cells make
/// equal keys; unequal ones in a bucket almost never do, and then only cost a check.
struct Filed {
    std::uint32_t cell;
    std::uint32_t index : 31;
    std::uint32_t isOwnCell : 1;
};

/// The middles by the buckets of their cells, in ascending order of the elements within each bucket: a counting sort,
/// whose passes run through memory in order where a hashed lookup for each element would wait for it.
class CellFile {
public:
    CellFile(const Middles& middles, const Cells& cells)
        : bucketBits_(std::bit_width(std::max(middles.all.size() / kMiddlesPerBucket, kFewestBuckets)) - 1),
          starts_((std::size_t{1} << bucketBits_) + 1) {
        for (const Middle& middle : middles.all) {
            cells.ForEachReached(middle.point, [&](std::uint64_t cell, bool) { ++starts_[BucketOf(cell)]; });
        }
        std::inclusive_scan(starts_.begin(), starts_.end() - 1, starts_.begin());
        starts_.back() = starts_.end()[-2];
        filed_ = std::make_unique_for_overwrite<Filed[]>(starts_.back());
        // Backwards, so that the ends counted down to become the starts and each bucket keeps the list order.
        for (auto middle = middles.all.rbegin(); middle != middles.all.rend(); ++middle) {
            cells.ForEachReached(middle->point, [&](std::uint64_t cell, bool isOwnCell) {
                filed_[--starts_[BucketOf(cell)]] = {static_cast<std::uint32_t>(cell),
                                                     static_cast<std::uint32_t>(middle->index), isOwnCell};
            });
        }
    }

    /// Calls `visit(filed)` with the entries of each bucket in turn, ascending by index.
    template <typename Visit>
    void ForEachBucket(Visit visit) const {
        for (std::size_t bucket = 0; bucket + 1 < starts_.size(); ++bucket) {
            visit(std::span(filed_.get() + starts_[bucket], filed_.get() + starts_[bucket + 1]));
        }
    }

private:
    static constexpr std::size_t kFewestBuckets = 16;
    /// Two to four middles a bucket, on average, keep the counts in the cache and the buckets short.
    static constexpr std::size_t kMiddlesPerBucket = 2;

    std::size_t BucketOf(std::uint64_t cell) const { return cell >> (64 - bucketBits_); }

    int bucketBits_;
    std::vector<std::size_t> starts_;
    std::unique_ptr<Filed[]> filed_;  ///< Filled by the counting sort, not before.
};

}  // namespace

bool RemoveDuplicateLinesAndArcs(TBoardOutlineObjectList& list, double tolerance, List<TOutlineObject>& removed) {
    if (!(tolerance >= 0.0)) {
        return false;  // No coordinates agree within it.
    }
    // The middles of duplicates agree as their ends do; the slack allows for rounding and for a tolerance of 0.
    constexpr double kSlack = 1e-11;
    const Middles middles = MiddlesOf(list);
    const CellFile file(middles, Cells(tolerance + kSlack * middles.largestCoordinate));

    // A duplicate shares its own cell with the earlier element that it repeats.
    std::vector<int> duplicates;
    file.ForEachBucket([&](std::span<const Filed> bucket) {
        for (auto later = bucket.begin(); later != bucket.end(); ++later) {
            const auto isEarlierTwin = [&](const Filed& earlier) {
                return earlier.cell == later->cell && earlier.index < later->index &&
                       DuplicateObjectCheck(list[earlier.index], list[later->index], tolerance);
            };
            if (later->isOwnCell && std::any_of(bucket.begin(), later, isEarlierTwin)) {
                duplicates.push_back(later->index);
            }
        }
    });
    std::ranges::sort(duplicates);
    MoveItemsByIndex(duplicates, list, removed);
    return !duplicates.empty();
}

bool RemoveZeroLengthLinesAndArcs(TBoardOutlineObjectList& list, double tolerance, List<TOutlineObject>& removed) {
    std::vector<int> tooShort;
    for (int i = 0; i < list.Count(); ++i) {
        if (ZeroLengthCheck(list[i], tolerance) || ZeroLengthArcCheck(list[i], tolerance)) {
            tooShort.push_back(i);
        }
    }
    MoveItemsByIndex(tooShort, list, removed);
    return !tooShort.empty();
}

}  // namespace quorvel
