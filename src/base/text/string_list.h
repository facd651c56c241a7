// Lists of texts: lines, comma text and name=value pairs.
#pragma once

#include <string>
#include <string_view>

#include "base/list.h"

namespace quorvel {

using TStringList = List<std::string>;

/// Every line followed by a line feed.
std::string LinesToText(const TStringList& lines);
/// Lines end at LF, CR or CR LF; a final line break starts no empty line.
TStringList TextToLines(std::string_view text);

std::string Join(const TStringList& items, std::string_view separator);
/// Cuts at every separator and keeps empty items; an empty text has none.
TStringList Split(std::string_view text, char separator);

/// Items joined by commas. An item that holds a blank, control character, comma or double quote is put in
/// double quotes, with its own doubled.
std::string ToCommaText(const TStringList& items);
/// One item as ToCommaText writes it.
std::string QuoteCommaTextItem(std::string_view item);
/// Reads what ToCommaText writes. Outside quotes a run of blanks separates items as a comma does.
TStringList FromCommaText(std::string_view text);

/// What blanks and control characters do outside quotes.
enum class Blanks { kSeparate, kStay };

// Comma text with another delimiter.
std::string ToDelimitedText(const TStringList& items, char delimiter);
TStringList FromDelimitedText(std::string_view text, char delimiter, Blanks blanks = Blanks::kSeparate);

/// The first item that equals `text` ignoring case, or kNotFound.
int IndexOfText(const TStringList& items, std::string_view text);
/// The first "name=value" item with this name, ignoring case, or kNotFound.
int IndexOfName(const TStringList& items, std::string_view name);
/// The value of that item; empty when there is none.
std::string ValueOf(const TStringList& items, std::string_view name);

}  // namespace quorvel
