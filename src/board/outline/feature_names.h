// Names for features that have none.
#pragma once

#include <string>
#include <unordered_set>

#include "base/text/string_list.h"

namespace quorvel {

/// Hands out names that are not in use: a prefix and the lowest free number from 1. Letter case counts, and only a
/// plain decimal blocks its number: "CutOut_01" leaves "CutOut_1" free.
class TRestoreFeatureName {
public:
    /// An empty prefix stands for "Feature_".
    explicit TRestoreFeatureName(std::string prefix) : prefix_(std::move(prefix)) {}

    /// Takes in those of `names` that contain the prefix. Without a prefix it warns in a box and takes none.
    void PopulatePreExistingNamesList(const TStringList& names);

    /// The next name, which is in use from then on.
    std::string GetNextRestoredFeatureName();

    /// The names taken in and handed out, in that order.
    const TStringList& Names() const { return names_; }

    // The steps of GetNextRestoredFeatureName.

    /// Notes the numbers that the names use.
    void Build();
    /// Takes the lowest number that is not noted, and gives it.
    int GetNextIndex();
    /// Appends the name with that number to Names and gives its position.
    int AddNext();

private:
    std::string prefix_;
    TStringList names_;
    int namesNoted_ = 0;
    std::unordered_set<std::string> usedSuffixes_;
    int lastNumber_ = 0;  ///< All numbers up to this one are in use.
};

}  // namespace quorvel
