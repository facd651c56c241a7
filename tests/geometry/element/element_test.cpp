/*
 * Builds elements from partly filled arguments and checks which fields the constructor derives,
 * which ones CreateFromRecord derives again, and how two copying functions share out the fields
 * between them.
 */
#include "geometry/element/element.h"

#include <gmock/gmock.h>

#include "tests/support/near.h"

namespace quorvel {
namespace {

using test::NearPoint;

TEST(OutlineElement, AnArcCompletesWhatWasLeftZero) {
    const TOutlineObject fromAngles(etArc, {}, {}, {10, 5}, 2, 0, 90);
    EXPECT_THAT(fromAngles.Start(), NearPoint({12, 5}));
    EXPECT_THAT(fromAngles.End(), NearPoint({10, 7}));

    // The start is (2, -2) from the centre and the end (-2, 0). The radius, the root of 8, is
    // therefore the start's distance and not the end's, which is 2.
    const TOutlineObject fromEnds(etArc, {12, 3}, {8, 5}, {10, 5});
    EXPECT_DOUBLE_EQ(fromEnds.Rad, std::sqrt(8));
    EXPECT_DOUBLE_EQ(fromEnds.StartAngle, -45);
    EXPECT_DOUBLE_EQ(fromEnds.EndAngle, 180);

    // A radius given along with the ends stops the completion, so the angles stay 0.
    const TOutlineObject inconsistent(etArc, {12, 3}, {8, 5}, {10, 5}, 7);
    EXPECT_EQ(inconsistent.EndAngle, 0);
    EXPECT_EQ(CreateFromRecord(inconsistent), inconsistent);
}

TEST(OutlineElement, ACopiedCircleGetsItsSquareAnew) {
    // The ends and angles passed here are replaced: a circle gets the corners of its enclosing
    // square and a full turn.
    TOutlineObject circle(etCircle, {1, 1}, {1, 1}, {0, 0}, 5, 30, 40);
    EXPECT_EQ(circle.Start(), (Point{-5, -5}));
    EXPECT_EQ(circle.EndAngle - circle.StartAngle, 360);
    circle.Rad = 6;
    EXPECT_EQ(CreateFromRecord(circle).End(), (Point{6, 6}));
}

TEST(OutlineElement, GeometryAndPropertiesAreCopiedApart) {
    TOutlineObject source(etArc, {1, 2}, {3, 4}, {5, 6}, 7, 8, 9, true);
    source.NetName = "GND";
    source.WidthOrHeight = 2;

    TOutlineObject target;
    AddProperties(target, source);
    EXPECT_TRUE(target.IsCW && target.NetName == "GND" && target.Element == etLine && target.Rad == 0);
    UpdateFromObject(target, source);
    // Neither function copies the kind, so a caller has to set it.
    EXPECT_EQ(target.Element, etLine);
    target.Element = etArc;
    EXPECT_EQ(target, source);
}

}  // namespace
}  // namespace quorvel
