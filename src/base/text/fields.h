// Fields of separated text: cutting them out, quoting them, and the words for flags.
#pragma once

#include <string>
#include <string_view>

#include "base/text/string_list.h"

namespace quorvel {

std::string TrueFalseStr(bool value);
std::string TopOrBottomStr(bool top);

/// In double quotes when the text holds a comma or a blank, or is empty. Its own quotes are not doubled: use
/// QuoteCommaTextItem for what FromCommaText is to read.
std::string QuoteCsvField(std::string_view text);
/// In double quotes when the text holds a blank, as a command line or a file list needs it.
std::string AddQuotesIfNeeded(std::string_view text);
/// Of "name=value" with the separator "=": the name (`name` set; all the text when there is no separator) or the
/// value (empty when there is none). The value starts after the separator's first character.
std::string GetDataFromNameValueDelimitedString(std::string_view text, std::string_view separator, bool name);
/// The same operation under its other name: the text before the separator when `before`, else after it.
inline std::string GetTextBeforeOrAfter(std::string_view text, std::string_view separator, bool before) {
    return GetDataFromNameValueDelimitedString(text, separator, before);
}
/// Without one leading and one trailing double quote, each where there is one.
std::string StripQuotes(std::string_view text);

bool HasNoCharFromSet(std::string_view text, std::string_view characters);

/// Appends the fields, empty ones too; a final separator starts no field. Quotes have no meaning.
void SplitToStrings(std::string_view text, char separator, TStringList& fields);

/// The field with this number, counted from 1; empty when there are fewer.
std::string GetDelimitedField(std::string_view text, int number, char separator, bool upperCase = false);

/// The value of the first "name=value" field with exactly this name, which may stand in quotes; else empty.
std::string GetDelimitedValue(std::string_view text, char separator, std::string_view name);

}  // namespace quorvel
