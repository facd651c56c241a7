/*
 * Cuts separated text into fields, quotes and unquotes them, and words flags. The functions that
 * take a separator character rest on Split and adjust its result for a final separator, a field's
 * number or its name. Split knows no quotes, so a separator inside quotes still cuts the field.
 */
#include "base/text/fields.h"

#include <algorithm>
#include <utility>

#include "base/text/text.h"

namespace quorvel {

std::string TrueFalseStr(bool value) {
    return value ? "True" : "False";
}

std::string TopOrBottomStr(bool top) {
    return top ? "Top" : "Bottom";
}

std::string QuoteCsvField(std::string_view text) {
    const std::string field(text);
    return text.empty() || !HasNoCharFromSet(text, ", ") ? '"' + field + '"' : field;
}

std::string AddQuotesIfNeeded(std::string_view text) {
    const std::string field(text);
    return HasNoCharFromSet(text, " ") ? field : '"' + field + '"';
}

std::string StripQuotes(std::string_view text) {
    // A lone quote goes with the first step, and the second then finds an empty text and takes
    // nothing.
    text.remove_prefix(text.starts_with('"') ? 1 : 0);
    text.remove_suffix(text.ends_with('"') ? 1 : 0);
    return std::string(text);
}

bool HasNoCharFromSet(std::string_view text, std::string_view characters) {
    // Compared by code point, since different characters can share some of their UTF-8 bytes.
    return ToUtf32(text).find_first_of(ToUtf32(characters)) == std::u32string::npos;
}

void SplitToStrings(std::string_view text, char separator, TStringList& fields) {
    TStringList found = Split(text, separator);
    // Split adds an empty item after a final separator, and only that one goes: "a,," gives "a"
    // and "".
    if (text.ends_with(separator)) {
        found.Delete(found.Count() - 1);
    }
    fields.Append(std::move(found));
}

std::string GetDelimitedField(std::string_view text, int number, char separator, bool upperCase) {
    const TStringList fields = Split(text, separator);
    // Zero and negative numbers give the first field.
    const int index = std::max(number, 1) - 1;
    if (index >= fields.Count()) {
        return {};
    }
    return upperCase ? UpperCase(fields[index]) : fields[index];
}

std::string GetDataFromNameValueDelimitedString(std::string_view text, std::string_view separator, bool name) {
    const auto found = separator.empty() ? std::string_view::npos : text.find(separator);
    if (name) {
        return std::string(text.substr(0, found));
    }
    return found == std::string_view::npos ? std::string() : std::string(text.substr(found + 1));
}

std::string GetDelimitedValue(std::string_view text, char separator, std::string_view name) {
    for (const std::string& field : Split(text, separator)) {
        // Only the name loses its quotes; the value is returned with any it has.
        if (StripQuotes(GetDataFromNameValueDelimitedString(field, "=", true)) == name) {
            return GetDataFromNameValueDelimitedString(field, "=", false);
        }
    }
    return {};
}

}  // namespace quorvel
