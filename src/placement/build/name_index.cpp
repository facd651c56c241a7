/*
 * Maps each text, or the name before the first "=" of a line, to its position in the list, so that
 * lookups need no scan.
 */
#include "placement/build/name_index.h"
#include "host/pcb/pcb.h"

#include "base/text/text.h"

namespace quorvel {

NameIndex NameIndex::OfTexts(const TStringList& items, Match match) {
    NameIndex index(match);
    for (int item = 0; item < items.Count(); ++item) {
        index.Add(items[item], item);
    }
    return index;
}

NameIndex NameIndex::OfNames(const TStringList& items, Match match) {
    NameIndex index(match);
    for (int item = 0; item < items.Count(); ++item) {
        if (const std::size_t equals = items[item].find('='); equals != std::string::npos) {
            index.Add(std::string_view(items[item]).substr(0, equals), item);
        }
    }
    return index;
}

void NameIndex::Add(std::string_view key, int index) {
    // try_emplace keeps an entry that is already there, so among duplicates the first position
    // wins.
    first_.try_emplace(Canonical(key), index);
}

int NameIndex::Find(std::string_view key) const {
    const auto found = first_.find(Canonical(key));
    return found == first_.end() ? kNotFound : found->second;
}

std::string NameIndex::Canonical(std::string_view key) const {
    return match_ == Match::kIgnoringCase ? UpperCase(key) : std::string(key);
}

std::string NameValueIndex::ValueOf(std::string_view name) const {
    const int index = names_.Find(name);
    // Cuts by the length of the name asked for, which also fits a match that differs in case: "r1"
    // found at "R1=10k" gives "10k".
    return index == kNotFound ? std::string() : items_[index].substr(name.size() + 1);
}

}  // namespace quorvel
