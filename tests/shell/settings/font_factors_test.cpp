/*
 * Checks the text scale factors that are kept per font in the settings, and the metrics of an
 * installed font. SetTextScaleFactorsFromSettings creates the table when it is missing and
 * otherwise reads the factors for the text's font from it.
 */
#include "shell/settings/font_factors.h"

#include <gmock/gmock.h>

#include "shell/settings/settings_store.h"
#include "tests/support/editor.h"
#include "tests/support/outlines.h"

namespace quorvel {
namespace {

TEST(StoredFontFactors, TheTableIsCreatedInTheSettingsAndTheUsersEditsAreRead) {
    const test::TestEditor editor;
    const TGetInfoFromRegistry settings(kAppKey);
    TOutlineObject text(etText, {}, {});
    text.FontName = "Verdana";

    // Verdana is not among the table's built-in fonts, so it is appended with neutral factors for
    // the user to edit.
    SetTextScaleFactorsFromSettings(text, kAppKey);
    EXPECT_EQ(settings.GetStringFromRegistry("FontData"),
              "DEFAULT=1.25,1.1|FORMAT=H,W|ARIAL=0.75,0.75|CANDARA=1.0,1.0|TAHOMA=1.0,1.0|"
              "\"SONY SKETCH EF\"=1.1,1.2|Verdana=1.0,1.0");

    // Values are height, then width, and the font's name is matched in any letter case.
    settings.SetStringInRegistry("FontData", "verdana=0.5,2");
    SetTextScaleFactorsFromSettings(text, kAppKey);
    EXPECT_EQ(std::pair(text.TextHeightFactor, text.TextWidthFactor), std::pair(0.5, 2.0));
}

TEST(InstalledFontMetrics, AHeightIsThatOfTheCell) {
    test::RecordingSink sink;
    const TTextMetric metric = GetFontTextMetric(1000, "Arial", InstalledFonts(), sink);
    // The cell's height is the ascent plus the descent, so the requested 1000 must come back
    // exactly.
    EXPECT_EQ(metric.tmHeight, 1000);
    EXPECT_GT(metric.tmAscent, metric.tmDescent);
    EXPECT_GT(metric.tmMaxCharWidth, metric.tmAveCharWidth);
    EXPECT_TRUE(sink.errors.empty());
}

}  // namespace
}  // namespace quorvel
