/*
 * Pins down three grades of colour text: what TryStringToColor reads, the narrower forms that a
 * setting takes, and lists of identifiers with such colours. Refused text gives nullopt, or false
 * for a list.
 */
#include "base/colours.h"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

TEST(Colours, TextIsANameOrHexadecimal) {
    // Red is the lowest byte. A negative colour is written as its 32 bits, so -2 becomes FFFFFFFE
    // and must read back as -2.
    const std::pair<TColor, const char*> cases[] = {{0x0000FF, "clRed"}, {0x01ABCD, "$0001ABCD"}, {-2, "$FFFFFFFE"}};
    for (const auto& [colour, text] : cases) {
        EXPECT_EQ(ColorToString(colour), text);
        EXPECT_EQ(TryStringToColor(text), colour);
    }
    EXPECT_EQ(TryStringToColor("CLNAVY"), 0x800000);
    EXPECT_EQ(TryStringToColor("255"), 0x0000FF);
    // "$100000000" is refused because it needs 33 bits.
    for (const char* text : {"", "$", "$FG", "$100000000", "red"}) {
        EXPECT_EQ(TryStringToColor(text), std::nullopt) << text;
    }
}

TEST(Colours, ASettingTakesOnlyANameOrEightHexadecimalDigits) {
    const std::pair<const char*, TColor> taken[] = {
        {"clGreen", 0x008000}, {"CLMONEYGREEN", 0xC0DCC0}, {"$00008000", 0x008000}, {"$00abCDef", 0xABCDEF}};
    for (const auto& [text, colour] : taken) {
        EXPECT_EQ(TryColourSettingText(text), colour) << text;
    }
    // "255" is a colour for TryStringToColor but not here. "$-0008000" has eight characters after
    // the dollar sign, one of them no digit.
    for (const char* text : {"green", "Green", "255", "$FF", "$0000800", "$000080000", "$0000800G", "$-0008000", "",
                             " clGreen", "clGreen "}) {
        EXPECT_EQ(TryColourSettingText(text), std::nullopt) << text;
    }
    const std::string forms = ColourSettingForms();
    for (const char* name : {"(clBlack, ", "clGreen", "clMoneyGreen", "clDefault) or $00BBGGRR"}) {
        EXPECT_NE(forms.find(name), std::string::npos) << name;
    }
}

TEST(Colours, AColourListSettingTakesIdentifiersWithColoursAsASettingGivesThem) {
    // Commas and spaces both separate items, so an identifier that contains a space needs quotes
    // around its item.
    for (const char* text : {"", "R=clLime", "R=clLime,C=$00FFFF00", "r=clLime c=CLRED", "\"X Y=clBlue\",R=clRed"}) {
        EXPECT_TRUE(IsColourListSettingText(text)) << text;
    }
    for (const char* text : {"R==clRed", "R=clRed,C", "=clRed", "R=", "R=255", "R=red", "R=clRed,C=$FF"}) {
        EXPECT_FALSE(IsColourListSettingText(text)) << text;
    }
    EXPECT_NE(ColourListSettingForms().find("ID=colour items separated by commas"), std::string::npos);
}

}  // namespace
}  // namespace quorvel
