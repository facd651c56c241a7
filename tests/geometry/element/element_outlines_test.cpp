/*
 * Checks the closed outlines of straight lines that ElementToPolygon and WidenLineAtJoint append
 * to a shape list. Each outline is judged by its closure, signed area and bounding box, with
 * curves measured as the chords that replace them. The failure tests matter as much: depending on
 * the cause, a refused element leaves the list as it was or adds an entry whose comment gives the
 * reason, so the return value and the list have to be read together.
 */
#include "geometry/element/element_outlines.h"

#include <gmock/gmock.h>

#include <numbers>

#include "geometry/list/list_measures.h"
#include "geometry/vector_math.h"
#include "tests/support/near.h"

namespace quorvel {
namespace {

using std::numbers::pi;
using test::NearBox;
using test::NearPoint;

constexpr double kTolerance = 0.001;

// The net and layer names are there so that a test can see whether the outline takes them over.
TOutlineObject Wide(TOutlineObject element, double width) {
    element.WidthOrHeight = width;
    element.NetName = "GND";
    element.LayerName = "Top";
    return element;
}

/// 20 by 10 about (100, 50).
TOutlineObject PadOf(TElementType kind, double rotation, double corner = 0, double expansion = 0) {
    // The height of 10 goes in the place of a circle's radius and the rotation in that of the
    // start angle; Wide then sets the width of 20.
    TOutlineObject pad = Wide({kind, {}, {}, {100, 50}, 10, rotation}, 20);
    pad.SetCornerSize(corner);
    pad.SetExpansion(expansion);
    return pad;
}

/// The area of a circle's chords that span `sweep` degrees each.
double Disc(double radius, double sweep) {
    // There are 360 / sweep triangles of area r * r * sin(sweep) / 2. For radius 5 and 15 degrees
    // that is 24 triangles and about 77.65, against 78.54 for the true circle.
    return 180 / sweep * radius * radius * std::sin(DegToRad(sweep));
}

TEST(ElementOutlines, EachKindGivesOneClosedOutline) {
    struct Case {
        const char* name;
        TOutlineObject element;
        double area;
        Box box;
        // False where the outline does not carry both the net and the layer name of its element.
        bool hasNet = true;
    };
    // The areas are built from simple parts. An arc of radius 10 and width 4 is a quarter of the
    // ring between radii 8 and 12, plus two half discs of radius 2 at its ends. With radius 2 and
    // width 6 there is no inner edge left, so the outline is a plain sector of radius 5. An
    // expansion of 1 makes a 20 by 10 pad 22 by 12 and its corner 2 a 3: rounding first takes off
    // 4 * 9 = 36, a chamfer 4 * 4.5 = 18. A corner of -2 acts as 2, and a rotation of 0.09 degrees
    // as none.
    const Case cases[] = {
        {"Line", Wide({etLine, {0, 0}, {100, 0}}, 10), 1000 + Disc(5, 15), {-5, -5, 105, 5}},
        {"Line", Wide({etLine, {7, 100}, {7, 0}}, 10), 1000 + Disc(5, 15), {2, -5, 12, 105}},
        {"Line", Wide({etLine, {30, 0}, {0, 30}}, 10), 300 * std::sqrt(2) + Disc(5, 15), {-5, -5, 35, 35}},
        {"Line", Wide({etLine, {1, 1}, {1, 1}}, 10), Disc(5, 15), {-4, -4, 6, 6}},
        {"Arc", Wide({etArc, {}, {}, {1, 1}, 2, 0, 90}, 6), Disc(5, 30) / 4, {1, 1, 6, 6}},
        {"",
         Wide({etArc, {}, {}, {}, 10, 270, 0}, 4),
         (Disc(12, 5) - Disc(8, 5)) / 4 + Disc(2, 5),
         {-2, -12, 12, 2},
         false},
        {"",
         Wide({etArc, {}, {}, {}, 10, 0, 90, true}, 4),
         (Disc(12, 5) - Disc(8, 5)) / 4 + Disc(2, 5),
         {-2, -2, 12, 12},
         false},
        {"Circle", Wide({etCircle, {}, {}, {1, 2}, 4}, 2), Disc(5, 10), {-4, -3, 6, 7}},
        {"Circlular_Pad", Wide({etCircularPad, {}, {}, {1, 2}, 5}, 0), Disc(5, 10), {-4, -3, 6, 7}},
        {"Fill", Wide({etRectangle, {0, 0}, {10, 4}, {}, 0, 90}, 0), 40, {3, -3, 7, 7}},
        {"Rectangular_Pad", PadOf(etRectangularPad, 90), 200, {95, 40, 105, 60}},
        {"Rectangular_Pad", PadOf(etRectangularPad, 0.09), 200, {90, 45, 110, 55}},
        {"Oval_Pad", PadOf(etOval, 90), 100 + Disc(5, 10), {95, 40, 105, 60}},
        {"RoundedRectangle", PadOf(etRoundedRectangle, 90, 2, 1), 22 * 12 - 36 + Disc(3, 45), {94, 39, 106, 61}, false},
        {"RoundedRectangle", PadOf(etRoundedRectangle, 0, 5), 100 + Disc(5, 45), {90, 45, 110, 55}, false},
        {"RoundedRectangle", PadOf(etRoundedRectangle, 0, -2), 184 + Disc(2, 45), {90, 45, 110, 55}, false},
        {"RoundedRectangle", PadOf(etRoundedRectangle, 0, 0), 200, {90, 45, 110, 55}, false},
        {"ChampheredRectangle", PadOf(etChampheredRectangle, 0, 2, 1), 22 * 12 - 18, {89, 44, 111, 56}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.element));
        // Starts with one empty list, to show that the outline is appended and not written over
        // what is there.
        TShapeList lists{{}};
        ASSERT_TRUE(ElementToPolygon(c.element, kTolerance, lists));
        ASSERT_EQ(lists.Count(), 2);
        const TBoardOutlineObjectList& outline = lists.Last();
        EXPECT_EQ(outline.fListName, c.name);
        EXPECT_EQ(outline.fListNetName == "GND" && outline.fLayerName == "Top", c.hasNet);
        EXPECT_THAT(outline, testing::Each(testing::Field(&TOutlineObject::Element, etLine)));
        EXPECT_TRUE(test::IsClosedChain(outline));
        // The expected area is positive, so an outline running the other way round fails as well.
        EXPECT_NEAR(test::SignedArea(outline), c.area, 1e-6);
        EXPECT_THAT(GetBoundingRectangle(outline), NearBox(c.box, kTolerance));
    }
}

TEST(ElementOutlines, ATightBendClosesThoughItsInnerChordsAreShorterThanTheTolerance) {
    constexpr double kWidth = 10 * kCoordsPerMil;
    // The inner edge has a radius of radius - width / 2, here from 0.005 to about 0.2 widths, so
    // its chords become very short while both edges must still join up.
    for (double radius = 0.505 * kWidth; radius < 0.7 * kWidth; radius += 0.01 * kWidth) {
        TShapeList lists;
        ASSERT_TRUE(ElementToPolygon(Wide({etArc, {}, {}, {}, radius, 30, 120}, kWidth), 1000, lists)) << radius;
        // A quarter ring has area pi / 2 * radius * width, and the two round ends together make
        // one disc as wide as the arc. The one per cent allowed below covers what the chords cut
        // off.
        const double area = pi / 2 * radius * kWidth + pi / 4 * kWidth * kWidth;
        EXPECT_TRUE(test::IsClosedChain(lists[0])) << radius;
        EXPECT_NEAR(test::SignedArea(lists[0]), area, area / 100) << radius;
    }
}

// Text counts as success although it has no outline, whereas a hole and an arc without width are
// failures. None of them may leave an empty list behind.
TEST(ElementOutlines, WhatHasNoOutlineAddsNothing) {
    TShapeList lists;
    EXPECT_TRUE(ElementToPolygon({etText, {}, {}}, kTolerance, lists));
    EXPECT_FALSE(ElementToPolygon({etHole, {}, {}, {}, 5}, kTolerance, lists));
    EXPECT_FALSE(ElementToPolygon({etArc, {}, {}, {}, 10, 0, 90}, kTolerance, lists));
    // A ring sector that is smaller than the tolerance.
    EXPECT_FALSE(ElementToPolygon(Wide({etArc, {}, {}, {}, 10, 0, 90}, 4), 1000, lists));
    EXPECT_TRUE(lists.empty());
}

// Unlike the failures above, this one does add a list, empty but for its comment, so a longer
// shape list does not mean success.
TEST(ElementOutlines, ALineWithoutWidthLeavesItsReason) {
    TShapeList lists;
    EXPECT_FALSE(ElementToPolygon({etLine, {0, 0}, {1, 0}}, kTolerance, lists));
    ASSERT_EQ(lists.Count(), 1);
    EXPECT_TRUE(lists[0].empty());
    EXPECT_EQ(lists[0].fListComment, "Zero width line cannot be expanded");
}

// The NaN end keeps the outline from closing. The sound rectangle already in the list must not
// make the call look successful, so the result has to rest on the new outline alone.
TEST(ElementOutlines, ALineThatDoesNotCloseFailsEvenAfterOtherOutlines) {
    TShapeList lists{test::RectangleOf({0, 0, 1, 1})};
    EXPECT_FALSE(ElementToPolygon(Wide({etLine, {0, 0}, {NAN, 0}}, 10), kTolerance, lists));
    ASSERT_EQ(lists.Count(), 2);
    EXPECT_EQ(lists[1].fListComment, "Line expand failed");
}

TEST(ElementOutlines, AJointMovesTheCornerOnTheRightOfTheLinesEnd) {
    const TOutlineObject line = Wide({etLine, {5, 0}, {5, 100}}, 10);
    const double rise = 5 * std::sin(pi / 3);
    // The moved corner stays half a width, 5, from the line's end at (5, 100): at 60 it is 2.5
    // across and 4.33 up, and at -60 the same on the other side.
    const std::pair<double, Point> cases[] = {{0, {10, 100}}, {60, {7.5, 100 + rise}}, {-60, {2.5, 100 + rise}}};
    for (const auto& [angle, corner] : cases) {
        TShapeList lists;
        ASSERT_TRUE(WidenLineAtJoint(line, kTolerance, angle, lists));
        const TBoardOutlineObjectList& sides = lists[0];
        EXPECT_TRUE(test::IsClosedChain(sides));
        EXPECT_THAT(sides[0].Start(), NearPoint({10, 0}));
        EXPECT_THAT(sides[1].Start(), NearPoint(corner)) << angle;
        // The left corner at the end stays where it is for each joint angle.
        EXPECT_THAT(sides[2].Start(), NearPoint({0, 100}));
        // The first side also carries the widened line's own start and its direction of 90
        // degrees, whatever the joint does to the side itself.
        EXPECT_THAT(sides[0].Centre(), NearPoint(line.Start()));
        EXPECT_EQ(sides[0].StartAngle, 90);
    }
}

}  // namespace
}  // namespace quorvel
