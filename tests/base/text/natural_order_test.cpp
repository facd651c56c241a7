#include "base/text/natural_order.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace quorvel {
namespace {

/// The comparison as it was before a sort could cut each key once, as the reference for the keys.
int OldCompareAlphaNumeric(std::string_view a, std::string_view b) {
    const auto key = [](std::string_view text) {
        const std::string_view prefix = text.substr(0, CountLeadingNonDigits(text, true));
        text.remove_prefix(prefix.size());
        text.remove_prefix(std::min(text.find_first_not_of('0'), text.size()));
        const int digits = CountLeadingDigits(text, true);
        return std::tuple(prefix, digits, text.substr(0, digits), text.substr(digits));
    };
    const auto order = key(a) <=> key(b);
    return std::is_gt(order) - std::is_lt(order);
}

/// Designators alike enough to tie often: a few prefixes, leading zeros, numbers longer than a double holds, a rest.
std::string RandomDesignator(std::mt19937& random) {
    static const std::vector<std::string> kPrefixes = {"", "R", "r", "RN", "U3A", "Ø"};
    static const std::vector<std::string> kNumbers = {
        "", "0", "00", "1", "01", "2", "10", "010", "99999999999999999999"};
    static const std::vector<std::string> kRests = {"", "A", "a", "-1", "10", "B2"};
    return kPrefixes[random() % kPrefixes.size()] + kNumbers[random() % kNumbers.size()] +
           kRests[random() % kRests.size()];
}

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

TEST(NaturalOrder, KeysCutOnceSortAsTheComparisonAndKeepTiesInOrder) {
    std::mt19937 random(11);
    for (int round = 0; round < 50; ++round) {
        std::vector<std::string> texts(200);
        std::ranges::generate(texts, [&] { return RandomDesignator(random); });
        std::vector<int> expected(texts.size());
        std::iota(expected.begin(), expected.end(), 0);
        std::ranges::stable_sort(expected,
                                 [&](int a, int b) { return OldCompareAlphaNumeric(texts[a], texts[b]) < 0; });
        EXPECT_EQ(StableOrderAlphaNumeric(texts), expected) << round;
        for (std::size_t i = 1; i < texts.size(); ++i) {
            ASSERT_EQ(CompareAlphaNumeric(texts[i - 1], texts[i]), OldCompareAlphaNumeric(texts[i - 1], texts[i]))
                << texts[i - 1] << " " << texts[i];
        }
    }
    EXPECT_TRUE(StableOrderAlphaNumeric({}).empty());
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
