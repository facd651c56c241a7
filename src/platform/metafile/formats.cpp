/*
 * Converts text between UTF-16 and the one-byte characters of a 16-bit metafile, one byte to each
 * UTF-16 unit, so that lengths match either way. Both directions share one table of 32 characters,
 * and encoding checks itself by decoding. A separate helper cuts text at its first zero.
 */
#include "platform/metafile/formats.h"

#include <algorithm>

#include "base/text/text.h"

namespace quorvel {
namespace {

/// The code page is Latin-1 but for the 32 characters from here.
constexpr std::size_t kFirstSpecial = 0x80;
constexpr std::u16string_view kSpecials = u"€\x81‚ƒ„…†‡ˆ‰Š‹Œ\x8DŽ\x8F\x90‘’“”•–—˜™š›œ\x9DžŸ";
static_assert(kSpecials.size() == 32);

char16_t FromWestern(std::uint8_t code) {
    return code >= kFirstSpecial && code < kFirstSpecial + kSpecials.size() ? kSpecials[code - kFirstSpecial] : code;
}

std::uint8_t ToWestern(char16_t character) {
    const std::size_t special = kSpecials.find(character);
    const auto code = static_cast<std::uint8_t>(special == kSpecials.npos ? character : kFirstSpecial + special);
    // Catches what the cast cut off: U+0141 becomes 0x41, which decodes to "A", so the result is
    // "?".
    return FromWestern(code) == character ? code : '?';
}

}  // namespace

std::u16string FromWesternCodePage(ByteView text) {
    std::u16string result(text.size(), u'\0');
    std::ranges::transform(text, result.begin(), FromWestern);
    return result;
}

Bytes ToWesternCodePage(std::u16string_view text) {
    Bytes result(text.size());
    std::ranges::transform(text, result.begin(), ToWestern);
    return result;
}

std::string ZeroEndedText(std::u16string_view text) {
    return ToUtf8(text.substr(0, text.find(u'\0')));
}

}  // namespace quorvel
