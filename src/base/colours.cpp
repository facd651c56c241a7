#include "base/colours.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "base/text/number_text.h"
#include "base/text/string_list.h"
#include "base/text/text.h"

namespace quorvel {
namespace {

struct NamedColour {
    std::string_view name;
    TColor colour;
};

constexpr NamedColour kNamedColours[] = {
    {"clBlack", 0x000000},      {"clMaroon", 0x000080},   {"clGreen", 0x008000}, {"clOlive", 0x008080},
    {"clNavy", 0x800000},       {"clPurple", 0x800080},   {"clTeal", 0x808000},  {"clGray", 0x808080},
    {"clSilver", 0xC0C0C0},     {"clRed", 0x0000FF},      {"clLime", 0x00FF00},  {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000},       {"clFuchsia", 0xFF00FF},  {"clAqua", 0xFFFF00},  {"clWhite", 0xFFFFFF},
    {"clMoneyGreen", 0xC0DCC0}, {"clSkyBlue", 0xF0CAA6},  {"clCream", 0xF0FBFF}, {"clMedGray", 0xA4A0A0},
    {"clNone", 0x1FFFFFFF},     {"clDefault", 0x20000000}};

std::optional<TColor> NamedColourOf(std::string_view text) {
    const auto* named =
        std::ranges::find_if(kNamedColours, [&](const NamedColour& entry) { return SameText(entry.name, text); });
    return named != std::end(kNamedColours) ? std::optional(named->colour) : std::nullopt;
}

/// Hexadecimal digits only, of a value that fits 32 bits.
std::optional<TColor> HexadecimalColourOf(std::string_view digits) {
    constexpr int kHexadecimal = 16;
    std::uint32_t value = 0;
    const char* const end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, value, kHexadecimal);
    return error == std::errc() && stop == end ? std::optional(static_cast<TColor>(value)) : std::nullopt;
}

}  // namespace

std::string ColorToString(TColor colour) {
    const auto* named = std::ranges::find(kNamedColours, colour, &NamedColour::colour);
    return named != std::end(kNamedColours) ? std::string(named->name)
                                            : fmt::format("${:08X}", static_cast<std::uint32_t>(colour));
}

std::optional<TColor> TryStringToColor(std::string_view text) {
    if (const std::optional<TColor> named = NamedColourOf(text)) {
        return named;
    }
    return text.starts_with('$') ? HexadecimalColourOf(text.substr(1)) : TryStrToInt(text);
}

std::optional<TColor> TryColourSettingText(std::string_view text) {
    constexpr std::size_t kDigits = 8;
    if (const std::optional<TColor> named = NamedColourOf(text)) {
        return named;
    }
    return text.size() == 1 + kDigits && text.starts_with('$') ? HexadecimalColourOf(text.substr(1)) : std::nullopt;
}

std::string ColourSettingForms() {
    std::string names;
    for (const NamedColour& named : kNamedColours) {
        names.append(names.empty() ? "" : ", ").append(named.name);
    }
    return "a colour name (" + names + ") or $00BBGGRR, its blue, green and red in hexadecimal";
}

bool IsColourListSettingText(std::string_view text) {
    return std::ranges::all_of(FromCommaText(text), [](std::string_view item) {
        const std::size_t equals = item.find('=');
        return equals != 0 && equals != std::string_view::npos && TryColourSettingText(item.substr(equals + 1));
    });
}

std::string ColourListSettingForms() {
    return "ID=colour items separated by commas, such as R=clLime,C=$00FFFF00, each colour " + ColourSettingForms();
}

}  // namespace quorvel
