// A placement list as a file of comma-separated lines: one record to a line, eleven items to a record, no heading.
// Only those items travel; the rest of a record keeps its defaults when it is read back.
#pragma once

#include <string>
#include <string_view>

#include "base/text/number_text.h"
#include "placement/list/placement_list.h"

namespace quorvel {

/// Designator, package, part number, actual part, x, y, rotation, height, "True" or "False" for the top side, part
/// name and configuration, as comma text. Numbers follow `format`, so a "," separator puts them in quotes.
std::string ObjectToCsvLine(const TIdfPartPlacementObject& record, TFormatSettings format = {});

/// Sets the items of a line that ObjectToCsvLine wrote; the part name and configuration only when the line has them.
/// The side reads "True" or "False" in any case, or a number that is 0 for the bottom. Throws std::invalid_argument,
/// and changes nothing, for fewer than nine items, a number that does not convert or a side that is neither.
void ObjectFromCsvLine(TIdfPartPlacementObject& record, std::string_view line, TFormatSettings format = {});

/// Writes UTF-8 without a byte-order mark, CR LF after every line, and replaces the file only when it is complete.
/// Throws std::invalid_argument, naming the designator, for a number that is not finite, before the file is
/// touched; FileError when the file cannot be written.
void SavePlaceListToCsvFile(const TIdfPartPlacementObjectList& list, const std::string& fileName,
                            TFormatSettings format = {});

/// Appends one record of the list's own kind for each line of the file, which may start with a UTF-8 or UTF-16
/// byte-order mark. An item in quotes may hold line breaks. The whole file is read first: a file that cannot be read,
/// or a bad line, throws FileError, naming the line, and leaves the list as it was. True when the list grew by the
/// number of lines read.
bool PopulateFromCsvFile(TIdfPartPlacementObjectList& list, const std::string& fileName, TFormatSettings format = {});

}  // namespace quorvel
