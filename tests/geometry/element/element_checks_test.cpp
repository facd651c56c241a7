/*
 * Pins down the edge cases of small yes-or-no checks on elements: whether two are duplicates,
 * whether ends meet, whether one has no length, and whether a hole passes a size filter. Each case
 * sits just inside or outside the tolerance, or differs from its partner in a single property.
 */
#include "geometry/element/element_checks.h"

#include <gmock/gmock.h>

namespace quorvel {
namespace {

TEST(ElementChecks, Duplicates) {
    const TOutlineObject line(etLine, {0, 0}, {10, 0});
    const TOutlineObject arc(etArc, {0, 0}, {10, 0}, {5, 0});
    const TOutlineObject circle(etCircle, {}, {}, {5, 0}, 5);
    const TOutlineObject hole(etHole, {}, {}, {5, 0}, 5);
    const std::tuple<const char*, TOutlineObject, TOutlineObject, bool> cases[] = {
        {"reversed line", line, {etLine, {10, 0.0005}, {0, 0}}, true},
        {"line beyond tolerance", line, {etLine, {10, 0.002}, {0, 0}}, false},
        {"other kind", line, arc, false},
        {"same arc", arc, arc, true},
        {"other direction", arc, {etArc, {0, 0}, {10, 0}, {5, 0}, 0, 0, 0, true}, false},
        {"other centre", arc, {etArc, {0, 0}, {10, 0}, {5, 1}}, false},
        {"same circle", circle, circle, true},
        {"other radius", circle, {etCircle, {}, {}, {5, 0}, 6}, false},
        {"holes", hole, hole, false}};
    for (const auto& [name, a, b, duplicate] : cases) {
        EXPECT_EQ(DuplicateObjectCheck(a, b, 0.001), duplicate) << name;
    }
}

TEST(ElementChecks, EndsThatMeet) {
    const TOutlineObject line(etLine, {0, 0}, {10, 0});
    // The shared point (10, 0) is the end of `line` and the start of `next`, so with false the
    // pair meets only when swapped.
    const TOutlineObject next(etLine, {10, 0}, {10, 5});
    EXPECT_TRUE(FloatingCheck(line, next, 0, true));
    EXPECT_FALSE(FloatingCheck(line, next, 0, false));
    EXPECT_TRUE(FloatingCheck(next, line, 0, false));

    const TOutlineObject closedArc(etArc, {1, 0}, {1, 0}, {});
    EXPECT_TRUE(ZeroLengthArcCheck(closedArc, 0));
    EXPECT_FALSE(ZeroLengthCheck(closedArc, 0));
    EXPECT_TRUE(ZeroLengthCheck(next, 5));
    EXPECT_FALSE(ZeroLengthArcCheck(next, 5));
}

// The filter's size is a diameter: radius 1.0005 gives 2.001, within 0.001 of 2, so it passes as
// upper and as lower limit.
TEST(ElementChecks, AHoleOfTheFiltersSizePassesEitherWay) {
    const std::tuple<double, bool, bool> cases[] = {{0.99, true, false}, {1.0005, true, true}, {1.01, false, true}};
    for (const auto& [radius, passesUpperLimit, passesLowerLimit] : cases) {
        const TOutlineObject hole(etHole, {}, {}, {}, radius);
        EXPECT_EQ(HoleFilterTest(hole, true, 2, 0.001), passesUpperLimit) << radius;
        EXPECT_EQ(HoleFilterTest(hole, false, 2, 0.001), passesLowerLimit) << radius;
    }
}

}  // namespace
}  // namespace quorvel
