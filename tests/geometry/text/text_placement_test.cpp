/*
 * Tests where a text's baseline runs and which way it is flipped, for three placement functions
 * that share one font double and one sink. ScaledFont's simple multiples let the expected heights
 * and lengths be written as exact numbers of thou. Tests pass the text by name to functions that
 * may change its angle, so each case builds a fresh one. Positions are compared relative to the
 * text's centre, which SampleText puts away from the origin.
 */
#include "geometry/text/text_placement.h"

#include <gmock/gmock.h>

#include "geometry/vector_math.h"
#include "tests/geometry/text/scaled_font.h"
#include "tests/support/near.h"

namespace quorvel {
namespace {

using test::NearPoint;
using test::SampleText;

// Of SampleText in a TrueType font.
constexpr double kHeight = 80 * test::kThou;
// Three characters at 100 thou each; the height above is the ascent, 80 of every 100.
constexpr double kLength = 300 * test::kThou;

class TextPlacements : public testing::Test {
protected:
    /// The direction of the baseline in whole degrees, then "v" and "h" for the flips.
    static std::string Summary(const TextPlacement& placement) {
        // Adding 360 before the remainder brings negative angles into range: -90 becomes "270".
        return std::to_string((std::lround(PointAngle(placement.end, placement.start)) + 360) % 360) +
               (placement.verticalFlip ? "v" : "") + (placement.horizontalFlip ? "h" : "");
    }

    test::ScaledFont fonts;
    test::RecordingSink sink;
};

TEST_F(TextPlacements, DirectionAndFlipsByRotationAndSide) {
    struct Case {
        double rotation;
        bool top;
        const char* justified;
        const char* plain;
        const char* vantrel;
    };
    // The columns differ mostly on the bottom side: at 30 degrees the first function gives 300 and
    // the others 210. The pair 225 and 226 brackets the angle past which the third one turns the
    // text by half a circle, 226 - 180 = 46, and flips it.
    const Case cases[] = {{90, true, "90", "90", "90"},          {100, true, "280vh", "280vh", "280v"},
                          {180, true, "180", "180", "0v"},       {-10, false, "170", "170vh", "170v"},
                          {0, false, "0vh", "180vh", "180v"},    {30, false, "300vh", "210vh", "210v"},
                          {90, false, "270vh", "270vh", "270v"}, {180, false, "180vh", "0vh", "180"},
                          {225, false, "315vh", "315vh", "225"}, {226, false, "316vh", "316vh", "46v"},
                          {270, false, "90vh", "90vh", "90v"},   {360, false, "0vh", "180vh", "180v"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rotation << (c.top ? " top" : " bottom"));
        TOutlineObject text = SampleText(c.rotation);
        EXPECT_EQ(Summary(GetSwTextParamsExt(text, c.top, fonts, sink)), c.justified);
        EXPECT_EQ(Summary(GetSwTextParams(text, c.top, fonts, sink)), c.plain);
        EXPECT_EQ(Summary(GetVantrelTextParams(text, c.top, fonts, sink)), c.vantrel);
        // The angle in the text itself is left alone, even when negative, except that 360 has
        // become 0 after the three calls.
        EXPECT_EQ(text.StartAngle, c.rotation == 360 ? 0 : c.rotation);
    }
}

TEST_F(TextPlacements, JustificationPlacesBaselineAndAnchor) {
    struct Case {
        bool top;
        THorJust horizontal;
        TVerJust vertical;
        Point start;
        Point end;
        double anchorRise;
    };
    // At 90 degrees the baseline runs along y, so the length appears in y and a shift by the
    // height in x. The last row is the one on the bottom side; there right justification still
    // leaves the baseline centred on the text, from -kLength / 2 to kLength / 2.
    const Case cases[] = {{true, hjLeft, vjLower, {0, 0}, {0, kLength}, -kHeight},
                          {true, hjCenter, vjMiddle, {0, -kLength / 2}, {0, kLength / 2}, 0},
                          {false, hjRight, vjUpper, {kHeight, -kLength / 2}, {kHeight, kLength / 2}, kHeight}};
    for (const Case& c : cases) {
        TOutlineObject text = SampleText(90);
        text.TextHorizontalJustification = c.horizontal;
        text.TextVerticleJustification = c.vertical;
        const JustifiedTextPlacement placement = GetSwTextParamsExt(text, c.top, fonts, sink);
        EXPECT_THAT(placement.start - text.Centre(), NearPoint(c.start));
        EXPECT_THAT(placement.end - text.Centre(), NearPoint(c.end));
        EXPECT_THAT(placement.anchor - text.Centre(), NearPoint({0, c.anchorRise}));
        EXPECT_EQ(placement.justification, c.horizontal);
    }
}

TEST_F(TextPlacements, OnlyOneToolSizesStrokeTextApart) {
    TOutlineObject text = SampleText();
    EXPECT_DOUBLE_EQ(GetSwTextParams(text, true, fonts, sink).height, kHeight);
    // The text is not TrueType yet, so this function takes the full 100 thou, while the one above
    // uses the ascent of 80 either way.
    EXPECT_DOUBLE_EQ(GetVantrelTextParams(text, true, fonts, sink).height, 100 * test::kThou);
    text.IsTtFont = true;
    EXPECT_THAT(GetVantrelTextParams(text, true, fonts, sink).end, NearPoint(text.Centre() + Point{kLength, 0}));
}

TEST_F(TextPlacements, TextBoxesSnapToRightAngles) {
    // Each row holds the rotation, then the angle expected on top and on the bottom. Halfway
    // angles do not all round the same way: on top 45 falls to 0 but 135 rises to 180. -45 stays
    // as it is on both sides and still returns true.
    const std::array<double, 3> cases[] = {{0.005, 0.005, 0},   {45, 0, 0},      {89.995, 90, 270}, {135, 180, 270},
                                           {180.004, 180, 180}, {225, 180, 270}, {270, 270, 90},    {315, 270, 0},
                                           {360, 360, 0},       {-45, -45, -45}};
    for (const auto& [rotation, onTop, onBottom] : cases) {
        for (const bool top : {true, false}) {
            // A new text for each side, since the call overwrites StartAngle.
            TOutlineObject text = SampleText(rotation);
            EXPECT_EQ(AdjustInventorTextBox(text, top), rotation != 180.004);
            EXPECT_EQ(text.StartAngle, top ? onTop : onBottom) << rotation;
        }
    }
}

}  // namespace
}  // namespace quorvel
