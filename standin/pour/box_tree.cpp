/*
 * Holds rectangles in an R-tree, each paired with its position in the vector it came from, so that
 * a search can answer with indexes.
 */
#include "standin/pour/box_tree.h"

#include <algorithm>

#include "standin/board/rtree.h"

namespace quorvel::standin {

struct BoxTree::Tree {
    RTree<int> entries;
};

BoxTree::BoxTree(const std::vector<TCoordRect>& boxes) {
    std::vector<RTree<int>::value_type> entries;
    for (const TCoordRect& box : boxes) {
        entries.emplace_back(ToBox(box), static_cast<int>(entries.size()));
    }
    tree_ = std::make_unique<Tree>(Tree{RTree<int>(entries)});
}

BoxTree::~BoxTree() = default;

std::vector<int> BoxTree::Search(const TCoordRect& area) const {
    std::vector<int> found;
    tree_->entries.query(
        boost::geometry::index::intersects(ToBox(area)),
        boost::make_function_output_iterator([&](const auto& entry) { found.push_back(entry.second); }));
    // The query promises no order for its hits, so the sort provides the ascending order.
    std::ranges::sort(found);
    return found;
}

}  // namespace quorvel::standin
