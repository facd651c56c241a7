/*
 * Checks that GetTrueExtents boxes an element as it lies after a turn about the origin, and that a
 * lone text yields no box.
 */
#include "geometry/list/extents.h"

#include <gmock/gmock.h>

#include "tests/support/near.h"
#include "tests/support/outlines.h"

namespace quorvel::test {
namespace {

TEST(TrueExtents, FollowEachElementInAnyDirectionAndTurn) {
    const double h = std::sqrt(2.0);
    // Arc angles run from the first to the second without wrapping: -45 to 45 stays on the right,
    // with x from √2 to 2, while 315 to 45 runs backwards through 180 and so reaches x = -2.
    const struct {
        TOutlineObject element;
        double degrees;
        Box extents;
    } cases[] = {{{etLine, {3, 1}, {-2, 4}}, 0, {-2, 1, 3, 4}},
                 {ArcOf({}, 2, -45, 45), 0, {h, -h, 2, h}},
                 {ArcOf({}, 2, 315, 45), 0, {-2, -2, h, 2}},
                 {ArcOf({}, 2, 0, 90), 45, {-h, h, h, 2}},
                 {ArcOf({}, 2, 180, 540), 0, {-2, -2, 2, 2}},
                 {{etCircle, {}, {}, {5, 0}, 2}, 90, {-2, 3, 2, 7}},
                 {{etRectangle, {-1, -1}, {1, 1}, {}, 0, 45}, 0, {-h, -h, h, h}}};
    for (const auto& [element, degrees, extents] : cases) {
        EXPECT_THAT(*GetTrueExtents({element}, degrees), NearBox(extents)) << testing::PrintToString(element);
    }
    EXPECT_FALSE(GetTrueExtents({TOutlineObject(etText, {1, 1}, {1, 1})}));
}

}  // namespace
}  // namespace quorvel::test
