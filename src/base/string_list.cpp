/*
 * Turns string lists into text and back in three forms: lines, items joined by a separator, and
 * comma text with quoted items. The readers pass a view by reference that shrinks from the front
 * as the helpers consume it, so the order of the calls is the grammar. Writing and reading comma
 * text share one test for what ends a bare item, which decides what needs quotes.
 */
#include "base/string_list.h"

#include <algorithm>

#include "base/text.h"

namespace quorvel {
namespace {

constexpr char kQuote = '"';

bool EndsBareItem(char c) {
    return c == ',' || IsBlankOrControl(c);
}

/// Takes the characters before `stop` off `text`.
std::string_view TakeUntil(std::string_view& text, std::string_view::const_iterator stop) {
    const std::string_view taken(text.begin(), stop);
    text.remove_prefix(taken.size());
    return taken;
}

bool TakePrefix(std::string_view& text, char c) {
    const bool found = text.starts_with(c);
    text.remove_prefix(found ? 1 : 0);
    return found;
}

void SkipBlanks(std::string_view& text) {
    TakeUntil(text, std::ranges::find_if_not(text, IsBlankOrControl));
}

/// A quote that is never closed runs to the end of the text.
std::string TakeCommaTextItem(std::string_view& text) {
    if (!TakePrefix(text, kQuote)) {
        return std::string(TakeUntil(text, std::ranges::find_if(text, EndsBareItem)));
    }
    std::string item;
    // Past the opening quote, a doubled quote stands for one and a single quote closes: a""b",c
    // gives a"b and leaves ,c for the caller.
    while (true) {
        item += TakeUntil(text, std::ranges::find(text, kQuote));
        TakePrefix(text, kQuote);
        if (!TakePrefix(text, kQuote)) {
            return item;
        }
        item += kQuote;
    }
}

}  // namespace

std::string LinesToText(const TStringList& lines) {
    // The final break tells a list of one empty line, "\n", from an empty list when TextToLines
    // reads it.
    return lines.empty() ? std::string() : Join(lines, "\n") + '\n';
}

TStringList TextToLines(std::string_view text) {
    TStringList lines;
    while (!text.empty()) {
        lines.Add(std::string(TakeUntil(text, std::ranges::find_first_of(text, std::string_view("\r\n")))));
        // Taken in this order, "\r\n" is one break, while "\n\r" is two with an empty line
        // between.
        TakePrefix(text, '\r');
        TakePrefix(text, '\n');
    }
    return lines;
}

std::string Join(const TStringList& items, std::string_view separator) {
    std::string text;
    for (int i = 0; i < items.Count(); ++i) {
        text.append(i > 0 ? separator : "").append(items[i]);
    }
    return text;
}

TStringList Split(std::string_view text, char separator) {
    TStringList items;
    // A final separator leaves `more` set with no text, which adds an empty item: "a," gives "a"
    // and "", while an empty text gives none.
    for (bool more = !text.empty(); more; more = TakePrefix(text, separator)) {
        items.Add(std::string(TakeUntil(text, std::ranges::find(text, separator))));
    }
    return items;
}

std::string QuoteCommaTextItem(std::string_view item) {
    if (std::ranges::none_of(item, [](char c) { return c == kQuote || EndsBareItem(c); })) {
        return std::string(item);
    }
    return kQuote + ReplaceAll(item, "\"", "\"\"") + kQuote;
}

std::string ToCommaText(const TStringList& items) {
    if (items.Count() == 1 && items.First().empty()) {
        return "\"\"";  // Unquoted, it would read back as no item at all.
    }
    TStringList quoted;
    for (const std::string& item : items) {
        quoted.Add(QuoteCommaTextItem(item));
    }
    return Join(quoted, ",");
}

TStringList FromCommaText(std::string_view text) {
    TStringList items;
    SkipBlanks(text);
    for (bool more = !text.empty(); more;) {
        items.Add(TakeCommaTextItem(text));
        SkipBlanks(text);
        // A comma calls for another item even at the end, so "a," gives "a" and "". Blanks alone
        // part items too: "a b" gives two.
        more = TakePrefix(text, ',') || !text.empty();
        SkipBlanks(text);
    }
    return items;
}

int IndexOfText(const TStringList& items, std::string_view text) {
    return items.IndexWhere([&](const std::string& item) { return SameText(item, text); });
}

int IndexOfName(const TStringList& items, std::string_view name) {
    return items.IndexWhere([&](std::string_view item) {
        // The first '=' has to stand right after the name, so "R" does not find "R1=x", and an
        // item without '=' is passed over.
        return item.find('=') == name.size() && SameText(item.substr(0, name.size()), name);
    });
}

std::string ValueOf(const TStringList& items, std::string_view name) {
    const int index = IndexOfName(items, name);
    return index == kNotFound ? std::string() : items[index].substr(name.size() + 1);
}

}  // namespace quorvel
