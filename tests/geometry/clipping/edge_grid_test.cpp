#include "geometry/clipping/edge_grid.h"

#include <gmock/gmock.h>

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

/// Every pair of edges that share a point shares a cell, and so does every vertex with each edge that it lies on;
/// checked against all pairs on random polygons.
TEST(EdgeGrid, EdgesThatMeetShareACell) {
    std::mt19937 random(7);
    for (int round = 0; round < 300; ++round) {
        const ClipperPolygons polygons = RandomPolygons(random);
        std::set<std::pair<PolygonEdge, PolygonEdge>> sharing;
        std::set<std::pair<PolygonEdge, PolygonEdge>> vertexNear;
        EdgeGrid(polygons).ForEachCell([&](std::span<const PolygonEdge> edges, std::span<const PolygonEdge> vertices) {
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
            for (const PolygonEdge other : all) {
                if (Meet(one.From(polygons), one.To(polygons), other.From(polygons), other.To(polygons))) {
                    ASSERT_TRUE(sharing.contains({one, other})) << round;
                }
                if (Side(other.From(polygons), other.To(polygons), one.From(polygons)) == 0 &&
                    Within(one.From(polygons), other.From(polygons), other.To(polygons))) {
                    ASSERT_TRUE(vertexNear.contains({one, other})) << round;
                }
            }
        }
    }
}

}  // namespace
}  // namespace quorvel::test
