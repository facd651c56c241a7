/*
 * Pins down how delimited text is quoted, split and looked up, mostly at the edges: empty text,
 * missing separators and unpaired quotes.
 */
#include "base/text/fields.h"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

TEST(Fields, Quotes) {
    EXPECT_EQ(QuoteCsvField(""), "\"\"");
    EXPECT_EQ(QuoteCsvField("a b"), "\"a b\"");
    EXPECT_EQ(QuoteCsvField("a,b"), "\"a,b\"");
    EXPECT_EQ(QuoteCsvField("a;b"), "a;b");
    EXPECT_EQ(AddQuotesIfNeeded("My Parts"), "\"My Parts\"");
    EXPECT_EQ(AddQuotesIfNeeded("a,b"), "a,b");
    EXPECT_EQ(AddQuotesIfNeeded(""), "");
    // At most one quote goes from each end, and the ends are treated separately.
    EXPECT_EQ(StripQuotes("\"\"a\""), "\"a");
    EXPECT_EQ(StripQuotes("a\""), "a");
    EXPECT_EQ(StripQuotes("\""), "");
}

TEST(Fields, CharacterSetsCompareCharactersNotBytes) {
    // "é" is C3 A9 and "è" is C3 A8, so a search by bytes would match on C3.
    EXPECT_TRUE(HasNoCharFromSet("é", "è,"));
    EXPECT_FALSE(HasNoCharFromSet("aè", "è,"));
    EXPECT_TRUE(HasNoCharFromSet("", ","));
}

TEST(Fields, AFinalSeparatorStartsNoField) {
    TStringList fields{"kept"};
    SplitToStrings("a,,b,", ',', fields);
    // Empty text adds nothing, while a lone comma ends one empty field; each call appends after
    // "kept".
    SplitToStrings("", ',', fields);
    SplitToStrings(",", ',', fields);
    EXPECT_EQ(fields, (TStringList{"kept", "a", "", "b", ""}));
}

TEST(Fields, Access) {
    EXPECT_EQ(GetDelimitedField("a;b", 2, ';', true), "B");
    EXPECT_EQ(GetDelimitedField("a;b", 3, ';'), "");
    EXPECT_EQ(GetDataFromNameValueDelimitedString("a=b=c", "=", true), "a");
    // Only one character of the separator is skipped, so ">" stays in the value.
    EXPECT_EQ(GetDataFromNameValueDelimitedString("a->b", "->", false), ">b");
    EXPECT_EQ(GetDataFromNameValueDelimitedString("a=b=c", "=", false), "b=c");
    EXPECT_EQ(GetTextBeforeOrAfter("Rad", "=", true), "Rad");  // the other name; no separator gives all
    EXPECT_EQ(GetDataFromNameValueDelimitedString("a", "=", true), "a");
    EXPECT_EQ(GetDataFromNameValueDelimitedString("a", "=", false), "");
    // The name matches by case and without its quotes, while the value keeps its own.
    EXPECT_EQ(GetDelimitedValue(R"(A B=0|"a b"="x=1"|a b=2)", '|', "a b"), "\"x=1\"");
    EXPECT_EQ(GetDelimitedValue("a=1", '|', "b"), "");
}

}  // namespace
}  // namespace quorvel
