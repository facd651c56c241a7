// Looking many keys up in one placement list.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "placement/list/placement_list.h"

namespace quorvel {

/// When two keys are the same.
enum class KeyMatch {
    kExact,
    kIgnoringCase,
    kLastId,  ///< Paths of unique identifiers, by LastIdOf.
};

/// The records of a list by one of their texts. A loop makes one before it starts, and asks it in constant time what
/// the functions of lookups.h would find by scanning:
///
///     const PlacementIndex byFootprint(list, &TIdfPartPlacementObject::Footprint, KeyMatch::kIgnoringCase);
///     for (...) {
///         const int index = byFootprint.Find(name);  // As GetIndexOfFootprint(list, name).
///     }
///
/// It keeps the keys as they were when it read them: after a sort, a removal or a change of a key, make a new one.
class PlacementIndex {
public:
    PlacementIndex(const TIdfPartPlacementObjectList& list, RecordKey keyOf, KeyMatch match);

    /// Finds what GetIndexOfDes does.
    static PlacementIndex ByDes(const TIdfPartPlacementObjectList& list);
    /// Finds what GetIndexOfPackageName does.
    static PlacementIndex ByPackageName(const TIdfPartPlacementObjectList& list);

    /// Reads only the records that its list has gained since, for a loop that both searches the list and adds to it.
    void AddNewRecords(const TIdfPartPlacementObjectList& list);

    /// The first record with this key, or kNotFound.
    int Find(std::string_view key) const;
    /// All of them, ascending. Valid until AddNewRecords.
    std::span<const int> FindAll(std::string_view key) const;

    /// The indexes of the records that share a key, ascending, for each key in the order of its first record.
    const List<std::vector<int>>& Groups() const { return groups_; }

private:
    std::string Canonical(std::string_view key) const;

    RecordKey keyOf_;
    KeyMatch match_;
    int recordsRead_ = 0;
    List<std::vector<int>> groups_;
    std::unordered_map<std::string, int> groupOfKey_;
};

}  // namespace quorvel
