#include "geometry/spatial/point_grid.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

namespace quorvel {
namespace {

constexpr double kTolerancesPerCell = 8.0;
constexpr double kSmallestCell = 1e-9;
constexpr int kFewestBuckets = 16;

}  // namespace

PointGrid::PointGrid(double tolerance, int expectedCount)
    : tolerance_(tolerance),
      cellsPerUnit_(1.0 / std::max(kSmallestCell, kTolerancesPerCell * tolerance)),
      buckets_(std::bit_ceil(static_cast<std::size_t>(std::max(expectedCount, kFewestBuckets)))) {
    entries_.reserve(static_cast<std::size_t>(std::max(expectedCount, 0)));
}

void PointGrid::Add(int id, Point point) {
    if (!IsFinite(point)) {
        return;
    }
    if (entries_.size() >= 2 * buckets_.size()) {
        Grow();
    }
    entries_.push_back({point, id, kNotFound});
    Link(static_cast<int>(entries_.size()) - 1);
}

void PointGrid::Remove(int id, Point point) {
    if (!IsFinite(point)) {
        return;
    }
    Bucket& bucket = BucketOf(point);
    int previous = kNotFound;
    for (int at = bucket.first; at != kNotFound && entries_[at].id <= id; previous = at, at = entries_[at].next) {
        if (entries_[at].id == id && entries_[at].point == point) {
            (previous == kNotFound ? bucket.first : entries_[previous].next) = entries_[at].next;
            if (bucket.last == at) {
                bucket.last = previous;
            }
            return;
        }
    }
}

std::vector<int> PointGrid::AllNear(Point point) const {
    std::vector<int> ids;
    LowestNear(point, [&ids](int id) {
        ids.push_back(id);
        return false;
    });
    std::ranges::sort(ids);
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    return ids;
}

// Adding 2^31 gives the magnitude a fixed exponent, so that its leading bits count whole cells. Further out the cells
// widen with the coordinate, as SameValue's resolution does, and no count can overflow. The half keeps round
// coordinates in the middle of a cell.
std::int64_t PointGrid::CellOf(double coordinate) const {
    constexpr double kBias = 0x1p31 + 0.5;
    constexpr int kFractionBits = 21;
    const auto wholeCells = [](double biased) { return std::bit_cast<std::int64_t>(biased) >> kFractionBits; };

    constexpr double kLargest = std::numeric_limits<double>::max();
    const double magnitude = std::min(std::min(std::abs(coordinate), kLargest) * cellsPerUnit_, kLargest);
    const std::int64_t cell = wholeCells(magnitude + kBias) - wholeCells(kBias);
    return coordinate < 0.0 ? -cell : cell;
}

PointGrid::CellRange PointGrid::CellsNear(Point point) const {
    if (!IsFinite(point) || !(tolerance_ >= 0.0)) {
        return {};
    }
    const auto reach = [this](double coordinate) { return SearchReach(tolerance_, coordinate); };
    return {CellOf(point.x - reach(point.x)), CellOf(point.x + reach(point.x)), CellOf(point.y - reach(point.y)),
            CellOf(point.y + reach(point.y))};
}

std::size_t PointGrid::BucketOf(std::int64_t column, std::int64_t row) const {
    constexpr std::uint64_t kMultiplier = 0x9E3779B97F4A7C15;  // 2^64 over the golden ratio
    const auto mix = [](std::uint64_t bits) {
        bits *= kMultiplier;
        return bits ^ (bits >> 32);
    };
    return mix(mix(static_cast<std::uint64_t>(column)) + static_cast<std::uint64_t>(row)) & (buckets_.size() - 1);
}

PointGrid::Bucket& PointGrid::BucketOf(Point point) {
    return buckets_[BucketOf(CellOf(point.x), CellOf(point.y))];
}

void PointGrid::Link(int entry) {
    Entry& added = entries_[entry];
    Bucket& bucket = BucketOf(added.point);
    const bool goesLast = bucket.last != kNotFound && entries_[bucket.last].id <= added.id;
    int* link = goesLast ? &entries_[bucket.last].next : &bucket.first;
    while (*link != kNotFound && entries_[*link].id < added.id) {
        link = &entries_[*link].next;
    }
    added.next = std::exchange(*link, entry);
    if (added.next == kNotFound) {
        bucket.last = entry;
    }
}

void PointGrid::Grow() {
    const std::vector<Bucket> old = std::exchange(buckets_, std::vector<Bucket>(2 * buckets_.size()));
    for (const Bucket& bucket : old) {
        for (int at = bucket.first; at != kNotFound;) {
            Link(std::exchange(at, entries_[at].next));
        }
    }
}

}  // namespace quorvel
