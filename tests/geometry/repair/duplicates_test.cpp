/*
 * Compares the removal of duplicate lines and arcs with a plain scan that looks at all pairs.
 * Random lists go through both, and the kept elements, the removed ones and their order must
 * agree. One test uses a coarse grid where twins are frequent, another uses extreme coordinates
 * and tolerances. The last test covers elements whose end points nearly coincide.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "geometry/element/element_checks.h"
#include "geometry/repair/duplicates.h"
#include "tests/support/outlines.h"

namespace quorvel::test {
namespace {

/// What comparing each element with every earlier line and arc leaves and takes out.
struct ScanResult {
    TBoardOutlineObjectList kept;
    List<TOutlineObject> duplicates;
};

ScanResult PlainScan(const TBoardOutlineObjectList& list, double tolerance) {
    ScanResult result;
    for (int j = 0; j < list.Count(); ++j) {
        const auto isTwin = [&](const TOutlineObject& earlier) {
            return earlier.Element != etCircle && DuplicateObjectCheck(earlier, list[j], tolerance);
        };
        // The search covers earlier elements that were themselves taken out, not just the kept
        // ones. Closeness does not carry over: with points at 0, 0.1 and 0.2 and a tolerance of
        // about 0.1, the third can go as a twin of the second though it is too far from the first.
        if (std::any_of(list.begin(), list.begin() + j, isTwin)) {
            // Inserting at the front lists the duplicates last found first, the order expected of
            // the removal as well.
            result.duplicates.Insert(0, list[j]);
        } else {
            result.kept.Add(list[j]);
        }
    }
    return result;
}

/// Elements of random kinds, `count` of them, between points that `point` gives.
template <typename MakePoint>
TBoardOutlineObjectList RandomElements(std::mt19937& random, int count, MakePoint point) {
    TBoardOutlineObjectList list;
    for (int i = 0; i < count; ++i) {
        list.Add(TOutlineObject(static_cast<TElementType>(random() % 3), point(), point(), {}, 1, 0, 90));
        // The label records the position at which an element was made, which tells otherwise equal
        // twins apart.
        list.Last().LoopLabel = i;
    }
    return list;
}

TEST(DuplicateRemoval, GivesThePlainScansResult) {
    std::mt19937 random(2);
    // Only 36 points are possible, so 400 elements repeat often. Neighbours lie one tolerance of
    // 0.1 apart, where rounding decides: 3 * 0.1 - 0.2 comes out slightly above 0.1. Both scans
    // must fall on the same side.
    const auto point = [&] { return Point{random() % 12 * 0.1, random() % 3 * 0.1}; };
    for (const double tolerance : {0.0, 0.1, 0.25}) {
        TBoardOutlineObjectList list = RandomElements(random, 400, point);
        const auto [kept, duplicates] = PlainScan(list, tolerance);

        List<TOutlineObject> removed;
        EXPECT_TRUE(RemoveDuplicateLinesAndArcs(list, tolerance, removed));
        EXPECT_EQ(list, kept);
        EXPECT_EQ(removed, duplicates);
        // A second pass finds nothing, because no kept element has an earlier twin.
        EXPECT_FALSE(RemoveDuplicateLinesAndArcs(list, tolerance, removed));
    }
}

TEST(DuplicateRemoval, GivesThePlainScansResultAtTheExtremes) {
    constexpr double kHuge = std::numeric_limits<double>::max();
    // The difference between the largest value and its negative overflows to infinity, 0.0 and
    // -0.0 compare equal, and the two values near 1e300 differ only in late digits. A shortcut
    // that sorts or buckets coordinates has to cope with all of these.
    const std::vector<double> coordinates{kHuge, -kHuge, 1e300, 1e300 * (1 + 1e-13), 0.0, -0.0, 1e-300, 7.0};
    std::mt19937 random(3);
    const auto point = [&] {
        return Point{coordinates[random() % coordinates.size()], coordinates[random() % coordinates.size()]};
    };
    const double infinity = std::numeric_limits<double>::infinity();
    for (const double tolerance : {0.0, 1.0, 1e299, infinity, -1.0, std::nan("")}) {
        SCOPED_TRACE(tolerance);
        TBoardOutlineObjectList list = RandomElements(random, 300, point);
        const auto [kept, duplicates] = PlainScan(list, tolerance);

        List<TOutlineObject> removed;
        // A negative or NaN tolerance may leave no twins at all, so the expected answer comes from
        // the plain scan.
        EXPECT_EQ(RemoveDuplicateLinesAndArcs(list, tolerance, removed), !duplicates.empty());
        EXPECT_EQ(list, kept);
        EXPECT_EQ(removed, duplicates);
    }
}

TEST(DuplicateRemoval, ZeroLengthGoesByTheChord) {
    // From 10 to 370 degrees the arc goes all the way round, yet its start and end coincide. Its
    // chord is zero, and it is removed like the 0.05 long line; the hole stays, being neither line
    // nor arc.
    const TOutlineObject fullArc = ArcOf({}, 5, 10, 370);
    const TOutlineObject dot(etLine, {1, 1}, {1, 1.05});
    TBoardOutlineObjectList list{fullArc, ArcOf({}, 5, 0, 90), TOutlineObject(etHole, {}, {}), dot};
    List<TOutlineObject> removed;
    EXPECT_TRUE(RemoveZeroLengthLinesAndArcs(list, 0.1, removed));
    EXPECT_EQ(KindsOf(list), "A?");
    EXPECT_EQ(removed, (List<TOutlineObject>{dot, fullArc}));
}

}  // namespace
}  // namespace quorvel::test
