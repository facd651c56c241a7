#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>

#include "geometry/element/element_checks.h"
#include "geometry/repair/duplicates.h"
#include "tests/support/outlines.h"

namespace quorvel::test {
namespace {

TEST(DuplicateRemoval, GivesThePlainScansResult) {
    std::mt19937 random(2);
    const auto point = [&] { return Point{random() % 12 * 0.1, random() % 3 * 0.1}; };
    for (const double tolerance : {0.0, 0.1, 0.25}) {
        TBoardOutlineObjectList list;
        for (int i = 0; i < 400; ++i) {
            list.Add(TOutlineObject(static_cast<TElementType>(random() % 3), point(), point(), {}, 1, 0, 90));
            list.Last().LoopLabel = i;
        }
        TBoardOutlineObjectList kept;
        List<TOutlineObject> duplicates;
        for (int j = 0; j < list.Count(); ++j) {
            const auto isTwin = [&](const TOutlineObject& earlier) {
                return earlier.Element != etCircle && DuplicateObjectCheck(earlier, list[j], tolerance);
            };
            if (std::any_of(list.begin(), list.begin() + j, isTwin)) {
                duplicates.Insert(0, list[j]);
            } else {
                kept.Add(list[j]);
            }
        }

        List<TOutlineObject> removed;
        EXPECT_TRUE(RemoveDuplicateLinesAndArcs(list, tolerance, removed));
        EXPECT_EQ(list, kept);
        EXPECT_EQ(removed, duplicates);
        EXPECT_FALSE(RemoveDuplicateLinesAndArcs(list, tolerance, removed));
    }
}

TEST(DuplicateRemoval, ZeroLengthGoesByTheChord) {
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
