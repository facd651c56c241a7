/*
 * Checks PointGrid and BoxIndex against plain scans that apply the same predicates,
 * PointsEqualExt, Overlaps and Encloses, to every stored item. Both must return ids in ascending
 * order, because the results are compared as whole sequences. The grid is queried between
 * additions and removals, while the box index is built once and then only read. Fixed seeds make a
 * failure repeatable.
 */
#include <gmock/gmock.h>

#include <limits>
#include <random>
#include <set>

#include "geometry/list/outline_list.h"
#include "geometry/spatial/box_index.h"
#include "geometry/spatial/point_grid.h"

namespace quorvel::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(PointGrid, FindsWhatAScanFindsWhilePointsComeAndGo) {
    // Points lie on a lattice of `step` about `origin`, so that many are exactly one tolerance apart.
    const struct {
        // In the first two cases, points two steps apart lie right on the tolerance. The rest
        // stress the size of the numbers: coordinates near 1e200, a tolerance of 1e-30 at 1e9, and
        // a tolerance so wide that all points are near each other.
        double tolerance, origin, step;
    } cases[] = {{1000, 0, 500},     {0.1, -3, 0.05}, {0, 0, 5e-13}, {0, 1e9, 5e-4},
                 {0, -1e200, 5e187}, {1e-30, 1e9, 1}, {1e9, 0, 1}};
    std::mt19937 random(1);
    for (const auto& test : cases) {
        SCOPED_TRACE(testing::Message() << test.tolerance << " at " << test.origin);
        const auto coordinate = [&] {
            return test.origin + test.step * std::uniform_int_distribution(-20, 20)(random);
        };
        PointGrid grid(test.tolerance);
        List<std::pair<int, Point>> present;
        for (int round = 0; round < 900; ++round) {
            const Point point{coordinate(), coordinate()};
            // Ids are drawn from 300 values, so one id can be present at several points. The set
            // lists it once, as the grid must.
            std::set<int> near;
            for (const auto& [id, other] : present) {
                if (PointsEqualExt(point, other, test.tolerance)) {
                    near.insert(id);
                }
            }
            ASSERT_EQ(grid.AllNear(point), std::vector(near.begin(), near.end()));
            const auto wanted = near.lower_bound(100);
            ASSERT_EQ(grid.LowestNear(point, [](int id) { return id >= 100; }),
                      wanted == near.end() ? kNotFound : *wanted);

            // Two rounds add and the third removes, so the list is never empty when Extract picks
            // from it, and 300 points remain at the end.
            if (round % 3 == 2) {
                const auto [id, gone] = present.Extract(static_cast<int>(random() % present.size()));
                // The point goes with the id, because the id alone may stand for several entries.
                grid.Remove(id, gone);
            } else {
                present.Add({static_cast<int>(random() % 300), point});
                grid.Add(present.Last().first, point);
            }
        }
    }
}

TEST(PointGrid, PointsThatAreNotFiniteAreNearNothing) {
    PointGrid grid(1.0);
    for (const double bad : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        grid.Add(0, {bad, 0});
        EXPECT_EQ(grid.LowestNear({bad, 0}), kNotFound);
    }
    // The largest finite values must still be found, and the entries added with id 0 must not turn
    // up beside them.
    const Point furthest{std::numeric_limits<double>::max(), std::numeric_limits<double>::lowest()};
    grid.Add(1, furthest);
    EXPECT_THAT(grid.AllNear(furthest), ElementsAre(1));
}

TEST(BoxIndex, FindsWhatAScanFinds) {
    std::mt19937 random(2);
    const auto randomBox = [&] {
        const auto upTo = [&](unsigned limit) { return static_cast<double>(random() % limit); };
        const Point low{upTo(100), upTo(100)};
        // One box in ten may be up to 79 wide or high, the others at most 5; a size of zero also
        // occurs.
        const unsigned size = random() % 10 == 0 ? 80 : 6;
        return BoxAround(low, low + Point{upTo(size), upTo(size)});
    };
    std::vector<Box> boxes(500);
    std::ranges::generate(boxes, randomBox);
    // Comparisons with NaN are false, and the index must treat this box just as the scan does.
    boxes[7].yl = std::numeric_limits<double>::quiet_NaN();
    const BoxIndex index(boxes);

    for (int round = 0; round < 300; ++round) {
        const Box box = randomBox();
        std::vector<int> overlapping;
        std::vector<int> enclosing;
        for (int id = 0; id < std::ssize(boxes); ++id) {
            if (Overlaps(boxes[id], box)) {
                overlapping.push_back(id);
            }
            if (Encloses(boxes[id], box)) {
                enclosing.push_back(id);
            }
        }
        ASSERT_EQ(index.Overlapping(box), overlapping);
        ASSERT_EQ(index.Enclosing(box), enclosing);
    }
    EXPECT_THAT(BoxIndex({}).Overlapping({}), IsEmpty());
    // Boxes that share only the corner (1, 1) count as overlapping.
    EXPECT_THAT(BoxIndex({{0, 0, 1, 1}}).Overlapping({1, 1, 2, 2}), ElementsAre(0));
}

}  // namespace
}  // namespace quorvel::test
