/*
 * Cuts texts into lists and joins lists into texts. The readers work on a string_view that
 * TakeUntil and TakePrefix shorten in place, so each step starts where the last one stopped.
 * QuoteItem writes the quoting that TakeItem reads, so a change to one needs the matching change
 * in the other.
 */
#include "base/text/string_list.h"

#include <algorithm>

#include "base/text/text.h"

namespace quorvel {
namespace {

constexpr char kQuote = '"';

/// Takes the characters before `stop` off `text`.
std::string_view TakeUntil(std::string_view& text, std::string_view::const_iterator stop) {
    // `stop` must point into `text` or be its end, because the length taken is the distance
    // between them.
    const std::string_view taken(text.begin(), stop);
    text.remove_prefix(taken.size());
    return taken;
}

bool TakePrefix(std::string_view& text, char c) {
    const bool found = text.starts_with(c);
    text.remove_prefix(found ? 1 : 0);
    return found;
}

/// A quote that is never closed runs to the end of the text.
std::string TakeItem(std::string_view& text, char delimiter, Blanks blanks) {
    // Only a quote at the very start opens a quoted item. In a"b the quote is an ordinary
    // character and stays.
    if (!TakePrefix(text, kQuote)) {
        const auto endsItem = [&](char c) {
            return c == delimiter || (blanks == Blanks::kSeparate && IsBlankOrControl(c));
        };
        return std::string(TakeUntil(text, std::ranges::find_if(text, endsItem)));
    }
    std::string item;
    while (true) {
        item += TakeUntil(text, std::ranges::find(text, kQuote));
        TakePrefix(text, kQuote);
        // A second quote right after the first stands for one quote in the item: "a""b" reads as
        // a"b. At the end of the text neither call finds a quote, which ends the loop.
        if (!TakePrefix(text, kQuote)) {
            return item;
        }
        item += kQuote;
    }
}

std::string QuoteItem(std::string_view item, char delimiter) {
    if (std::ranges::none_of(item, [&](char c) { return c == kQuote || c == delimiter || IsBlankOrControl(c); })) {
        return std::string(item);
    }
    return kQuote + ReplaceAll(item, "\"", "\"\"") + kQuote;
}

}  // namespace

std::string LinesToText(const TStringList& lines) {
    // The final line feed keeps a list of one empty line apart from an empty list: it gives "\n",
    // not "".
    return lines.empty() ? std::string() : Join(lines, "\n") + '\n';
}

TStringList TextToLines(std::string_view text) {
    TStringList lines;
    while (!text.empty()) {
        lines.Add(std::string(TakeUntil(text, std::ranges::find_first_of(text, std::string_view("\r\n")))));
        // Taking CR before LF makes CR LF one break, while "\n\n" still gives two empty lines.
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
    // A separator promises another item even when nothing follows it, so "a," gives "a" and "".
    for (bool more = !text.empty(); more; more = TakePrefix(text, separator)) {
        items.Add(std::string(TakeUntil(text, std::ranges::find(text, separator))));
    }
    return items;
}

std::string ToDelimitedText(const TStringList& items, char delimiter) {
    if (items.Count() == 1 && items.First().empty()) {
        return "\"\"";  // Unquoted, it would read back as no item at all.
    }
    TStringList quoted;
    for (const std::string& item : items) {
        quoted.Add(QuoteItem(item, delimiter));
    }
    return Join(quoted, {&delimiter, 1});
}

TStringList FromDelimitedText(std::string_view text, char delimiter, Blanks blanks) {
    const auto skipBlanks = [&] {
        if (blanks == Blanks::kSeparate) {
            TakeUntil(text, std::ranges::find_if_not(text, IsBlankOrControl));
        }
    };
    TStringList items;
    skipBlanks();
    for (bool more = !text.empty(); more;) {
        items.Add(TakeItem(text, delimiter, blanks));
        skipBlanks();
        // Remaining text starts another item even without a delimiter, so "a b" gives two items
        // when blanks separate. A delimiter at the end adds an empty item.
        more = TakePrefix(text, delimiter) || !text.empty();
        skipBlanks();
    }
    return items;
}

std::string QuoteCommaTextItem(std::string_view item) {
    return QuoteItem(item, ',');
}

std::string ToCommaText(const TStringList& items) {
    return ToDelimitedText(items, ',');
}

TStringList FromCommaText(std::string_view text) {
    return FromDelimitedText(text, ',');
}

int IndexOfText(const TStringList& items, std::string_view text) {
    return items.IndexWhere([&](const std::string& item) { return SameText(item, text); });
}

int IndexOfName(const TStringList& items, std::string_view name) {
    return items.IndexWhere([&](std::string_view item) {
        // The first '=' must come right after the name, so an item without one never matches, nor
        // does a name that itself holds '='.
        return item.find('=') == name.size() && SameText(item.substr(0, name.size()), name);
    });
}

std::string ValueOf(const TStringList& items, std::string_view name) {
    const int index = IndexOfName(items, name);
    return index == kNotFound ? std::string() : items[index].substr(name.size() + 1);
}

}  // namespace quorvel
