/*
 * Checks conversion to whole coordinates and comparison of doubles within a tolerance.
 */
#include "base/numbers.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace quorvel {
namespace {

TEST(Numbers, CoordinatesRoundHalvesToEvenAndNeverWrap) {
    EXPECT_EQ(RoundToCoord(2.5), 2);
    EXPECT_EQ(RoundToCoord(-3.5), -4);
    EXPECT_EQ(TruncToCoord(-3.9), -3);
    EXPECT_EQ(RoundToCoord(2147483647.4), 2147483647);
    // 2147483647.5 lies halfway and rounds to the even 2147483648, one more than a 32-bit integer
    // holds.
    for (const double value : {2147483647.5, -2147483649.0, std::nan("")}) {
        EXPECT_THROW(RoundToCoord(value), std::range_error) << value;
    }
}

TEST(Numbers, NoToleranceMeansTheResolutionOfADouble) {
    EXPECT_TRUE(SameValue(0.0, 1e-13));
    // The default tolerance grows with the values: 1e-4 is nothing beside 1e9, while 1e-11 counts
    // beside 1.
    EXPECT_TRUE(SameValue(1e9, 1e9 + 1e-4));
    EXPECT_FALSE(SameValue(1.0, 1.0 + 1e-11));
    EXPECT_EQ(CompareValue(1.0, 1.5, 0.5), 0);
    EXPECT_EQ(CompareValue(1.0, 1.6, 0.5), -1);
}

}  // namespace
}  // namespace quorvel
