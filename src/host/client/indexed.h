// The editor's pairs of a count and an indexed member, as lists.
#pragma once

#include <memory>

#include "base/list.h"

namespace quorvel {

/// The objects that are present: `Collect(project, &IProject::DM_LogicalDocumentCount,
/// &IProject::DM_LogicalDocuments)`. Empty for a null owner.
template <typename OwnerPtr, typename Owner, typename Item>
List<std::shared_ptr<Item>> Collect(const OwnerPtr& owner, int (Owner::*count)() const,
                                    std::shared_ptr<Item> (Owner::*item)(int) const) {
    List<std::shared_ptr<Item>> items;
    for (int index = 0, end = owner ? (*owner.*count)() : 0; index < end; ++index) {
        if (auto found = (*owner.*item)(index)) {
            items.Add(std::move(found));
        }
    }
    return items;
}

}  // namespace quorvel
