#include "placement/list/placement_list.h"

#include <algorithm>
#include <stdexcept>

namespace quorvel {
namespace {

/// True when `order` holds each index below `count` once.
bool IsPermutation(const std::vector<int>& order, int count) {
    if (std::ssize(order) != count) {
        return false;
    }
    std::vector<bool> seen(order.size());
    for (const int index : order) {
        if (index < 0 || index >= count || seen[index]) {
            return false;
        }
        seen[index] = true;
    }
    return true;
}

}  // namespace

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

void TIdfPartPlacementObjectList::Reorder(const std::vector<int>& order) {
    if (!IsPermutation(order, Count())) {
        throw std::invalid_argument("A new order must name each record once");
    }
    List<Slot> reordered;
    reordered.Reserve(Count());
    for (const int index : order) {
        reordered.Add(std::move(slots_[index]));
    }
    slots_ = std::move(reordered);
}

}  // namespace quorvel
