/*
 * Checks that List refuses bad indexes without changing and that edits keep the remaining items in
 * order.
 */
#include "base/list.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace quorvel {
namespace {

TEST(CheckedList, AnIndexOutOfRangeThrowsAndChangesNothing) {
    List<int> list{1, 2};
    EXPECT_THROW(list[-1], std::out_of_range);
    EXPECT_THROW(list.Delete(2), std::out_of_range);
    // Inserting at 2, the count, would be allowed, as the next test does; Delete and Move already
    // refuse that index.
    EXPECT_THROW(list.Insert(3, 0), std::out_of_range);
    EXPECT_THROW(list.Move(0, 2), std::out_of_range);
    EXPECT_THROW(List<int>().Last(), std::out_of_range);
    EXPECT_EQ(list, (List<int>{1, 2}));
}

TEST(CheckedList, EditsKeepTheOrderOfTheRest) {
    List<int> list{0, 1, 2, 3};
    list.Move(0, 2);
    EXPECT_EQ(list, (List<int>{1, 2, 0, 3}));
    list.Move(3, 1);
    EXPECT_EQ(list, (List<int>{1, 3, 2, 0}));
    EXPECT_EQ(list.Extract(1), 3);
    list.Insert(list.Count(), 4);
    // Appending the list to itself turns 1, 2, 0, 4 into eight items, so both copies of 2 are
    // deleted next.
    list.Append(list);
    EXPECT_EQ(list.DeleteIf([](int item) { return item == 2; }), 2);
    EXPECT_EQ(list.TakeItems(), (List<int>{1, 0, 4, 1, 0, 4}));
    EXPECT_TRUE(list.empty());
}

}  // namespace
}  // namespace quorvel
