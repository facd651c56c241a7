/*
 * Checks the search for invisible characters, first on short samples and then on the whole code
 * space. The samples fix the reported code, kind, byte offset and description. The sweep encodes
 * each code point by hand, collects what the search reports, and compares that list with one
 * printed by Python.
 */
#include "base/text/invisible.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <cstdint>

#include "base/text/string_list.h"
#include "tests/support/host_run.h"

namespace quorvel::test {
namespace {

/// The UTF-8 of a code point that is not a surrogate.
std::string Encoded(char32_t code) {
    const auto byte = [](std::uint32_t value) { return static_cast<char>(value); };
    if (code < 0x80) {
        // The braces build the string from a list of bytes, so code 0 gives one NUL byte and not
        // an empty string.
        return {byte(code)};
    }
    if (code < 0x800) {
        // U+00A0 becomes C2 A0: the upper bits give 0xC0 | 2, the lower six 0x80 | 0x20.
        return {byte(0xC0 | code >> 6), byte(0x80 | (code & 0x3F))};
    }
    if (code < 0x10000) {
        return {byte(0xE0 | code >> 12), byte(0x80 | (code >> 6 & 0x3F)), byte(0x80 | (code & 0x3F))};
    }
    return {byte(0xF0 | code >> 18), byte(0x80 | (code >> 12 & 0x3F)), byte(0x80 | (code >> 6 & 0x3F)),
            byte(0x80 | (code & 0x3F))};
}

TEST(InvisibleCharacters, AreFoundWithTheirPlaceAndKind) {
    EXPECT_EQ(FindInvisibleCharacter("R1 Top"), std::nullopt);
    EXPECT_EQ(FindInvisibleCharacter("\xC2\xB5\xCE\xA9-\xE2\x80\x94"), std::nullopt);  // µΩ and an em dash show.
    // The literal is split because "1" would otherwise be read as part of the hex escape. The
    // offset counts bytes: two for the micro sign and one for "R" make 3. The no-break space at
    // the end is not reported, as the search stops at the first hit.
    const std::optional<InvisibleCharacter> found = FindInvisibleCharacter(
        "\xC2\xB5R\xE2\x80\x8B"
        "1\xC2\xA0");
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->code, 0x200B);
    EXPECT_EQ(found->kind, InvisibleKind::kFormat);
    EXPECT_EQ(found->offset, 3);
    EXPECT_EQ(DescribeInvisibleCharacter(*found), "U+200B, an invisible format character");
    EXPECT_EQ(DescribeInvisibleCharacter(FindInvisibleCharacter("\xC2\xA0").value()),
              "U+00A0, a space other than the blank");
    // The bytes of a malformed sequence are passed over, and what follows them is still read.
    EXPECT_EQ(FindInvisibleCharacter("\xE2\x80\xC2\xA0").value().offset, 2);
}

/// Every code point, one at a time, against Python's own copy of the Unicode database of the same version.
TEST(InvisibleCharacters, AreThoseOfCategoriesCfAndZsButTheBlank) {
    const ProgramRun python = RunProgram({"python3", "-c",
                                          "import unicodedata\n"
                                          "if unicodedata.unidata_version != '14.0.0':\n"
                                          "    raise SystemExit('Unicode ' + unicodedata.unidata_version)\n"
                                          "for c in range(0x110000):\n"
                                          "    k = unicodedata.category(chr(c))\n"
                                          "    if k in ('Cf', 'Zs') and c != 0x20:\n"
                                          "        print('%X %s' % (c, k))\n"});
    // Another Unicode version may classify characters differently, so a mismatch skips the
    // comparison and does not fail it.
    if (python.status != 0) {
        GTEST_SKIP() << "Python has no database of Unicode 14.0: " << python.err;
    }
    TStringList found;
    for (char32_t code = 0; code <= 0x10FFFF; ++code) {
        if (code >= 0xD800 && code <= 0xDFFF) {
            continue;  // Surrogates have no UTF-8.
        }
        // The leading "x" puts the character at offset 1, so an offset that is merely left at zero
        // would be noticed.
        if (const std::optional<InvisibleCharacter> invisible = FindInvisibleCharacter("x" + Encoded(code))) {
            EXPECT_EQ(invisible->code, code);
            EXPECT_EQ(invisible->offset, 1);
            found.Add(fmt::format("{:X} {}", static_cast<std::uint32_t>(code),
                                  invisible->kind == InvisibleKind::kFormat ? "Cf" : "Zs"));
        }
    }
    // Both sides go upwards through the codes and print upper-case hex without padding, so the
    // lists can be compared line by line.
    EXPECT_EQ(found, TextToLines(python.out));
}

}  // namespace
}  // namespace quorvel::test
