/*
 * Finds the first invisible character in UTF-8 text and words it for a message. The search steps
 * over the leading ASCII bytes, then decodes one character after another and looks each up in a
 * sorted table of code point ranges. The first hit ends it and carries its code, kind and byte
 * offset.
 */
#include "base/text/invisible.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdint>

#include "base/text/text.h"

namespace quorvel {
namespace {

// Both ends belong to the range. The table has to stay sorted and without overlaps, because KindOf
// searches it by halves.
struct InvisibleRange {
    char32_t first;
    char32_t last;
    InvisibleKind kind;
};

/// Every code point of the categories Cf and Zs but U+0020, in order, as Unicode 14.0's UnicodeData.txt assigns them.
constexpr InvisibleRange kInvisibleRanges[] = {
    {0x00A0, 0x00A0, InvisibleKind::kSpace},    {0x00AD, 0x00AD, InvisibleKind::kFormat},
    {0x0600, 0x0605, InvisibleKind::kFormat},   {0x061C, 0x061C, InvisibleKind::kFormat},
    {0x06DD, 0x06DD, InvisibleKind::kFormat},   {0x070F, 0x070F, InvisibleKind::kFormat},
    {0x0890, 0x0891, InvisibleKind::kFormat},   {0x08E2, 0x08E2, InvisibleKind::kFormat},
    {0x1680, 0x1680, InvisibleKind::kSpace},    {0x180E, 0x180E, InvisibleKind::kFormat},
    {0x2000, 0x200A, InvisibleKind::kSpace},    {0x200B, 0x200F, InvisibleKind::kFormat},
    {0x202A, 0x202E, InvisibleKind::kFormat},   {0x202F, 0x202F, InvisibleKind::kSpace},
    {0x205F, 0x205F, InvisibleKind::kSpace},    {0x2060, 0x2064, InvisibleKind::kFormat},
    {0x2066, 0x206F, InvisibleKind::kFormat},   {0x3000, 0x3000, InvisibleKind::kSpace},
    {0xFEFF, 0xFEFF, InvisibleKind::kFormat},   {0xFFF9, 0xFFFB, InvisibleKind::kFormat},
    {0x110BD, 0x110BD, InvisibleKind::kFormat}, {0x110CD, 0x110CD, InvisibleKind::kFormat},
    {0x13430, 0x13438, InvisibleKind::kFormat}, {0x1BCA0, 0x1BCA3, InvisibleKind::kFormat},
    {0x1D173, 0x1D17A, InvisibleKind::kFormat}, {0xE0001, 0xE0001, InvisibleKind::kFormat},
    {0xE0020, 0xE007F, InvisibleKind::kFormat},
};

constexpr unsigned char kFirstNotAscii = 0x80;

std::optional<InvisibleKind> KindOf(char32_t code) {
    // Finds the first range that ends at or after the code, which then only has to begin early
    // enough: U+200D meets 200B to 200F, while U+2010 meets 202A to 202E, which begins after it.
    const auto* range = std::ranges::lower_bound(kInvisibleRanges, code, {}, &InvisibleRange::last);
    return range != std::end(kInvisibleRanges) && range->first <= code ? std::optional(range->kind) : std::nullopt;
}

}  // namespace

std::optional<InvisibleCharacter> FindInvisibleCharacter(std::string_view text) {
    // Every such character lies beyond ASCII.
    const std::size_t start =
        std::ranges::find_if(text, [](unsigned char c) { return c >= kFirstNotAscii; }) - text.begin();
    for (std::string_view rest = text.substr(start); !rest.empty();) {
        // Worked out before TakeCharacter shortens `rest`: for "ab" and a U+00A0, 4 bytes less the
        // 2 left give 2.
        const std::size_t offset = text.size() - rest.size();
        const char32_t code = TakeCharacter(rest);
        if (const std::optional<InvisibleKind> kind = KindOf(code)) {
            return InvisibleCharacter{code, *kind, offset};
        }
    }
    return std::nullopt;
}

std::string DescribeInvisibleCharacter(const InvisibleCharacter& character) {
    // The code is padded to four digits, as in U+00AD, and a longer one is written in full, as in
    // U+E0001.
    return fmt::format(
        "U+{:04X}, {}", static_cast<std::uint32_t>(character.code),
        character.kind == InvisibleKind::kSpace ? "a space other than the blank" : "an invisible format character");
}

}  // namespace quorvel
