#include "geometry/clipping/edge_grid.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <utility>

namespace quorvel {
namespace {

/// A cell that holds more edges than this gets a finer grid of its own, where its edges are short beside it.
constexpr std::size_t kCrowdedCell = 64;

/// The quotient rounded down, on either side of zero.
std::int64_t FloorDivide(std::int64_t value, std::int64_t divisor) {
    return value >= 0 ? value / divisor : -((divisor - 1 - value) / divisor);
}

/// Where a cell goes among the buckets, whose count is a power of two: the low bits. The cells of each square of 16
/// by 16 take consecutive buckets, so that what lies close together on the board lies close together in memory too,
/// and the squares are mixed so that nearby ones fall into different buckets.
std::uint64_t CellHash(std::int64_t column, std::int64_t row) {
    constexpr int kSquareBits = 4;
    constexpr std::int64_t kInSquare = (std::int64_t{1} << kSquareBits) - 1;
    const auto squareColumn = static_cast<std::uint64_t>(column >> kSquareBits);
    const auto squareRow = static_cast<std::uint64_t>(row >> kSquareBits);
    std::uint64_t mixed = (squareColumn * 0x9E3779B97F4A7C15ULL) ^ (squareRow * 0xC2B2AE3D27D4EB4FULL);
    mixed ^= mixed >> 29;
    const auto inSquare = static_cast<std::uint64_t>(((column & kInSquare) << kSquareBits) | (row & kInSquare));
    return (mixed << (2 * kSquareBits)) | inSquare;
}

std::int64_t Extent(ClipperPoint from, ClipperPoint to) {
    return std::max(std::abs(to.X - from.X), std::abs(to.Y - from.Y));
}

}  // namespace

/// Where the cells lie: columns and rows of `width` units from the origin. A finer grid has `count` of each, and what
/// lies beyond them is left to the cells beside the one that it refines.
struct EdgeGrid::Cells {
    std::int64_t originX = 0;
    std::int64_t originY = 0;
    std::int64_t width = 1;
    std::int64_t count = 0;

    /// Cells twice as wide as the polygons' edges are long on average, from their lowest vertex.
    static Cells Over(std::span<const ClipperPolygon> polygons) {
        Cells cells;
        cells.originX = cells.originY = INT64_MAX;
        long double extents = 0.0L;
        std::size_t edges = 0;
        for (const ClipperPolygon& polygon : polygons) {
            for (std::size_t i = 0; i < polygon.size(); ++i) {
                const ClipperPoint from = polygon[i];
                cells.originX = std::min(cells.originX, from.X);
                cells.originY = std::min(cells.originY, from.Y);
                extents += static_cast<long double>(Extent(from, polygon[(i + 1) % polygon.size()]));
                ++edges;
            }
        }
        if (edges > 0) {
            cells.width = std::max<std::int64_t>(1, std::llround(2.0L * extents / static_cast<long double>(edges)));
        }
        return cells;
    }

    std::int64_t Column(std::int64_t x) const { return FloorDivide(x - originX, width); }
    std::int64_t Row(std::int64_t y) const { return FloorDivide(y - originY, width); }
    /// The row of a height above the origin that need not be whole.
    std::int64_t RowAbove(double above) const {
        const double rows = above / static_cast<double>(width);
        const auto truncated = static_cast<std::int64_t>(rows);
        return static_cast<double>(truncated) > rows ? truncated - 1 : truncated;
    }

    /// Calls `enter(column, row)` for the cell that holds `vertex`, if it is one of these.
    template <typename Enter>
    void EnterVertex(ClipperPoint vertex, Enter enter) const {
        const std::int64_t column = Column(vertex.X);
        const std::int64_t row = Row(vertex.Y);
        if (count == 0 || (0 <= column && column < count && 0 <= row && row < count)) {
            enter(column, row);
        }
    }

    /// Calls `enter(column, row)` for each of these cells that the edge from `left` to `right` passes through, and
    /// for those it passes within a unit of.
    template <typename Enter>
    void EnterEdge(ClipperPoint left, ClipperPoint right, Enter enter) const {
        if (right.X < left.X) {
            std::swap(left, right);
        }
        const std::int64_t lowest = Row(std::min(left.Y, right.Y));
        const std::int64_t highest = Row(std::max(left.Y, right.Y));
        const std::int64_t firstColumn = Column(left.X);
        const std::int64_t lastColumn = Column(right.X);
        const std::int64_t fromColumn = count == 0 ? firstColumn : std::max<std::int64_t>(firstColumn, 0);
        const std::int64_t toColumn = count == 0 ? lastColumn : std::min(lastColumn, count - 1);
        // The heights of the edge above the origin where it enters and leaves each column, a unit wider for rounding
        // to whole units and more where doubles lose them.
        const double rise = static_cast<double>(right.Y - left.Y);
        const double slope = firstColumn == lastColumn ? 0.0 : rise / static_cast<double>(right.X - left.X);
        const double start = static_cast<double>(left.Y - originY);
        const double margin = 1.0 + (std::abs(start) + std::abs(rise)) * 0x1p-48;
        const auto heightAt = [&](std::int64_t x) { return start + slope * static_cast<double>(x - left.X); };
        for (std::int64_t column = fromColumn; column <= toColumn; ++column) {
            std::int64_t low = lowest;
            std::int64_t high = highest;
            if (firstColumn != lastColumn) {
                const std::int64_t enters = std::max(left.X, originX + column * width);
                const std::int64_t leaves = std::min(right.X, originX + (column + 1) * width);
                const double entering = heightAt(enters);
                const double leaving = heightAt(leaves);
                low = std::max(lowest, RowAbove(std::min(entering, leaving) - margin));
                high = std::min(highest, RowAbove(std::max(entering, leaving) + margin));
            }
            if (count != 0) {
                low = std::max<std::int64_t>(low, 0);
                high = std::min(high, count - 1);
            }
            for (std::int64_t row = low; row <= high; ++row) {
                enter(column, row);
            }
        }
    }

    /// The cells of a finer grid over cell (`column`, `row`), which holds `entries`: twice as wide as the parts of
    /// its edges inside it are long on average, at most as long as the cell is wide. None where the cell is not
    /// crowded, or where such cells would not be under half its width.
    std::optional<Cells> Finer(std::int64_t column, std::int64_t row, std::span<const ClipperPolygon> polygons,
                               const std::vector<Entry>& entries) const {
        long double extents = 0.0L;
        std::size_t edges = 0;
        for (const Entry& entry : entries) {
            if (!entry.isVertex) {
                extents += static_cast<long double>(
                    std::min(width, Extent(entry.item.From(polygons), entry.item.To(polygons))));
                ++edges;
            }
        }
        if (edges <= kCrowdedCell) {
            return std::nullopt;
        }
        const std::int64_t finer =
            std::max<std::int64_t>(1, std::llround(2.0L * extents / static_cast<long double>(edges)));
        if (2 * finer > width) {
            return std::nullopt;
        }
        return Cells{originX + column * width, originY + row * width, finer, (width + finer - 1) / finer};
    }
};

template <typename Enter>
void EdgeGrid::Place(std::span<const ClipperPolygon> polygons, const Cells& cells, const std::vector<Entry>* only,
                     Enter enter) {
    const auto place = [&](Entry entry) {
        const auto at = [&](std::int64_t column, std::int64_t row) { enter(column, row, entry); };
        if (entry.isVertex) {
            cells.EnterVertex(entry.item.From(polygons), at);
        } else {
            cells.EnterEdge(entry.item.From(polygons), entry.item.To(polygons), at);
        }
    };
    if (only != nullptr) {
        std::ranges::for_each(*only, place);
        return;
    }
    for (std::uint32_t p = 0; p < polygons.size(); ++p) {
        for (std::uint32_t i = 0; i < polygons[p].size(); ++i) {
            place({{p, i}, true});
            place({{p, i}, false});
        }
    }
}

EdgeGrid::EdgeGrid(std::span<const ClipperPolygon> polygons) : EdgeGrid(polygons, Cells::Over(polygons), nullptr) {}

EdgeGrid::EdgeGrid(std::span<const ClipperPolygon> polygons, const Cells& cells, const std::vector<Entry>* only) {
    std::vector<Placed> placed;
    Place(polygons, cells, only, [&](std::int64_t column, std::int64_t row, Entry entry) {
        placed.push_back({CellHash(column, row), entry});
    });
    std::size_t buckets = 1;
    while (buckets < placed.size()) {
        buckets *= 2;
    }
    const auto bucketOf = [buckets](std::uint64_t hash) { return static_cast<std::size_t>(hash & (buckets - 1)); };
    // A counting sort by bucket; starts_[bucket + 1] first counts the bucket's entries.
    starts_.assign(buckets + 1, 0);
    for (const Placed& each : placed) {
        ++starts_[bucketOf(each.hash) + 1];
    }
    std::vector<bool> full;
    std::vector<Placed> kept;
    if (std::ranges::any_of(starts_, [](std::uint32_t entries) { return entries > kCrowdedCell; })) {
        full.resize(buckets);
        for (std::size_t bucket = 0; bucket < buckets; ++bucket) {
            full[bucket] = starts_[bucket + 1] > kCrowdedCell;
            if (full[bucket]) {
                starts_[bucket + 1] = 0;
            }
        }
        kept = RefineCrowdedCells(polygons, cells, placed, full);
        for (const Placed& each : kept) {
            ++starts_[bucketOf(each.hash) + 1];
        }
    }
    for (std::size_t bucket = 0; bucket < buckets; ++bucket) {
        starts_[bucket + 1] += starts_[bucket];
    }
    entries_.resize(starts_.back());
    std::vector<std::uint32_t> next(starts_.begin(), starts_.end() - 1);
    for (const Placed& each : placed) {
        const std::size_t bucket = bucketOf(each.hash);
        if (full.empty() || !full[bucket]) {
            entries_[next[bucket]++] = each.entry;
        }
    }
    for (const Placed& each : kept) {
        entries_[next[bucketOf(each.hash)]++] = each.entry;
    }
}

std::vector<EdgeGrid::Placed> EdgeGrid::RefineCrowdedCells(std::span<const ClipperPolygon> polygons, const Cells& cells,
                                                           const std::vector<Placed>& placed,
                                                           const std::vector<bool>& full) {
    const std::size_t mask = full.size() - 1;
    // The entries of the full buckets, each once, entered again to learn their cells.
    const auto key = [](const Entry& entry) { return std::pair(entry.item, entry.isVertex); };
    std::vector<Entry> crowded;
    for (const Placed& each : placed) {
        if (full[each.hash & mask]) {
            crowded.push_back(each.entry);
        }
    }
    std::ranges::sort(crowded, {}, key);
    const auto [first, last] =
        std::ranges::unique(crowded, [&](const Entry& a, const Entry& b) { return key(a) == key(b); });
    crowded.erase(first, last);
    struct InCell {
        std::int64_t column;
        std::int64_t row;
        Entry entry;
    };
    std::vector<InCell> inFull;
    Place(polygons, cells, &crowded, [&](std::int64_t column, std::int64_t row, Entry entry) {
        if (full[CellHash(column, row) & mask]) {
            inFull.push_back({column, row, entry});
        }
    });
    std::ranges::stable_sort(inFull, {}, [](const InCell& each) { return std::pair(each.column, each.row); });

    std::vector<Placed> kept;
    std::vector<Entry> entries;
    for (auto cell = inFull.begin(); cell != inFull.end();) {
        const auto end = std::find_if(cell, inFull.end(), [&](const InCell& each) {
            return each.column != cell->column || each.row != cell->row;
        });
        entries.clear();
        std::transform(cell, end, std::back_inserter(entries), [](const InCell& each) { return each.entry; });
        if (const std::optional<Cells> finer = cells.Finer(cell->column, cell->row, polygons, entries)) {
            finer_.push_back(EdgeGrid(polygons, *finer, &entries));
        } else {
            const std::uint64_t hash = CellHash(cell->column, cell->row);
            for (const Entry& entry : entries) {
                kept.push_back({hash, entry});
            }
        }
        cell = end;
    }
    return kept;
}

}  // namespace quorvel
