#include "placement/list/placement_index.h"

#include "base/text.h"

namespace quorvel {

PlacementIndex::PlacementIndex(const TIdfPartPlacementObjectList& list, const RecordKey& keyOf, LetterCase letterCase)
    : letterCase_(letterCase) {
    groupOfKey_.reserve(static_cast<std::size_t>(list.Count()));
    for (int i = 0; i < list.Count(); ++i) {
        const auto [entry, isNew] = groupOfKey_.try_emplace(Canonical(keyOf(list.GetPartRecord(i))), groups_.Count());
        if (isNew) {
            groups_.Add({});
        }
        groups_[entry->second].push_back(i);
    }
}

PlacementIndex PlacementIndex::ByDes(const TIdfPartPlacementObjectList& list) {
    return {list, &TIdfPartPlacementObject::Des, LetterCase::kExact};
}

PlacementIndex PlacementIndex::ByPackageName(const TIdfPartPlacementObjectList& list) {
    return {list, &TIdfPartPlacementObject::PackageName, LetterCase::kIgnored};
}

int PlacementIndex::Find(std::string_view key) const {
    const auto entry = groupOfKey_.find(Canonical(key));
    return entry == groupOfKey_.end() ? kNotFound : groups_[entry->second].front();
}

std::string PlacementIndex::Canonical(std::string_view key) const {
    return letterCase_ == LetterCase::kIgnored ? UpperCase(key) : std::string(key);
}

}  // namespace quorvel
