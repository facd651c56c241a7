/*
 * Checks how ovals, slots, thermal rings and parabolas are built as outlines, and how an oval
 * stroked into lines is recognised and given its arcs back. Each test builds a small shape whose
 * area can be worked out by hand and compares the signed area, which also shows the direction, and
 * mostly the kinds of the objects too.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <numbers>
#include <stdexcept>

#include "geometry/arcs/ovals.h"
#include "geometry/arcs/parabola.h"
#include "geometry/arcs/stroking.h"
#include "geometry/assembly/loops.h"
#include "geometry/vector_math.h"
#include "tests/support/outlines.h"

namespace quorvel::test {
namespace {

using std::numbers::pi;

// The 10 is the straight part between the arc centres, not the whole length, which is 14; the two
// ends together make a circle of radius 2.
constexpr double kOvalArea = 10 * 4 + pi * 2 * 2;

// At 15 degrees a chord, each end becomes 12 lines, so with the two sides the ring has 26.
TBoardOutlineObjectList StrokedOval(double rotation) {
    TBoardOutlineObjectList ring;
    CreateOvalShape(ring, {3, 7}, 10, 4, rotation);
    StrokeArcsWithSweepAngle(ring, 1e-6, 15);
    return ring;
}

TEST(Ovals, AStrokedOvalIsRebuiltWhicheverWayItRuns) {
    for (const double rotation : {0, 30, 90, 217}) {
        SCOPED_TRACE(rotation);
        TBoardOutlineObjectList ring = StrokedOval(rotation);
        TBoardOutlineObjectList reversed = ring;
        ReverseDirectionOfShape(reversed);
        TBoardOutlineObjectList bySides = ring;

        // A successful test also rewrites the ring with its arcs, which is why the kinds below are
        // read from `ring` itself.
        ASSERT_TRUE(IsOvalShapeTestExt(ring, 1e-6));
        ASSERT_TRUE(IsOvalShapeTestExt(reversed, 1e-6));
        // Only finds the two long sides, 13 lines apart. The arcs are then made by the next call,
        // which is given the sides in the other order, so the area is compared without its sign.
        ASSERT_EQ(IsOvalShapeTest(bySides, 1e-6, 26), std::pair(0, 13));
        ASSERT_TRUE(OvalShapeLinesToArcs(bySides, 13, 0, 1e-6));

        EXPECT_EQ(KindsOf(ring), "LALA");
        EXPECT_NEAR(SignedArea(ring), kOvalArea, 1e-6);
        EXPECT_NEAR(SignedArea(reversed), -kOvalArea, 1e-6);
        EXPECT_NEAR(std::abs(SignedArea(bySides)), kOvalArea, 1e-6);
        EXPECT_TRUE(IsClosedChain(bySides));
    }
}

TEST(Ovals, OtherShapesAreRefused) {
    TBoardOutlineObjectList rounded = RoundedRectangleOf({0, 0, 20, 10}, 2);
    StrokeArcsWithSweepAngle(rounded, 1e-6, 15);
    EXPECT_FALSE(IsOvalShapeTestExt(rounded, 1e-6));
    // Four corners of 6 chords and four sides: the refused ring still has all its lines.
    EXPECT_EQ(rounded.Count(), 28);

    TBoardOutlineObjectList lineAndArcs{ArcOf({}, 1, 0, 90), {etLine, {0, 0}, {1, 1}}, ArcOf({}, 1, 0, 90)};
    EXPECT_FALSE(IsOvalShapeTest(lineAndArcs, 0.1, 3));

    TBoardOutlineObjectList bottom = StrokedOval(0);
    bottom.fTop = false;
    EXPECT_FALSE(IsOvalShapeTest(bottom, 1e-6, 25));
    EXPECT_FALSE(OvalShapeLinesToArcs(bottom, 0, 13, 1e-6));
}

TEST(Ovals, APadIsTurnedForItsSide) {
    for (const bool top : {true, false}) {
        TBoardOutlineObjectList pad;
        pad.fTop = top;
        // 10 long and 6 wide leaves 4 between the arc centres, so each centre is 2 from the middle
        // of the pad. On the other side the ring runs the opposite way.
        AddVudedoOvalShape(pad, {10, 0}, 6, 10, 30);
        ASSERT_EQ(KindsOf(pad), "LALA");
        EXPECT_TRUE(SamePoint(pad[3].Centre(), PolarPoint({10, 0}, 2, 60), 1e-9));
        EXPECT_NEAR(SignedArea(pad), (top ? 1 : -1) * (4 * 6 + pi * 3 * 3), 1e-9);
    }
}

TEST(Ovals, SixPointsAndSlotsBecomeOutlines) {
    TBoardOutlineObjectList list;
    AddOvalShape(list, {-5, 2}, {5, 2}, {5, 0}, {5, -2}, {-5, -2}, {-5, 0}, 0.001);
    EXPECT_TRUE(IsClosedChain(list));

    TBoardOutlineObjectList slots = RectangleOf({0, 0, 1, 1});
    EXPECT_FALSE(ContainsSlots(slots));
    for (const double rotation : {0, 45}) {
        // Radius 2 and, set below, a whole length of 14 leave a straight part of 10, so each slot
        // has the area of the oval above.
        slots.Add(TOutlineObject(etSlot, {}, {}, {20, 20}, 2, rotation));
        slots.Last().WidthOrHeight = 14;
    }
    AddSlotsFromListAsShapes(list, slots);
    // Three ovals of four objects each. The four lines of the square are not slots and are not
    // copied.
    EXPECT_EQ(KindsOf(list), "ALALLALALALA");
    EXPECT_NEAR(SignedArea(list), 3 * kOvalArea, 1e-9);
}

TEST(Ovals, AThermalIsItsRingLessTheSpokes) {
    RecordingSink sink;
    for (const int spokes : {2, 4}) {
        TBoardOutlineObjectList segments;
        AddPadsRoundThermalShape(segments, {{5, 5}, 45, 100, 110, 2, spokes}, sink);
        EXPECT_EQ(segments.Count(), 4 * spokes);
        // Each spoke takes about its width of 2 times the ring's 10; the sum is not exact where
        // straight spokes meet round edges, hence the wider tolerance.
        EXPECT_NEAR(SignedArea(segments), pi * (110 * 110 - 100 * 100) - spokes * 2 * 10, 0.01);
    }
    TBoardOutlineObjectList none;
    AddPadsRoundThermalShape(none, {{}, 0, 100, 110, 2, 3}, sink);
    EXPECT_TRUE(none.empty());
    // The sink is the one used above, so this also shows that 2 and 4 spokes reported nothing.
    EXPECT_EQ(sink.messages, TStringList{"Thermal Pad configuration not supported"});
}

TEST(Parabola, BecomesChordsAlongIt) {
    // x - 1 = (y - 2)^2 / 4, which opens to the right.
    TBoardOutlineObjectList list{TOutlineObject(etLine, {5, 6}, {2, 0}, {1, 2}, 0, 9, 2), ArcOf({}, 1, 0, 90)};
    // A step of 2 in y from 6 down to 0 gives three chords. The parabola's own entry goes and the
    // chords follow the arc.
    SwParabolaToLines(list, 0, 2);
    ASSERT_EQ(KindsOf(list), "ALLL");
    EXPECT_EQ(list[1].Start(), (Point{5, 6}));
    EXPECT_EQ(list[2].Start(), (Point{2, 4}));
    EXPECT_EQ(list[3].Start(), (Point{1, 2}));
    EXPECT_EQ(list[3].End(), (Point{2, 0}));
}

TEST(Parabola, NeedsAStepAndAStartBesideItsAxis) {
    TBoardOutlineObjectList list{TOutlineObject(etLine, {5, 6}, {2, 0}, {1, 2}, 0, 9, 2),
                                 TOutlineObject(etLine, {0.3, 0.9}, {2, 0}, {}, 0, 1, 3)};
    const TBoardOutlineObjectList before = list;
    EXPECT_THROW(SwParabolaToLines(list, 0, 0), std::invalid_argument);
    EXPECT_THROW(SwParabolaToLines(list, 1, 1), std::invalid_argument);
    // Both calls must throw before they change anything in the list.
    EXPECT_EQ(list, before);
}

}  // namespace
}  // namespace quorvel::test
