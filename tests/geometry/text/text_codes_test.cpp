/*
 * Tests the reading and writing of text justification codes and the comment built for a sketch
 * text.
 */
#include "geometry/text/text_codes.h"

#include <gmock/gmock.h>

namespace quorvel {
namespace {

TEST(TextCodes, WhatIsNotUnderstoodLeavesTheJustification) {
    TOutlineObject text(etText, {}, {});
    // The steps share one text, so each starts from the last result. Lower case and a third letter
    // are refused outright, while "?U" keeps the C and changes only the vertical part.
    const std::pair<const char*, const char*> steps[] = {{"cm", "LL"}, {"CMX", "LL"}, {"CM", "CM"}, {"?U", "CU"}};
    for (const auto& [code, result] : steps) {
        DecodeJustificationStr(text, code);
        EXPECT_EQ(BuildSketchTextJustificationStr(text), result) << code;
    }
    // "LEFT" is no vertical word, so the U from the last step stays; below, the empty word
    // likewise keeps the right.
    AssignTextJustificationFromPADS(text, "right", "LEFT");
    EXPECT_EQ(std::pair(text.TextHorizontalJustification, text.TextVerticleJustification), std::pair(hjRight, vjUpper));
    AssignTextJustificationFromPADS(text, "", "Down");
    EXPECT_EQ(BuildSketchTextJustificationStr(text), "RL");
}

TEST(TextCodes, SketchComment) {
    TOutlineObject text(etText, {}, {}, {}, 0, 45);
    text.Comment = "Hello";
    text.FontName = "Arial";
    text.LayerName = "Top Overlay";
    FormatSketchTextComment(text, "A1");
    EXPECT_EQ(text.Comment.str(), "Hello|A1|Arial|45.00|Top Overlay");
}

}  // namespace
}  // namespace quorvel
