// The geometry fuzzer's cases, replayed through its own checks.
#include <gmock/gmock.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

#include "fuzz/geometry_checks.h"
#include "tests/support/boost_geometry.h"
#include "tests/support/files.h"

namespace quorvel::test {
namespace {

struct FuzzCase {
    std::string name;
    std::vector<std::uint8_t> bytes;
};

/// The rows of tests/data/geometry/cases.txt: a name, then bytes in hex; "#" starts a comment.
std::vector<FuzzCase> ReadCases() {
    std::ifstream file(SourcePath("tests/data/geometry/cases.txt"));
    std::vector<FuzzCase> cases;
    for (std::string line; std::getline(file, line);) {
        std::istringstream row(line);
        FuzzCase next;
        if (!(row >> next.name) || next.name.starts_with('#')) {
            continue;
        }
        for (std::string hex; row >> hex;) {
            next.bytes.push_back(static_cast<std::uint8_t>(std::stoi(hex, nullptr, 16)));
        }
        cases.push_back(std::move(next));
    }
    return cases;
}

namespace bg = boost::geometry;
using BPoint = bg::model::d2::point_xy<double>;
using BPolygon = bg::model::polygon<BPoint>;
using BRegion = bg::model::multi_polygon<BPolygon>;

/// An edge that is not upright, from left to right, and how it changes the winding number of the points above it.
struct SlabEdge {
    Point left;
    Point right;
    int winding;

    double YAt(double x) const { return left.y + (x - left.x) * (right.y - left.y) / (right.x - left.x); }
};

std::vector<SlabEdge> EdgesOf(const ClipperPolygons& polygons) {
    std::vector<SlabEdge> edges;
    for (const ClipperPolygon& polygon : polygons) {
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            const Point a = polygon[i].ToPoint();
            const Point b = polygon[(i + 1) % polygon.size()].ToPoint();
            if (a.x != b.x) {
                edges.push_back(a.x < b.x ? SlabEdge{a, b, 1} : SlabEdge{b, a, -1});
            }
        }
    }
    return edges;
}

/// Every x at which an edge ends or two edges cross.
std::vector<double> SlabBounds(const std::vector<SlabEdge>& edges) {
    std::vector<double> bounds;
    for (std::size_t i = 0; i < edges.size(); ++i) {
        bounds.push_back(edges[i].left.x);
        bounds.push_back(edges[i].right.x);
        for (std::size_t j = i + 1; j < edges.size(); ++j) {
            const Point d1 = edges[i].right - edges[i].left;
            const Point d2 = edges[j].right - edges[j].left;
            const double across = CrossProduct(d1, d2);
            if (across == 0.0) {
                continue;
            }
            const double t = CrossProduct(edges[j].left - edges[i].left, d2) / across;
            const double u = CrossProduct(edges[j].left - edges[i].left, d1) / across;
            if (t > 0.0 && t < 1.0 && u > 0.0 && u < 1.0) {
                bounds.push_back(edges[i].left.x + t * d1.x);
            }
        }
    }
    std::ranges::sort(bounds);
    bounds.erase(std::unique(bounds.begin(), bounds.end()), bounds.end());
    return bounds;
}

BRegion United(std::vector<BRegion> regions) {
    while (regions.size() > 1) {
        std::vector<BRegion> merged;
        for (std::size_t i = 0; i + 1 < regions.size(); i += 2) {
            merged.emplace_back();
            bg::union_(regions[i], regions[i + 1], merged.back());
        }
        if (regions.size() % 2 == 1) {
            merged.push_back(std::move(regions.back()));
        }
        regions = std::move(merged);
    }
    return regions.empty() ? BRegion{} : std::move(regions.front());
}

/// Where the two edges meet at a side, a triangle; nothing where they meet at both.
void AddTrapezoid(const std::vector<BPoint>& corners, std::vector<BRegion>& trapezoids) {
    BPolygon trapezoid;
    trapezoid.outer().assign(corners.begin(), corners.end());
    bg::unique(trapezoid);
    bg::correct(trapezoid);
    if (bg::area(trapezoid) > 0.0) {
        trapezoids.push_back({trapezoid});
    }
}

/// What the polygons fill by the non-zero rule, as Boost.Geometry's valid polygons: cut into slabs at every end and
/// crossing of edges, within which the edges keep their order, and each run of a slab with a winding number other
/// than zero a trapezoid.
BRegion NonZeroRegion(const ClipperPolygons& polygons) {
    const std::vector<SlabEdge> edges = EdgesOf(polygons);
    const std::vector<double> bounds = SlabBounds(edges);
    std::vector<BRegion> trapezoids;
    for (std::size_t s = 0; s + 1 < bounds.size(); ++s) {
        const double x0 = bounds[s];
        const double x1 = bounds[s + 1];
        const double middle = (x0 + x1) / 2;
        std::vector<const SlabEdge*> crossing;
        for (const SlabEdge& edge : edges) {
            if (edge.left.x <= x0 && x1 <= edge.right.x) {
                crossing.push_back(&edge);
            }
        }
        std::ranges::sort(crossing, {}, [&](const SlabEdge* edge) { return edge->YAt(middle); });
        int winding = 0;
        const SlabEdge* low = nullptr;
        for (const SlabEdge* edge : crossing) {
            const int above = winding + edge->winding;
            if (winding == 0 && above != 0) {
                low = edge;
            } else if (winding != 0 && above == 0) {
                AddTrapezoid({{x0, low->YAt(x0)}, {x0, edge->YAt(x0)}, {x1, edge->YAt(x1)}, {x1, low->YAt(x1)}},
                             trapezoids);
            }
            winding = above;
        }
    }
    return United(std::move(trapezoids));
}

/// Each set operation of the clipper on the fuzzer's two sets of stroked rings has the area that Boost.Geometry gives
/// for the same chords, to the rounding of the crossings to whole units.
void ExpectAreasOfBoost(const fuzz::GeometryCase& geometry) {
    TShapeList even;
    TShapeList odd;
    fuzz::SplitStroked(geometry, even, odd);
    const ClipperPolygons a = OutlineListsToClipperPolygons(even);
    const ClipperPolygons b = OutlineListsToClipperPolygons(odd);
    const BRegion regionA = NonZeroRegion(a);
    const BRegion regionB = NonZeroRegion(b);
    const double slack = 4.0 * (fuzz::Perimeter(a) + fuzz::Perimeter(b)) + 16.0;
    const auto expectArea = [&](const std::optional<double>& found, const BRegion& expected, std::string_view what) {
        if (found) {
            EXPECT_NEAR(*found, bg::area(expected), slack) << what;
        }
    };
    expectArea(fuzz::ClippedArea(a, {}, ClipType::Union), regionA, "the union of the first set");
    expectArea(fuzz::ClippedArea(b, {}, ClipType::Union), regionB, "the union of the second set");
    const auto expect = [&](ClipType type, auto boostOperation) {
        BRegion expected;
        boostOperation(regionA, regionB, expected);
        expectArea(fuzz::ClippedArea(a, b, type), expected, "operation " + std::to_string(static_cast<int>(type)));
    };
    expect(ClipType::Intersection, [](const auto& x, const auto& y, auto& out) { bg::intersection(x, y, out); });
    expect(ClipType::Union, [](const auto& x, const auto& y, auto& out) { bg::union_(x, y, out); });
    expect(ClipType::Difference, [](const auto& x, const auto& y, auto& out) { bg::difference(x, y, out); });
    expect(ClipType::Xor, [](const auto& x, const auto& y, auto& out) { bg::sym_difference(x, y, out); });
}

TEST(GeometryFuzzCases, SetOperationsAgreeWithBoostGeometry) {
    for (const FuzzCase& each : ReadCases()) {
        SCOPED_TRACE(each.name);
        ExpectAreasOfBoost(fuzz::DecodeGeometry(each.bytes));
    }
}

TEST(GeometryFuzzCases, KeepEveryInvariant) {
    const std::vector<FuzzCase> cases = ReadCases();
    ASSERT_GE(cases.size(), 10u);
    for (const FuzzCase& each : cases) {
        EXPECT_NO_THROW(fuzz::CheckGeometry(each.bytes)) << each.name;
    }
}

TEST(GeometryFuzzCases, DecodeIntoRingsAndLooseElements) {
    // A tolerance, a square of lines, a ring of a line and two half circles, a loose line and one corner that stays
    // alone.
    const fuzz::GeometryCase decoded = fuzz::DecodeGeometry(
        std::vector<std::uint8_t>{0x02, 0x00, 0, 0, 0x00, 4,    0, 0x00, 4, 4, 0x00, 0, 4, 0xF0, 0x01, 0, 0, 0x02, 2,
                                  0,    0x03, 2, 2, 0xF1, 0xC0, 8, 0,    0, 0, 16,   0, 8, 0,    0x00, 9, 9});
    constexpr double kPitch = fuzz::kGridPitch;
    EXPECT_EQ(decoded.tolerance, kClipTolerance);
    ASSERT_EQ(decoded.rings.size(), 2u);
    EXPECT_EQ(KindsOf(decoded.rings[0]), "LLLL");
    EXPECT_DOUBLE_EQ(SignedArea(decoded.rings[0]), 16 * kPitch * kPitch);
    EXPECT_EQ(KindsOf(decoded.rings[1]), "LAA");
    EXPECT_TRUE(IsClosedChain(decoded.rings[1]));
    ASSERT_EQ(decoded.loose.Count(), 1);
    EXPECT_EQ(decoded.loose[0].Start(), (Point{kPitch, 0}));
    EXPECT_EQ(decoded.loose[0].End(), (Point{2 * kPitch, kPitch}));
}

}  // namespace
}  // namespace quorvel::test
