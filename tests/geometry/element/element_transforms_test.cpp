/*
 * Applies each transform in place to a small element and compares the whole result, so that a
 * field changed by mistake shows up too. Most cases start from the same quarter arc. The others
 * use a line, a text or a pad whose numbers are chosen to tell apart which fields or which
 * functions took part.
 */
#include "geometry/element/element_transforms.h"

#include <gmock/gmock.h>

#include "tests/support/near.h"

namespace quorvel {
namespace {

using test::NearPoint;

// Radius 10 and the angles 0 and 90 come from the points, and the arc runs counterclockwise.
TOutlineObject QuarterArc() {
    return {etArc, {10, 0}, {0, 10}, {0, 0}};
}

TEST(ElementTransforms, OnlySwapPointsGivesALineAngles) {
    TOutlineObject arc = QuarterArc();
    ReversePoints(arc);
    EXPECT_EQ(arc, TOutlineObject(etArc, {0, 10}, {10, 0}, {0, 0}, 10, 90, 0, true));

    TOutlineObject line(etLine, {0, 1}, {-1, 0});
    ReversePoints(line);
    EXPECT_EQ(line, TOutlineObject(etLine, {-1, 0}, {0, 1}, {}, 0, 0, 0, true));
    // This undoes the reversal and also sets the angles of the ends seen from the zero centre: (0,
    // 1) lies at 90 degrees and (-1, 0) at 180.
    SwapPoints(line);
    EXPECT_EQ(line, TOutlineObject(etLine, {0, 1}, {-1, 0}, {}, 0, 90, 180));
}

TEST(ElementTransforms, TurningSnapsAnArcsAnglesAndLeavesATextsRotation) {
    TOutlineObject arc = QuarterArc();
    // The centre is (-5, 0) from the pivot and turns to (0, -5), which gives (5, -5). The angles
    // 90.001 and 180.001 are within 0.001 of whole degrees and snap to them.
    RotateObjectWithTolerance(arc, {5, 0}, 90.001, 0.001);
    EXPECT_THAT(arc.Centre(), NearPoint({5, -5}, 0.001));
    EXPECT_EQ(arc.StartAngle, 90);
    EXPECT_EQ(arc.EndAngle, 180);

    TOutlineObject text(etText, {}, {}, {6, 5}, 0, 30);
    RotateObjectWithToleranceExt(text, {5, 5}, 90, 0, false);
    // The offset (1, 0) from the pivot turns to (0, 1), and here the pivot is not added back,
    // which would give (5, 6).
    EXPECT_THAT(text.Centre(), NearPoint({0, 1}));
    EXPECT_EQ(text.StartAngle, 30);
}

TEST(ElementTransforms, Mirroring) {
    // Without an axis nothing changes, even with reverseArcs set. aroundX negates x and aroundY
    // negates y, and the angles follow, 90 becoming 270 in the last case. The direction flips only
    // where reverseArcs is set along with an axis.
    const std::pair<Mirroring, TOutlineObject> cases[] = {
        {{.reverseArcs = true}, QuarterArc()},
        {{.aroundX = true, .reverseArcs = true}, {etArc, {-10, 0}, {0, 10}, {}, 10, 180, 90, true}},
        {{.aroundY = true}, {etArc, {10, 0}, {0, -10}, {}, 10, 0, 270}}};
    for (const auto& [mirroring, expected] : cases) {
        TOutlineObject arc = QuarterArc();
        MirrorObject(arc, mirroring);
        EXPECT_EQ(arc, expected);
    }
}

TEST(ElementTransforms, ScalingAndRoundingChangeAllLengthsAndNoAngle) {
    // One value in all lengths makes a skipped field show as a difference; the angles have
    // fractions that scaling or rounding would change.
    const auto filled = [](double length) {
        TOutlineObject pad(etOval, {length, length}, {length, length}, {length, length}, length, 30.55, 0.55);
        pad.WidthOrHeight = pad.HoleSize = pad.TextHeight = length;
        return pad;
    };
    TOutlineObject pad = filled(1.2345);
    ApplyPrecisionToObject(pad, "0.00");
    EXPECT_EQ(pad, filled(1.23));
    pad = filled(1.25);
    ScaleObject(pad, 2);
    EXPECT_EQ(pad, filled(2.5));
    ApplyRoundingToObject(pad);
    // A half goes to the even neighbour: 2.5 becomes 2, not 3.
    EXPECT_EQ(pad, filled(2));
}

TEST(ElementTransforms, EachExpansionGrowsItsOwnKinds) {
    // The amounts 1, 10, 100 and 1000 add up to a sum that names the functions that acted: 1001
    // for a circle means the first and the last. Rectangles and ovals grow by twice their amount.
    const std::pair<TElementType, double> growth[] = {
        {etCircle, 1001}, {etSquare, 1},         {etRectangle, 20}, {etRectangularPad, 20},
        {etOval, 200},    {etCircularPad, 1000}, {etHole, 0}};
    for (const auto& [kind, expected] : growth) {
        TOutlineObject element(kind, {}, {});
        ExpandCircularHole(element, 1);
        ExpandPadsRectangularPadPad(element, 10);
        ExpandPadsOvalPad(element, 100);
        ExpandPadsCircularCopperPad(element, 1000);
        EXPECT_EQ(element.Rad, expected);
    }
}

TEST(ElementTransforms, ALineBecomesTheCircleOnItsDiameter) {
    // Both points are 6 away from (1, 1), one along x and one along y, hence radius 3. The line's
    // own end is not used.
    for (const Point opposite : {Point{-5, 1}, Point{1, 7}}) {
        TOutlineObject line(etLine, {1, 1}, {});
        PadsLineToCircle(line, opposite);
        EXPECT_EQ(line.Element, etCircle);
        EXPECT_EQ(line.Rad, 3);
        EXPECT_EQ(line.Centre() * 2, line.Start() + opposite);
    }
    TOutlineObject arc = QuarterArc();
    // Kinds other than a line, such as this arc, are left as they are.
    PadsLineToCircle(arc, {});
    EXPECT_EQ(arc, QuarterArc());
}

}  // namespace
}  // namespace quorvel
