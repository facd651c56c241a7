// The codes and words that a text element carries in exchanged files.
#pragma once

#include <string>
#include <string_view>

#include "base/text/number_text.h"
#include "geometry/element/element.h"

namespace quorvel {

/// Two letters: "L", "C" or "R", then "U", "M" or "L".
std::string BuildSketchTextJustificationStr(const TOutlineObject& text);

/// Reads that code. Another letter leaves its justification as it was, and another length leaves both.
void DecodeJustificationStr(TOutlineObject& text, std::string_view code);

/// Reads "LEFT", "CENTER" or "RIGHT" and "UP", "CENTER" or "DOWN", ignoring case; another word changes nothing.
void AssignTextJustificationFromPADS(TOutlineObject& text, std::string_view horizontal, std::string_view vertical);

/// Extends Comment to "comment|id|font|rotation|layer".
void FormatSketchTextComment(TOutlineObject& text, std::string_view id, TFormatSettings format = {});

}  // namespace quorvel
