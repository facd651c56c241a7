/*
 * Checks the way from outline lists to the integer polygons of the Clipper library and back, and
 * the set operations run on them. Small shapes with areas worked out by hand pin down conversion,
 * cutting, nesting and the roles of the operands. Boost.Geometry, sums of areas and direct runs of
 * Clipper serve as independent references. Failures are judged by the return value or
 * `ClipStatus`, by what is left in the lists and by what a `RecordingSink` gathered. Several tests
 * pass one list or sink through successive calls, so the order of their statements matters.
 */
#include "geometry/clipping/clipper_bridge.h"

#include <polyclipping/clipper.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

#include "geometry/clipping/shape_booleans.h"
#include "geometry/clipping/simple_polygons.h"
#include "tests/geometry/clipping/clipping_support.h"
#include "tests/support/boost_geometry.h"

namespace quorvel::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

TEST(ClipperBridge, RoundsHalvesToEvenAndMeasuresSignedAreas) {
    EXPECT_EQ(ToClipperPoint({2.5, 3.5}), (ClipperPoint{2, 4}));
    // 1e19 is beyond the largest 64-bit integer, about 9.22e18, and NaN has no integer value; both
    // must throw rather than yield an arbitrary coordinate.
    EXPECT_THROW(ToClipperPoint({1e19, 0}), std::range_error);
    EXPECT_THROW(ToClipperPoint({0, NAN}), std::range_error);

    TShapeList squares{RectangleOf({0, 0, 1, 1}), PolygonOf({{0, 0}, {0, 2}, {2, 2}, {2, 0}})};
    // `OutlineListArea` keeps the sign, so the clockwise square of side 2 gives -4, while
    // `CalculateAreaOfLists` stores the magnitude in `fArea`.
    EXPECT_EQ(OutlineListArea(squares[0]), 1.0);
    EXPECT_EQ(OutlineListArea(squares[1]), -4.0);
    CalculateAreaOfLists(squares);
    EXPECT_EQ(squares[1].fArea, 4.0);
}

TEST(ClipperBridge, KeepsAllOfAPolygonThatRevisitsItsFirstVertex) {
    TBoardOutlineObjectList list;
    // The repeated (4, 4) would make a line of no length and is dropped, so seven vertices give
    // six lines. The return to (0, 0) in the middle must not end the ring: the two triangles have
    // an area of 8 each, and stopping there would lose the second.
    ASSERT_TRUE(ClipperPolygonToOutlineList({{0, 0}, {4, 0}, {4, 4}, {4, 4}, {0, 0}, {-4, 0}, {-4, -4}}, list));
    EXPECT_EQ(list.Count(), 6);
    EXPECT_EQ(SignedArea(list), 16.0);

    TShapeList lists;
    // The empty polygon in the middle stops the conversion: the list made before it stays in the
    // result, and the valid polygon after it is not reached. A caller that gets false may
    // therefore hold a partial result.
    EXPECT_FALSE(ClipperPolygonsToOutlineLists({{{0, 0}, {1, 0}, {0, 1}}, {}, {{0, 0}, {1, 0}, {0, 1}}}, lists));
    EXPECT_EQ(lists.Count(), 1);
}

TEST(ClipperBridge, CutsAPolygonWhereAVertexLiesOnAnEdge) {
    ClipperPolygons loops;
    // (8, 4) and (4, 2) both lie on the first edge, from (0, 0) to (12, 6), where y is half of x.
    // The ring touches itself there without crossing, and each touch cuts off a triangle. The
    // loops may come in any order, but the first vertex of each is fixed by the comparison.
    AppendSimplePolygons({{0, 0}, {12, 6}, {12, 20}, {8, 4}, {6, 20}, {4, 2}, {0, 20}}, loops);
    EXPECT_THAT(loops,
                UnorderedElementsAre(ClipperPolygon{{8, 4}, {12, 6}, {12, 20}}, ClipperPolygon{{4, 2}, {8, 4}, {6, 20}},
                                     ClipperPolygon{{0, 0}, {4, 2}, {0, 20}}));
}

TEST(ClipperBridge, TellsPiecesThatCrossFromPiecesThatTouch) {
    const ClipperPolygon square{{0, 0}, {4, 0}, {4, 4}, {0, 4}};
    const std::pair<ClipperPolygon, bool> cases[] = {
        {{{4, 4}, {8, 4}, {8, 8}, {4, 8}}, false},  // a corner in common
        {{{4, 1}, {6, 1}, {6, 3}, {4, 3}}, false},  // part of an edge in common
        {{{2, 2}, {6, 2}, {6, 6}, {2, 6}}, true},   // edges that cross
        {{{4, 0}, {6, 2}, {4, 4}, {2, 2}}, true},   // through two corners, from inside to outside
        {{{4, 1}, {6, 2}, {4, 3}, {2, 2}}, true},   // through the inside of an edge
        {{{4, 0}, {6, 2}, {4, 4}, {5, 2}}, false},  // round two corners, outside
    };
    // In the fourth and fifth rows no two edges cross at a point inside both: they meet only at a
    // vertex of one or the other. A check of the edges' interiors alone would miss them, so what
    // counts is whether the boundary passes from one side to the other at such a vertex.
    for (const auto& [other, crosses] : cases) {
        EXPECT_EQ(AnyPolygonsCross({square, other}), crosses) << testing::PrintToString(other);
    }

    const ClipperPolygon outer{{0, 0}, {40, 0}, {40, 40}, {0, 40}};
    const ClipperPolygon hole{{10, 10}, {10, 30}, {30, 30}, {30, 10}};
    const ClipperPolygon island{{15, 15}, {25, 15}, {25, 25}, {15, 25}};
    const auto reversed = [](const ClipperPolygon& polygon) {
        return ClipperPolygon(polygon.rbegin(), polygon.rend());
    };
    // The direction must alternate with depth: the outer ring and the island, at depths 0 and 2,
    // run anticlockwise, the hole at depth 1 clockwise. The last check shows that even a polygon
    // on its own has to obey this.
    EXPECT_TRUE(DirectionsFollowNesting({outer, hole, island}));
    EXPECT_FALSE(DirectionsFollowNesting({outer, reversed(hole)}));
    EXPECT_FALSE(DirectionsFollowNesting({outer, hole, reversed(island)}));
    EXPECT_FALSE(DirectionsFollowNesting({reversed(outer)}));
}

TEST(ClipperBridge, APieceNoHigherThanTwoUnitsKeepsItsDirection) {
    // Every point of a triangle a unit high lies within half a unit of its boundary, which rounding the library's
    // crossings moves by more: where the library gave such pieces of crossing bands one direction, the nesting the
    // other, a fill of ten thousand bands was no longer trusted, and the next gave 0.7% more area than it covers.
    const ClipperPolygon square{{0, 0}, {100, 0}, {100, 100}, {0, 100}};
    // This triangle and the one below both run anticlockwise inside an anticlockwise square, so by
    // nesting alone both would be turned. One unit high, this one has an area of 6 * 1 / 2 = 3 and
    // keeps its sign; at three units high, 6 * 3 / 2 = 9 becomes -9.
    ClipperPolygons low{square, {{40, 50}, {46, 50}, {45, 51}}};
    SettleNesting(low);
    EXPECT_EQ(PolygonsArea({low[1]}), 3.0);
    // Three units high, it is judged, and a piece inside the square is a hole.
    ClipperPolygons high{square, {{40, 50}, {46, 50}, {45, 53}}};
    SettleNesting(high);
    EXPECT_EQ(PolygonsArea({high[1]}), -9.0);
}

TEST(ClipperBridge, CombinesTheOtherListsWithTheFirstAndKeepsItsProperties) {
    using Operation = bool (*)(TShapeList&, ReportSink&);
    // The first box has an area of 100; the others together cover 16 + 16 = 32, of which 16 + 4 =
    // 20 lie in it. That gives a union of 100 + 32 - 20 = 112 and an exclusive or of 112 - 20 =
    // 92. The difference is the others less the first, 32 - 20 = 12, not the first less the
    // others, which would be 80.
    const std::pair<Operation, double> cases[] = {
        {ClipWithUnion, 112}, {ClipWithIntersection, 20}, {ClipWithDiff, 12}, {ClipWithXor, 92}};
    for (const auto& [operation, area] : cases) {
        // The clockwise triangle lies in the square before it and must not make a hole in that.
        TShapeList lists{BoxInMils(0, 0, 10, 10, "first"), BoxInMils(2, 2, 6, 6),
                         PolygonOf({{3 * kMil, 3 * kMil}, {3 * kMil, 4 * kMil}, {4 * kMil, 3 * kMil}}),
                         BoxInMils(8, 8, 12, 12)};
        RecordingSink sink;
        ASSERT_TRUE(operation(lists, sink));
        EXPECT_EQ(TotalAreaInMils(lists), area);
        EXPECT_EQ(lists.Last().fListName, "first");
    }
}

TEST(ClipperBridge, UnitesInTheListsOwnDirections) {
    TShapeList lists{BoxInMils(20, 0, 21, 1), BoxInMils(0, 0, 10, 10),
                     PolygonOf({{kMil, kMil}, {kMil, 3 * kMil}, {3 * kMil, kMil}})};
    RecordingSink sink;
    // Unlike the operations in the test above, this one lets a clockwise list cut a hole: the
    // triangle, with legs of 2 mils, comes back as a piece of its own with an area of -2. The box
    // that touches nothing passes through as it is.
    ASSERT_TRUE(UniteOutlineLists(lists, sink));
    EXPECT_THAT(AreasInMils(lists), UnorderedElementsAre(1, 100, -2));
}

TEST(ClipperBridge, AFailedRunLeavesTheInputUntouched) {
    // Four ways to fail: no lists at all, a circle not yet broken into lines, a polygon of two
    // points, and a box whose 5e18 fits a 64-bit integer but is beyond the range accepted for
    // clipping. In the second and fourth a valid box comes first, so the failure shows up only
    // after some input has been accepted.
    const TShapeList cases[] = {{},
                                {BoxInMils(0, 0, 1, 1), CircleInMils({}, 1)},
                                {PolygonOf({{0, 0}, {5, 5}})},
                                {BoxInMils(0, 0, 1, 1), RectangleOf({0, 0, 5e18, 5})}};
    for (const TShapeList& input : cases) {
        TShapeList lists = input;
        TShapeList results;
        RecordingSink sink;
        // The same `lists` goes through both calls that work in place, so a change left behind by
        // either shows in the comparison with `input`.
        EXPECT_FALSE(ClipOutlineListSelf(lists, ClipType::Union, sink));
        EXPECT_FALSE(UniteOutlineLists(lists, sink));
        EXPECT_FALSE(ClipOutlineListSelfToResult(lists, ClipType::Union, results));
        EXPECT_EQ(lists, input);
        EXPECT_THAT(results, IsEmpty());
    }
}

TEST(ClipperBridge, AListThatCannotBeConvertedIsReportedAndOnlyAFirstOneCountsAsEmpty) {
    const TBoardOutlineObjectList huge = RectangleOf({0, 0, 1e30, 1});
    const TShapeList lists{huge, BoxInMils(0, 0, 2, 2)};
    const TShapeList swapped{lists[1], lists[0]};
    {
        TShapeList clipped = swapped;
        RecordingSink sink;
        EXPECT_FALSE(ClipWithUnion(clipped, sink));
        EXPECT_EQ(clipped, swapped);
        EXPECT_EQ(sink.reports.Count(), 1);

        TShapeList results;
        EXPECT_FALSE(ClipOutlineListSelfToResult(swapped, ClipType::Union, results));
        // Fails in this order too: the variant that writes to a separate result does not take a
        // first list that cannot be converted as empty, while `ClipWithUnion` below does.
        EXPECT_FALSE(ClipOutlineListSelfToResult(lists, ClipType::Union, results));
        EXPECT_THAT(results, IsEmpty());
    }
    TShapeList clipped = lists;
    RecordingSink sink;
    // The huge list comes first here, so it is reported and treated as empty, and the union is the
    // 2 by 2 box alone, with an area of 4. With the lists swapped, the same call failed.
    EXPECT_TRUE(ClipWithUnion(clipped, sink));
    EXPECT_THAT(AreasInMils(clipped), ElementsAre(4));
    EXPECT_EQ(sink.reports.Count(), 1);

    // The status says what failed and where; only the first list's trouble is reported with it.
    TShapeList again = swapped;
    RecordingSink quiet;
    const ClipStatus status = ClipOutlineListSelfWithStatus(again, ClipType::Union, quiet);
    EXPECT_EQ(status.failure, ClipFailure::kOutOfRange);
    // Counted from zero: the huge list is the second one in `swapped`.
    EXPECT_EQ(status.list, 1);
    EXPECT_THAT(quiet.reports, IsEmpty());
    EXPECT_EQ(ClipOutlineListSelfWithStatus(again, ClipType::Union, quiet).Succeeded(), false);

    // In two sets as well: false, with the list shown, never an exception.
    TShapeList clips{BoxInMils(0, 0, 1, 1)};
    TShapeList subjects{huge};
    TShapeList results;
    EXPECT_FALSE(ClipListsWithUnion(clips, subjects, results, quiet));
    // `quiet` is shared with the status calls above, which left no report in it, so this one comes
    // from the call on two sets.
    EXPECT_EQ(quiet.reports.Count(), 1);
    EXPECT_THAT(quiet.errors, IsEmpty());
}

namespace bg = boost::geometry;
using BPoint = bg::model::d2::point_xy<double>;
using BPolygon = bg::model::polygon<BPoint>;
using BRegion = bg::model::multi_polygon<BPolygon>;

/// An L of area 48 and a rectangle of 380 over its corner, moved by `offset` along both axes.
struct LAndRectangle {
    ClipperPolygons l;
    ClipperPolygons rectangle;
};

LAndRectangle LAndRectangleAt(std::int64_t x, std::int64_t y) {
    LAndRectangle shapes{{{{0, 0}, {10, 0}, {10, 3}, {3, 3}, {3, 9}, {0, 9}}}, {{{1, 1}, {21, 1}, {21, 20}, {1, 20}}}};
    for (ClipperPolygons* set : {&shapes.l, &shapes.rectangle}) {
        for (ClipperPoint& vertex : set->front()) {
            vertex = {vertex.X + x, vertex.Y + y};
        }
    }
    return shapes;
}

BPolygon ToBoost(const ClipperPolygons& polygons) {
    BPolygon polygon;
    for (const ClipperPoint vertex : polygons.front()) {
        polygon.outer().emplace_back(static_cast<double>(vertex.X), static_cast<double>(vertex.Y));
    }
    // Boost's polygons are closed and clockwise by default, while these rings are open and
    // anticlockwise. Without the correction the areas and set operations would not be reliable.
    // Only the first polygon of the set is converted, which is enough as each shape here has just
    // one.
    bg::correct(polygon);
    return polygon;
}

TEST(ClipperBridge, TakesOnlyTheRangeInWhichTheLibraryIsExact) {
    // Boost.Geometry's areas of the shapes at the origin.
    const LAndRectangle origin = LAndRectangleAt(0, 0);
    const BPolygon l = ToBoost(origin.l);
    const BPolygon rectangle = ToBoost(origin.rectangle);
    BRegion united;
    BRegion common;
    BRegion lessRectangle;
    BRegion either;
    bg::union_(l, rectangle, united);
    bg::intersection(l, rectangle, common);
    bg::difference(l, rectangle, lessRectangle);
    bg::sym_difference(l, rectangle, either);
    const std::pair<ClipType, double> expected[] = {{ClipType::Union, bg::area(united)},
                                                    {ClipType::Intersection, bg::area(common)},
                                                    {ClipType::Difference, bg::area(lessRectangle)},
                                                    {ClipType::Xor, bg::area(either)}};
    ASSERT_EQ(bg::area(united), 398.0);

    // Within the range, anywhere up to its edge (the rectangle reaching a unit and the intersection's box inside it):
    // each piece runs anticlockwise, and the areas are exact.
    constexpr auto kEdge = static_cast<std::int64_t>(kClipperCoordinateLimit) - 23;
    for (const auto& [x, y] : {std::pair<std::int64_t, std::int64_t>{0, 0},
                               {kEdge, kEdge},
                               {-kEdge - 20, kEdge},
                               {std::int64_t{1} << 40, -(std::int64_t{1} << 43)},
                               {kEdge, -kEdge - 20}}) {
        SCOPED_TRACE(testing::Message() << "at " << x << ", " << y);
        const LAndRectangle shapes = LAndRectangleAt(x, y);
        ClipperPolygons alone;
        ASSERT_TRUE(ClipClipperPolygons(shapes.l, {}, ClipType::Union, alone));
        // With nothing to clip against, the L must come back as one piece with its six corners,
        // neither split nor simplified.
        EXPECT_THAT(alone, ElementsAre(testing::SizeIs(6)));
        EXPECT_EQ(PolygonsArea(alone), 48.0);
        for (const auto& [type, area] : expected) {
            ClipperPolygons solution;
            ASSERT_TRUE(ClipClipperPolygons(shapes.l, shapes.rectangle, type, solution));
            EXPECT_EQ(PolygonsArea(solution), area) << static_cast<int>(type);
            // The areas are 398, 30, 18 and 368, in the order of `expected`. None of these regions
            // has a hole, so a piece with a negative area would be one given the wrong direction,
            // which the total alone might not reveal.
            for (const ClipperPolygon& piece : solution) {
                EXPECT_GT(PolygonsArea({piece}), 0.0) << static_cast<int>(type);
            }
        }
    }

    // Beyond it, from the L that reaches a unit short of its edge, out of range before the library is asked: near 2^57
    // the library gave the L an area of -48, clockwise, and its union with the rectangle 350.
    for (const std::int64_t at : {kEdge + 12, std::int64_t{1} << 57}) {
        // At `kEdge + 12` the L ends at -23 + 12 + 10 = -1 from the limit and is refused, while
        // the loop above accepts a rectangle that ends at -2. This pins the boundary to a single
        // unit.
        const LAndRectangle shapes = LAndRectangleAt(at, at);
        ClipperPolygons solution;
        EXPECT_FALSE(ClipClipperPolygons(shapes.l, {}, ClipType::Union, solution));
        EXPECT_FALSE(ClipClipperPolygons(shapes.l, shapes.rectangle, ClipType::Union, solution));
        // The L at the origin and the far rectangle have nothing in common, yet the answer is
        // false rather than an empty success: the range is checked on the operands, not on the
        // result.
        EXPECT_FALSE(ClipClipperPolygons(origin.l, shapes.rectangle, ClipType::Intersection, solution));
        EXPECT_THAT(solution, IsEmpty());

        TShapeList lists;
        // The rectangle at the origin is within range, so a status that names list 1 shows that
        // the offending list was found, not merely the first one.
        ASSERT_TRUE(ClipperPolygonsToOutlineLists({origin.rectangle.front(), shapes.l.front()}, lists));
        RecordingSink sink;
        const ClipStatus status = ClipOutlineListSelfWithStatus(lists, ClipType::Union, sink);
        EXPECT_EQ(status.failure, ClipFailure::kOutOfRange);
        EXPECT_EQ(status.list, 1);
    }
}

TEST(ClipperBridge, AreasOfRandomShapesAddUp) {
    std::mt19937 random(1);
    std::uniform_real_distribution<double> reach(20 * kMil, 100 * kMil);
    // The corners go round the centre in steps of 24 degrees, each at a random distance, so the
    // outline is jagged but does not cross itself and runs anticlockwise. Its signed area is then
    // the area it covers, which the sums below rely on.
    const auto star = [&](double x) {
        ClipperPolygon polygon;
        for (int i = 0; i < 15; ++i) {
            const double angle = DegToRad(i * 24.0);
            polygon.push_back(ToClipperPoint(Point{x, 0} + Point{std::cos(angle), std::sin(angle)} * reach(random)));
        }
        TBoardOutlineObjectList shape;
        ClipperPolygonToOutlineList(polygon, shape);
        return shape;
    };
    for (int round = 0; round < 100; ++round) {
        // The second star moves 2 mils further away each round, up to 198, so the pairs go from
        // lying on one centre to hardly reaching each other, as no corner is more than 100 mils
        // out.
        const TShapeList pair{star(0), star(round * 2 * kMil)};
        const auto area = [&](ClipType type) {
            TShapeList results;
            EXPECT_TRUE(ClipOutlineListSelfToResult(pair, type, results));
            return TotalAreaInMils(results);
        };
        const double overlap = area(ClipType::Intersection);
        EXPECT_NEAR(area(ClipType::Union) + overlap, TotalAreaInMils(pair), 0.1);
        EXPECT_NEAR(area(ClipType::Xor) + 2 * overlap, TotalAreaInMils(pair), 0.1);
        // The difference is what remains of the second star once the first is taken away, hence
        // `pair[1]`. The tolerance leaves room for crossings rounded to whole units.
        EXPECT_NEAR(area(ClipType::Difference) + overlap, AreaInMils(pair[1]), 0.1);
    }
}

TEST(ClipperBridge, ASymmetricDifferenceIsTheUnionLessTheIntersection) {
    const auto area = [](const ClipperPolygons& subject, const ClipperPolygons& clip, ClipType type) {
        ClipperPolygons solution;
        EXPECT_TRUE(ClipClipperPolygons(subject, clip, type, solution));
        double total = 0.0;
        for (const ClipperPolygon& polygon : solution) {
            TBoardOutlineObjectList list;
            ClipperPolygonToOutlineList(polygon, list);
            // The sum is signed, so holes in a solution are subtracted from the pieces round them.
            total += SignedArea(list);
        }
        return total;
    };
    // A polygon that passes its corner at the origin twice, and one that shares two of its edges. Sampled on a fine
    // grid, the symmetric difference covers 1.48e11.
    const ClipperPolygons subject{{{0, 900000}, {-71305, 815022}, {0, 0}, {900000, 0}, {200000, 200000}, {0, 0}}};
    const ClipperPolygons clip{{{0, 900000}, {-71305, 815022}, {0, 0}, {200000, 0}}};
    const double either = area(subject, clip, ClipType::Union);
    const double both = area(subject, clip, ClipType::Intersection);
    EXPECT_NEAR(either - both, 1.48e11, 0.01e11);
    // Equal to the last digit and in both orders of the operands; only the comparison with the
    // sampled area has a tolerance, of 1e9.
    EXPECT_EQ(area(subject, clip, ClipType::Xor), either - both);
    EXPECT_EQ(area(clip, subject, ClipType::Xor), either - both);
}

TEST(ClipperBridge, TwoSetsAreStrokedAndTheResultGetsItsArcsBack) {
    TShapeList clips{CircleInMils({50, 50}, 20)};
    TShapeList subjects{BoxInMils(0, 0, 100, 100)};
    TShapeList results{BoxInMils(0, 0, 1, 1)};
    RecordingSink sink;
    ASSERT_TRUE(ClipListsWithDifference(clips, subjects, results, sink));

    // The clips are stroked in place: the caller's single circle is now 36 elements.
    EXPECT_EQ(clips[0].Count(), 36);
    // Results are appended: the box that was there stays at index 0, followed by the outer square
    // and the hole.
    ASSERT_EQ(results.Count(), 3);
    EXPECT_EQ(AreaInMils(results[1]), 10000);
    // The hole's area is about 1256.6. An inscribed polygon of 36 sides would have only about
    // 1250.3, outside the tolerance, so this passes only if the arcs have been restored.
    EXPECT_NEAR(std::abs(AreaInMils(results[2])), std::numbers::pi * 400, 1.0);
}

TEST(ClipperBridge, TwoSetsSayWhichOfThemIsUnsupported) {
    TShapeList none;
    TShapeList good{CircleInMils({}, 10)};
    TShapeList bad{Unclippable()};
    TShapeList results;
    RecordingSink sink;
    EXPECT_FALSE(ClipListsWithUnion(none, good, results, sink));
    // The empty set of clips makes the call fail before the subjects are stroked, so the circle is
    // still one element. It also logs no error, as the exact list of messages at the end shows.
    EXPECT_EQ(good[0].Count(), 1);
    EXPECT_FALSE(ClipListsWithXor(bad, good, results, sink));
    EXPECT_FALSE(ClipListsWithIntersection(good, bad, results, sink));
    EXPECT_THAT(sink.errors, ElementsAre("Un-supported element in Polygon Clipper input data",
                                         "Un-supported element in Polygon Clipper Subtract data"));
}

TEST(ClipperBridge, OffsetKeepsTheLargestPieceAndResetsTheProperties) {
    // Two squares joined by a thin neck, the small one at either end.
    for (const int side : {1, -1}) {
        TBoardOutlineObjectList shape;
        ClipperPolygon polygon{{0, 0},    {100, 0},  {100, 100}, {52, 100}, {52, 120}, {70, 120},
                               {70, 160}, {30, 160}, {30, 120},  {48, 120}, {48, 100}, {0, 100}};
        for (ClipperPoint& vertex : polygon) {
            // Mirroring puts the small square at the other end in y and also turns the ring
            // clockwise. The result must be the same positive area, so neither the position of a
            // piece nor the direction of the input may decide.
            vertex.Y *= side;
        }
        ClipperPolygonToOutlineList(polygon, shape);
        shape.fListName = "dumb-bell";
        shape.fOffSet = -10;
        ASSERT_TRUE(OffsetOutlineList(shape));
        // Moving in by 10 closes the neck, only 4 wide, and leaves squares of 80 and 20 a side;
        // the larger one is kept.
        EXPECT_EQ(SignedArea(shape), 80 * 80);
        EXPECT_EQ(static_cast<OutlineProperties&>(shape), OutlineProperties());

        shape.fOffSet = 1e30;
        // False leaves the list in one of two states. An offset that cannot be applied keeps the
        // four lines, while -50 shrinks the square of 80 to nothing and empties the list. The
        // offset is set anew each time because a successful call resets it.
        EXPECT_FALSE(OffsetOutlineList(shape));
        EXPECT_EQ(shape.Count(), 4);
        shape.fOffSet = -50;
        EXPECT_FALSE(OffsetOutlineList(shape));
        EXPECT_THAT(shape, IsEmpty());
    }
}

/// A lone convex polygon is not filled by the library, but it comes back as the library gives it, vertex for vertex:
/// pads and vias are such polygons, and their arcs are fitted again from where the ring starts. A star, whose edges
/// turn one way too, is filled.
TEST(ClipperBridge, ALoneConvexPolygonComesBackAsTheLibraryFillsIt) {
    std::mt19937 random(5);
    // The reference: Clipper run directly with non-zero filling, its vertices copied in the order
    // given, so that the comparison covers the start of the ring as well as its shape.
    const auto library = [](const ClipperPolygon& polygon) {
        ClipperLib::Path path;
        for (const ClipperPoint vertex : polygon) {
            path.emplace_back(vertex.X, vertex.Y);
        }
        ClipperLib::Clipper clipper;
        clipper.AddPath(path, ClipperLib::ptSubject, true);
        ClipperLib::Paths filled;
        clipper.Execute(ClipperLib::ctUnion, filled, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
        ClipperPolygons polygons;
        for (const ClipperLib::Path& each : filled) {
            ClipperPolygon& back = polygons.emplace_back();
            for (const ClipperLib::IntPoint& vertex : each) {
                back.push_back({vertex.X, vertex.Y});
            }
        }
        return polygons;
    };
    for (int round = 0; round < 300; ++round) {
        ClipperPolygon polygon;
        // The cast comes before the subtraction because the generator's numbers are unsigned and
        // would wrap below zero. The range is -50000 to 49999.
        const std::int64_t x = static_cast<std::int64_t>(random() % 100000) - 50000;
        const std::int64_t y = static_cast<std::int64_t>(random() % 100000) - 50000;
        const std::int64_t w = 1000 + random() % 5000;
        const std::int64_t h = 1000 + random() % 5000;
        switch (round % 3) {
        case 0: polygon = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}}; break;
        case 1:
            polygon = {{x, y}, {x + w, y}, {x + w + 300, y + h / 2}, {x + w, y + h}, {x, y + h}, {x - 200, y + h / 3}};
            break;
        default: {
            // From 5 to 34 sides. At a radius of 1e5 even the shortest sides are over 18000 units
            // long, so rounding the corners to whole units does not make the polygon concave.
            const int sides = 5 + static_cast<int>(random() % 30);
            const double start = 0.001 * static_cast<double>(random() % 6283);
            for (int i = 0; i < sides; ++i) {
                const double angle = start + 2 * std::numbers::pi * i / sides;
                polygon.push_back({x + std::llround(1e5 * std::cos(angle)), y + std::llround(1e5 * std::sin(angle))});
            }
        }
        }
        // Varies the vertex at which the input starts, and the next step its direction, so an
        // implementation that merely returned its input would fail.
        std::rotate(polygon.begin(), polygon.begin() + static_cast<std::ptrdiff_t>(random() % polygon.size()),
                    polygon.end());
        if (random() % 2 == 0) {
            std::ranges::reverse(polygon);
        }
        ClipperPolygons united;
        ASSERT_TRUE(ClipClipperPolygons({polygon}, {}, ClipType::Union, united));
        ASSERT_EQ(united, library(polygon)) << round;
    }
    ClipperPolygon star;
    for (int i = 0; i < 5; ++i) {
        const double angle = 4 * std::numbers::pi * i / 5;
        star.push_back({std::llround(1e5 * std::cos(angle)), std::llround(1e5 * std::sin(angle))});
    }
    ClipperPolygons united;
    ASSERT_TRUE(ClipClipperPolygons({star}, {}, ClipType::Union, united));
    // Steps of 144 degrees draw a five-pointed star whose edges wind twice round the middle. Taken
    // as it stands, the ring's signed area counts the middle pentagon twice; it agrees with the
    // library's only once the star has been filled.
    EXPECT_NEAR(PolygonsArea(united), PolygonsArea(library(star)), 1.0);
    EXPECT_GT(united.size() + united.front().size(), 5u);
}

}  // namespace
}  // namespace quorvel::test
