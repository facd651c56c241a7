// An element as one line of 32 comma-separated items, and the names of the element kinds.
#pragma once

#include <string>
#include <string_view>

#include "base/text/number_text.h"
#include "geometry/element/element.h"

namespace quorvel {

/// "Line", "Circular Pad" and so on; "Unknown" for a value outside the enumeration.
std::string GetElementName(const TOutlineObject& element);
/// The kind of that name, ignoring case; `etLine` for any other text.
TElementType StringToElement(std::string_view name);

/// The line leaves out the justifications, the mirror flag, the colour, the two identities and the hole kind.
std::string DumpToCsvLine(const TOutlineObject& element, TFormatSettings format = {});

/// Overwrites what the line carries and sets the hole kind to `htIdfNONE`. Throws std::invalid_argument, with the
/// element unchanged, when an item is missing or does not read.
void ElementFromCsvLine(TOutlineObject& element, std::string_view line, TFormatSettings format = {});

}  // namespace quorvel
