#include "geometry/clipping/edge_grid.h"

#include <gmock/gmock.h>

#include <cmath>
#include <map>
#include <numbers>
#include <random>
#include <set>
#include <utility>

namespace quorvel::test {
namespace {

__extension__ using Int128 = __int128;

int Side(ClipperPoint a, ClipperPoint b, ClipperPoint c) {
    const Int128 turn = Int128{b.X - a.X} * (c.Y - a.Y) - Int128{b.Y - a.Y} * (c.X - a.X);
    return (turn > 0) - (turn < 0);
}

bool Within(ClipperPoint p, ClipperPoint a, ClipperPoint b) {
    return std::min(a.X, b.X) <= p.X && p.X <= std::max(a.X, b.X) && std::min(a.Y, b.Y) <= p.Y &&
           p.Y <= std::max(a.Y, b.Y);
}

bool Meet(ClipperPoint a, ClipperPoint b, ClipperPoint c, ClipperPoint d) {
    const int abc = Side(a, b, c);
    const int abd = Side(a, b, d);
    const int cda = Side(c, d, a);
    const int cdb = Side(c, d, b);
    return (abc * abd < 0 && cda * cdb < 0) || (abc == 0 && Within(c, a, b)) || (abd == 0 && Within(d, a, b)) ||
           (cda == 0 && Within(a, c, d)) || (cdb == 0 && Within(b, c, d));
}

/// Polygons of a few long and many short edges, on a coarse lattice so that edges often share points and lines.
ClipperPolygons RandomPolygons(std::mt19937& random) {
    std::uniform_int_distribution<int> count(3, 40);
    std::uniform_int_distribution<int> lattice(-20, 20);
    std::uniform_int_distribution<int> scale(0, 2);
    ClipperPolygons polygons(4);
    for (ClipperPolygon& polygon : polygons) {
        const std::int64_t unit = std::int64_t{1} << (10 * scale(random));
        for (int i = count(random); i > 0; --i) {
            polygon.push_back({lattice(random) * unit + lattice(random), lattice(random) * unit});
        }
    }
    return polygons;
}

/// A dense tangle of short edges on a fine lattice beside a ring of long ones, so that the tangle crowds into one
/// cell of the grid over both.
ClipperPolygons TangleBesideLongRing(std::mt19937& random) {
    std::uniform_int_distribution<int> lattice(0, 12);
    std::uniform_int_distribution<int> count(100, 400);
    const std::int64_t far = std::int64_t{1} << 30;
    ClipperPolygons polygons{{{far, 0}, {2 * far, 0}, {2 * far, far}, {far, far}}, {}};
    for (int i = count(random); i > 0; --i) {
        polygons[1].push_back({lattice(random), lattice(random)});
    }
    return polygons;
}

/// A point `radius` from the origin, `turn` of the way round from the x axis.
ClipperPoint AtTurn(double radius, double turn) {
    return {std::llround(radius * std::cos(2.0 * std::numbers::pi * turn)),
            std::llround(radius * std::sin(2.0 * std::numbers::pi * turn))};
}

/// A ring of long spikes round a centre a few units wide, so that every edge passes through the cells round it: the
/// bases on a coarse lattice, so that some coincide or lie on other spikes, some spikes out of turn, so that they
/// cross the others, and some twice, so that edges run together all along.
ClipperPolygons StarOfLongSpikes(std::mt19937& random) {
    std::uniform_int_distribution<int> spikes(40, 300);
    std::uniform_int_distribution<int> base(-3, 3);
    std::uniform_int_distribution<int> length(900'000, 1'000'000);
    std::bernoulli_distribution seldom(0.05);
    std::uniform_real_distribution<double> anywhere(0.0, 1.0);
    ClipperPolygon ring;
    const int count = spikes(random);
    for (int i = 0; i < count; ++i) {
        ring.push_back({8 * base(random), 8 * base(random)});
        ring.push_back(AtTurn(length(random), seldom(random) ? anywhere(random) : (i + 0.5) / count));
        if (seldom(random)) {
            ring.insert(ring.end(), ring.end() - 2, ring.end());
        }
    }
    return {ring};
}

/// Long edges back and forth across a narrow waist, each crossing many of the others there; with `apex`, every other
/// vertex is one point, so that all the edges meet in it.
ClipperPolygons FanOfLongEdges(std::mt19937& random, bool apex) {
    std::uniform_int_distribution<int> edges(40, 200);
    std::uniform_int_distribution<int> across(-50, 50);
    constexpr std::int64_t kFar = 1'000'000;
    ClipperPolygon ring;
    const int count = edges(random);
    for (int i = 0; i < count; ++i) {
        const std::int64_t side = i % 2 == 0 ? -kFar : kFar;
        ring.push_back(apex ? ClipperPoint{0, 0} : ClipperPoint{-side, across(random)});
        ring.push_back({side, kFar / 100 * across(random)});
    }
    return {ring};
}

/// Bow-ties whose long edges all cross at the origin, and a small square placed so that the origin lies on the line
/// between two columns of the grid's cells: the edges then meet where they leave one cell and enter the next. The
/// cells are twice as wide as the edges are long on average and start at the lowest vertex, as the grid places them.
ClipperPolygons CrossingOnASideOfACell(std::mt19937& random) {
    constexpr std::int64_t kHalf = 500'000;
    std::uniform_int_distribution<std::int64_t> across(-kHalf, kHalf);
    ClipperPolygons polygons;
    for (int i = 0; i < 50; ++i) {
        const std::int64_t first = across(random);
        const std::int64_t second = across(random);
        polygons.push_back({{-kHalf, -first}, {kHalf, first}, {kHalf, second}, {-kHalf, -second}});
    }
    polygons.push_back({{0, 0}, {2, 0}, {2, 2}, {0, 2}});
    long double extents = 0;
    std::size_t edges = 0;
    for (const ClipperPolygon& polygon : polygons) {
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            const ClipperPoint from = polygon[i];
            const ClipperPoint to = polygon[(i + 1) % polygon.size()];
            extents += static_cast<long double>(std::max(std::abs(to.X - from.X), std::abs(to.Y - from.Y)));
            ++edges;
        }
    }
    const std::int64_t width = std::llround(2.0L * extents / static_cast<long double>(edges));
    for (ClipperPoint& corner : polygons.back()) {
        corner.X -= 2 * width;
        corner.Y -= 3 * kHalf;
    }
    return polygons;
}

/// Every pair of edges that share a point shares a cell, every vertex shares one with each edge that it lies on, and
/// every vertex is in one cell alone; checked against all pairs.
void ExpectMeetingEdgesShareACell(const ClipperPolygons& polygons) {
    std::set<std::pair<PolygonEdge, PolygonEdge>> sharing;
    std::set<std::pair<PolygonEdge, PolygonEdge>> vertexNear;
    std::map<PolygonEdge, int> cellsOfVertex;
    EdgeGrid(polygons).ForEachCell([&](std::span<const PolygonEdge> edges, std::span<const PolygonEdge> vertices) {
        for (const PolygonEdge vertex : vertices) {
            ++cellsOfVertex[vertex];
        }
        for (const PolygonEdge one : edges) {
            for (const PolygonEdge other : edges) {
                sharing.emplace(one, other);
            }
            for (const PolygonEdge vertex : vertices) {
                vertexNear.emplace(vertex, one);
            }
        }
    });
    std::vector<PolygonEdge> all;
    for (std::uint32_t p = 0; p < polygons.size(); ++p) {
        for (std::uint32_t i = 0; i < polygons[p].size(); ++i) {
            all.push_back({p, i});
        }
    }
    for (const PolygonEdge one : all) {
        ASSERT_EQ(cellsOfVertex[one], 1);
        for (const PolygonEdge other : all) {
            if (Meet(one.From(polygons), one.To(polygons), other.From(polygons), other.To(polygons))) {
                ASSERT_TRUE(sharing.contains({one, other}));
            }
            if (Side(other.From(polygons), other.To(polygons), one.From(polygons)) == 0 &&
                Within(one.From(polygons), other.From(polygons), other.To(polygons))) {
                ASSERT_TRUE(vertexNear.contains({one, other}));
            }
        }
    }
}

TEST(EdgeGrid, EdgesThatMeetShareACell) {
    std::mt19937 random(7);
    for (int round = 0; round < 300; ++round) {
        SCOPED_TRACE(round);
        ExpectMeetingEdgesShareACell(RandomPolygons(random));
        if (round % 10 == 0) {
            ExpectMeetingEdgesShareACell(TangleBesideLongRing(random));
        }
    }
}

TEST(EdgeGrid, LongEdgesThatMeetShareACell) {
    std::mt19937 random(11);
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE(round);
        ExpectMeetingEdgesShareACell(StarOfLongSpikes(random));
        ExpectMeetingEdgesShareACell(FanOfLongEdges(random, round % 2 == 0));
        if (round % 4 == 0) {
            ExpectMeetingEdgesShareACell(CrossingOnASideOfACell(random));
        }
    }
}

/// Layouts whose long edges crowd into cells that a finer grid cannot part: every edge of a star of long spikes passes
/// through the cells round its centre, and thin slivers a unit apart run side by side through the same cells. Each is
/// looked at in groups of a few edges, not all its edges against one another.
TEST(EdgeGrid, CrowdedLongEdgesAreLookedAtInSmallGroups) {
    constexpr int kVertices = 10'000;
    ClipperPolygons star(1);
    for (int i = 0; i < kVertices; ++i) {
        star[0].push_back(AtTurn(i % 2 == 0 ? 80'000 : 100'000'000, i / static_cast<double>(kVertices)));
    }
    ClipperPolygons slivers;
    for (std::int64_t y = 0; y < kVertices; y += 3) {
        slivers.push_back({{0, y}, {100'000'000, y + 1}, {0, y + 2}});
    }
    for (const auto& [name, polygons] : {std::pair("star", star), std::pair("slivers", slivers)}) {
        SCOPED_TRACE(name);
        std::size_t edges = 0;
        for (const ClipperPolygon& polygon : polygons) {
            edges += polygon.size();
        }
        std::size_t most = 0;
        std::size_t pairs = 0;
        EdgeGrid(polygons).ForEachCell([&](std::span<const PolygonEdge> inCell, std::span<const PolygonEdge>) {
            most = std::max(most, inCell.size());
            pairs += inCell.size() * inCell.size();
        });
        EXPECT_LT(most, 100U);
        EXPECT_LT(pairs, 400U * edges);
    }
}

/// Thin triangles on one long base, their apexes at different heights: the bases run together all along, so that they
/// meet in every part of the cell that they cross, and the base's ends are points of many vertices. Such a cell costs
/// no more than comparing all its edges with one another, and its edges that meet still share a cell.
TEST(EdgeGrid, EdgesAlongOneLineCostNoMoreThanTheirWholeCell) {
    constexpr std::int64_t kBase = 100'000'000;
    ClipperPolygons triangles;
    for (std::int64_t i = 0; i < 100; ++i) {
        triangles.push_back({{0, 0}, {kBase, 0}, {kBase / 2 + 7 * i, 1 + i}});
    }
    const std::size_t edges = 3 * triangles.size();
    std::size_t pairs = 0;
    EdgeGrid(triangles).ForEachCell([&](std::span<const PolygonEdge> inCell, std::span<const PolygonEdge>) {
        pairs += inCell.size() * inCell.size();
    });
    EXPECT_LE(pairs, 2 * edges * edges);
    ExpectMeetingEdgesShareACell(triangles);
}

/// A circle of many short edges far from a large square crowds into one cell of the grid over both; it is looked at
/// in cells of its own size, not all its edges against one another.
TEST(EdgeGrid, ShortEdgesBesideLongOnesAreLookedAtInSmallCells) {
    const std::int64_t far = std::int64_t{1} << 40;
    ClipperPolygons polygons{{{far, 0}, {2 * far, 0}, {2 * far, far}, {far, far}}, {}};
    constexpr int kVertices = 5000;
    for (int i = 0; i < kVertices; ++i) {
        const double turn = 2.0 * std::numbers::pi * i / kVertices;
        polygons[1].push_back({std::llround(1e5 * std::cos(turn)), std::llround(1e5 * std::sin(turn))});
    }
    std::size_t most = 0;
    EdgeGrid(polygons).ForEachCell(
        [&](std::span<const PolygonEdge> edges, std::span<const PolygonEdge>) { most = std::max(most, edges.size()); });
    EXPECT_LT(most, 100U);
}

}  // namespace
}  // namespace quorvel::test
