/*
 * Tests the functions that treat a flat element list as a set of loops told apart by LoopLabel:
 * finding the outer loop, ordering and orienting loops, reading or deleting one, and reversing
 * direction. Loop 0 is the outer one and higher labels are holes. Signed area serves as the probe
 * for direction, positive for counter-clockwise and negative for clockwise, and its size tells
 * which loop ended up where.
 */
#include "geometry/assembly/loops.h"

#include "geometry/vector_math.h"

#include <gmock/gmock.h>

#include "tests/support/outlines.h"
#include "tests/support/projections.h"

namespace quorvel::test {
namespace {

using testing::ElementsAre;

TBoardOutlineObjectList Reversed(TBoardOutlineObjectList shape) {
    ReverseDirectionOfShape(shape);
    return shape;
}

// Labels 0, 1 and 2 go to 4, 4 and 3 elements with areas 100, 4 and 1, all counter-clockwise, so a
// loop can be recognised by its count or area.
TBoardOutlineObjectList SquareWithTwoHoles() {
    TBoardOutlineObjectList list;
    AssignLoopLabels(list,
                     {RectangleOf({0, 0, 10, 10}), RectangleOf({1, 1, 3, 3}), PolygonOf({{4, 4}, {6, 4}, {4, 5}})});
    list.fListName = "Outline";
    list.fColour = 255;
    CountLoops(list);
    return list;
}

TEST(OuterLoop, MustReachFurtherInBothDirections) {
    const TBoardOutlineObjectList small = RectangleOf({2, 2, 3, 3});
    // In the fourth case the second shape reaches x = 9, beyond 3, but only y = 1, so index 0
    // stays the outer loop. In the fifth the two extremes lie at different corners, (10, 1) and
    // (0, 10).
    const struct {
        TShapeList shapes;
        int outer;
    } cases[] = {{{}, kNotFound},
                 {{small, RectangleOf({0, 0, 9, 9})}, 1},
                 {{RectangleOf({0, 0, 9, 9}), small}, 0},
                 {{small, RectangleOf({5, 0, 9, 1})}, 0},
                 {{small, PolygonOf({{0, 10}, {1, 0}, {10, 1}})}, 1},
                 {{small, TBoardOutlineObjectList{{etCircle, {}, {}, {2, 2}, 5}}}, 1},
                 {{TBoardOutlineObjectList{}, small}, 1}};
    for (const auto& test : cases) {
        EXPECT_EQ(GetOuterLoopIndex(test.shapes), test.outer);
    }
}

/// The arc and its chord.
TBoardOutlineObjectList SegmentOf(const TOutlineObject& arc) {
    return {arc, {etLine, arc.End(), arc.Start()}};
}

TEST(OuterLoop, IsFoundWhateverTheOrderAndDirectionOfItsCutOuts) {
    // The circle behind the shallow arc reaches x = 190, although the arc itself stays inside the
    // board of 40. The flat joins (-10, 0) and (0, -10), so end points alone would rank the round
    // board behind a cut-out that reaches 3. The hole and the pad leave their end points at the
    // origin, beyond a board that stops at -1.
    const struct {
        const char* name;
        TBoardOutlineObjectList board, cutOut;
    } cases[] = {{"a shallow arc", RectangleOf({0, 0, 40, 40}), SegmentOf(ArcOf({90, 90}, 100, 220, 230))},
                 {"a round board with a flat", SegmentOf(ArcOf({}, 10, -90, 180)), RectangleOf({1, 1, 3, 3})},
                 {"a drilled hole", RectangleOf({-9, -9, -1, -1}), {{etHole, {}, {}, {-5, -5}, 1}}},
                 {"a pad", RectangleOf({-9, -9, -1, -1}), {{etOval, {}, {}, {-5, -5}, 1}}}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        EXPECT_EQ(GetOuterLoopIndex({test.board, test.cutOut}), 0);
        EXPECT_EQ(GetOuterLoopIndex({test.cutOut, test.board}), 1);
        EXPECT_EQ(GetOuterLoopIndex({Reversed(test.board), Reversed(test.cutOut)}), 0);
        EXPECT_EQ(GetOuterLoopIndex({Reversed(test.cutOut), Reversed(test.board)}), 1);
    }
}

TEST(OuterLoop, ByAreaIsTheFirstOfTheLargest) {
    TShapeList shapes;
    EXPECT_EQ(GetLargestShapeIndexUsingArea(shapes), kNotFound);
    for (const double area : {5, 9, 7, 9}) {
        // The shapes are empty, so only the stored fArea can decide. Of the two 9s the one at
        // index 1 moves, and the rest keep their order.
        shapes[shapes.Add({})].fArea = area;
    }
    MoveLargestShapeToTopOfListUsingAreaProperty(shapes);
    EXPECT_THAT(Project(shapes, &OutlineProperties::fArea), ElementsAre(9, 5, 7, 9));
}

TEST(LoopDirection, IsJudgedByTheExtremeElement) {
    for (const TBoardOutlineObjectList& shape : {RectangleOf({1, 1, 9, 9}), RoundedRectangleOf({0, 0, 9, 9}, 2)}) {
        EXPECT_FALSE(ShapeIsClockwiseTest(shape));
        EXPECT_TRUE(ShapeIsClockwiseTest(Reversed(shape)));
    }
    EXPECT_FALSE(ShapeIsClockwiseTest({{etLine, {0, 9}, {0, 0}}}));
}

TEST(LoopOrder, TheOuterLoopRunsCounterClockwiseAndHolesClockwise) {
    TBoardOutlineObjectList list = RectangleOf({50, 50, 60, 60});
    SortShapes(list, {RectangleOf({1, 1, 3, 3}), Reversed(RectangleOf({0, 0, 10, 10})), TBoardOutlineObjectList{},
                      Reversed(RectangleOf({5, 5, 6, 6}))});
    // The old content of the list is gone, the square of 100 comes first and is turned round, and
    // the empty shape still takes up a label, seen here as area 0.
    EXPECT_THAT(Project(SplitIntoLoops(list), SignedArea), ElementsAre(100, -4, 0, -1));
    EXPECT_TRUE(IsClosedChain(SplitIntoLoops(list)[0]));
}

TEST(LoopOrder, APadAsAHoleKeepsItsRotation) {
    TBoardOutlineObjectList list;
    OrderLoopsIntoList(list, {RectangleOf({0, 0, 10, 10}), TBoardOutlineObjectList{{etOval, {}, {}, {5, 5}, 1, 30}}});
    // Holes are turned to run clockwise, but this angle is the pad's rotation and not the start of
    // a sweep, so it must survive.
    EXPECT_EQ(list.Last().StartAngle, 30);
}

TEST(LoopReading, StopsAtTheFirstHigherLabel) {
    TBoardOutlineObjectList list = SquareWithTwoHoles();
    TBoardOutlineObjectList loop;
    ASSERT_TRUE(GetLoopByIndex(list, 2, loop));
    // The loop read out is relabelled from 2 to 0, while IgnoreLoopZero below keeps the labels 1
    // and 2.
    EXPECT_THAT(LoopLabelsOf(loop), ElementsAre(0, 0, 0));
    EXPECT_EQ(loop.fColour, 255);
    EXPECT_EQ(loop, SplitIntoLoops(list)[2]);
    EXPECT_FALSE(GetLoopByIndex(list, 3, loop));
    EXPECT_EQ(GetStartIndexOfLoop(list, 2), 8);
    EXPECT_EQ(GetLoopPointCount(list, 2), 3);

    TBoardOutlineObjectList holes;
    ASSERT_TRUE(IgnoreLoopZero(list, holes));
    EXPECT_THAT(LoopLabelsOf(holes), ElementsAre(1, 1, 1, 1, 2, 2, 2));

    // One foreign label after the first element cuts loop 0 short, although two more elements
    // labelled 0 follow.
    list[1].LoopLabel = 1;
    loop.Clear();
    GetLoopZero(list, loop);
    EXPECT_EQ(loop.Count(), 1);
}

TEST(LoopDeletion, KeepsTheOtherLabelsAndOnlySomeProperties) {
    TBoardOutlineObjectList list = SquareWithTwoHoles();
    DeleteLoopByIndex(list, 1);
    EXPECT_THAT(LoopLabelsOf(list), ElementsAre(0, 0, 0, 0, 2, 2, 2));
    EXPECT_EQ(list.fListName, "Outline");
    EXPECT_EQ(list.fColour, 0);
    list.Clear();
    EXPECT_EQ(CountLoops(list), 0);
    // Counting an empty list returns 0 but leaves fNumLoops as it was.
    EXPECT_EQ(list.fNumLoops, 3);
}

TEST(LoopDirection, ReversingAListReversesEachLoopInItsPlace) {
    TBoardOutlineObjectList list = SquareWithTwoHoles();
    ReverseDirectionOfList(list);
    EXPECT_EQ(LoopLabelsOf(list), LoopLabelsOf(SquareWithTwoHoles()));
    EXPECT_THAT(Project(SplitIntoLoops(list), SignedArea), ElementsAre(-100, -4, -1));
    EXPECT_TRUE(IsClosedChain(SplitIntoLoops(list)[2]));
    EXPECT_EQ(static_cast<OutlineProperties&>(list), OutlineProperties{});
}

TBoardOutlineObjectList Part(const TBoardOutlineObjectList& list, int first, int count) {
    TBoardOutlineObjectList part;
    for (int index = first; index < first + count; ++index) {
        part.Add(list[index]);
    }
    return part;
}

TEST(LoopDirection, TracingChainsBackwardsKeepsEachShapeInItsPlaceAndTurnsItRound) {
    const TBoardOutlineObjectList slot{
        ArcOf({0, 0}, 5, 90, 270), {etLine, {0, -5}, {20, -5}}, ArcOf({20, 0}, 5, -90, 90), {etLine, {20, 5}, {0, 5}}};
    const TBoardOutlineObjectList openChain{{etLine, {50, 0}, {60, 0}}, {etLine, {60, 0}, {60, 10}}};
    const TBoardOutlineObjectList fullCircle{ArcOf({80, 0}, 3, 0, 360)};
    TBoardOutlineObjectList holes = Concatenated({slot, RectangleOf({30, 0, 40, 10}), openChain, fullCircle});
    holes.AddHole({90, 0}, 2, true, htIdfPin);
    holes.fListName = "Pins";
    const TBoardOutlineObjectList before = holes;

    TraceClosedChainsBackwards(holes, 1e-6);

    ASSERT_EQ(holes.Count(), before.Count());
    // The slot is 20 by 10 between two half circles that make up a full circle of radius 5; the
    // sign is negative because it now runs clockwise.
    EXPECT_NEAR(SignedArea(Part(holes, 0, 4)), -(20 * 10 + M_PI * 25), 1e-9);
    EXPECT_TRUE(IsClosedChain(Part(holes, 0, 4)));
    EXPECT_NEAR(SignedArea(Part(holes, 4, 4)), -100, 1e-9);
    EXPECT_EQ(holes[8], openChain[0]);
    EXPECT_EQ(holes[9], openChain[1]);
    // A full circle is a closed chain on its own: its direction flips while its sweep stays 360.
    EXPECT_NE(holes[10].IsCW, before[10].IsCW);
    EXPECT_EQ(holes[10].EndAngle - holes[10].StartAngle, 360);
    EXPECT_EQ(holes.Last(), before.Last());
    EXPECT_EQ(holes.fListName, "Pins");

    // A second pass undoes the first up to rounding, including which element of a chain comes
    // first.
    TraceClosedChainsBackwards(holes, 1e-6);
    for (int index = 0; index < holes.Count(); ++index) {
        EXPECT_NEAR(PointDistance(holes[index].Start(), before[index].Start()), 0, 1e-9) << index;
        EXPECT_NEAR(PointDistance(holes[index].End(), before[index].End()), 0, 1e-9) << index;
        EXPECT_EQ(holes[index].IsCW, before[index].IsCW) << index;
    }
}

}  // namespace
}  // namespace quorvel::test
