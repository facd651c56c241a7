// The search by area among a board's objects.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "standin/board/objects/object.h"

namespace quorvel::standin {

/// True also when they only touch.
inline bool Overlap(const TCoordRect& a, const TCoordRect& b) {
    return a.Left <= b.Right && b.Left <= a.Right && a.Bottom <= b.Top && b.Bottom <= a.Top;
}

/// One R-tree for each kind of object. A new or changed object waits in a queue until its kind is searched, and a
/// removed one is only passed over, so changing a board never costs a tree operation. The list's slots must stay as
/// they are while the index lives.
class SpatialIndex {
public:
    explicit SpatialIndex(const ObjectList& objects);
    ~SpatialIndex();

    /// For an object of the list that is new or about to change.
    void Enqueue(const PcbObject& object);
    /// In ascending order.
    std::vector<Slot> Search(const TCoordRect& area, const TObjectSet& kinds);

private:
    struct Tree;

    void Refresh(Tree& tree);

    const ObjectList& objects_;
    std::array<std::unique_ptr<Tree>, static_cast<std::size_t>(eBoardOutlineObject) + 1> trees_;
    /// By slot: the bounds under which the object is in its tree, if it is.
    std::vector<std::optional<TCoordRect>> entered_;
};

}  // namespace quorvel::standin
