// Colours as text, the form in which reports and settings hold them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/numbers.h"

namespace quorvel {

/// The colour's name, such as "clRed", if it has one; else "$" and eight hexadecimal digits.
std::string ColorToString(TColor colour);

/// Reads a name, ignoring case, "$" and hexadecimal digits, or a decimal number. Nothing for any other text.
std::optional<TColor> TryStringToColor(std::string_view text);

/// Reads a colour as a setting gives it: one of ColorToString's names, ignoring case, or "$" and eight hexadecimal
/// digits. Nothing for any other text, a decimal number or a name such as "green" among them.
std::optional<TColor> TryColourSettingText(std::string_view text);
/// What TryColourSettingText reads, for a message: "a colour name (clBlack, ...) or $00BBGGRR ...".
std::string ColourSettingForms();

/// True for a list of colours by identifier, as the "ColourList" setting holds it: `ID=colour` items separated by
/// commas or blanks, each identifier not empty and each colour one that TryColourSettingText reads. An empty text is
/// an empty list.
bool IsColourListSettingText(std::string_view text);
/// What IsColourListSettingText takes, for a message.
std::string ColourListSettingForms();

}  // namespace quorvel
