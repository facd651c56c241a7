/*
 * Breaks arcs and circles into straight chords and compares the chords with points worked out by
 * angle and radius. StrokeElement returns the chords alone, while ArcObjectToListInObjectList also
 * appends them to a list of shapes, returns the index of the new entry and may rewrite the arc it
 * was given. Later tests therefore look at the arc after the call as well as at the chords.
 */
#include "geometry/element/element_stroking.h"

#include <gmock/gmock.h>

#include "geometry/vector_math.h"
#include "tests/support/near.h"

namespace quorvel {
namespace {

using test::NearPoint;

constexpr Point kCentre{100, -50};
constexpr double kTolerance = 0.01;

// The two empty points are filled in by the constructor from centre, radius 10 and angles, so
// Start() and End() can be used at once.
TOutlineObject ArcOf(double startAngle, double endAngle, bool clockwise = false) {
    return {etArc, {}, {}, kCentre, 10, startAngle, endAngle, clockwise};
}

TEST(ElementStroking, ChordsEndAtMultiplesOfTheSweepFromTheStart) {
    struct Case {
        const char* name;
        double sweep;
        double tolerance;
        // Degrees after the start at which each chord ends; their number is also the expected
        // number of chords.
        List<double> ends;
    };
    // The arc spans 90 degrees. At 29.5 a rest of 1.5 degrees is left after 88.5: it moves the end
    // by 0.198 in x and 0.171 in y, so it keeps its own chord at tolerance 0.01 but joins the
    // chord before it at 0.2. At 44.6 the rest of 0.8 degrees is joined even at 0.01.
    const Case cases[] = {{"even", 30, kTolerance, {30, 60, 90}},
                          {"short last chord", 29.5, kTolerance, {29.5, 59, 88.5, 90}},
                          {"last chord within tolerance", 29.5, 0.2, {29.5, 59, 90}},
                          {"rest under a degree", 44.6, kTolerance, {44.6, 90}},
                          {"one chord", 120, kTolerance, {90}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The end angle is below the start angle, so the arc runs on through 0: 40 degrees up to
        // 360 and 50 more.
        const TBoardOutlineObjectList chords = StrokeElement(ArcOf(320, 50), c.tolerance, c.sweep);
        ASSERT_EQ(chords.Count(), c.ends.Count());
        for (int i = 0; i < chords.Count(); ++i) {
            EXPECT_THAT(chords[i].Start(), NearPoint(PolarPoint(kCentre, 10, 320 + (i == 0 ? 0 : c.ends[i - 1]))));
            EXPECT_THAT(chords[i].End(), NearPoint(PolarPoint(kCentre, 10, 320 + c.ends[i])));
        }
    }
}

TEST(ElementStroking, AWideClockwiseArcIsReversedAndStrokedOnItsOuterEdge) {
    TOutlineObject arc = ArcOf(90, 0, true);
    arc.WidthOrHeight = 2;
    arc.NetName = "GND";
    arc.LayerName = "Top";
    // One entry is there beforehand, so the new list must get index 1.
    TShapeList lists{{}};
    ASSERT_EQ(ArcObjectToListInObjectList(arc, kTolerance, 45, lists), 1);

    const TBoardOutlineObjectList& chords = lists[1];
    EXPECT_FALSE(arc.IsCW);
    EXPECT_THAT(chords.First().Start(), NearPoint(arc.Start()));
    // Inner corners lie half the width further out, 10 + 2 / 2 = 11, while the two outer ends stay
    // on radius 10.
    EXPECT_THAT(chords.First().End(), NearPoint(PolarPoint(kCentre, 11, 45)));
    EXPECT_THAT(chords.Last().End(), NearPoint(PolarPoint(kCentre, 10, 90)));
    EXPECT_EQ(chords.fListNetName, "GND");
    EXPECT_TRUE(chords.Last().NetName == "GND" && chords.Last().LayerName == "Top" && chords.Last().WidthOrHeight == 2);
}

TEST(ElementStroking, EveryCircleLikeKindClosesExactly) {
    for (const TElementType kind : {etCircle, etHole, etCircularPad}) {
        const TBoardOutlineObjectList chords = StrokeElement({kind, {}, {}, kCentre, 5}, kTolerance, 10);
        EXPECT_EQ(chords.Count(), 36);
        // With a tolerance of 0 the last chord must end on the very point where the first one
        // starts.
        EXPECT_TRUE(test::IsClosedChain(chords, 0));
        // The chords form 36 triangles with the centre, each of area 25 * sin(10) / 2.
        EXPECT_NEAR(test::SignedArea(chords), 18 * 25 * std::sin(DegToRad(10)), 1e-9);
    }
}

TEST(ElementStroking, TheArcLeavesWithItsAnglesTakenFromItsEnds) {
    // A start within the tolerance of the axis, and an end angle one turn too far.
    TOutlineObject arc(etArc, kCentre + Point{10, 0.005}, kCentre + Point{0, 10}, kCentre);
    arc.EndAngle += 360;
    const TOutlineObject before = arc;
    TShapeList lists;
    ASSERT_EQ(ArcObjectToListInObjectList(arc, kTolerance, 30, lists), 0);
    // The start's own angle is about 0.03 degrees, but 0.005 off the axis is under the tolerance
    // of 0.01, so it becomes exactly 0. The end angle of 450 comes back as 90.
    EXPECT_EQ(arc.StartAngle, 0);
    EXPECT_EQ(arc.EndAngle, 90);
    EXPECT_TRUE(arc.Start() == before.Start() && arc.End() == before.End() && !arc.IsCW);

    TOutlineObject circle{etCircle, {}, {}, kCentre, 5};
    ArcObjectToListInObjectList(circle, kTolerance, 30, lists);
    EXPECT_EQ(circle, (TOutlineObject{etCircle, {}, {}, kCentre, 5}));
}

TEST(ElementStroking, AFailureAddsNothingAndLeavesTheElement) {
    TShapeList lists;
    for (const double sweep : {0.0, -5.0, std::nan("")}) {
        // A clockwise arc shows whether it was reversed before the sweep was refused.
        TOutlineObject arc = ArcOf(90, 0, true);
        EXPECT_EQ(ArcObjectToListInObjectList(arc, kTolerance, sweep, lists), kNotFound);
        EXPECT_EQ(arc, ArcOf(90, 0, true));
    }
    // Equal angles span nothing here and are not taken as a full turn.
    TOutlineObject point = ArcOf(30, 30);
    EXPECT_EQ(ArcObjectToListInObjectList(point, kTolerance, 5, lists), kNotFound);
    EXPECT_TRUE(lists.empty());
}

}  // namespace
}  // namespace quorvel
