/*
 * Converts between UTF-8, UTF-16 and UTF-32, and compares, searches and edits text with case rules
 * for A to Z only. UTF-8 is decoded by TakeCharacter, which shortens the caller's view, and
 * encoded by AppendUtf8; both take the sequence layouts from kForms. The decoding loops run until
 * the view is empty, and they end because each call takes at least one byte.
 */
#include "base/text/text.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace quorvel {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kLastCodePoint = 0x10FFFF;
constexpr char32_t kFirstHighSurrogate = 0xD800;
constexpr char32_t kFirstLowSurrogate = 0xDC00;
constexpr char32_t kLastSurrogate = 0xDFFF;
constexpr char32_t kFirstSupplementary = 0x10000;
constexpr int kSurrogateBits = 10;
constexpr char32_t kSurrogateMask = (1U << kSurrogateBits) - 1;

constexpr unsigned kContinuationMark = 0x80;
constexpr int kContinuationBits = 6;
constexpr unsigned kContinuationMask = (1U << kContinuationBits) - 1;

/// A UTF-8 sequence; its place in kForms is its number of continuation bytes.
struct Utf8Form {
    // The fixed high bits that identify a lead byte of this form.
    unsigned leadMark;
    // The lead byte's bits that carry part of the code. The remaining bits must equal leadMark.
    unsigned leadPayload;
    // The lowest code that needs this length. A lower one in this form is overlong and is rejected
    // when decoding.
    char32_t smallest;
};
constexpr std::array<Utf8Form, 4> kForms{
    {{0x00, 0x7F, 0}, {0xC0, 0x1F, 0x80}, {0xE0, 0x0F, 0x800}, {0xF0, 0x07, kFirstSupplementary}}};

char ToUpper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

char ToLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool IsSurrogate(char32_t code) {
    return code >= kFirstHighSurrogate && code <= kLastSurrogate;
}

bool IsLowSurrogate(char32_t code) {
    return code >= kFirstLowSurrogate && code <= kLastSurrogate;
}

// `text` must not be empty. The cast keeps bytes from 0x80 up positive where char is signed, as
// the bit tests need.
unsigned FirstByte(std::string_view text) {
    return static_cast<unsigned char>(text.front());
}

// Walks down from the longest form to the shortest that fits, stopping at the latest at the first,
// whose smallest code is 0. U+20AC needs two continuation bytes: the lead is 0xE0 | 0x2, then come
// 0x82 and 0xAC. Callers replace surrogates beforehand, as nothing here rejects them.
void AppendUtf8(std::string& text, char32_t code) {
    std::size_t continuations = kForms.size() - 1;
    while (code < kForms[continuations].smallest) {
        --continuations;
    }
    text += static_cast<char>(kForms[continuations].leadMark | code >> continuations * kContinuationBits);
    while (continuations-- > 0) {
        text += static_cast<char>(kContinuationMark | (code >> continuations * kContinuationBits & kContinuationMask));
    }
}

}  // namespace

char32_t TakeCharacter(std::string_view& text) {
    const unsigned lead = FirstByte(text);
    text.remove_prefix(1);
    // For 0xE2 the third form matches, since clearing its payload bits leaves 0xE0. A stray
    // continuation byte such as 0x80 matches no form.
    const auto form = std::ranges::find_if(kForms, [&](Utf8Form f) { return (lead & ~f.leadPayload) == f.leadMark; });
    if (form == kForms.end()) {
        return kReplacement;
    }
    char32_t code = lead & form->leadPayload;
    for (auto missing = form - kForms.begin(); missing > 0; --missing) {
        // The byte that breaks a sequence is left in the text, as it may start the next character:
        // 0xE2 followed by 'A' gives U+FFFD and then 'A'.
        if (text.empty() || (FirstByte(text) & ~kContinuationMask) != kContinuationMark) {
            return kReplacement;
        }
        code = code << kContinuationBits | (FirstByte(text) & kContinuationMask);
        text.remove_prefix(1);
    }
    // The bytes 0xC0 0x80 decode to 0, below the 0x80 that a two-byte form starts at, so they give
    // U+FFFD.
    return code < form->smallest || code > kLastCodePoint || IsSurrogate(code) ? kReplacement : code;
}

std::string UpperCase(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), ToUpper);
    return result;
}

std::string LowerCase(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), ToLower);
    return result;
}

int CompareText(std::string_view a, std::string_view b) {
    // Folding to upper case is part of the order: '_' (0x5F) sorts after every letter. The
    // unsigned cast puts non-ASCII bytes after ASCII. Sets and maps that use TextLess depend on
    // both.
    const auto key = [](char c) { return static_cast<unsigned char>(ToUpper(c)); };
    const auto order = std::lexicographical_compare_three_way(a.begin(), a.end(), b.begin(), b.end(),
                                                              [&](char x, char y) { return key(x) <=> key(y); });
    return std::is_gt(order) - std::is_lt(order);
}

bool SameText(std::string_view a, std::string_view b) {
    return a.size() == b.size() && CompareText(a, b) == 0;
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

bool ContainsText(std::string_view text, std::string_view part) {
    return Contains(UpperCase(text), UpperCase(part));
}

std::string Trim(std::string_view text) {
    while (!text.empty() && IsBlankOrControl(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlankOrControl(text.back())) {
        text.remove_suffix(1);
    }
    return std::string(text);
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would be found at position 0 for ever, so the text is then returned
    // unchanged.
    if (!from.empty()) {
        for (auto found = text.find(from); found != std::string_view::npos; found = text.find(from)) {
            result.append(text.substr(0, found)).append(to);
            // The search resumes behind the match and never looks at inserted text: replacing "aa"
            // by "b" in "aaa" gives "ba".
            text.remove_prefix(found + from.size());
        }
    }
    return result.append(text);
}

std::string ReplaceCharacters(std::string_view text, std::string_view characters, char replacement) {
    std::string result(text);
    std::ranges::replace_if(
        result, [&](char c) { return characters.find(c) != std::string_view::npos; }, replacement);
    return result;
}

std::u16string ToUtf16(std::string_view text) {
    std::u16string result;
    while (!text.empty()) {
        const char32_t code = TakeCharacter(text);
        if (code < kFirstSupplementary) {
            result += static_cast<char16_t>(code);
        } else {
            // U+1F600 becomes 0xD83D 0xDE00: 0xF600 >> 10 is 0x3D for the high half. The low half
            // needs no subtraction, because the low ten bits of 0x10000 are zero.
            result += static_cast<char16_t>(kFirstHighSurrogate + ((code - kFirstSupplementary) >> kSurrogateBits));
            result += static_cast<char16_t>(kFirstLowSurrogate + (code & kSurrogateMask));
        }
    }
    return result;
}

std::u32string ToUtf32(std::string_view text) {
    std::u32string result;
    while (!text.empty()) {
        result += TakeCharacter(text);
    }
    return result;
}

std::string ToUtf8(std::u16string_view text) {
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t code = text[i];
        // Only a high half directly followed by a low half is joined, and ++i then steps over the
        // low one. A surrogate on its own is written as U+FFFD.
        if (IsSurrogate(code) && !IsLowSurrogate(code) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
            code = kFirstSupplementary + ((code & kSurrogateMask) << kSurrogateBits | (text[++i] & kSurrogateMask));
        }
        AppendUtf8(result, IsSurrogate(code) ? kReplacement : code);
    }
    return result;
}

bool IsValidUtf8(std::string_view text) {
    constexpr std::string_view kEncodedReplacement = "\xEF\xBF\xBD";
    while (!text.empty()) {
        if (FirstByte(text) < kContinuationMark) {
            text.remove_prefix(1);
            continue;
        }
        const std::string_view before = text;
        // A replacement that was not written as one marks a malformed sequence.
        if (TakeCharacter(text) == kReplacement && !before.starts_with(kEncodedReplacement)) {
            return false;
        }
    }
    return true;
}

std::string ValidUtf8(std::string_view text) {
    if (IsValidUtf8(text)) {
        return std::string(text);
    }
    std::string result;
    result.reserve(text.size());
    while (!text.empty()) {
        AppendUtf8(result, TakeCharacter(text));
    }
    return result;
}

bool HasControlCharacter(std::string_view text) {
    constexpr char kDelete = 0x7F;
    // Without the cast, bytes of multi-byte characters would be negative where char is signed and
    // would count as control characters.
    return std::ranges::any_of(text, [](char c) { return static_cast<unsigned char>(c) < ' ' || c == kDelete; });
}

int CharacterCount(std::string_view text) {
    return static_cast<int>(ToUtf32(text).size());
}

std::string Excerpt(std::string_view text, int count) {
    const auto startsCharacter = [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; };
    int characters = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // True at the first byte of the character after the last one kept, so the cut never splits
        // a sequence. With a count of 2, "abc" gives "ab…" and "ab" stays whole.
        if (startsCharacter(text[at]) && characters++ == count) {
            return std::string(text.substr(0, at)) + "…";
        }
    }
    return std::string(text);
}

}  // namespace quorvel
