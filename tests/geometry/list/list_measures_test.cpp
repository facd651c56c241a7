/*
 * Pins down how measures and searches over an outline list treat empty input, ties and mixed
 * kinds. The lists are small and built by hand, so an expected number can be worked out from the
 * coordinates beside it. Several tests change their list and ask again, which makes the order of
 * their statements part of the check.
 */
#include "geometry/list/list_measures.h"

#include <gmock/gmock.h>

#include "geometry/list/contents.h"
#include "tests/support/near.h"
#include "tests/support/outlines.h"
#include "tests/support/projections.h"

namespace quorvel::test {
namespace {

using testing::ElementsAre;

TEST(ListMeasures, TheBoundingRectangleRunsFromStartsToEnds) {
    EXPECT_EQ(GetBoundingRectangle({}), Box{});
    // The corners are not sorted: a line drawn from x = 10 to x = 2 keeps 10 as the first value.
    EXPECT_EQ(GetBoundingRectangle({{etLine, {10, 5}, {2, 8}}}), (Box{10, 5, 2, 8}));
    const TBoardOutlineObjectList triangle = PolygonOf({{2, 9}, {8, 1}, {4, 3}});
    EXPECT_EQ(GetBoundingRectangle(triangle), (Box{2, 1, 8, 9}));
    // This is half the size of the box, (8 - 2) / 2 and (9 - 1) / 2. The offset below is the box's
    // centre (5, 5) less the given (1, 2).
    EXPECT_EQ(GetCentroidLocal(triangle), (Point{3, 4}));
    EXPECT_EQ(GetOffsetFromCentroid(triangle, {1, 2}), (Point{4, 3}));
    EXPECT_EQ(GetCentroid({{etCircle, {}, {}, {3, 4}, 1}}), (Point{3, 4}));
    EXPECT_EQ(GetBoundingRect({triangle, RectangleOf({0, 2, 3, 12})}), (Box{0, 1, 8, 12}));
    EXPECT_EQ(GetBoundingRect({}), std::nullopt);
}

TEST(ListMeasures, TheComplexRectangleHasBulgesAndSkipsKindsWithoutABox) {
    TBoardOutlineObjectList list{{etText, {}, {}, {99, 99}}};
    EXPECT_EQ(GetBoundingRectangleComplex(list), Box{});
    list.Append(RectangleOf({10, 10, 20, 20}));
    list.AddArc({20, 20}, {10, 20}, {15, 20}, 5, 0, 180);
    EXPECT_THAT(GetBoundingRectangleComplex(list), NearBox({10, 10, 20, 25}));
}

TEST(ListMeasures, LengthsAndGapsCountArcsByTheirChords) {
    TBoardOutlineObjectList list{{etLine, {0, 0}, {7, 0}}, {etArc, {8, 0}, {11, 4}}, {etLine, {11, 6}, {11, 11}}};
    // The arc's chord from (8, 0) to (11, 4) is 5, as long as the last line, and the lower index
    // wins. For the gaps, the way back from the last end to the first start is left out, or it
    // would beat 2.
    EXPECT_EQ(GetMinLengthLine(list), (LengthAt{5, 1}));
    EXPECT_EQ(GetMaxGap(list), (LengthAt{2, 1}));
    EXPECT_EQ(GetClosestEndPointsByIndex(list, 0, 1), (ClosestEnds{true, false}));
    list.AddCircle({}, 1);
    EXPECT_EQ(GetMinLengthLine(list), (LengthAt{5, 1}));
    EXPECT_EQ(GetMaxGap(list), LengthAt{});
    // The circle adds nothing to 7 + 5 + 5 but still counts in the divisor.
    EXPECT_EQ(GetAverageLength(list), 17.0 / 4);

    const TBoardOutlineObjectList nearTie{{etLine, {0, 0}, {0.005, 0}}, {etLine, {9, 0}, {1, 0}}};
    // True stands for an end point. End to end is 0.995 and start to end is 1, yet the start is
    // reported: so small a gain does not decide.
    EXPECT_EQ(GetClosestEndPointsByIndex(nearTie, 0, 1), (ClosestEnds{false, true}));
}

TEST(ListMeasures, TheAxesBelongToTheOddQuadrants) {
    const List<Point> points{{5, 0}, {0, 5}, {-5, 5}, {-5, 0}, {0, 0}, {0, -5}, {5, -5}};
    EXPECT_THAT(Project(points, [](Point point) { return GetQuadrant(point, {}); }), ElementsAre(1, 1, 2, 3, 3, 3, 4));
}

TEST(ListContents, KindTests) {
    EXPECT_FALSE(ContainsLinesOnly({}));
    EXPECT_TRUE(ContainsLinesAndArcsOnly({}));
    TBoardOutlineObjectList list;
    list.AddHole({}, 1, true, htIdfPin);
    EXPECT_TRUE(ContainsCircles(list));
    EXPECT_TRUE(ContainsDrilledHolesOnly(list));
    EXPECT_FALSE(CircleTest(list));

    list = RoundedRectangleOf({0, 0, 4, 4}, 2);
    EXPECT_FALSE(CircleTest(list));
    // A radius of 2 in a 4 by 4 box leaves the sides no length, so without the odd elements four
    // quarter arcs of one circle remain.
    list.DeleteAll({1, 3, 5, 7});
    EXPECT_TRUE(CircleTest(list));
}

TEST(ListContents, NamesAreComparedIgnoringCase) {
    TBoardOutlineObjectList list = RectangleOf({0, 0, 1, 1});
    list[0].LayerName = "TOP";
    list[2].LayerName = list[3].Comment = "Bottom";
    TStringList names{"Top"};
    GetLayerList(list, names);
    EXPECT_THAT(names, ElementsAre("Top", "", "Bottom"));
    EXPECT_EQ(GetIndexOfComment(list, "BOTTOM"), 3);
}

TEST(ListContents, SearchesKeepTheEarlierElementOnATie) {
    TBoardOutlineObjectList list{{etLine, {5, 0}, {5, 12}},
                                 {etLine, {1, 0}, {2, 12}},
                                 {etArc, {9, 0}, {9, 4}},
                                 {etLine, {8, 0}, {9, 12}},
                                 {etArc, {3, 0}, {3, 4}}};
    EXPECT_EQ(GetIndexOfLongestLine(list, 1.0), 0);
    EXPECT_EQ(GetIndexOfLongestLine(list, 0.0), 1);
    EXPECT_EQ(GetIndexOfElementWithHighestX(list), 2);

    const auto verticals = [&] {
        return std::vector{GetIndexOfVerticalLineWithLowestXVal(list), GetIndexOfVerticalLineWithHighestXVal(list),
                           GetIndexOfVerticalArcWithLowestXVal(list), GetIndexOfVerticalArcWithHighestXVal(list)};
    };
    EXPECT_THAT(verticals(), ElementsAre(1, 0, 4, 2));
    list.AddCircle({}, 1);
    EXPECT_THAT(verticals(), testing::Each(kNotFound));
}

}  // namespace
}  // namespace quorvel::test
