// Looking many keys up in one placement list.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "placement/list/placement_list.h"

namespace quorvel {

enum class LetterCase { kExact, kIgnored };

/// The records by one of their texts, as they were when the index was made. A pass over a list makes one and asks it,
/// in constant time, what the functions of lookups.h would find by scanning.
class PlacementIndex {
public:
    PlacementIndex(const TIdfPartPlacementObjectList& list, const RecordKey& keyOf, LetterCase letterCase);

    /// Finds what GetIndexOfDes does.
    static PlacementIndex ByDes(const TIdfPartPlacementObjectList& list);
    /// Finds what GetIndexOfPackageName does.
    static PlacementIndex ByPackageName(const TIdfPartPlacementObjectList& list);

    /// The first record with this key, or kNotFound.
    int Find(std::string_view key) const;

    /// The indexes of the records that share a key, ascending, for each key in the order of its first record.
    const List<std::vector<int>>& Groups() const { return groups_; }

private:
    std::string Canonical(std::string_view key) const;

    LetterCase letterCase_;
    List<std::vector<int>> groups_;
    std::unordered_map<std::string, int> groupOfKey_;
};

}  // namespace quorvel
