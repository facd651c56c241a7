/*
 * Checks font measurements and glyph outlines against numbers worked out from the font's own
 * units. The requested height scales both, a negative one setting the em and a positive one the
 * cell. Outlines have the baseline at y = 0 with y pointing up, and each glyph starts where the
 * advance of the one before it ends.
 */
#include "platform/fonts/fonts.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <limits>

namespace quorvel {
namespace {

using testing::ElementsAre;

// "Arial" is, or is stood for by, a font of 2048 units to the em with an ascent of 1854 and a descent of 434.

TEST(Fonts, ANegativeHeightMeasuresTheEmAndAPositiveOneTheCell) {
    const FontMetrics byEm = MeasureFont({"Arial", -100});
    // 1854 * 100 / 2048 is 90.5 and 434 * 100 / 2048 is 21.2. The rounded values add up to 112,
    // which exceeds the em of 100 by the internal leading.
    EXPECT_EQ(byEm.ascent, 91);
    EXPECT_EQ(byEm.descent, 21);
    EXPECT_EQ(byEm.height, 112);
    EXPECT_EQ(byEm.internalLeading, 12);
    EXPECT_GT(byEm.maxCharWidth, byEm.averageCharWidth);

    EXPECT_EQ(MeasureFont({"Arial", 100}).height, 100);
    EXPECT_EQ(MeasureFont({"Arial", FontHeightForPointSize(75)}).height, byEm.height);
}

TEST(Fonts, AnUnknownNameOrNoHeightStillMeasuresButAnAbsurdHeightDoesNot) {
    EXPECT_GT(MeasureFont({"No such font", 0}).ascent, 0);
    // The smallest int has no positive counterpart, so it must be refused before it is negated.
    EXPECT_THROW(MeasureFont({"Arial", std::numeric_limits<int>::min()}), std::range_error);
}

TEST(Fonts, GlyphsStandOnTheBaselineWithTheirHolesAfterThem) {
    const TextOutline outline = OutlineText({"Arial", -2048}, "L Bµ");

    std::vector<bool> holes;
    for (const GlyphContour& contour : outline.contours) {
        holes.push_back(contour.isHole);
        EXPECT_NE(contour.points.front(), contour.points.back());
    }
    // One contour for L, none for the space, three for B and one for µ.
    ASSERT_THAT(holes, ElementsAre(false, false, true, true, false));
    EXPECT_EQ(outline.contours[0].points.size(), 6U);
    EXPECT_EQ(std::ranges::min(outline.contours[0].points, {}, &GlyphPoint::y).y, 0.0);
    EXPECT_GT(std::ranges::min(outline.contours[1].points, {}, &GlyphPoint::x).x, 1139 + 569);
    EXPECT_LT(std::ranges::min(outline.contours[4].points, {}, &GlyphPoint::y).y, 0.0);
    EXPECT_EQ(outline.width, 1139 + 569 + 1366 + 1180);
    EXPECT_EQ(outline.height, 1854 + 434);
}

TEST(Fonts, StylesChooseOtherGlyphs) {
    const auto glyph = [](const Font& font) { return OutlineText(font, "l").contours.at(0).points; };
    EXPECT_NE(glyph({.name = "Arial", .bold = true}), glyph({"Arial"}));
    EXPECT_NE(glyph({.name = "Arial", .italic = true}), glyph({"Arial"}));
}

}  // namespace
}  // namespace quorvel
