// Rectangles that are searched by area.
#pragma once

#include <memory>
#include <vector>

#include "host/pcb/types.h"

namespace quorvel::standin {

class BoxTree {
public:
    explicit BoxTree(const std::vector<TCoordRect>& boxes);
    ~BoxTree();

    /// The indexes of the boxes that overlap or touch the area, in ascending order.
    std::vector<int> Search(const TCoordRect& area) const;

private:
    struct Tree;
    std::unique_ptr<Tree> tree_;
};

}  // namespace quorvel::standin
