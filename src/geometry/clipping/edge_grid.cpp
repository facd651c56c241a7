#include "geometry/clipping/edge_grid.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <utility>

namespace quorvel {
namespace {

/// A cell that holds more edges than this gets a finer grid of its own, where its edges are short beside it.
constexpr std::size_t kCrowdedCell = 64;

/// A crowded cell of long edges is parted only in fewer steps than the comparisons of a look at the whole cell over
/// this: a pair that a part compares is also sorted and grouped, which costs a few times a pair compared in the cell.
constexpr std::size_t kStepsOfAWholeLook = 4;

/// A part of a crowded cell of long edges that holds more vertices than this is quartered again, unless it holds no
/// more edges than kFewEdges, which are compared pair by pair.
constexpr std::size_t kFewVertices = 8;
constexpr std::size_t kFewEdges = 16;

__extension__ using Int128 = __int128;

/// Which side of the line from `a` through `b` point `c` lies on: 1 to the left, -1 to the right, 0 on it. Exact for
/// coordinates within 2^60.
int Side(ClipperPoint a, ClipperPoint b, ClipperPoint c) {
    const Int128 turn = Int128{b.X - a.X} * (c.Y - a.Y) - Int128{b.Y - a.Y} * (c.X - a.X);
    return (turn > 0) - (turn < 0);
}

/// Whether `point` lies in the box of the edge from `from` to `to`, its border included.
bool InBox(ClipperPoint point, ClipperPoint from, ClipperPoint to) {
    return std::min(from.X, to.X) <= point.X && point.X <= std::max(from.X, to.X) &&
           std::min(from.Y, to.Y) <= point.Y && point.Y <= std::max(from.Y, to.Y);
}

/// Whether `point` lies on the edge from `from` to `to`, its ends included.
bool OnEdge(ClipperPoint point, ClipperPoint from, ClipperPoint to) {
    return InBox(point, from, to) && Side(from, to, point) == 0;
}

/// Whether the edges a-b and c-d share a point, exactly.
bool EdgesMeet(ClipperPoint a, ClipperPoint b, ClipperPoint c, ClipperPoint d) {
    const int abc = Side(a, b, c);
    const int abd = Side(a, b, d);
    const int cda = Side(c, d, a);
    const int cdb = Side(c, d, b);
    return (abc * abd < 0 && cda * cdb < 0) || (abc == 0 && InBox(c, a, b)) || (abd == 0 && InBox(d, a, b)) ||
           (cda == 0 && InBox(a, c, d)) || (cdb == 0 && InBox(b, c, d));
}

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

/// Runs of entries, each looked at as one cell.
struct EdgeGrid::Groups {
    std::vector<Entry> entries;
    std::vector<std::uint32_t> ends;

    void Add(std::span<const Entry> group) {
        entries.insert(entries.end(), group.begin(), group.end());
        ends.push_back(static_cast<std::uint32_t>(entries.size()));
    }

    /// Drops the groups after the first `count`.
    void KeepFirst(std::size_t count) {
        ends.resize(count);
        entries.resize(count == 0 ? 0 : ends.back());
    }
};

/// Parts a crowded cell of long edges into groups that hold every pair of its edges that meet, and each of its
/// vertices once with the edges that pass through it. The cell is quartered until a part holds a few vertices or a
/// few edges; a part of few edges is one group. In a part of many, the edges that cross it from side to side meet
/// inside it only where their ends on its sides alternate along them, or lie within the rounding of one another; the
/// few others are compared with every edge. The pairs found are checked exactly, so that each group is a pair that
/// meets, and a vertex's group holds the edges that it lies on.
class EdgeGrid::LongEdgeParts {
public:
    LongEdgeParts(std::span<const ClipperPolygon> polygons, Groups& groups) : polygons_(polygons), groups_(groups) {}

    /// Groups the cell of side `width` from (`x`, `y`), which holds `entries`: in parts, or as one group where the
    /// parts would take longer than a look at the whole cell, which compares each pair of its edges and each
    /// vertex with its edges. Edges along one line do that: they meet in every part that their common piece passes
    /// through, and a point of many vertices is quartered down to a single unit with the edges through it.
    void Group(std::int64_t x, std::int64_t y, std::int64_t width, const std::vector<Entry>& entries) {
        const auto edges = static_cast<std::size_t>(
            std::ranges::count_if(entries, [](const Entry& entry) { return !entry.isVertex; }));
        stepsLeft_ = (edges * (edges - 1) / 2 + edges * (entries.size() - edges)) / kStepsOfAWholeLook;
        const std::size_t groupsBefore = groups_.ends.size();
        Part(x, y, width, entries);
        if (overspent_) {
            groups_.KeepFirst(groupsBefore);
            groups_.Add(entries);
        }
    }

private:
    /// Parts the square of side `width` from (`x`, `y`), which holds `entries`.
    void Part(std::int64_t x, std::int64_t y, std::int64_t width, const std::vector<Entry>& entries) {
        if (overspent_) {
            return;
        }
        const auto edges = std::ranges::count_if(entries, [](const Entry& entry) { return !entry.isVertex; });
        const auto vertices = std::ssize(entries) - edges;
        if (static_cast<std::size_t>(edges) <= kFewEdges) {
            if (Spend(static_cast<std::size_t>(edges * (edges - 1) / 2 + edges * vertices))) {
                groups_.Add(entries);
            }
        } else if (static_cast<std::size_t>(vertices) <= kFewVertices || width <= 1) {
            // Each edge is crossed with the part's border and compared with each vertex.
            if (Spend(static_cast<std::size_t>(edges * (1 + vertices)))) {
                LookAtPart(x, y, width, entries);
            }
        } else if (Spend(entries.size())) {
            const std::int64_t half = (width + 1) / 2;
            std::array<std::vector<Entry>, 4> quarters;
            Place(polygons_, Cells{x, y, half, 2}, &entries, [&](std::int64_t column, std::int64_t row, Entry entry) {
                quarters[static_cast<std::size_t>(2 * column + row)].push_back(entry);
            });
            for (std::int64_t quarter = 0; quarter < 4; ++quarter) {
                Part(x + quarter / 2 * half, y + quarter % 2 * half, half, quarters[static_cast<std::size_t>(quarter)]);
            }
        }
    }

    /// Takes `steps` from those left; false, and overspent from then on, where too few are left.
    bool Spend(std::size_t steps) {
        overspent_ = overspent_ || steps > stepsLeft_;
        if (overspent_) {
            return false;
        }
        stepsLeft_ -= steps;
        return true;
    }

    /// Where an edge that crosses a part from side to side meets its border, as lengths along the border
    /// anticlockwise from its lowest left corner, the lesser first.
    struct Crossing {
        double first;
        double second;
    };

    /// The square of a part, in doubles, and how far apart two lengths along its border may be found where they
    /// are one: many times what doubles lose of the coordinates, which is far less than a unit, so that edges a unit
    /// apart are not taken to meet.
    struct Border {
        double x;
        double y;
        double width;
        double margin;

        /// The length along the border to the point of it nearest (`px`, `py`), and which side that is on.
        std::pair<double, int> Along(double px, double py) const {
            const double right = std::clamp(px - x, 0.0, width);
            const double up = std::clamp(py - y, 0.0, width);
            const std::array<double, 4> away{up, width - right, width - up, right};
            const auto side = static_cast<int>(std::ranges::min_element(away) - away.begin());
            const std::array<double, 4> along{right, width + up, 3 * width - right, 4 * width - up};
            return {along[static_cast<std::size_t>(side)], side};
        }

        bool Outside(ClipperPoint point) const {
            const auto px = static_cast<double>(point.X);
            const auto py = static_cast<double>(point.Y);
            return px < x - margin || px > x + width + margin || py < y - margin || py > y + width + margin;
        }

        /// Where the edge from `from` to `to`, both outside, crosses the square from one side to another; none where
        /// it misses the square or runs along one side.
        std::optional<Crossing> CrossingOf(ClipperPoint from, ClipperPoint to) const {
            const auto fx = static_cast<double>(from.X);
            const auto fy = static_cast<double>(from.Y);
            const double dx = static_cast<double>(to.X) - fx;
            const double dy = static_cast<double>(to.Y) - fy;
            double enters = 0.0;
            double leaves = 1.0;
            // Each side keeps the part of the edge within it: start + t * step >= low and <= high.
            const auto keep = [&](double start, double step, double low, double high) {
                if (step == 0.0) {
                    return low <= start && start <= high;
                }
                const double atLow = (low - start) / step;
                const double atHigh = (high - start) / step;
                enters = std::max(enters, std::min(atLow, atHigh));
                leaves = std::min(leaves, std::max(atLow, atHigh));
                return enters <= leaves;
            };
            if (!keep(fx, dx, x, x + width) || !keep(fy, dy, y, y + width)) {
                return std::nullopt;
            }
            const auto [first, firstSide] = Along(fx + enters * dx, fy + enters * dy);
            const auto [second, secondSide] = Along(fx + leaves * dx, fy + leaves * dy);
            if (firstSide == secondSide) {
                return std::nullopt;
            }
            return Crossing{std::min(first, second), std::max(first, second)};
        }
    };

    /// Groups a part of a few vertices: the pairs of its edges that meet, and each point of its vertices with the
    /// edges through it. A part whose edges are mostly not crossing it, or whose edges meet in most pairs, is one
    /// group.
    void LookAtPart(std::int64_t x, std::int64_t y, std::int64_t width, const std::vector<Entry>& entries) {
        std::vector<PolygonEdge> edges;
        std::vector<PolygonEdge> vertices;
        std::int64_t farthest = std::max({std::abs(x), std::abs(y), std::abs(x + width), std::abs(y + width)});
        for (const Entry& entry : entries) {
            (entry.isVertex ? vertices : edges).push_back(entry.item);
            for (const ClipperPoint end : {entry.item.From(polygons_), entry.item.To(polygons_)}) {
                farthest = std::max({farthest, std::abs(end.X), std::abs(end.Y)});
            }
        }
        const Border border{static_cast<double>(x), static_cast<double>(y), static_cast<double>(width),
                            0x1p-20 + static_cast<double>(farthest) * 0x1p-44};
        std::vector<std::uint32_t> others;
        std::vector<std::uint32_t> crossing;
        std::vector<Crossing> crossings;
        for (std::uint32_t i = 0; i < edges.size(); ++i) {
            const ClipperPoint from = edges[i].From(polygons_);
            const ClipperPoint to = edges[i].To(polygons_);
            const std::optional<Crossing> across =
                border.Outside(from) && border.Outside(to) ? border.CrossingOf(from, to) : std::nullopt;
            if (across) {
                crossing.push_back(i);
                crossings.push_back(*across);
            } else {
                others.push_back(i);
            }
        }
        pairs_.clear();
        vertexPoints_.clear();
        for (const PolygonEdge vertex : vertices) {
            vertexPoints_.push_back(vertex.From(polygons_));
        }
        const std::size_t mostPairs = kCrowdedCell * edges.size();
        if (others.size() > kCrowdedCell || !PairsThatMeet(edges, crossing, crossings, border, mostPairs) ||
            !OthersThatMeet(edges, others, mostPairs)) {
            groups_.Add(entries);
            return;
        }
        std::ranges::sort(pairs_);
        const auto [first, last] = std::ranges::unique(pairs_);
        pairs_.erase(first, last);
        for (const auto& [one, other] : pairs_) {
            const std::array<Entry, 2> pair{Entry{edges[one]}, Entry{edges[other]}};
            groups_.Add(pair);
        }
        GroupVertices(edges, vertices);
    }

    /// Adds the pair of edges `one` and `other` if they meet, but for edges whose one common point is a vertex of the
    /// part, which its vertex's group compares; false once more than `most` pairs are found, or no comparison is left.
    bool AddIfTheyMeet(const std::vector<PolygonEdge>& edges, std::uint32_t one, std::uint32_t other,
                       std::size_t most) {
        if (!Spend(1)) {
            return false;
        }
        const ClipperPoint a = edges[one].From(polygons_);
        const ClipperPoint b = edges[one].To(polygons_);
        const ClipperPoint c = edges[other].From(polygons_);
        const ClipperPoint d = edges[other].To(polygons_);
        if (one == other || !EdgesMeet(a, b, c, d)) {
            return true;
        }
        const bool oneLine = Side(a, b, c) == 0 && Side(a, b, d) == 0;
        const auto here = [&](ClipperPoint end) {
            return std::ranges::find(vertexPoints_, end) != vertexPoints_.end();
        };
        const bool atVertexHere = ((a == c || a == d) && here(a)) || ((b == c || b == d) && here(b));
        if (oneLine || !atVertexHere) {
            pairs_.push_back(std::minmax(one, other));
        }
        return pairs_.size() <= most;
    }

    /// The pairs of the edges `crossing` the part, with their `crossings` of its border, that meet: those whose
    /// crossings alternate along the border, and those with crossings that lie within the margin of each other.
    bool PairsThatMeet(const std::vector<PolygonEdge>& edges, const std::vector<std::uint32_t>& crossing,
                       const std::vector<Crossing>& crossings, const Border& border, std::size_t most) {
        struct End {
            double along;
            std::uint32_t edge;
            bool opens;
        };
        std::vector<End> ends;
        ends.reserve(2 * crossing.size());
        for (std::uint32_t i = 0; i < crossing.size(); ++i) {
            ends.push_back({crossings[i].first, i, true});
            ends.push_back({crossings[i].second, i, false});
        }
        std::ranges::sort(ends, {}, &End::along);
        // The edges whose first end has been passed and whose second has not, in the order of their first ends, as a
        // list linked through `next` and `before` from and to `head`. When an edge's second end is passed, those
        // after it in the list alternate with it.
        const auto head = static_cast<std::uint32_t>(crossing.size());
        std::vector<std::uint32_t> next(crossing.size() + 1, head);
        std::vector<std::uint32_t> before(crossing.size() + 1, head);
        for (const End& end : ends) {
            if (end.opens) {
                next[end.edge] = head;
                before[end.edge] = before[head];
                next[before[head]] = end.edge;
                before[head] = end.edge;
                continue;
            }
            for (std::uint32_t later = next[end.edge]; later != head; later = next[later]) {
                if (!AddIfTheyMeet(edges, crossing[end.edge], crossing[later], most)) {
                    return false;
                }
            }
            next[before[end.edge]] = next[end.edge];
            before[next[end.edge]] = before[end.edge];
        }
        // Runs of ends each within the margin of the one before, the last run joined to the first round the corner
        // where the lengths start again.
        const double perimeter = 4 * border.width;
        std::vector<std::size_t> runStarts;
        for (std::size_t i = 0; i < ends.size(); ++i) {
            if (i == 0 || ends[i].along - ends[i - 1].along > border.margin) {
                runStarts.push_back(i);
            }
        }
        runStarts.push_back(ends.size());
        const bool joined = runStarts.size() > 2 && ends.front().along + perimeter - ends.back().along <= border.margin;
        std::vector<std::uint32_t> run;
        for (std::size_t r = joined ? 1 : 0; r + 1 < runStarts.size(); ++r) {
            run.clear();
            for (std::size_t i = runStarts[r]; i < runStarts[r + 1]; ++i) {
                run.push_back(crossing[ends[i].edge]);
            }
            if (joined && r + 2 == runStarts.size()) {
                for (std::size_t i = 0; i < runStarts[1]; ++i) {
                    run.push_back(crossing[ends[i].edge]);
                }
            }
            if (run.size() * run.size() > 2 * most) {
                return false;
            }
            for (std::size_t i = 0; i < run.size(); ++i) {
                for (std::size_t j = i + 1; j < run.size(); ++j) {
                    if (!AddIfTheyMeet(edges, run[i], run[j], most)) {
                        return false;
                    }
                }
            }
        }
        return true;
    }

    /// The pairs of each of the `others`, which do not cross the part from side to side, with every edge that it
    /// meets.
    bool OthersThatMeet(const std::vector<PolygonEdge>& edges, const std::vector<std::uint32_t>& others,
                        std::size_t most) {
        for (const std::uint32_t one : others) {
            for (std::uint32_t other = 0; other < edges.size(); ++other) {
                if (!AddIfTheyMeet(edges, one, other, most)) {
                    return false;
                }
            }
        }
        return true;
    }

    /// One group for each point of the `vertices`: the vertices there and the `edges` through it.
    void GroupVertices(const std::vector<PolygonEdge>& edges, std::vector<PolygonEdge>& vertices) {
        std::ranges::sort(vertices, {}, [&](PolygonEdge vertex) { return vertex.From(polygons_); });
        std::vector<Entry> group;
        for (auto at = vertices.begin(); at != vertices.end();) {
            const ClipperPoint point = at->From(polygons_);
            const auto end =
                std::find_if(at, vertices.end(), [&](PolygonEdge vertex) { return vertex.From(polygons_) != point; });
            group.clear();
            for (const PolygonEdge edge : edges) {
                if (OnEdge(point, edge.From(polygons_), edge.To(polygons_))) {
                    group.push_back({edge});
                }
            }
            std::transform(at, end, std::back_inserter(group), [](PolygonEdge vertex) { return Entry{vertex, true}; });
            groups_.Add(group);
            at = end;
        }
    }

    std::span<const ClipperPolygon> polygons_;
    Groups& groups_;
    /// The pairs of edges of the part looked at, by their places among its edges, and the points of its vertices.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> pairs_;
    std::vector<ClipperPoint> vertexPoints_;
    /// The steps that the parts may still take: a pair of edges compared, an entry put into a quarter, an edge
    /// crossed with a part's border or compared with a vertex.
    std::size_t stepsLeft_ = 0;
    bool overspent_ = false;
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
    // Each vertex takes one cell and most edges a few.
    std::size_t room = only != nullptr ? only->size() : 0;
    if (only == nullptr) {
        for (const ClipperPolygon& polygon : polygons) {
            room += 2 * polygon.size();
        }
    }
    placed.reserve(2 * room);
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
    Groups groups;
    if (std::ranges::any_of(starts_, [](std::uint32_t entries) { return entries > kCrowdedCell; })) {
        full.resize(buckets);
        for (std::size_t bucket = 0; bucket < buckets; ++bucket) {
            full[bucket] = starts_[bucket + 1] > kCrowdedCell;
            if (full[bucket]) {
                starts_[bucket + 1] = 0;
            }
        }
        kept = RefineCrowdedCells(polygons, cells, placed, full, groups);
        for (const Placed& each : kept) {
            ++starts_[bucketOf(each.hash) + 1];
        }
    }
    for (std::size_t bucket = 0; bucket < buckets; ++bucket) {
        starts_[bucket + 1] += starts_[bucket];
    }
    // The edges of each bucket first, then its vertices.
    items_.resize(starts_.back());
    std::vector<std::uint32_t> next(starts_.begin(), starts_.end() - 1);
    const auto fill = [&](bool vertices) {
        for (const Placed& each : placed) {
            const std::size_t bucket = bucketOf(each.hash);
            if (each.entry.isVertex == vertices && (full.empty() || !full[bucket])) {
                items_[next[bucket]++] = each.entry.item;
            }
        }
        for (const Placed& each : kept) {
            if (each.entry.isVertex == vertices) {
                items_[next[bucketOf(each.hash)]++] = each.entry.item;
            }
        }
    };
    fill(false);
    vertexStarts_ = next;
    fill(true);
    std::uint32_t begin = 0;
    for (const std::uint32_t end : groups.ends) {
        for (const bool vertices : {false, true}) {
            if (vertices) {
                vertexStarts_.push_back(static_cast<std::uint32_t>(items_.size()));
            }
            for (std::uint32_t i = begin; i < end; ++i) {
                if (groups.entries[i].isVertex == vertices) {
                    items_.push_back(groups.entries[i].item);
                }
            }
        }
        starts_.push_back(static_cast<std::uint32_t>(items_.size()));
        begin = end;
    }
}

std::vector<EdgeGrid::Placed> EdgeGrid::RefineCrowdedCells(std::span<const ClipperPolygon> polygons, const Cells& cells,
                                                           const std::vector<Placed>& placed,
                                                           const std::vector<bool>& full, Groups& groups) {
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
        } else if (std::ranges::count_if(entries, [](const Entry& entry) { return !entry.isVertex; }) >
                   static_cast<std::ptrdiff_t>(kCrowdedCell)) {
            LongEdgeParts(polygons, groups)
                .Group(cells.originX + cell->column * cells.width, cells.originY + cell->row * cells.width, cells.width,
                       entries);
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
