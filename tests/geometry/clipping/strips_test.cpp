#include "geometry/clipping/strips.h"

#include <gmock/gmock.h>
#include <polyclipping/clipper.hpp>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>
#include <random>

#include "geometry/clipping/simple_polygons.h"
#include "geometry/vector_math.h"

namespace quorvel::test {
namespace {

/// The library's union of one set, through the bridge; below the bridge's own size for strips.
std::optional<ClipperPolygons> Unite(const ClipperPolygons& paths) {
    ClipperPolygons united;
    if (!ClipClipperPolygons(paths, {}, ClipType::Union, united)) {
        return std::nullopt;
    }
    return united;
}

ClipperPolygon Circle(ClipperPoint centre, double radius, int sides) {
    ClipperPolygon circle;
    for (int i = 0; i < sides; ++i) {
        const double angle = 2 * std::numbers::pi * i / sides;
        circle.push_back(
            {centre.X + std::llround(radius * std::cos(angle)), centre.Y + std::llround(radius * std::sin(angle))});
    }
    return circle;
}

ClipperPolygon Box(std::int64_t left, std::int64_t bottom, std::int64_t right, std::int64_t top) {
    return {{left, bottom}, {right, bottom}, {right, top}, {left, top}};
}

/// Pads on a lattice, round and square, joined by tracks along random lattice edges, some of them turned round and a
/// few running at a slant, so that the union has long rings, holes and edges across every line between strips.
ClipperPolygons Net(std::mt19937& random, int side) {
    constexpr std::int64_t kPitch = 1000;
    std::bernoulli_distribution coin(0.5);
    std::bernoulli_distribution rarely(0.1);
    ClipperPolygons paths;
    for (int i = 0; i < side; ++i) {
        for (int j = 0; j < side; ++j) {
            const ClipperPoint centre{i * kPitch, j * kPitch};
            paths.push_back(coin(random) ? Circle(centre, 250.5, 24)
                                         : Box(centre.X - 200, centre.Y - 200, centre.X + 200, centre.Y + 200));
            if (i + 1 < side && coin(random)) {
                paths.push_back(Box(centre.X, centre.Y - 50, centre.X + kPitch, centre.Y + 50));
            }
            if (j + 1 < side && coin(random)) {
                paths.push_back(Box(centre.X - 50, centre.Y, centre.X + 50, centre.Y + kPitch));
            }
            if (i + 1 < side && j + 1 < side && rarely(random)) {
                paths.push_back({{centre.X, centre.Y - 60},
                                 {centre.X + kPitch + 60, centre.Y + kPitch},
                                 {centre.X + kPitch, centre.Y + kPitch + 60},
                                 {centre.X - 60, centre.Y}});
            }
            if (rarely(random)) {
                std::ranges::reverse(paths.back());
            }
        }
    }
    return paths;
}

/// The library's own fill of the whole set by the non-zero rule, as the bridge asks it for one strip.
std::optional<ClipperPolygons> FillWhole(const ClipperPolygons& paths) {
    ClipperLib::Paths library;
    for (const ClipperPolygon& path : paths) {
        ClipperLib::Path& to = library.emplace_back();
        for (const ClipperPoint vertex : path) {
            to.emplace_back(vertex.X, vertex.Y);
        }
    }
    ClipperLib::Clipper clipper;
    ClipperLib::Paths filled;
    clipper.AddPaths(library, ClipperLib::ptSubject, true);
    if (!clipper.Execute(ClipperLib::ctUnion, filled, ClipperLib::pftNonZero, ClipperLib::pftNonZero)) {
        return std::nullopt;
    }
    ClipperPolygons polygons;
    for (const ClipperLib::Path& path : filled) {
        ClipperPolygon& to = polygons.emplace_back();
        for (const ClipperLib::IntPoint vertex : path) {
            to.push_back({vertex.X, vertex.Y});
        }
    }
    return polygons;
}

using Vertex = std::pair<std::int64_t, std::int64_t>;

/// Every vertex of the rings, each once, in order.
std::vector<Vertex> VerticesOf(const ClipperPolygons& polygons) {
    std::vector<Vertex> vertices;
    for (const ClipperPolygon& polygon : polygons) {
        for (const ClipperPoint vertex : polygon) {
            vertices.emplace_back(vertex.X, vertex.Y);
        }
    }
    std::ranges::sort(vertices);
    vertices.erase(std::unique(vertices.begin(), vertices.end()), vertices.end());
    return vertices;
}

/// The vertices of `a` that `b` lacks.
std::vector<Vertex> VerticesMissing(const ClipperPolygons& a, const ClipperPolygons& b) {
    std::vector<Vertex> missing;
    std::ranges::set_difference(VerticesOf(a), VerticesOf(b), std::back_inserter(missing));
    return missing;
}

/// The rings, each from its first vertex, in order.
std::vector<std::vector<Vertex>> RingsOf(const ClipperPolygons& polygons) {
    std::vector<std::vector<Vertex>> rings;
    for (const ClipperPolygon& polygon : polygons) {
        std::vector<Vertex>& ring = rings.emplace_back();
        for (const ClipperPoint vertex : polygon) {
            ring.emplace_back(vertex.X, vertex.Y);
        }
    }
    std::ranges::sort(rings);
    return rings;
}

/// Pads and tracks far apart, each alone, with thin slanted triangles and bands a unit or two across among them, some
/// turned round: none of their edges meets another, so the whole fill gives back every input vertex and no other. Where
/// the library puts a crossing depends on the heights of all the set's vertices, so shapes that cross are left out.
ClipperPolygons LoneShapes(std::mt19937& random, int count) {
    std::uniform_int_distribution<std::int64_t> wobble(-40, 40);
    std::uniform_int_distribution<int> kind(0, 3);
    std::uniform_int_distribution<std::int64_t> rise(1, 3);
    std::bernoulli_distribution coin(0.5);
    ClipperPolygons paths;
    for (int i = 0; i < count; ++i) {
        // Columns of shapes 1,000 units apart, each up to 940 long, so that lines between strips cross many of them.
        const ClipperPoint at{(i / 64) * 1000 + wobble(random), (i % 64) * 1000 + wobble(random)};
        switch (kind(random)) {
        case 0: paths.push_back(Circle({at.X + 450, at.Y}, 250.5 + wobble(random), 24)); break;
        case 1: paths.push_back({at, {at.X + 900, at.Y + rise(random)}, {at.X + 401, at.Y + 2}}); break;
        case 2:
            paths.push_back({at, {at.X + 890, at.Y + rise(random)}, {at.X + 890, at.Y + 4}, {at.X, at.Y + 3}});
            break;
        default:
            paths.push_back({at, {at.X + 700, at.Y + 333}, {at.X + 690, at.Y + 350}, {at.X - 10, at.Y + 17}});
            break;
        }
        if (coin(random)) {
            std::ranges::reverse(paths.back());
        }
    }
    return paths;
}

/// A set of more than twice the vertices of a strip, so that the library is asked for at least three strips: filled in
/// strips it gives the whole fill's rings, with each input vertex and no point on a line between strips, and its area.
TEST(FillInStrips, GivesTheWholeFillsRings) {
    std::mt19937 random(5);
    for (int round = 0; round < 3; ++round) {
        const ClipperPolygons paths = LoneShapes(random, 4000);
        ASSERT_GT(VerticesOf(paths).size(), 2 * kVerticesPerStrip);
        const std::optional<ClipperPolygons> whole = FillWhole(paths);
        const std::optional<ClipperPolygons> strips = FillInStrips(paths, FillWhole);
        ASSERT_TRUE(whole && strips);
        EXPECT_THAT(VerticesMissing(*whole, *strips), testing::IsEmpty()) << round;
        EXPECT_THAT(VerticesMissing(*strips, *whole), testing::IsEmpty()) << round;
        EXPECT_EQ(PolygonsArea(*strips), PolygonsArea(*whole)) << round;
        // Each ring from the same first vertex, as the arcs fitted to it later depend on that.
        EXPECT_EQ(RingsOf(*strips), RingsOf(*whole)) << round;
    }
}

/// A sliver whose tip crosses a line between strips, its two edges crossing the line at heights a unit apart (64 and
/// 65 at x = 103), so that the strip beyond is left a piece too thin for the library to keep, and the strip before
/// turns back on the line: the strips give the whole fill's rings, tip and area, whichever way the sliver runs and on
/// either side of the line its tip lies. Strips of three vertices, and of four for the mirror image, put a line at
/// x = 103 or -103.
TEST(FillInStrips, KeepsATipWhoseEdgesCrossALineAUnitApart) {
    const ClipperPolygons paths{
        {{110, 0}, {0, 1000}, {3, 1000}}, Box(103, 2000, 200, 2100), Box(100000, 0, 100010, 10)};
    const auto mirrored = [](ClipperPolygons polygons) {
        for (ClipperPolygon& polygon : polygons) {
            for (ClipperPoint& vertex : polygon) {
                vertex.X = -vertex.X;
            }
            std::ranges::reverse(polygon);
        }
        return polygons;
    };
    const auto reversed = [](ClipperPolygons polygons) {
        std::ranges::reverse(polygons.front());
        return polygons;
    };
    const std::vector<std::pair<ClipperPolygons, std::size_t>> cases{
        {paths, 3}, {reversed(paths), 3}, {mirrored(paths), 4}, {mirrored(reversed(paths)), 4}};
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const auto& [set, perStrip] = cases[i];
        const std::optional<ClipperPolygons> whole = FillWhole(set);
        const std::optional<ClipperPolygons> strips = FillInStrips(set, FillWhole, perStrip);
        ASSERT_TRUE(whole && strips);
        EXPECT_EQ(RingsOf(*strips), RingsOf(*whole)) << i;
        EXPECT_EQ(PolygonsArea(*strips), PolygonsArea(*whole)) << i;
    }
}

/// Slivers of every width from one to six units at their base and of many lengths, whose tip crosses a line between
/// strips at every place along its last fifteen units, each way round: the two edges of the tip cross the line one or
/// more units apart, and the strips give the whole fill's rings and area for each.
TEST(FillInStrips, KeepsTheTipOfEverySliverThatCrossesALine) {
    for (std::int64_t line = 95; line < 110; ++line) {
        for (std::int64_t length = 200; length <= 3000; length += 111) {
            for (std::int64_t base = 1; base <= 6; ++base) {
                // The box puts a line at x = `line`, strips being three vertices wide.
                ClipperPolygons paths{{{110, 0}, {0, length}, {base, length}},
                                      Box(line, length + 2000, 200, length + 2100),
                                      Box(100000, 0, 100010, 10)};
                for (int turn = 0; turn < 2; ++turn) {
                    std::ranges::reverse(paths.front());
                    const std::optional<ClipperPolygons> whole = FillWhole(paths);
                    const std::optional<ClipperPolygons> strips = FillInStrips(paths, FillWhole, 3);
                    ASSERT_TRUE(whole && strips);
                    EXPECT_EQ(RingsOf(*strips), RingsOf(*whole)) << line << " " << length << " " << base;
                    EXPECT_EQ(PolygonsArea(*strips), PolygonsArea(*whole)) << line << " " << length << " " << base;
                }
            }
        }
    }
}

double Perimeter(const ClipperPolygons& polygons) {
    double length = 0.0;
    for (const ClipperPolygon& polygon : polygons) {
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            length += PointDistance(polygon[i].ToPoint(), polygon[(i + 1) % polygon.size()].ToPoint());
        }
    }
    return length;
}

/// Filled in strips of a few dozen vertices, a net covers what it covers filled whole, to the rounding of its
/// crossings with the lines between strips, in simple polygons that do not cross.
TEST(FillInStrips, CoversWhatTheWholeFillCovers) {
    std::mt19937 random(11);
    for (int round = 0; round < 20; ++round) {
        const ClipperPolygons paths = Net(random, 3 + round % 5);
        const std::optional<ClipperPolygons> whole = Unite(paths);
        ASSERT_TRUE(whole);
        for (const std::size_t perStrip : {8u, 40u, 200u}) {
            std::optional<ClipperPolygons> strips = FillInStrips(paths, Unite, perStrip);
            ASSERT_TRUE(strips) << round << " " << perStrip;
            const std::optional<SimplePieces> pieces = SimplePiecesOf(std::move(*strips));
            ASSERT_TRUE(pieces);
            EXPECT_FALSE(pieces->crossing);
            EXPECT_TRUE(DirectionsFollowNesting(pieces->polygons));
            // Where they differ, no more than the rounding.
            ClipperPolygons apart;
            ASSERT_TRUE(ClipClipperPolygons(pieces->polygons, *whole, ClipType::Xor, apart));
            EXPECT_LE(PolygonsArea(apart), Perimeter(paths)) << round << " " << perStrip;
            EXPECT_NEAR(PolygonsArea(pieces->polygons), PolygonsArea(*whole), Perimeter(paths))
                << round << " " << perStrip;
        }
    }
}

/// A path that runs along a line between strips, or turns on it, and one turned round inside another: what the
/// strips give still covers what the whole does.
TEST(FillInStrips, KeepsPathsOnTheLinesAndTheirWinding) {
    const ClipperPolygons paths{Box(0, 0, 100, 100),
                                Box(100, 0, 200, 100),
                                Box(50, 100, 150, 200),
                                {{200, 0}, {300, 50}, {200, 100}},
                                Box(220, 40, 260, 60),
                                [] {
                                    ClipperPolygon hole = Box(20, 20, 180, 80);
                                    std::ranges::reverse(hole);
                                    return hole;
                                }()};
    const std::optional<ClipperPolygons> whole = Unite(paths);
    ASSERT_TRUE(whole);
    for (const std::size_t perStrip : {2u, 3u, 5u}) {
        std::optional<ClipperPolygons> strips = FillInStrips(paths, Unite, perStrip);
        ASSERT_TRUE(strips);
        EXPECT_NEAR(PolygonsArea(*strips), PolygonsArea(*whole), 1e-9) << perStrip;
    }
}

/// One ring of spikes round a small centre, which every line between strips near the centre cuts across.
ClipperPolygon Star(int spikes, double inner, double outer) {
    ClipperPolygon star;
    for (int i = 0; i < 2 * spikes; ++i) {
        const double radius = i % 2 == 0 ? inner : outer;
        const double angle = std::numbers::pi * i / spikes;
        star.push_back({std::llround(radius * std::cos(angle)), std::llround(radius * std::sin(angle))});
    }
    return star;
}

/// Strips are taken for sets whose edges seldom run across the lines between them, and not for a star, whose long
/// spikes the strips would each meet again in full.
TEST(StripsShortenRuns, TakesStripsWhereEdgesSeldomCrossTheLines) {
    std::mt19937 random(3);
    const struct {
        const char* name;
        ClipperPolygons paths;
        std::size_t perStrip;
        bool strips;
    } cases[] = {
        {"net", Net(random, 12), 200, true},
        {"lone shapes", LoneShapes(random, 4000), kVerticesPerStrip, true},
        {"star", {Star(2000, 800.0, 1'000'000.0)}, 1000, false},
        {"star beside a net",
         [&] {
             ClipperPolygons paths = Net(random, 12);
             paths.push_back(Star(2000, 800.0, 1'000'000.0));
             return paths;
         }(),
         1000, false},
        {"one strip", {Box(0, 0, 10, 10)}, 8, false},
    };
    for (const auto& one : cases) {
        EXPECT_EQ(StripsShortenRuns(one.paths, LinesBetweenStrips(one.paths, one.perStrip)), one.strips) << one.name;
    }
}

}  // namespace
}  // namespace quorvel::test
