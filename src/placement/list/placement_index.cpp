#include "placement/list/placement_index.h"

#include "base/text/text.h"

namespace quorvel {

PlacementIndex::PlacementIndex(const TIdfPartPlacementObjectList& list, RecordKey keyOf, KeyMatch match)
    : keyOf_(std::move(keyOf)), match_(match) {
    groupOfKey_.reserve(static_cast<std::size_t>(list.Count()));
    AddNewRecords(list);
}

PlacementIndex PlacementIndex::ByDes(const TIdfPartPlacementObjectList& list) {
    return {list, &TIdfPartPlacementObject::Des, KeyMatch::kExact};
}

PlacementIndex PlacementIndex::ByPackageName(const TIdfPartPlacementObjectList& list) {
    return {list, &TIdfPartPlacementObject::PackageName, KeyMatch::kIgnoringCase};
}

void PlacementIndex::AddNewRecords(const TIdfPartPlacementObjectList& list) {
    for (; recordsRead_ < list.Count(); ++recordsRead_) {
        const auto [entry, isNew] =
            groupOfKey_.try_emplace(Canonical(keyOf_(list.GetPartRecord(recordsRead_))), groups_.Count());
        if (isNew) {
            groups_.Add({});
        }
        groups_[entry->second].push_back(recordsRead_);
    }
}

int PlacementIndex::Find(std::string_view key) const {
    const std::span<const int> all = FindAll(key);
    return all.empty() ? kNotFound : all.front();
}

std::span<const int> PlacementIndex::FindAll(std::string_view key) const {
    const auto entry = groupOfKey_.find(Canonical(key));
    return entry == groupOfKey_.end() ? std::span<const int>() : groups_[entry->second];
}

std::string PlacementIndex::Canonical(std::string_view key) const {
    if (match_ == KeyMatch::kIgnoringCase) {
        return UpperCase(key);
    }
    return std::string(match_ == KeyMatch::kLastId ? LastIdOf(key) : key);
}

}  // namespace quorvel
