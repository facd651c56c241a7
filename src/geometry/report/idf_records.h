// The loops of an outline as IDF point records: loop label, x, y and the included angle of the edge that ends there.
#pragma once

#include "base/text/number_text.h"
#include "base/text/string_list.h"
#include "geometry/list/outline_list.h"

namespace quorvel {

/// Appends the records with the coordinates divided by `idfFactor`; a loop begins wherever the label changes.
/// Clockwise arcs have negative angles, and a circle is its centre followed by a point on it with the angle 360.
/// Throws std::invalid_argument, appending nothing, for a factor of 0.
void FormatForIDF(const TBoardOutlineObjectList& list, TStringList& records, double idfFactor, char separator,
                  TFormatSettings format = {});

/// The same, always separated by blanks.
void FormatForIdfKeepout(const TBoardOutlineObjectList& list, TStringList& records, double idfFactor,
                         TFormatSettings format = {});

}  // namespace quorvel
