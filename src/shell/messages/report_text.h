// Small tests of text, time stamps and the debug hook.
#pragma once

#include <string>
#include <string_view>

#include "base/date_time.h"

namespace quorvel {

bool IsIntegerText(std::string_view text);
/// True when the text holds one of g, j, p, q and y.
bool HasDescenderLetter(std::string_view text);

/// The present, fit for a file name: "2026-12-26-16-05-09", or the date alone.
std::string GetDateTimeStampText(bool dateOnly);
/// "`text` 1:2:3:4": hours within the day, minutes, seconds and milliseconds.
std::string FormatElapsedTime(std::string_view text, TDateTime start, TDateTime end);

/// Does nothing: the calls mark the points at which a debug log could be written.
inline void LogDebugText(std::string_view /*text*/) {}

}  // namespace quorvel
