// An index that finds the boxes which overlap or enclose a given one.
#pragma once

#include <vector>

#include "geometry/point.h"

namespace quorvel {

/// A fixed set of boxes, each known by its position in the constructor's argument. Edges belong to a box, so
/// touching counts and a point is a box. A box with a NaN is never found.
class BoxIndex {
public:
    explicit BoxIndex(const std::vector<Box>& boxes);

    /// The boxes that share a point with `box`, ascending.
    std::vector<int> Overlapping(const Box& box) const;

    /// The boxes that hold all of `box`, ascending.
    std::vector<int> Enclosing(const Box& box) const;

private:
    struct Item {
        Box box;
        int id;
    };

    /// The items from `first` up to `last`, and the place of their common box in `bounds_`.
    struct Node {
        int index;
        int first;
        int last;

        bool IsLeaf() const;
        int Middle() const { return first + (last - first) / 2; }
        Node Low() const { return {2 * index + 1, first, Middle()}; }
        Node High() const { return {2 * index + 2, Middle(), last}; }
    };

    Node Root() const { return {0, 0, static_cast<int>(items_.size())}; }
    void Build(Node node);

    /// `wanted` must hold for a box whenever it holds for a box inside it.
    template <typename Predicate>
    std::vector<int> Find(Predicate wanted) const;

    std::vector<Item> items_;
    std::vector<Box> bounds_;
};

}  // namespace quorvel
