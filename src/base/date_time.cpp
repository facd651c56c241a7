#include "base/date_time.h"

#include <fmt/core.h>

#include <chrono>
#include <cmath>
#include <stdexcept>

namespace quorvel {
namespace {

namespace chrono = std::chrono;

using Days = chrono::duration<double, chrono::days::period>;
using Moment = chrono::sys_time<chrono::milliseconds>;

constexpr chrono::sys_days kDayZero = chrono::year(1899) / chrono::December / 30;
constexpr chrono::sys_days kFirstDay = chrono::year(1) / chrono::January / 1;
constexpr chrono::sys_days kEndOfCalendar = chrono::year(10000) / chrono::January / 1;

Moment ToMoment(TDateTime time) {
    if (!std::isfinite(time) || Days(time) < kFirstDay - kDayZero || Days(time) >= kEndOfCalendar - kDayZero) {
        throw std::range_error(fmt::format("{} is not a date", time));
    }
    return kDayZero + chrono::round<chrono::milliseconds>(Days(time));
}

}  // namespace

TDateTime Now() {
    const auto now = chrono::system_clock::now();
    const auto second = chrono::floor<chrono::seconds>(now);
    return FromUnixTime(chrono::system_clock::to_time_t(second)) + Days(now - second).count();
}

TDateTime FromUnixTime(std::time_t time) {
    std::tm local{};
    const long zoneOffset = localtime_r(&time, &local) ? local.tm_gmtoff : 0;
    return Days(chrono::sys_seconds(chrono::seconds(time + zoneOffset)) - kDayZero).count();
}

TimeOfDay DecodeTime(TDateTime time) {
    const Moment moment = ToMoment(time);
    const chrono::hh_mm_ss clock(moment - chrono::floor<chrono::days>(moment));
    return {static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
            static_cast<int>(clock.seconds().count()), static_cast<int>(clock.subseconds().count())};
}

std::string DateToStr(TDateTime time, char separator) {
    const chrono::year_month_day date(chrono::floor<chrono::days>(ToMoment(time)));
    return fmt::format("{1:04}{0}{2:02}{0}{3:02}", separator, static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
}

std::string TimeToStr(TDateTime time, char separator) {
    const TimeOfDay clock = DecodeTime(time);
    return fmt::format("{1:02}{0}{2:02}{0}{3:02}", separator, clock.hours, clock.minutes, clock.seconds);
}

}  // namespace quorvel
