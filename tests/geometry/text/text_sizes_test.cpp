/*
 * Tests the estimates of text height and length and the factors that scale them, using a font
 * double that records each size it is asked for. The fixture's text is 100 thou high with three
 * characters, so expected values follow from the double's ascent of 80, average width of 40 and
 * widest of 120 per 100. Where order matters, the tests rely on it: the recorded sizes and the
 * user's table carry over from one call to the next.
 */
#include "geometry/text/text_sizes.h"

#include <gmock/gmock.h>

#include "tests/geometry/text/scaled_font.h"
#include "tests/support/outlines.h"

namespace quorvel {
namespace {

using test::kThou;
using testing::ElementsAre;
using testing::FieldsAre;

auto IsSize(double height, double length) {
    return FieldsAre(testing::DoubleEq(height), testing::DoubleEq(length));
}

class TextSizes : public testing::Test {
protected:
    test::ScaledFont fonts;
    test::RecordingSink sink;
    TOutlineObject text = test::SampleText();
};

TEST_F(TextSizes, EachEstimateUsesItsOwnMetrics) {
    text.TextHeightFactor = 0.5;
    // Heights of 99.6 and 101 must both ask for size 75: 100 * 72 / 96 is 75, and 101 gives 75.75,
    // cut to 75. The factor of 0.5 halves the ascent to 40 in the next two estimates, but not the
    // heights of the last two.
    EXPECT_EQ(CalcTextLineLength(text, 99.6, fonts, sink), 240);
    EXPECT_THAT(GetTextSizeUsingTextMetric(text, 101, fonts, sink), IsSize(40, 300));
    EXPECT_THAT(GetVudedoTtTextSize(text, fonts, sink), IsSize(40 * kThou, 300 * kThou));
    EXPECT_THAT(GetVudedoStrokeTextSize(text, fonts, sink), IsSize(100 * kThou, 252 * kThou));
    EXPECT_THAT(GetSwTextSize(text, fonts, sink), IsSize(80 * kThou, 360 * kThou));
    EXPECT_THAT(fonts.sizesAsked, testing::Each(-75));
}

TEST_F(TextSizes, AHeightOfHalfAThouRoundsToEven) {
    text.TextHeight = 0.0001651;  // 6.5 thou
    // 6 * 72 / 96 is 4.5, cut to 4; rounding up to 7 would give 5.25 and ask for 5.
    GetVudedoTtTextSize(text, fonts, sink);
    EXPECT_THAT(fonts.sizesAsked, ElementsAre(-4));  // a cell of 6 pixels, not 7
}

TEST_F(TextSizes, AFontThatCannotBeMeasuredIsReported) {
    text.FontName = "Missing";
    // The exception is caught inside: the caller gets a zero size, and the sink gets the
    // exception's text.
    EXPECT_THAT(GetSwTextSize(text, fonts, sink), IsSize(0, 0));
    EXPECT_THAT(sink.errors, ElementsAre("Get Text Metric failed | no font"));
}

TEST_F(TextSizes, AFontGrowsUntilItsAscentExceedsTheHeightOrElevenTimes) {
    EXPECT_EQ(FontSizeForHeight(3, "Arial", fonts), 12);
    // Size 3 has a cell of 4 and an ascent of 3, which does not exceed 3; size 9 has an ascent of
    // 9. The 12 returned is therefore larger than the last size measured.
    EXPECT_THAT(fonts.sizesAsked.TakeItems(), ElementsAre(3, 9));
    FontSizeForHeight(3, "Flat", fonts);
    // "Flat" has no ascent, so only the limit ends the search.
    EXPECT_EQ(fonts.sizesAsked.Count(), 11);
    EXPECT_EQ(FontSizeForHeight(-1, "Missing", fonts), 0);
}

TEST_F(TextSizes, BuiltInFactorsIgnoreCase) {
    text.FontName = "candara";
    SetTextWidthFactor(text);
    EXPECT_EQ(text.TextWidthFactor, 0.89);
    EXPECT_THAT(SetVudedoTextHeightAndWidthFactors(text), FieldsAre(0.65, 1.01));
    text.FontName = "Courier";
    EXPECT_THAT(SetVudedoTextHeightAndWidthFactors(text), FieldsAre(0.75, 1.1));
}

TEST_F(TextSizes, TheUsersTableGainsEachNewFontOnce) {
    struct Case {
        const char* font;
        double height;
        double width;
        std::string appended;
    };
    // Order matters, because each row sees the table the earlier ones left. "Courier New" is added
    // once and then found in capitals. Names that contain the table's own marks, the bar, the
    // equals sign or quotes, get factors of 1 and are not added.
    const Case cases[] = {{"", 1.25, 1.1, ""},       {"Sony Sketch EF", 1.1, 1.2, ""},
                          {"Half", 2, 1, ""},        {"Courier New", 1, 1, "|\"Courier New\"=1.0,1.0"},
                          {"COURIER NEW", 1, 1, ""}, {"Sketch", 1, 1, ""},
                          {"x|Verdana", 1, 1, ""},   {"x=9,9", 1, 1, ""},
                          {"\"Arial\"", 1, 1, ""}};
    std::string table;
    EXPECT_TRUE(SetTextScaleFactors(text, table));
    // The unreadable width "wide" counts as 1, while the height of 2 is still used.
    table += "|half=2,wide";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.font);
        const std::string before = table;
        text.FontName = c.font;
        // No row expects 7, so a factor left unset would show.
        text.TextHeightFactor = text.TextWidthFactor = 7;
        EXPECT_EQ(SetTextScaleFactors(text, table), !c.appended.empty());
        EXPECT_EQ(table, before + c.appended);
        EXPECT_EQ(std::pair(text.TextHeightFactor, text.TextWidthFactor), std::pair(c.height, c.width));
    }
}

}  // namespace
}  // namespace quorvel
