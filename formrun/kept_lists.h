// The outline lists, shape groups, layer lists and placement records that --lists writes and --lists-view draws.
#pragma once

#include <string>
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
};

/// In the order in which they were kept.
class KeptLists {
public:
    void Keep(std::string name, KeptList::Content content) { lists_.push_back({std::move(name), std::move(content)}); }

    const std::vector<KeptList>& Lists() const { return lists_; }

private:
    std::vector<KeptList> lists_;
};

}  // namespace quorvel::formrun
