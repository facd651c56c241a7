// Numbers as text. The process locale plays no part: the separator is a format setting.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quorvel {

struct TFormatSettings {
    char DecimalSeparator = '.';
};

/// The shortest form with up to 15 significant digits: "2.5", "1000", "1E20", "1E-7".
std::string FloatToStr(double value, TFormatSettings format = {});

/// `value` by a pattern of '0' (a digit), '#' (a digit if needed) and one '.': "0.000", "0.##".
/// Halves go away from zero, and a result of zero has no sign.
std::string FormatFloat(std::string_view pattern, double value, TFormatSettings format = {});

/// `value` rounded as FormatFloat writes it.
double RoundToPattern(std::string_view pattern, double value);

/// A finite decimal number, with blanks allowed around it; nothing for any other text.
std::optional<double> TryStrToFloat(std::string_view text, TFormatSettings format = {});
std::optional<int> TryStrToInt(std::string_view text);

/// `fallback` for a text that is not a number.
double StrToFloatDefault(std::string_view text, double fallback, TFormatSettings format = {});

/// These throw std::invalid_argument, naming the text, when it is not a number.
double StrToFloat(std::string_view text, TFormatSettings format = {});
int StrToInt(std::string_view text);

}  // namespace quorvel
