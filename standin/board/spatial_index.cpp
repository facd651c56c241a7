#include "standin/board/spatial_index.h"

// Without this, Boost 1.74 includes headers that it has deprecated itself, and says so.
#define BOOST_ALLOW_DEPRECATED_HEADERS

#include <algorithm>
#include <boost/geometry/algorithms/comparable_distance.hpp>
#include <boost/geometry/algorithms/covered_by.hpp>
#include <boost/geometry/algorithms/equals.hpp>
#include <boost/geometry/geometries/box.hpp>
#include <boost/geometry/geometries/point.hpp>
#include <boost/geometry/index/rtree.hpp>
#include <boost/geometry/strategies/strategies.hpp>
#include <boost/iterator/function_output_iterator.hpp>

namespace quorvel::standin {
namespace {

namespace bg = boost::geometry;

using TreePoint = bg::model::point<double, 2, bg::cs::cartesian>;
using TreeBox = bg::model::box<TreePoint>;
using TreeEntry = std::pair<TreeBox, Slot>;

constexpr std::size_t kEntriesPerNode = 16;

TreeBox ToBox(const TCoordRect& rectangle) {
    return {TreePoint(rectangle.Left, rectangle.Bottom), TreePoint(rectangle.Right, rectangle.Top)};
}

}  // namespace

struct SpatialIndex::Tree {
    bg::index::rtree<TreeEntry, bg::index::quadratic<kEntriesPerNode>> entries;
    std::vector<Slot> queue;
};

SpatialIndex::SpatialIndex(const ObjectList& objects) : objects_(objects) {
    for (const ObjectPtr& object : objects.Items()) {
        object->indexed_ = false;
        Enqueue(*object);
    }
}

SpatialIndex::~SpatialIndex() = default;

void SpatialIndex::Enqueue(const PcbObject& object) {
    std::unique_ptr<Tree>& tree = trees_.at(static_cast<std::size_t>(object.Kind()));
    if (!tree) {
        tree = std::make_unique<Tree>();
    }
    tree->queue.push_back(object.boardSlot_);
}

std::vector<Slot> SpatialIndex::Search(const TCoordRect& area, const TObjectSet& kinds) {
    std::vector<Slot> slots;
    const auto collect = boost::make_function_output_iterator([&](const TreeEntry& entry) {
        if (objects_.Slots()[entry.second]) {
            slots.push_back(entry.second);
        }
    });
    for (std::size_t kind = 0; kind < trees_.size(); ++kind) {
        if (trees_[kind] && kinds.Contains(static_cast<TObjectId>(kind))) {
            Refresh(*trees_[kind]);
            trees_[kind]->entries.query(bg::index::intersects(ToBox(area)), collect);
        }
    }
    std::ranges::sort(slots);
    return slots;
}

void SpatialIndex::Refresh(Tree& tree) {
    // All bounds come first: a text's can throw, and then nothing has changed.
    std::vector<std::pair<Slot, TCoordRect>> changes;
    for (const Slot slot : tree.queue) {
        if (const ObjectPtr& object = objects_.Slots()[slot]) {
            changes.emplace_back(slot, object->Bounds());
        }
    }
    tree.queue.clear();

    entered_.resize(objects_.Slots().size());
    std::vector<TreeEntry> entries;
    for (const auto& [slot, bounds] : changes) {
        objects_.Slots()[slot]->indexed_ = true;
        const std::optional<TCoordRect> before = std::exchange(entered_[slot], bounds);
        if (before == bounds) {
            continue;
        }
        if (before) {
            tree.entries.remove(TreeEntry(ToBox(*before), slot));
        }
        entries.emplace_back(ToBox(bounds), slot);
    }
    if (!tree.entries.empty()) {
        tree.entries.insert(entries);
    } else if (!entries.empty()) {
        tree.entries = decltype(tree.entries)(entries);  // Packing is faster, and gives a better tree.
    }
}

}  // namespace quorvel::standin
