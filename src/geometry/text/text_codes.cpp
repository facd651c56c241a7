#include "geometry/text/text_codes.h"

#include <fmt/core.h>

#include "base/text/string_list.h"

namespace quorvel {
namespace {

// In the order of THorJust and of TVerJust.
constexpr std::string_view kHorizontalLetters = "LCR";
constexpr std::string_view kVerticalLetters = "UML";

template <typename Justification>
void AssignLetter(Justification& justification, std::string_view letters, char letter) {
    if (const auto ordinal = letters.find(letter); ordinal != std::string_view::npos) {
        justification = static_cast<Justification>(ordinal);
    }
}

template <typename Justification>
void AssignWord(Justification& justification, const TStringList& words, std::string_view word) {
    if (const int ordinal = IndexOfText(words, word); ordinal != kNotFound) {
        justification = static_cast<Justification>(ordinal);
    }
}

}  // namespace

std::string BuildSketchTextJustificationStr(const TOutlineObject& text) {
    return {kHorizontalLetters.at(static_cast<std::size_t>(text.TextHorizontalJustification)),
            kVerticalLetters.at(static_cast<std::size_t>(text.TextVerticleJustification))};
}

void DecodeJustificationStr(TOutlineObject& text, std::string_view code) {
    if (code.size() == 2) {
        AssignLetter(text.TextHorizontalJustification, kHorizontalLetters, code[0]);
        AssignLetter(text.TextVerticleJustification, kVerticalLetters, code[1]);
    }
}

void AssignTextJustificationFromPADS(TOutlineObject& text, std::string_view horizontal, std::string_view vertical) {
    AssignWord(text.TextHorizontalJustification, {"LEFT", "CENTER", "RIGHT"}, horizontal);
    AssignWord(text.TextVerticleJustification, {"UP", "CENTER", "DOWN"}, vertical);
}

void FormatSketchTextComment(TOutlineObject& text, std::string_view id, TFormatSettings format) {
    text.Comment = fmt::format("{}|{}|{}|{}|{}", text.Comment.str(), id, text.FontName.str(),
                               FormatFloat("0.00", text.StartAngle, format), text.LayerName.str());
}

}  // namespace quorvel
