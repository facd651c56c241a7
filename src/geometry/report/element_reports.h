// One-line descriptions of an element, for reports and for tracing geometry.
#pragma once

#include <string>

#include "base/text/number_text.h"
#include "geometry/element/element.h"

namespace quorvel {

/// The kind and all nine geometry values, then the texts.
std::string ShowAll(const TOutlineObject& element, TFormatSettings format = {});

/// The values that matter for the element's kind, then its layer and width.
std::string InfoByElement(const TOutlineObject& element, TFormatSettings format = {});

/// The element's line in the readable list report.
std::string GetInfo(const TOutlineObject& element, TFormatSettings format = {});

/// The element's line in the name=value list report: fields separated by "|".
std::string FormattedOutput(const TOutlineObject& element, TFormatSettings format = {});

/// A script statement that adds the element to "List_<listIndex>", or to "tmpList" for kNotFound. With `simple`
/// every kind is written as a line; otherwise a kind that is no line, arc or circle gives an empty text.
std::string GetTestDataLine(const TOutlineObject& element, bool simple, int listIndex, TFormatSettings format = {});

}  // namespace quorvel
