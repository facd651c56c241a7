#include "placement/list/placement_list.h"

#include <algorithm>

namespace quorvel {

void TIdfPartPlacementObjectList::AddFromList(const TIdfPartPlacementObjectList& other) {
    // By index, and counted first, because `other` may be this list.
    for (int i = 0, count = other.Count(); i < count; ++i) {
        AddFromRecord(other.GetPartRecord(i));
    }
}

int TIdfPartPlacementObjectList::AddPartbyPackageName(std::string packageName) {
    const int index = Add({});
    GetPartRecord(index).PackageName = std::move(packageName);
    return index;
}

int TIdfPartPlacementObjectList::AddPartbyDes(std::string des) {
    const int index = Add({});
    GetPartRecord(index).Des = std::move(des);
    return index;
}

void TIdfPartPlacementObjectList::StableSort(const RecordKey& keyOf,
                                             bool (*precedes)(std::string_view, std::string_view)) {
    // With the keys side by side, a comparison does not have to visit two records.
    using Keyed = std::pair<std::string, Slot>;
    List<Keyed> keyed;
    for (const Slot& slot : slots_) {
        keyed.Add({keyOf(*slot), slot});
    }
    std::ranges::stable_sort(keyed, precedes, &Keyed::first);
    for (int i = 0; i < Count(); ++i) {
        slots_[i] = std::move(keyed[i].second);
    }
}

}  // namespace quorvel
