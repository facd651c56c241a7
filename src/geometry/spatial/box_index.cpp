#include "geometry/spatial/box_index.h"

#include <algorithm>
#include <cmath>

namespace quorvel {
namespace {

constexpr int kLeafSize = 8;

}  // namespace

BoxIndex::BoxIndex(const std::vector<Box>& boxes) {
    items_.reserve(boxes.size());
    for (int id = 0; id < std::ssize(boxes); ++id) {
        const Box& box = boxes[id];
        if (!std::isunordered(box.xl, box.xh) && !std::isunordered(box.yl, box.yh)) {
            items_.push_back({box, id});
        }
    }
    if (!items_.empty()) {
        Build(Root());
    }
}

bool BoxIndex::Node::IsLeaf() const {
    return last - first <= kLeafSize;
}

// Splits at the median of whichever edge is spread widest. Looking at all four keeps large boxes apart from small ones.
void BoxIndex::Build(Node node) {
    const auto first = items_.begin() + node.first;
    const auto last = items_.begin() + node.last;
    Box outer = first->box;
    Box inner = first->box;
    for (auto item = first; item != last; ++item) {
        outer = United(outer, item->box);
        inner = Intersected(inner, item->box);
    }
    if (node.index >= std::ssize(bounds_)) {
        bounds_.resize(static_cast<std::size_t>(node.index) + 1);
    }
    bounds_[node.index] = outer;
    if (node.IsLeaf()) {
        return;
    }

    const auto spread = [&](double Box::*edge) { return std::abs(outer.*edge - inner.*edge); };
    double Box::*const edge = std::ranges::max({&Box::xl, &Box::yl, &Box::xh, &Box::yh}, {}, spread);
    std::nth_element(first, items_.begin() + node.Middle(), last,
                     [edge](const Item& a, const Item& b) { return a.box.*edge < b.box.*edge; });
    Build(node.Low());
    Build(node.High());
}

template <typename Predicate>
std::vector<int> BoxIndex::Find(Predicate wanted) const {
    std::vector<int> ids;
    const auto visit = [&](const auto& self, Node node) -> void {
        if (!wanted(bounds_[node.index])) {
            return;
        }
        if (!node.IsLeaf()) {
            self(self, node.Low());
            self(self, node.High());
            return;
        }
        for (int i = node.first; i < node.last; ++i) {
            if (wanted(items_[i].box)) {
                ids.push_back(items_[i].id);
            }
        }
    };
    if (!items_.empty()) {
        visit(visit, Root());
    }
    std::ranges::sort(ids);
    return ids;
}

std::vector<int> BoxIndex::Overlapping(const Box& box) const {
    return Find([&box](const Box& candidate) { return Overlaps(candidate, box); });
}

std::vector<int> BoxIndex::Enclosing(const Box& box) const {
    return Find([&box](const Box& candidate) { return Encloses(candidate, box); });
}

}  // namespace quorvel
