// Dates and times, and their text.
#pragma once

#include <ctime>
#include <string>

namespace quorvel {

/// Local time in days since 30 December 1899; the fraction is the time of day.
using TDateTime = double;

struct TimeOfDay {
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    int milliseconds = 0;
};

TDateTime Now();
TDateTime FromUnixTime(std::time_t time);

// These round to the millisecond, and throw std::range_error outside the years 1 to 9999.

TimeOfDay DecodeTime(TDateTime time);

/// Year, month and day: "2026-12-26".
std::string DateToStr(TDateTime time, char separator = '-');
/// "16:05:09".
std::string TimeToStr(TDateTime time, char separator = ':');

}  // namespace quorvel
