// The geometry fuzzer's cases, replayed through its own checks.
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <ranges>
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

/// Where the two edges meet at a side, a triangle; nothing where they meet at both.
void AddTrapezoid(const std::vector<BPoint>& corners, BRegion& region) {
    BPolygon trapezoid;
    trapezoid.outer().assign(corners.begin(), corners.end());
    bg::unique(trapezoid);
    bg::correct(trapezoid);
    if (bg::area(trapezoid) > 0.0) {
        BRegion united;
        bg::union_(region, trapezoid, united);
        region = std::move(united);
    }
}

/// What the edges fill by the non-zero rule between x0 and x1, where none of them ends or crosses another: a
/// trapezoid for each run with a winding number other than zero.
BRegion SlabRegion(const std::vector<SlabEdge>& edges, double x0, double x1) {
    const double middle = (x0 + x1) / 2;
    std::vector<const SlabEdge*> crossing;
    for (const SlabEdge& edge : edges) {
        if (edge.left.x <= x0 && x1 <= edge.right.x) {
            crossing.push_back(&edge);
        }
    }
    std::ranges::sort(crossing, {}, [&](const SlabEdge* edge) { return edge->YAt(middle); });
    BRegion region;
    int winding = 0;
    const SlabEdge* low = nullptr;
    for (const SlabEdge* edge : crossing) {
        const int above = winding + edge->winding;
        if (winding == 0 && above != 0) {
            low = edge;
        } else if (winding != 0 && above == 0) {
            AddTrapezoid({{x0, low->YAt(x0)}, {x0, edge->YAt(x0)}, {x1, edge->YAt(x1)}, {x1, low->YAt(x1)}}, region);
        }
        winding = above;
    }
    return region;
}

/// The areas of what the two sets of polygons fill by the non-zero rule, and of what each set operation makes of
/// them, by Boost.Geometry: the plane is cut into slabs at every end and crossing of edges, within which the edges
/// keep their order and each set fills trapezoids, and the slabs are measured one by one.
struct BoostAreas {
    double first = 0.0;
    double second = 0.0;
    double operations[4] = {};
};

BoostAreas AreasByBoost(const ClipperPolygons& a, const ClipperPolygons& b) {
    const std::vector<SlabEdge> edgesA = EdgesOf(a);
    const std::vector<SlabEdge> edgesB = EdgesOf(b);
    std::vector<SlabEdge> all = edgesA;
    all.insert(all.end(), edgesB.begin(), edgesB.end());
    const std::vector<double> bounds = SlabBounds(all);
    BoostAreas areas;
    for (std::size_t s = 0; s + 1 < bounds.size(); ++s) {
        const BRegion regionA = SlabRegion(edgesA, bounds[s], bounds[s + 1]);
        const BRegion regionB = SlabRegion(edgesB, bounds[s], bounds[s + 1]);
        BRegion both;
        bg::intersection(regionA, regionB, both);
        // Boost.Geometry's own union, difference and symmetric difference of trapezoids that touch can lose pieces,
        // so they are what the two sets and their intersection make.
        const double first = bg::area(regionA);
        const double second = bg::area(regionB);
        const double common = bg::area(both);
        areas.first += first;
        areas.second += second;
        areas.operations[static_cast<int>(ClipType::Intersection)] += common;
        areas.operations[static_cast<int>(ClipType::Union)] += first + second - common;
        areas.operations[static_cast<int>(ClipType::Difference)] += first - common;
        areas.operations[static_cast<int>(ClipType::Xor)] += first + second - 2 * common;
    }
    return areas;
}

/// Each set operation of the clipper on the fuzzer's two sets of stroked rings, and each set's own union, has the
/// area that Boost.Geometry gives for the same chords, to the rounding of the crossings to whole units.
void ExpectAreasOfBoost(const fuzz::GeometryCase& geometry) {
    TShapeList even;
    TShapeList odd;
    fuzz::SplitStroked(geometry, even, odd);
    const ClipperPolygons a = OutlineListsToClipperPolygons(even);
    const ClipperPolygons b = OutlineListsToClipperPolygons(odd);
    const BoostAreas expected = AreasByBoost(a, b);
    const double slack = 4.0 * (fuzz::Perimeter(a) + fuzz::Perimeter(b)) + 16.0;
    const auto expectArea = [&](const std::optional<double>& found, double area, std::string_view what) {
        if (found) {
            EXPECT_NEAR(*found, area, slack) << what;
        }
    };
    expectArea(fuzz::ClippedArea(a, {}, ClipType::Union), expected.first, "the union of the first set");
    expectArea(fuzz::ClippedArea(b, {}, ClipType::Union), expected.second, "the union of the second set");
    for (const ClipType type : {ClipType::Intersection, ClipType::Union, ClipType::Difference, ClipType::Xor}) {
        expectArea(fuzz::ClippedArea(a, b, type), expected.operations[static_cast<int>(type)],
                   "operation " + std::to_string(static_cast<int>(type)));
    }
}

TEST(GeometryFuzzCases, SetOperationsAgreeWithBoostGeometry) {
    for (const FuzzCase& each : ReadCases()) {
        SCOPED_TRACE(each.name);
        ExpectAreasOfBoost(fuzz::DecodeGeometry(each.bytes));
    }
}

/// Two sets of integer rings, as the files of tests/data/geometry/sets hold them: "C name", then "A" and the rings of
/// the subject, "B" and those of the clip, and "E"; a ring is "R n x1 y1 ... xn yn".
struct SetsCase {
    std::string name;
    ClipperPolygons a;
    ClipperPolygons b;
};

std::vector<SetsCase> ReadSetCases() {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(SourcePath("tests/data/geometry/sets"))) {
        files.push_back(entry.path());
    }
    std::ranges::sort(files);
    std::vector<SetsCase> cases;
    for (const std::filesystem::path& path : files) {
        std::ifstream file(path);
        ClipperPolygons* set = nullptr;
        for (std::string word; file >> word;) {
            if (word == "C") {
                cases.emplace_back();
                file >> cases.back().name;
            } else if (word == "A" || word == "B") {
                set = word == "A" ? &cases.back().a : &cases.back().b;
            } else if (word == "R" && set != nullptr) {
                std::size_t count = 0;
                file >> count;
                ClipperPolygon& ring = set->emplace_back(count);
                for (ClipperPoint& vertex : ring) {
                    file >> vertex.X >> vertex.Y;
                }
            } else if (word == "E") {
                set = nullptr;
            }
        }
    }
    return cases;
}

__extension__ using Int128 = __int128;

/// Whether edges a-b and c-d cross or touch at a point inside one of them that is not a whole point: the clipper rounds
/// it.
bool MeetOffTheGrid(ClipperPoint a, ClipperPoint b, ClipperPoint c, ClipperPoint d) {
    const auto cross = [](Int128 ux, Int128 uy, Int128 wx, Int128 wy) { return ux * wy - uy * wx; };
    const Int128 across = cross(b.X - a.X, b.Y - a.Y, d.X - c.X, d.Y - c.Y);
    if (across == 0) {
        return false;
    }
    // The meeting point is a + t (b - a) and c + u (d - c), with t and u the quotients by `across`.
    Int128 t = cross(c.X - a.X, c.Y - a.Y, d.X - c.X, d.Y - c.Y);
    Int128 u = cross(c.X - a.X, c.Y - a.Y, b.X - a.X, b.Y - a.Y);
    Int128 whole = across;
    if (whole < 0) {
        t = -t, u = -u, whole = -whole;
    }
    const bool meets = t >= 0 && t <= whole && u >= 0 && u <= whole;
    return meets && ((t * (b.X - a.X)) % whole != 0 || (t * (b.Y - a.Y)) % whole != 0);
}

/// A unit times the length of the edges that meet another edge off the whole points, with a little for the fewest
/// rounded vertices: the area that rounding the crossings to whole units may move. Where all crossings are whole
/// points, as in the thin shapes' cases, the result's area is exact but for that little.
double RoundingOfCrossings(const ClipperPolygons& a, const ClipperPolygons& b) {
    struct Edge {
        ClipperPoint from;
        ClipperPoint to;
    };
    std::vector<Edge> edges;
    for (const ClipperPolygons* set : {&a, &b}) {
        for (const ClipperPolygon& ring : *set) {
            for (std::size_t i = 0; i < ring.size(); ++i) {
                edges.push_back({ring[i], ring[(i + 1) % ring.size()]});
            }
        }
    }
    double length = 0.0;
    for (const Edge& one : edges) {
        if (std::ranges::any_of(
                edges, [&](const Edge& other) { return MeetOffTheGrid(one.from, one.to, other.from, other.to); })) {
            length += PointDistance(one.from.ToPoint(), one.to.ToPoint());
        }
    }
    return length + 16.0;
}

/// Each operation on the sets that a check against another library found wrong, and each set's own union: it has
/// Boost.Geometry's area for the same rings, to the rounding of the crossings, and none of its rings meets itself. It
/// fails only where no ring has an area: a set that covers nothing is empty, and a thin one is kept.
TEST(GeometrySetCases, AgreeWithBoostGeometryInRingsThatDoNotMeetThemselves) {
    const std::vector<SetsCase> cases = ReadSetCases();
    ASSERT_GE(cases.size(), 7u);
    for (const SetsCase& each : cases) {
        SCOPED_TRACE(each.name);
        const BoostAreas expected = AreasByBoost(each.a, each.b);
        const double slack = RoundingOfCrossings(each.a, each.b);
        const auto check = [&](const ClipperPolygons& subject, const ClipperPolygons& clip, ClipType type, double area,
                               std::string_view what) {
            ClipperPolygons solution;
            const bool covers = fuzz::RegionArea(subject) != 0.0 || fuzz::RegionArea(clip) != 0.0;
            ASSERT_EQ(ClipClipperPolygons(subject, clip, type, solution), covers) << what;
            EXPECT_NEAR(fuzz::RegionArea(solution), area, slack) << what;
            for (const ClipperPolygon& ring : solution) {
                EXPECT_FALSE(fuzz::MeetsItself(ring)) << what << ": a ring of " << ring.size() << " vertices";
            }
        };
        check(each.a, {}, ClipType::Union, expected.first, "the union of the first set");
        check(each.b, {}, ClipType::Union, expected.second, "the union of the second set");
        for (const ClipType type : {ClipType::Intersection, ClipType::Union, ClipType::Difference, ClipType::Xor}) {
            check(each.a, each.b, type, expected.operations[static_cast<int>(type)],
                  "operation " + std::to_string(static_cast<int>(type)));
        }
    }
}

struct Extent {
    ClipperPoint low;
    ClipperPoint high;

    bool Meets(const Extent& other) const {
        return low.X <= other.high.X && other.low.X <= high.X && low.Y <= other.high.Y && other.low.Y <= high.Y;
    }
    bool Holds(const Extent& other) const {
        return low.X <= other.low.X && other.high.X <= high.X && low.Y <= other.low.Y && other.high.Y <= high.Y;
    }
};

Extent ExtentOf(const ClipperPolygon& ring) {
    const auto [left, right] = std::ranges::minmax(ring, {}, &ClipperPoint::X);
    const auto [bottom, top] = std::ranges::minmax(ring, {}, &ClipperPoint::Y);
    return {{left.X, bottom.Y}, {right.X, top.Y}};
}

/// A set's union keeps each ring that meets no other ring's extent and not itself with the area that Boost.Geometry
/// gives it alone, to a thousandth of that area however thin the ring is: no rounding of a crossing is owed there.
TEST(GeometrySetCases, KeepTheAreaOfEachLoneRing) {
    for (const SetsCase& each : ReadSetCases()) {
        for (const ClipperPolygons* set : {&each.a, &each.b}) {
            ClipperPolygons united;
            if (!ClipClipperPolygons(*set, {}, ClipType::Union, united)) {
                continue;  // The test above judges whether the union may fail.
            }
            std::vector<Extent> extents;
            for (const ClipperPolygon& ring : *set) {
                extents.push_back(ExtentOf(ring));
            }
            std::vector<Extent> unitedExtents;
            for (const ClipperPolygon& ring : united) {
                unitedExtents.push_back(ExtentOf(ring));
            }
            for (std::size_t r = 0; r < set->size(); ++r) {
                const bool alone = std::ranges::none_of(
                    std::views::iota(std::size_t{0}, set->size()),
                    [&](std::size_t other) { return other != r && extents[other].Meets(extents[r]); });
                if (!alone || fuzz::MeetsItself((*set)[r])) {
                    continue;
                }
                double area = 0.0;
                for (std::size_t u = 0; u < united.size(); ++u) {
                    if (extents[r].Holds(unitedExtents[u])) {
                        area += PolygonsArea({united[u]});
                    }
                }
                const double expected = AreasByBoost({(*set)[r]}, {}).first;
                EXPECT_NEAR(area, expected, expected / 1000) << each.name << ": ring " << r;
            }
        }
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
