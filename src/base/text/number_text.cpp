/*
 * Writes numbers as text and reads them back, with the decimal separator of the given format.
 * Patterned output is rounded on the decimal digits as text, not on the double. The readers trim
 * the text and demand that all of it be one number; the Try forms give nothing on failure, and the
 * others build on them to throw or fall back. NaN and infinities are written as words, which the
 * readers refuse.
 */
#include "base/text/number_text.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <stdexcept>

#include "base/text/text.h"

namespace quorvel {
namespace {

std::string NonFiniteText(double value) {
    if (std::isnan(value)) {
        return "NAN";
    }
    return value < 0.0 ? "-INF" : "INF";
}

/// The digits of a magnitude on either side of the decimal point.
struct Decimal {
    std::string whole;
    std::string fraction;
};

/// The fewest digits that still read back as `magnitude`, so that 2.675 rounds as it is written.
Decimal ShortestDecimal(double magnitude) {
    // Room for every double: the smallest, 5e-324, takes 326 characters, so the conversion needs
    // no error check.
    constexpr std::size_t kLongestFixedForm = 400;
    std::array<char, kLongestFixedForm> buffer{};
    char* const end =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude, std::chars_format::fixed).ptr;
    char* const point = std::find(buffer.data(), end, '.');
    return {std::string(buffer.data(), point), point == end ? std::string() : std::string(point + 1, end)};
}

/// Adds one to the last digit; true when that carries out of the first.
bool Increment(std::string& digits) {
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        if (*digit != '9') {
            ++*digit;
            return false;
        }
        *digit = '0';
    }
    // An empty text gets here at once, so with no decimals the carry goes straight to the whole
    // part.
    return true;
}

void RoundHalfUp(Decimal& number, std::size_t decimals) {
    // Only the first dropped digit decides, and it has to be read before the resize cuts it off.
    // With two decimals 9.995 goes up: "99" turns to "00" and carries, "9" turns to "0" and
    // carries, and the "1" in front makes 10.00.
    const bool up = number.fraction.size() > decimals && number.fraction[decimals] >= '5';
    number.fraction.resize(decimals, '0');
    if (up && Increment(number.fraction) && Increment(number.whole)) {
        number.whole.insert(0, 1, '1');
    }
}

template <typename Number>
std::optional<Number> ReadWhole(std::string_view text) {
    // std::from_chars takes no plus sign. "+-5" keeps its plus and so is refused, where dropping
    // it would read -5.
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    Number value{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && stop == end ? std::optional(value) : std::nullopt;
}

}  // namespace

std::string FloatToStr(double value, TFormatSettings format) {
    if (!std::isfinite(value)) {
        return NonFiniteText(value);
    }
    // Negative zero equals 0.0 and is replaced, so that no "-0" is written.
    std::string text = fmt::format("{:.15g}", value == 0.0 ? 0.0 : value);
    if (const auto exponent = text.find('e'); exponent != std::string::npos) {
        // StrToInt drops the plus and the leading zeros of the exponent: "1e-07" becomes "1E-7"
        // and "1e+20" becomes "1E20".
        text = fmt::format("{}E{}", text.substr(0, exponent), StrToInt(text.substr(exponent + 1)));
    }
    std::ranges::replace(text, '.', format.DecimalSeparator);
    return text;
}

std::string FormatFloat(std::string_view pattern, double value, TFormatSettings format) {
    if (!std::isfinite(value)) {
        return NonFiniteText(value);
    }
    const std::string_view wholePattern = pattern.substr(0, pattern.find('.'));
    const std::string_view fractionPattern = pattern.substr(std::min(wholePattern.size() + 1, pattern.size()));
    const std::size_t wholeDigits = wholePattern.size() - std::min(wholePattern.find('0'), wholePattern.size());
    // Places up to the last '0' are written even when zero; with no '0', npos + 1 wraps to 0. So
    // "0.0#" writes 2 as "2.0" and 2.675 as "2.68".
    const std::size_t fractionDigits = fractionPattern.rfind('0') + 1;

    Decimal number = ShortestDecimal(std::abs(value));
    RoundHalfUp(number, fractionPattern.size());
    // A whole part of "0" is erased entirely and comes back only by the padding: 0.5 is "0.5"
    // under "0.##" but ".5" under "#.##".
    number.whole.erase(0, number.whole.find_first_not_of('0'));
    number.fraction.erase(number.fraction.find_last_not_of('0') + 1);
    // Judged after the rounding, so -0.001 under "0.00" is "0.00" without a sign.
    const bool negative = value < 0.0 && !(number.whole.empty() && number.fraction.empty());

    std::string text = fmt::format("{}{:0>{}}", negative ? "-" : "", number.whole, wholeDigits);
    if (!number.fraction.empty() || fractionDigits > 0) {
        text += fmt::format("{}{:0<{}}", format.DecimalSeparator, number.fraction, fractionDigits);
    }
    return text;
}

double RoundToPattern(std::string_view pattern, double value) {
    // A pattern without a '0' writes zero as an empty text.
    const std::string text = FormatFloat(pattern, value);
    return text.empty() ? 0.0 : StrToFloat(text);
}

std::optional<double> TryStrToFloat(std::string_view text, TFormatSettings format) {
    std::string number = Trim(text);
    // Under another separator a point is refused here, as std::from_chars would otherwise take it
    // for the decimal point.
    if (format.DecimalSeparator != '.' && Contains(number, ".")) {
        return std::nullopt;
    }
    std::ranges::replace(number, format.DecimalSeparator, '.');
    const auto value = ReadWhole<double>(number);
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::optional<int> TryStrToInt(std::string_view text) {
    // Text such as "5.0" and numbers beyond int, such as 2147483648, give nothing.
    return ReadWhole<int>(Trim(text));
}

double StrToFloatDefault(std::string_view text, double fallback, TFormatSettings format) {
    return TryStrToFloat(text, format).value_or(fallback);
}

double StrToFloat(std::string_view text, TFormatSettings format) {
    if (const auto value = TryStrToFloat(text, format)) {
        return *value;
    }
    throw std::invalid_argument(fmt::format("'{}' is not a valid floating point value", text));
}

int StrToInt(std::string_view text) {
    if (const auto value = TryStrToInt(text)) {
        return *value;
    }
    throw std::invalid_argument(fmt::format("'{}' is not a valid integer value", text));
}

}  // namespace quorvel
