/*
 * Exercises the closing of small gaps between neighbouring elements, the matching of a candidate
 * to the end of a chain, and the lists that hold gap errors. Closing a gap edits end points in
 * place, and for arcs sometimes the radius, and the matchers may also turn the candidate round.
 * Tests that make a second call on the same input therefore restore it first where the earlier
 * call changed it.
 */
#include "geometry/assembly/gap_closing.h"

#include <gmock/gmock.h>

#include "geometry/assembly/gap_errors.h"
#include "tests/support/near.h"
#include "tests/support/outlines.h"
#include "tests/support/projections.h"

namespace quorvel::test {
namespace {

using testing::ElementsAre;

/// An S-curve of two half circles of radius 50 whose facing ends lie `gap` apart.
TBoardOutlineObjectList SCurve(double gap) {
    TBoardOutlineObjectList arcs;
    arcs.AddArcExt({-50, 0}, {50, 0}, {0, 0}, 50, 180, 0, true);
    arcs.AddArc({50 + gap, 0}, {150 + gap, 0}, {100 + gap, 0}, 50, 180, 0);
    return arcs;
}

TEST(GapClosing, TheLineMovesAndTheArcStays) {
    const struct {
        TElementType first, second;
        // The x at which both ends meet, or empty where the pair cannot be closed and both ends
        // stay put.
        std::optional<double> meetAt;
    } cases[] = {{etLine, etLine, 10}, {etArc, etLine, 10}, {etLine, etArc, 10.5}, {etLine, etRectangle, std::nullopt}};
    for (const auto& test : cases) {
        const TBoardOutlineObjectList before{{test.first, {0, 0}, {10, 0}}, {test.second, {10.5, 0}, {20, 0}}};
        TBoardOutlineObjectList list = before;
        EXPECT_FALSE(CloseGapBetweenAdjacentElements(list, 0, 1, 0.1));
        EXPECT_EQ(list, before);
        EXPECT_EQ(CloseGapBetweenAdjacentElements(list, 0, 1, 1.0), test.meetAt.has_value());
        EXPECT_EQ(list[0].X2, test.meetAt.value_or(10));
        EXPECT_EQ(list[1].X1, test.meetAt.value_or(10.5));
    }
}

TEST(GapClosing, AnArcGrowsToTouchTheNext) {
    TBoardOutlineObjectList arcs = SCurve(0.3);
    EXPECT_FALSE(ArcTouchTest(arcs, 0, 1, 0.2));
    ASSERT_TRUE(CloseGapBetweenAdjacentElements(arcs, 0, 1, 0.5));
    // The centres are 100.3 apart while the radii add up to 100, so the first arc takes up the
    // missing 0.3.
    EXPECT_NEAR(arcs[0].Rad, 50.3, 1e-9);
    EXPECT_THAT(arcs[0].End(), NearPoint({50.3, 0}));
    EXPECT_EQ(arcs[1].Start(), arcs[0].End());
}

TEST(GapClosing, ArcsOfACompoundCurveMeetWhereTheyEnd) {
    // The smaller circle lies just inside the larger, so the two never cross.
    const TOutlineObject wide = ArcOf({0, 0}, 1e7, -30, 0);
    // The centres are 5000 apart and the radii differ by 5100. This arc starts at x = 1e7 - 100,
    // which leaves a gap of 100, well within the tolerance of 1000.
    const TOutlineObject tight = ArcOf({5000, 0}, 1e7 - 5100, 0, 30);
    TBoardOutlineObjectList arcs{wide, tight};
    ASSERT_TRUE(CloseGapBetweenAdjacentElements(arcs, 0, 1, 1000));
    EXPECT_EQ(arcs[0].End(), wide.End());
    EXPECT_EQ(arcs[1].Start(), wide.End());
}

TEST(GapClosing, ArcsTooFarApartSaySo) {
    TBoardOutlineObjectList arcs = SCurve(0.7);
    // The end points are now only 0.2 apart, but the circles still miss each other by 0.7, more
    // than the 0.5 allowed.
    arcs[1].X1 = 50.2;
    EXPECT_FALSE(CloseGapBetweenAdjacentElements(arcs, 0, 1, 0.5));
    EXPECT_EQ(arcs[0].Comment, "Arcs do not intersect : 0,0 | 100.7,0");
}

TEST(ChainMatching, TouchingArcsGetTenTimesTheTolerance) {
    // A tolerance of 1.0 lets two arcs reach 10, so a gap of 9 matches and one of 11 does not; the
    // variant without Ext accepts neither.
    for (const auto& [gap, expected] : {std::pair{9.0, ChainMatch::kContinues}, {11.0, ChainMatch::kNone}}) {
        TBoardOutlineObjectList arcs = SCurve(gap);
        EXPECT_EQ(MatchObjectAtEitherEndCloseGapAndCheckIfShapeIsClosed(arcs, arcs[1], arcs[0], {}, 1.0, 1.0),
                  ChainMatch::kNone);
        EXPECT_EQ(MatchObjectAtEitherEndCloseGapAndCheckIfShapeIsClosedExt(arcs[1], arcs[0], arcs[0], 1.0), expected);
    }
}

TEST(ChainMatching, TheLoopClosesOnlyWhenItsLastGapDoes) {
    for (const auto& [kind, expected] :
         {std::pair{etLine, ChainMatch::kCloses}, {etCylinder, ChainMatch::kContinues}}) {
        const TBoardOutlineObjectList start{{kind, {0, 0}, {10, 0}}};
        // Matching turns this line round to run from (10, 0) to (0.5, 0), which leaves 0.5 to the
        // start of the chain. A line can close that gap, a cylinder cannot.
        const TOutlineObject backwards(etLine, {0.5, 0}, {10, 0});
        TBoardOutlineObjectList shape = start;
        TOutlineObject next = backwards;
        EXPECT_EQ(MatchObjectAtEitherEndCloseGapAndCheckIfShapeIsClosedExt(next, shape[0], shape[0], 1.0), expected);
        EXPECT_EQ(shape[0].Start() == next.End(), expected == ChainMatch::kCloses);

        shape = start;
        next = backwards;
        EXPECT_EQ(MatchObjectAtEitherEndCloseGapAndCheckIfShapeIsClosed(shape, next, shape[0], {0, 0}, 1.0, 1.0),
                  expected);
    }
}

TEST(GapErrorLists, AreRecognisedByAPartOfTheNameButAbsorbedOnlyByTheWholeName) {
    TShapeList lists;
    for (const char* name : {"A", "GapErrors_1", "B", "x GapErrors 2", "GAPERRORS"}) {
        lists[lists.Add(RectangleOf({0, 0, 1, 1}))].fListName = name;
    }
    TBoardOutlineObjectList gaps;
    // GAPERRORS is the whole name in another case and is absorbed with its four lines, so the
    // second call finds nothing left to take.
    EXPECT_TRUE(GetGapElements(gaps, lists));
    EXPECT_FALSE(GetGapElements(gaps, lists));
    EXPECT_EQ(gaps.fListName, "GapErrors_A");
    EXPECT_EQ(gaps.Count(), 4);

    TShapeList errors;
    EXPECT_TRUE(ListsContainsGapErrorList(lists));
    GetAndRemoveGapErrorLists(lists, errors);
    EXPECT_THAT(ListNamesOf(lists), ElementsAre("A", "B"));
    EXPECT_THAT(ListNamesOf(errors), ElementsAre("x GapErrors 2", "GapErrors_1"));
}

}  // namespace
}  // namespace quorvel::test
