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

void TIdfPartPlacementObjectList::StableSort(
    const std::function<bool(const TIdfPartPlacementObject&, const TIdfPartPlacementObject&)>& precedes) {
    std::ranges::stable_sort(slots_, [&](const Slot& a, const Slot& b) { return precedes(*a, *b); });
}

}  // namespace quorvel
