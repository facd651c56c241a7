#include "base/text/natural_order.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "base/text/text.h"

namespace quorvel {
namespace {

int CountRun(std::string_view text, bool fromStart, bool digits) {
    const auto endsRun = [&](char c) { return (c >= '0' && c <= '9') != digits; };
    return static_cast<int>(fromStart ? std::find_if(text.begin(), text.end(), endsRun) - text.begin()
                                      : std::find_if(text.rbegin(), text.rend(), endsRun) - text.rbegin());
}

}  // namespace

/// Digits are compared as text, not as a double, so serial numbers of more than about 16 digits never tie.
AlphaNumericKey::AlphaNumericKey(std::string_view text) : prefix_(text.substr(0, CountLeadingNonDigits(text, true))) {
    text.remove_prefix(prefix_.size());
    text.remove_prefix(std::min(text.find_first_not_of('0'), text.size()));
    digits_ = CountLeadingDigits(text, true);
    number_ = text.substr(0, digits_);
    rest_ = text.substr(digits_);
}

int CompareAlphaNumeric(std::string_view a, std::string_view b) {
    const auto order = AlphaNumericKey(a) <=> AlphaNumericKey(b);
    return std::is_gt(order) - std::is_lt(order);
}

std::vector<int> StableOrderAlphaNumeric(std::span<const std::string> texts) {
    struct Entry {
        AlphaNumericKey key;
        int index;  ///< Breaks ties, which keeps equal texts in their order.
        std::strong_ordering operator<=>(const Entry&) const = default;
        bool operator==(const Entry&) const = default;
    };
    std::vector<Entry> entries;
    entries.reserve(texts.size());
    for (const std::string& text : texts) {
        entries.push_back({AlphaNumericKey(text), static_cast<int>(entries.size())});
    }
    std::ranges::sort(entries);
    std::vector<int> order;
    order.reserve(entries.size());
    for (const Entry& entry : entries) {
        order.push_back(entry.index);
    }
    return order;
}

bool PrecedesAlphaNumeric(std::string_view a, std::string_view b) {
    const int order = CompareAlphaNumeric(a, b);
    return (order != 0 ? order : CompareText(a, b)) < 0;
}

void SortStringsAlphaNumeric(TStringList& items) {
    std::ranges::stable_sort(items, TextLess{});
    TStringList natural = items;
    std::ranges::stable_sort(natural,
                             [](std::string_view a, std::string_view b) { return CompareAlphaNumeric(a, b) < 0; });
    const auto tiesAnother = [](std::string_view a, std::string_view b) {
        return a != b && CompareAlphaNumeric(a, b) == 0;
    };
    if (std::ranges::adjacent_find(natural, tiesAnother) == natural.end()) {
        items = std::move(natural);
        return;
    }
    // Where the order alone does not settle it, the exchanges do: each place takes every later item that sorts
    // before the one it holds, and hands that one over in its stead.
    for (auto place = items.begin(); place != items.end(); ++place) {
        for (auto later = std::next(place); later != items.end(); ++later) {
            if (CompareAlphaNumeric(*place, *later) > 0) {
                std::iter_swap(place, later);
            }
        }
    }
}

int CountLeadingNonDigits(std::string_view text, bool fromStart) {
    return CountRun(text, fromStart, false);
}

int CountLeadingDigits(std::string_view text, bool fromStart) {
    return CountRun(text, fromStart, true);
}

}  // namespace quorvel
