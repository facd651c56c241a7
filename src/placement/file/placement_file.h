// A placement list as a file of comma-separated lines: one record to a line, eleven items to a record, no heading.
// Only those items travel; the rest of a record keeps its defaults when it is read back.
#pragma once

#include <string>
#include <string_view>

#include "base/text/number_text.h"
#include "base/text/string_list.h"
#include "placement/list/placement_list.h"

namespace quorvel {

/// The largest magnitude of a position, rotation or height that a placement list file, or a board file, holds.
inline constexpr double kLargestPlacementNumber = 1e20;

/// Designator, package, part number, actual part, x, y, rotation, height, "True" or "False" for the top side, part
/// name and configuration, as comma text. Numbers follow `format`, so a "," separator puts them in quotes.
std::string ObjectToCsvLine(const TIdfPartPlacementObject& record, TFormatSettings format = {});

/// Sets the items of a line as comma-separated values are read: items end at commas only, and an item that starts
/// with a double quote runs to the next one that is not doubled, so that it may hold commas and line breaks. Blanks
/// and tabs around an item, outside its quotes, are not part of it; those within it are, and so is a byte order mark
/// anywhere but at the start of the line. The part name and configuration are set only when the line has them. The
/// side reads "True" or "False" in any case, or a number that is 0 for the bottom. Throws std::invalid_argument, and
/// changes nothing, for fewer than nine items (saying so of semicolons or tabs where the line holds them), a quote that
/// does not close or is followed by more of its item, a number that does not convert or is beyond
/// kLargestPlacementNumber, a side that is neither, a text that is not UTF-8 or holds a control character other than a
/// tab or a line break, or a designator that holds a character that shows nothing (FindInvisibleCharacter), with its
/// code point.
void ObjectFromCsvLine(TIdfPartPlacementObject& record, std::string_view line, TFormatSettings format = {});

/// Writes UTF-8 without a byte-order mark, CR LF after every line, and replaces the file only when it is complete.
/// Every record is checked first, as ObjectFromCsvLine would check its line: a number that is not finite or is
/// beyond kLargestPlacementNumber, or a text that it would refuse, throws std::invalid_argument naming the designator,
/// and the file is not touched. FileError when the file cannot be written.
void SavePlaceListToCsvFile(const TIdfPartPlacementObjectList& list, const std::string& fileName,
                            TFormatSettings format = {});

/// Appends one record of the list's own kind for each line of the file, which may start with a UTF-8 or UTF-16
/// byte-order mark; so may any line, as where lists were joined end to end, and that mark is dropped. Empty lines, and
/// lines of blanks and tabs only, are passed over. A line whose designator an earlier line of the file has is not
/// taken: the first is kept, and a line of `status` names the designator and both lines. The whole file is read first:
/// a file that cannot be read, or a bad line, throws FileError, naming the line, and leaves the list as it was. True
/// when the list grew by the number of lines taken.
bool PopulateFromCsvFile(TIdfPartPlacementObjectList& list, const std::string& fileName, TStringList& status,
                         TFormatSettings format = {});

}  // namespace quorvel
