/*
 * Checks the conversions between numbers and text in both directions, with a point or a comma as
 * the decimal separator. Tables cover the general form and the patterns; the reading tests then
 * show which texts are refused and how each variant reports that: an empty optional, a default or
 * an exception.
 */
#include "base/text/number_text.h"

#include <gmock/gmock.h>

#include <limits>
#include <stdexcept>

namespace quorvel {
namespace {

constexpr TFormatSettings kComma{','};

TEST(NumberText, GeneralForm) {
    // At most 15 significant digits are written, which turns 0.30000000000000004 into 0.3. The
    // exponent form starts at 1E15, the first power of ten with 16 digits, and negative zero loses
    // its sign.
    const std::pair<double, const char*> cases[] = {{-0.0, "0"},
                                                    {-2.5, "-2.5"},
                                                    {0.1 + 0.2, "0.3"},
                                                    {1.0 / 3, "0.333333333333333"},
                                                    {1e14, "100000000000000"},
                                                    {1e15, "1E15"},
                                                    {0.0001, "0.0001"},
                                                    {1.5e-7, "1.5E-7"},
                                                    {-std::numeric_limits<double>::infinity(), "-INF"}};
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(FloatToStr(value), text);
    }
    EXPECT_EQ(FloatToStr(2.5, kComma), "2,5");
}

TEST(NumberText, Patterns) {
    // Halves round away from zero by the decimal digits: -2.675 is stored slightly closer to zero,
    // yet gives -2.68. A result that rounds to zero drops its minus sign.
    const std::tuple<const char*, double, const char*> cases[] = {
        {"0.000", 1.5, "1.500"},  {"0.00", 0.125, "0.13"}, {"0.00", -2.675, "-2.68"}, {"0.00", 99.995, "100.00"},
        {"0.00", -0.004, "0.00"}, {"0", 2.5, "3"},         {"0.##", 3.0, "3"},        {"0.0#", 3.0, "3.0"},
        {"0.##", 3.101, "3.1"},   {"#.0", 0.5, ".5"},      {"000", -7.0, "-007"},     {"0", 100.0, "100"},
        {"0.0", 5e-324, "0.0"}};
    for (const auto& [pattern, value, text] : cases) {
        EXPECT_EQ(FormatFloat(pattern, value), text) << pattern << " of " << value;
    }
    EXPECT_EQ(FormatFloat("0.0", 1.25, kComma), "1,3");
    // Cut to 15 digits, the largest double would read 1.79769313486232E308, which is out of range,
    // so the pattern form must keep more digits.
    EXPECT_EQ(StrToFloat(FormatFloat("0.0", std::numeric_limits<double>::max())), std::numeric_limits<double>::max());
}

TEST(NumberText, ReadsOnlyWholeFiniteNumbers) {
    EXPECT_EQ(TryStrToFloat(" +1.5E-3 "), 0.0015);
    EXPECT_EQ(TryStrToFloat("-,5", kComma), -0.5);
    // The settings replace the separator, so the point is no longer accepted.
    EXPECT_EQ(TryStrToFloat("1.5", kComma), std::nullopt);
    for (const char* text : {"", "1,5", "1 2", "1mm", "+-1", "nan", "inf", "1e999", "0x10"}) {
        EXPECT_EQ(TryStrToFloat(text), std::nullopt) << text;
    }
    EXPECT_EQ(TryStrToInt(" -2147483648"), std::numeric_limits<int>::min());
    EXPECT_EQ(TryStrToInt("2147483648"), std::nullopt);
    EXPECT_EQ(StrToFloatDefault("x", 7.0), 7.0);
    EXPECT_THAT([] { StrToFloat("1mm"); }, testing::ThrowsMessage<std::invalid_argument>(testing::HasSubstr("1mm")));
    EXPECT_THROW(StrToInt("1.0"), std::invalid_argument);
}

}  // namespace
}  // namespace quorvel
