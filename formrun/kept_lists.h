// The outline lists, shape groups, layer lists and placement records that --lists writes and --lists-view draws.
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/text/string_list.h"
#include "geometry/list/outline_list.h"
#include "placement/record/record.h"

namespace quorvel::formrun {

using PlacementRecords = std::vector<TIdfPartPlacementObject>;

/// One named list, copied when it was kept. Its numbers are in the list's own unit, as the form holds them.
struct KeptList {
    using Content = std::variant<TBoardOutlineObjectList, TShapeList, TShapeGroupList, TStringList, PlacementRecords>;

    std::string name;  ///< The field or argument that held it, such as "fThroughHoles[0]" or "aShapes".
    Content content;
    std::string operation;  ///< The operation that returned it; empty for a list of the form's state.
};

/// In the order in which they were kept.
class KeptLists {
public:
    void Keep(std::string name, KeptList::Content content) { lists_.push_back({std::move(name), std::move(content)}); }

    const std::vector<KeptList>& Lists() const { return lists_; }
    std::size_t Count() const { return lists_.size(); }

    /// Names the operation that returned the lists kept from `first` on.
    void SetOperationFrom(std::size_t first, std::string_view operation) {
        for (std::size_t index = first; index < lists_.size(); ++index) {
            lists_[index].operation = operation;
        }
    }

private:
    std::vector<KeptList> lists_;
};

}  // namespace quorvel::formrun
