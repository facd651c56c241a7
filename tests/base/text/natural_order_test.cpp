#include "base/text/natural_order.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

namespace quorvel {
namespace {

TEST(NaturalOrder, SortsByPrefixNumberAndRest) {
    // Only the first number counts as one.
    const TStringList sorted{"9", "10", "C1", "R", "R01", "R1", "R2", "R10", "U3A", "U3A10", "U3A2", "U3B", "r1"};
    TStringList items = sorted;
    std::ranges::reverse(items);
    SortStringsAlphaNumeric(items);
    EXPECT_EQ(items, sorted);
    EXPECT_EQ(CompareAlphaNumeric("R01", "R1"), 0);
    EXPECT_EQ(CompareAlphaNumeric("R0A", "R1"), -1);
    EXPECT_EQ(CompareAlphaNumeric("N100000000000000000001", "N100000000000000000000"), 1);
}

TEST(NaturalOrder, ItemsThatCompareEqualEndWhereTheExchangesLeaveThem) {
    // The list is first sorted as text; an item that then moves forward swaps places with the one it passes.
    const std::pair<TStringList, TStringList> cases[] = {
        {{"r1", "R5", "r01"}, {"R5", "r1", "r01"}},
        {{"R0A", "R01", "R001"}, {"R0A", "R01", "R001"}},
        {{"R1", "R01", "C1"}, {"C1", "R01", "R1"}},
    };
    for (auto [items, expected] : cases) {
        SortStringsAlphaNumeric(items);
        EXPECT_EQ(items, expected);
    }
}

TEST(NaturalOrder, CountsFromEitherEnd) {
    EXPECT_EQ(CountLeadingNonDigits("IC12abc", true), 2);
    EXPECT_EQ(CountLeadingNonDigits("IC12abc", false), 3);
    EXPECT_EQ(CountLeadingNonDigits("IC", true), 2);
    EXPECT_EQ(CountLeadingDigits("1a234", true), 1);
    EXPECT_EQ(CountLeadingDigits("1a234", false), 3);
}

}  // namespace
}  // namespace quorvel
