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
