#include "shell/messages/report_text.h"

#include <fmt/core.h>

#include "base/text/number_text.h"

namespace quorvel {

bool IsIntegerText(std::string_view text) {
    return TryStrToInt(text).has_value();
}

bool HasDescenderLetter(std::string_view text) {
    return text.find_first_of("gjpqy") != std::string_view::npos;
}

std::string GetDateTimeStampText(bool dateOnly) {
    constexpr char kSeparator = '-';
    const TDateTime now = Now();
    const std::string date = DateToStr(now, kSeparator);
    return dateOnly ? date : date + kSeparator + TimeToStr(now, kSeparator);
}

std::string FormatElapsedTime(std::string_view text, TDateTime start, TDateTime end) {
    const TimeOfDay elapsed = DecodeTime(end - start);
    return fmt::format("{} {}:{}:{}:{}", text, elapsed.hours, elapsed.minutes, elapsed.seconds, elapsed.milliseconds);
}

}  // namespace quorvel
