#include "base/colours.h"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

TEST(Colours, TextIsANameOrHexadecimal) {
    const std::pair<TColor, const char*> cases[] = {{0x0000FF, "clRed"}, {0x01ABCD, "$0001ABCD"}, {-2, "$FFFFFFFE"}};
    for (const auto& [colour, text] : cases) {
        EXPECT_EQ(ColorToString(colour), text);
        EXPECT_EQ(TryStringToColor(text), colour);
    }
    EXPECT_EQ(TryStringToColor("CLNAVY"), 0x800000);
    EXPECT_EQ(TryStringToColor("255"), 0x0000FF);
    for (const char* text : {"", "$", "$FG", "$100000000", "red"}) {
        EXPECT_EQ(TryStringToColor(text), std::nullopt) << text;
    }
}

}  // namespace
}  // namespace quorvel
