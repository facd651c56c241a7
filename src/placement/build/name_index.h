// Looking many texts up in one list of names in constant time, with the answer that a scan of the list gives.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "base/text/string_list.h"

namespace quorvel {

/// The first index under which each key was added. A loop makes one before it starts:
///
///     const NameIndex ticked = NameIndex::OfTexts(panelList);  // Find gives what IndexOfText(panelList, ...) gives
///     const NameIndex byName = NameIndex::OfNames(xrefLines);  // Find gives what IndexOfName(xrefLines, ...) gives
class NameIndex {
public:
    enum class Match { kExact, kIgnoringCase };

    explicit NameIndex(Match match = Match::kIgnoringCase) : match_(match) {}
    /// Every item.
    static NameIndex OfTexts(const TStringList& items, Match match = Match::kIgnoringCase);
    /// The name before the first "=" of every item that has one.
    static NameIndex OfNames(const TStringList& items, Match match = Match::kIgnoringCase);

    /// A key that is there already keeps its first index.
    void Add(std::string_view key, int index);
    /// kNotFound for a key that was never added.
    int Find(std::string_view key) const;
    bool Contains(std::string_view key) const { return Find(key) != kNotFound; }

private:
    std::string Canonical(std::string_view key) const;

    Match match_;
    std::unordered_map<std::string, int> first_;
};

/// ValueOf(items, name) for many names: the text after the first "=" of the first item of each name.
class NameValueIndex {
public:
    explicit NameValueIndex(const TStringList& items) : items_(items), names_(NameIndex::OfNames(items)) {}

    /// Empty when there is no such name.
    std::string ValueOf(std::string_view name) const;
    bool HasName(std::string_view name) const { return names_.Contains(name); }

private:
    const TStringList& items_;
    NameIndex names_;
};

}  // namespace quorvel
