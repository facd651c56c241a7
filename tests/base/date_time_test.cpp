/*
 * Checks times held as a number of days, with the time of day in the fraction, and their way to
 * and from text and Unix time.
 */
#include "base/date_time.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

namespace quorvel {
namespace {

TEST(DateTime, TextOfDaysSince1899) {
    EXPECT_EQ(DateToStr(0.0), "1899-12-30");
    EXPECT_EQ(DateToStr(45351.75, '_'), "2024_02_29");
    EXPECT_EQ(TimeToStr(45351.0 + (16 * 3600 + 5 * 60 + 9) / 86400.0), "16:05:09");
    EXPECT_EQ(DecodeTime(0.25 / 86400).milliseconds, 250);
    EXPECT_THROW(DateToStr(std::nan("")), std::range_error);
    EXPECT_THROW(TimeToStr(1e300), std::range_error);
}

TEST(DateTime, DateAndTimeRoundToMidnightTogether) {
    // The value is about 9 microseconds short of midnight. Were one function to round and the
    // other to cut, the pair would be a day off.
    EXPECT_EQ(DateToStr(45351.9999999999) + " " + TimeToStr(45351.9999999999), "2024-03-01 00:00:00");
}

TEST(DateTime, UnixTimeBecomesLocalTime) {
    // With tm_isdst at -1, mktime works out daylight saving itself, so the test does not depend on
    // the time zone.
    std::tm local{.tm_sec = 9, .tm_min = 5, .tm_hour = 23, .tm_mday = 1, .tm_mon = 6, .tm_year = 125, .tm_isdst = -1};
    const TDateTime time = FromUnixTime(std::mktime(&local));
    EXPECT_EQ(DateToStr(time) + " " + TimeToStr(time), "2025-07-01 23:05:09");
    EXPECT_NEAR(Now(), FromUnixTime(std::time(nullptr)), 0.05);
}

}  // namespace
}  // namespace quorvel
