/*
 * Checks how lists of strings turn into lines, delimited text and comma text and back, and how
 * name=value items are found.
 */
#include "base/text/string_list.h"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

TEST(StringList, LinesEndAtAnyBreak) {
    // CR LF counts as one break, but LF CR as two, and a final break starts no further line.
    EXPECT_EQ(TextToLines("a\r\nb\rc\n\n\rd\n"), (TStringList{"a", "b", "c", "", "", "d"}));
    EXPECT_EQ(LinesToText({"a", ""}), "a\n\n");
    EXPECT_EQ(LinesToText({}), "");
}

TEST(StringList, SplitKeepsEmptyItems) {
    EXPECT_EQ(Split("|a||b|", '|'), (TStringList{"", "a", "", "b", ""}));
    EXPECT_TRUE(Split("", '|').empty());
    EXPECT_EQ(Join({"", "a", ""}, ", "), ", a, ");
}

TEST(StringList, CommaTextReadsBack) {
    EXPECT_EQ(ToCommaText({"a", "", "b c", "5\""}), R"(a,,"b c","5""")");
    // An empty list and a list of one empty item must be written differently, or one would not
    // read back.
    for (const TStringList& items :
         {TStringList{}, TStringList{""}, TStringList{"", ""}, TStringList{"\"", "\"\"", ",", " ", "a\nb", "é", ""}}) {
        EXPECT_EQ(FromCommaText(ToCommaText(items)), items);
    }
}

TEST(StringList, CommaTextFromOtherWriters) {
    EXPECT_EQ(FromCommaText(" a b ,\tc , "), (TStringList{"a", "b", "c", ""}));
    // A quote inside an unquoted item is kept, and a missing closing quote lets the item run to
    // the end.
    EXPECT_EQ(FromCommaText("5\",\"open, end"), (TStringList{"5\"", "open, end"}));
}

TEST(StringList, NamesMatchWholeAndIgnoreCase) {
    const TStringList items{"Width", "WidthX=1", "width=a=b", "Width=2"};
    EXPECT_EQ(IndexOfName(items, "WIDTH"), 2);
    EXPECT_EQ(ValueOf(items, "Width"), "a=b");
    EXPECT_EQ(ValueOf(items, "Wid"), "");
    EXPECT_EQ(IndexOfText(items, "widthx=1"), 1);
}

}  // namespace
}  // namespace quorvel
