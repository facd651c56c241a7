// UTF-8 text: case, blanks, searching and conversion. Nothing here reads the process locale.
#pragma once

#include <string>
#include <string_view>

namespace quorvel {

/// Only the letters A to Z change.
std::string UpperCase(std::string_view text);
std::string LowerCase(std::string_view text);

/// Ordinal comparison that ignores the case of A to Z: -1, 0 or 1.
int CompareText(std::string_view a, std::string_view b);
bool SameText(std::string_view a, std::string_view b);

/// CompareText as the order of a set or map.
struct TextLess {
    bool operator()(std::string_view a, std::string_view b) const { return CompareText(a, b) < 0; }
};

bool Contains(std::string_view text, std::string_view part);
/// As Contains, ignoring the case of A to Z.
bool ContainsText(std::string_view text, std::string_view part);

constexpr bool IsBlankOrControl(char c) {
    return static_cast<unsigned char>(c) <= ' ';
}

/// Without the blanks and control characters at both ends.
std::string Trim(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
/// `text` with every character that occurs in `characters` replaced.
std::string ReplaceCharacters(std::string_view text, std::string_view characters, char replacement);

// Malformed input gives U+FFFD.
std::u16string ToUtf16(std::string_view text);
std::u32string ToUtf32(std::string_view text);
std::string ToUtf8(std::u16string_view text);
/// Takes the first character off a text that is not empty; U+FFFD for a malformed sequence, of which it takes at least
/// the first byte.
char32_t TakeCharacter(std::string_view& text);

/// Text from outside as valid UTF-8: each malformed sequence becomes U+FFFD; valid text is returned as it is.
std::string ValidUtf8(std::string_view text);
bool IsValidUtf8(std::string_view text);
/// True when the text holds a control character (below a blank, or DEL), NUL among them.
bool HasControlCharacter(std::string_view text);

/// The number of characters, not bytes.
int CharacterCount(std::string_view text);

/// The first `count` characters of valid UTF-8, and "…" when that leaves some out: a long text named in a message.
std::string Excerpt(std::string_view text, int count);

}  // namespace quorvel
