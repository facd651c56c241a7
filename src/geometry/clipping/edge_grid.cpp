#include "geometry/clipping/edge_grid.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace quorvel {
namespace {

/// Where the cells lie: columns and rows of `width` units from the lowest vertex.
struct Cells {
    std::int64_t originX = 0;
    std::int64_t originY = 0;
    std::int64_t width = 1;

    std::int64_t Column(std::int64_t x) const { return (x - originX) / width; }
    std::int64_t Row(std::int64_t y) const { return (y - originY) / width; }
    /// The row of a height that need not be whole.
    std::int64_t Row(long double y) const {
        return static_cast<std::int64_t>(std::floor((y - static_cast<long double>(originY)) / width));
    }
    /// Where a cell goes among the buckets, whose count is a power of two: the low bits. The cells of each square of
    /// 16 by 16 take consecutive buckets, so that what lies close together on the board lies close together in memory
    /// too, and the squares are mixed so that nearby ones fall into different buckets.
    static std::uint64_t Hash(std::int64_t column, std::int64_t row) {
        constexpr int kSquareBits = 4;
        constexpr std::int64_t kInSquare = (std::int64_t{1} << kSquareBits) - 1;
        const auto squareColumn = static_cast<std::uint64_t>(column >> kSquareBits);
        const auto squareRow = static_cast<std::uint64_t>(row >> kSquareBits);
        std::uint64_t mixed = (squareColumn * 0x9E3779B97F4A7C15ULL) ^ (squareRow * 0xC2B2AE3D27D4EB4FULL);
        mixed ^= mixed >> 29;
        const auto inSquare = static_cast<std::uint64_t>(((column & kInSquare) << kSquareBits) | (row & kInSquare));
        return (mixed << (2 * kSquareBits)) | inSquare;
    }
};

Cells CellsFor(std::span<const ClipperPolygon> polygons) {
    Cells cells;
    cells.originX = cells.originY = INT64_MAX;
    long double extents = 0.0L;
    std::size_t edges = 0;
    for (const ClipperPolygon& polygon : polygons) {
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            const ClipperPoint from = polygon[i];
            const ClipperPoint to = polygon[(i + 1) % polygon.size()];
            cells.originX = std::min(cells.originX, from.X);
            cells.originY = std::min(cells.originY, from.Y);
            extents += static_cast<long double>(std::max(std::abs(to.X - from.X), std::abs(to.Y - from.Y)));
            ++edges;
        }
    }
    if (edges > 0) {
        cells.width = std::max<std::int64_t>(1, std::llround(2.0L * extents / static_cast<long double>(edges)));
    }
    return cells;
}

}  // namespace

EdgeGrid::EdgeGrid(std::span<const ClipperPolygon> polygons) {
    const Cells cells = CellsFor(polygons);
    struct Placed {
        std::uint64_t hash;
        Entry entry;
    };
    std::vector<Placed> placed;
    const auto enter = [&](std::int64_t column, std::int64_t row, PolygonEdge item, bool isVertex) {
        placed.push_back({Cells::Hash(column, row), {item, isVertex}});
    };
    for (std::uint32_t p = 0; p < polygons.size(); ++p) {
        const ClipperPolygon& polygon = polygons[p];
        for (std::uint32_t i = 0; i < polygon.size(); ++i) {
            const PolygonEdge item{p, i};
            ClipperPoint left = item.From(polygons);
            ClipperPoint right = item.To(polygons);
            enter(cells.Column(left.X), cells.Row(left.Y), item, true);
            if (right.X < left.X) {
                std::swap(left, right);
            }
            const std::int64_t lowest = cells.Row(std::min(left.Y, right.Y));
            const std::int64_t highest = cells.Row(std::max(left.Y, right.Y));
            const std::int64_t firstColumn = cells.Column(left.X);
            const std::int64_t lastColumn = cells.Column(right.X);
            for (std::int64_t column = firstColumn; column <= lastColumn; ++column) {
                std::int64_t low = lowest;
                std::int64_t high = highest;
                if (firstColumn != lastColumn) {
                    // The heights of the edge where it enters and leaves the column, a unit wider for rounding.
                    const long double slope = static_cast<long double>(right.Y - left.Y) / (right.X - left.X);
                    const auto yAt = [&](std::int64_t x) { return left.Y + slope * (x - left.X); };
                    const std::int64_t enters = std::max(left.X, cells.originX + column * cells.width);
                    const std::int64_t leaves = std::min(right.X, cells.originX + (column + 1) * cells.width);
                    const long double entering = yAt(enters);
                    const long double leaving = yAt(leaves);
                    low = std::max(lowest, cells.Row(std::min(entering, leaving) - 1.0L));
                    high = std::min(highest, cells.Row(std::max(entering, leaving) + 1.0L));
                }
                for (std::int64_t row = low; row <= high; ++row) {
                    enter(column, row, item, false);
                }
            }
        }
    }
    // A counting sort by bucket.
    std::size_t buckets = 1;
    while (buckets < placed.size()) {
        buckets *= 2;
    }
    starts_.assign(buckets + 1, 0);
    for (const Placed& each : placed) {
        ++starts_[(each.hash & (buckets - 1)) + 1];
    }
    for (std::size_t bucket = 0; bucket < buckets; ++bucket) {
        starts_[bucket + 1] += starts_[bucket];
    }
    entries_.resize(placed.size());
    std::vector<std::uint32_t> next(starts_.begin(), starts_.end() - 1);
    for (const Placed& each : placed) {
        entries_[next[each.hash & (buckets - 1)]++] = each.entry;
    }
}

}  // namespace quorvel
