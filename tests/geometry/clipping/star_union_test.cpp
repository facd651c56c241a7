// The union of stars of long spikes, whose edges all pass round one small centre, measured by Boost.Geometry.
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "geometry/clipping/clipper_bridge.h"
#include "tests/support/boost_geometry.h"

namespace quorvel::test {
namespace {

namespace bg = boost::geometry;
using BPoint = bg::model::d2::point_xy<double>;
using BPolygon = bg::model::polygon<BPoint>;
using BRegion = bg::model::multi_polygon<BPolygon>;

/// One ring of `spikes` spikes `length` units long round a centre of radius 80,000, turned by `turn` of a spike.
ClipperPolygon Star(int spikes, double length, double turn) {
    ClipperPolygon ring;
    const int vertices = 2 * spikes;
    for (int i = 0; i < vertices; ++i) {
        const double radius = i % 2 == 0 ? 80'000.0 : length;
        const double angle = 2.0 * std::numbers::pi * (i + 2 * turn) / vertices;
        ring.push_back({std::llround(radius * std::cos(angle)), std::llround(radius * std::sin(angle))});
    }
    return ring;
}

/// The region of rings that run anticlockwise round what they cover and do not nest.
BRegion RegionOf(const ClipperPolygons& rings) {
    BRegion region;
    for (const ClipperPolygon& ring : rings) {
        BPolygon polygon;
        for (const ClipperPoint vertex : ring) {
            polygon.outer().push_back({static_cast<double>(vertex.X), static_cast<double>(vertex.Y)});
        }
        bg::correct(polygon);
        region.push_back(std::move(polygon));
    }
    return region;
}

struct StarCase {
    const char* name;
    int spikes;
    /// The turns of the stars united, in spikes.
    std::vector<double> turns;
};

/// Each star's union is what Boost.Geometry unites of the stars: to the area it gives where the stars' edges cross,
/// within a unit times the length of the result's edges, and exactly where a lone star is already simple.
TEST(StarUnion, AgreesWithBoostGeometry) {
    const std::vector<StarCase> cases{
        {"a lone star", 2000, {0.0}},
        {"two stars, their spikes crossing near the centre", 400, {0.0, 0.3}},
        {"three stars", 200, {0.0, 0.25, 0.6}},
    };
    for (const StarCase& each : cases) {
        SCOPED_TRACE(each.name);
        ClipperPolygons stars;
        BRegion expected;
        for (const double turn : each.turns) {
            stars.push_back(Star(each.spikes, 1e8, turn));
            BRegion united;
            const BRegion star = RegionOf({stars.back()});
            ASSERT_TRUE(bg::is_valid(star));
            bg::union_(expected, star, united);
            expected = std::move(united);
        }
        ClipperPolygons result;
        ASSERT_TRUE(ClipClipperPolygons(stars, {}, ClipType::Union, result));
        ASSERT_THAT(result, testing::SizeIs(1));
        const BRegion ours = RegionOf(result);
        EXPECT_TRUE(bg::is_valid(ours));
        if (each.turns.size() == 1) {
            // The same ring, from another vertex perhaps.
            ClipperPolygon given = result[0];
            ClipperPolygon star = stars[0];
            std::ranges::sort(given);
            std::ranges::sort(star);
            EXPECT_EQ(given, star);
            EXPECT_EQ(bg::area(ours), bg::area(expected));
        } else {
            EXPECT_NEAR(bg::area(ours), bg::area(expected), bg::perimeter(ours));
        }
        BRegion apart;
        bg::sym_difference(ours, expected, apart);
        EXPECT_LE(bg::area(apart), bg::perimeter(ours));
    }
}

}  // namespace
}  // namespace quorvel::test
