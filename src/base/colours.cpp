#include "base/colours.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "base/text/number_text.h"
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

}  // namespace

std::string ColorToString(TColor colour) {
    const auto* named = std::ranges::find(kNamedColours, colour, &NamedColour::colour);
    return named != std::end(kNamedColours) ? std::string(named->name)
                                            : fmt::format("${:08X}", static_cast<std::uint32_t>(colour));
}

std::optional<TColor> TryStringToColor(std::string_view text) {
    for (const NamedColour& named : kNamedColours) {
        if (SameText(named.name, text)) {
            return named.colour;
        }
    }
    if (!text.starts_with('$')) {
        return TryStrToInt(text);
    }
    constexpr int kHexadecimal = 16;
    std::uint32_t value = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data() + 1, end, value, kHexadecimal);
    return error == std::errc() && stop == end ? std::optional(static_cast<TColor>(value)) : std::nullopt;
}

}  // namespace quorvel
