/*
 * Checks the basic text operations: ASCII case handling, comparison, trimming, replacement and
 * conversion between encodings. The last tests feed in malformed UTF-8 and UTF-16 and fix how many
 * replacement characters come out.
 */
#include "base/text/text.h"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

TEST(Text, CaseTouchesOnlyAsciiLetters) {
    // The backtick and the brace are the neighbours of "a" and "z" in ASCII, so a range that is
    // off by one would change them.
    EXPECT_EQ(UpperCase("az`{µé1"), "AZ`{µé1");
    EXPECT_EQ(LowerCase("AZ@[É1"), "az@[É1");
    EXPECT_TRUE(SameText("Top Layer", "TOP layer"));
    EXPECT_FALSE(SameText("é", "É"));
    EXPECT_TRUE(ContainsText("Top Layer", "p lA"));
    EXPECT_FALSE(Contains("Top Layer", "layer"));
}

TEST(Text, ComparesByUnsignedUpperCaseBytes) {
    EXPECT_EQ(CompareText("a", "B"), -1);
    EXPECT_EQ(CompareText("ab", "A"), 1);
    // "_" is 0x5F, above "Z" (0x5A) but below "z" (0x7A), so the result shows that upper case is
    // compared.
    EXPECT_EQ(CompareText("_", "z"), 1);
    // The lead byte of "é" is C3, which would be negative and sort first if read as a signed char.
    EXPECT_EQ(CompareText("é", "z"), 1);
}

TEST(Text, TrimsAndReplaces) {
    EXPECT_EQ(Trim(" \t a é\r\n"), "a é");
    EXPECT_EQ(Trim("  "), "");
    EXPECT_EQ(ReplaceAll("a.b..", ".", ".."), "a..b....");
    EXPECT_EQ(ReplaceAll("abc", "", "x"), "abc");
    EXPECT_EQ(ReplaceCharacters("a b,c", ", ", '_'), "a_b_c");
}

TEST(Text, ConvertsAtEachBoundaryOfTheEncodings) {
    // These are the first and last codes of the UTF-8 lengths: one byte up to 7F, two up to 7FF,
    // three up to FFFF, then four.
    const std::string utf8 = "\x7F\u0080\u07FF\u0800\uFFFF\U00010000\U0001F600\U0010FFFF";
    const std::u16string utf16 = u"\x7F\u0080\u07FF\u0800\uFFFF\U00010000\U0001F600\U0010FFFF";
    EXPECT_EQ(ToUtf16(utf8), utf16);
    EXPECT_EQ(ToUtf8(utf16), utf8);
    EXPECT_EQ(CharacterCount(utf8), 8);
}

TEST(Text, MalformedInputIsReplacedWithoutSwallowingWhatFollows) {
    // Stray continuation, cut short, overlong, a surrogate, beyond Unicode, no lead byte.
    for (const std::string bad : {"\x80", "\xE2\x82", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF"}) {
        // A malformed sequence gives one replacement character however many bytes it has, and the
        // "z" after it survives.
        EXPECT_EQ(ToUtf32(bad + "z" + bad), U"\uFFFDz\uFFFD");
    }
    EXPECT_EQ(ToUtf8(std::u16string{0xDC00, 0xD800, u'z', 0xD800}), "\uFFFD\uFFFDz\uFFFD");
}

TEST(Text, OutsideTextBecomesValidUtf8) {
    for (const std::string bad : {"\x80", "\xE2\x82", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF"}) {
        EXPECT_FALSE(IsValidUtf8("R" + bad));
        EXPECT_EQ(ValidUtf8("R" + bad + "1"), "R\uFFFD1");
    }
    // None of these bytes continues the one before it, so each is replaced separately.
    EXPECT_EQ(ValidUtf8("\xFF\xFE\xC3"), "\uFFFD\uFFFD\uFFFD");
    for (const std::string good : {"", "10 k", "Ω µ \uFFFD \U0001F600"}) {
        EXPECT_TRUE(IsValidUtf8(good));
        EXPECT_EQ(ValidUtf8(good), good);
    }
    // The length is given because the text holds a NUL, at which a plain literal would end.
    EXPECT_TRUE(HasControlCharacter(std::string_view("R\0001", 3)));
    EXPECT_TRUE(HasControlCharacter("a\tb"));
    EXPECT_TRUE(HasControlCharacter("\x7F"));
    EXPECT_FALSE(HasControlCharacter("Header 1x2 \u00A0"));
}

}  // namespace
}  // namespace quorvel
