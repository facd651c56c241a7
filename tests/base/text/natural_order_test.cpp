#include "base/text/natural_order.h"

#include <gtest/gtest.h>

#include <algorithm>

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

TEST(NaturalOrder, CountsFromEitherEnd) {
    EXPECT_EQ(CountLeadingNonDigits("IC12abc", true), 2);
    EXPECT_EQ(CountLeadingNonDigits("IC12abc", false), 3);
    EXPECT_EQ(CountLeadingNonDigits("IC", true), 2);
    EXPECT_EQ(CountLeadingDigits("1a234", true), 1);
    EXPECT_EQ(CountLeadingDigits("1a234", false), 3);
}

}  // namespace
}  // namespace quorvel
