/*
 * Checks FindShapeFault first against a table of small hand-made outlines, then against
 * Boost.Geometry on rings of up to thousands of edges. The builders return closed outlines, and
 * the tests pass these in with a tolerance and compare the fault that comes back. In the second
 * test Boost's answer decides what to expect, and the labels serve only the failure messages. The
 * random engine has a fixed seed, so an added or removed draw changes the rings made after it.
 */
#include "geometry/shapes/shape_faults.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <utility>
#include <vector>

#include "geometry/list/list_transforms.h"
#include "tests/support/boost_geometry.h"
#include "tests/support/outlines.h"

namespace quorvel::test {
namespace {

TBoardOutlineObjectList CircleOf(Point centre, double radius) {
    TBoardOutlineObjectList list;
    list.Add(TOutlineObject(etCircle, {}, {}, centre, radius));
    return list;
}

// PolygonOf joins two corners with a line out and a line back. Dropping the second leaves (-50, 0)
// to (50, 0), and the half-turn arc leads back to the start.
TBoardOutlineObjectList HalfDisc() {
    TBoardOutlineObjectList list = PolygonOf({{-50, 0}, {50, 0}});
    list.Delete(1);
    list.Add(ArcOf({0, 0}, 50, 0, 180));
    return list;
}

TEST(ShapeFaults, AShapeBoundsAnAreaUnlessItIsFlatOrCrossesItself) {
    // Both bow ties have a signed area of exactly zero, as their halves cancel, yet they must not
    // be taken for flat shapes. In the last row the edge from (200, 200) to (50, -50) cuts three
    // others, at (140, 100), (100, 33.3) and (80, 0).
    const struct {
        const char* name;
        TBoardOutlineObjectList shape;
        ShapeFault fault;
    } cases[] = {
        {"square", RectangleOf({0, 0, 100, 100}), ShapeFault::kNone},
        {"concave", PolygonOf({{0, 0}, {100, 0}, {100, 100}, {50, 10}, {0, 100}}), ShapeFault::kNone},
        {"rounded", RoundedRectangleOf({0, 0, 100, 60}, 10), ShapeFault::kNone},
        {"half disc", HalfDisc(), ShapeFault::kNone},
        {"circle", CircleOf({5, 5}, 3), ShapeFault::kNone},
        {"two vertices", PolygonOf({{0, 0}, {100, 0}}), ShapeFault::kNoArea},
        {"three collinear", PolygonOf({{0, 0}, {50, 0}, {100, 0}}), ShapeFault::kNoArea},
        {"collinear with a repeated corner", PolygonOf({{0, 0}, {100, 100}, {100, 100}, {30, 30}}),
         ShapeFault::kNoArea},
        {"circle of no radius", CircleOf({5, 5}, 0), ShapeFault::kNoArea},
        {"bow tie", PolygonOf({{0, 0}, {100, 100}, {100, 0}, {0, 100}}), ShapeFault::kCrossesItself},
        {"lopsided bow tie", PolygonOf({{0, 0}, {300, 100}, {300, 0}, {0, 100}}), ShapeFault::kCrossesItself},
        {"figure of eight over a corner", PolygonOf({{0, 0}, {100, 0}, {100, 100}, {200, 100}, {200, 200}, {50, -50}}),
         ShapeFault::kCrossesItself},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(FindShapeFault(row.shape, 0.1), row.fault) << row.name;
        // Neither the place, the scale nor the direction of travel changes the answer.
        TBoardOutlineObjectList moved = row.shape;
        // Scaling comes before moving, or the offset would grow by the factor too. The tolerance
        // grows by the same 10000, from 0.1 to 1000, and so keeps its proportion to the shape.
        ApplyFactor(moved, 10000.0);
        AddOffsetToList(moved, {2e9, -2e9});  // Near the largest coordinate a board holds.
        EXPECT_EQ(FindShapeFault(moved, 1000.0), row.fault) << row.name << ", scaled and moved";
    }
}

using BoostPoint = boost::geometry::model::d2::point_xy<double>;
using BoostRing = boost::geometry::model::ring<BoostPoint, false>;

TBoardOutlineObjectList PolygonThrough(const std::vector<Point>& corners) {
    TBoardOutlineObjectList list;
    // The modulo joins the last corner to the first, so callers must not repeat the first corner
    // at the end.
    for (std::size_t i = 0; i < corners.size(); ++i) {
        list.Add({etLine, corners[i], corners[(i + 1) % corners.size()]});
    }
    return list;
}

/// Rings of many edges, simple or crossing themselves, against Boost.Geometry's judgement: a star of random corners
/// round a centre, which crosses itself once two of its corners change places; a staircase that runs right and back
/// in two long stretches, and a comb of long teeth, each also with one corner moved across the ring; each both ways
/// round.
TEST(ShapeFaults, ManyEdgesCrossWhereBoostFindsTheRingNotSimple) {
    std::mt19937 random(40);
    const auto integer = [&](int low, int high) { return std::uniform_int_distribution(low, high)(random); };
    std::vector<std::pair<const char*, std::vector<Point>>> rings;
    for (int round = 0; round < 100; ++round) {
        std::vector<Point> star;
        const int corners = integer(17, 400);
        for (int i = 0; i < corners; ++i) {
            // The angle only grows, so the ring goes round the origin once without crossing
            // itself, whatever the radii. Rounding cannot reorder neighbours: at radius 1000 with
            // 400 corners they are still about 16 apart.
            const double angle = 2 * std::numbers::pi * i / corners;
            const double radius = integer(1000, 100000);
            star.push_back({std::round(radius * std::cos(angle)), std::round(radius * std::sin(angle))});
        }
        rings.emplace_back("star", star);
        // The ranges skip the middle index, so two different corners change places: of 17, one
        // from 0 to 7 and one from 9 to 16.
        std::swap(star[integer(0, corners / 2 - 1)], star[integer(corners / 2 + 1, corners - 1)]);
        rings.emplace_back("star with two corners swapped", star);
    }
    for (const int steps : {10, 1000}) {
        std::vector<Point> staircase{{0, 0}};
        std::vector<Point> comb{{0, 0}};
        for (int i = 0; i < steps; ++i) {
            staircase.push_back({100.0 * (i + 1), 100.0 * i});
            staircase.push_back({100.0 * (i + 1), 100.0 * (i + 1)});
            comb.push_back({100.0 * i + 50, 0});
            comb.push_back({100.0 * i + 50, 10000});
            comb.push_back({100.0 * i + 100, 10000});
            comb.push_back({100.0 * i + 100, 0});
        }
        staircase.push_back({0, 100.0 * steps});
        comb.push_back({100.0 * steps, -100});
        comb.push_back({0, -100});
        rings.emplace_back("staircase", staircase);
        rings.emplace_back("comb", comb);
        // With 10 steps this moves (500, 500) to (-50, 500), beyond the closing edge along x = 0,
        // which both of its new edges then cross.
        staircase[steps] = {-50, 50.0 * steps};
        comb[2 * steps] = {50.0 * steps + 25, 20000};
        rings.emplace_back("staircase with a corner moved out", staircase);
        rings.emplace_back("comb with a tooth bent over another", comb);
    }
    int crossing = 0;
    for (auto& [name, corners] : rings) {
        BoostRing ring;
        for (const Point corner : corners) {
            ring.push_back({corner.x, corner.y});
        }
        // Adds the closing point and, where needed, reverses the corners, since a BoostRing is
        // closed and counter-clockwise.
        boost::geometry::correct(ring);
        const bool simple = boost::geometry::is_simple(ring) && !boost::geometry::intersects(ring);
        crossing += !simple;
        const ShapeFault fault = simple ? ShapeFault::kNone : ShapeFault::kCrossesItself;
        EXPECT_EQ(FindShapeFault(PolygonThrough(corners), 0.1), fault) << name << " of " << corners.size();
        std::ranges::reverse(corners);
        EXPECT_EQ(FindShapeFault(PolygonThrough(corners), 0.1), fault)
            << name << " of " << corners.size() << ", reversed";
    }
    EXPECT_GT(crossing, 50);
}

}  // namespace
}  // namespace quorvel::test
