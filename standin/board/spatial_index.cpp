/*
 * Finds the objects of chosen kinds that meet an area, bringing a kind's tree up to date only when
 * that kind is searched. Enqueue notes slots, Search has Refresh work off the queue and then asks
 * the tree, and entered_ remembers the box under which each slot went in. Entries of removed
 * objects stay in the tree, so results are checked against the list.
 */
#include "standin/board/spatial_index.h"

#include <algorithm>

#include "standin/board/rtree.h"

namespace quorvel::standin {

namespace bg = boost::geometry;

using TreeEntry = RTree<Slot>::value_type;

struct SpatialIndex::Tree {
    RTree<Slot> entries;
    std::vector<Slot> queue;
};

SpatialIndex::SpatialIndex(const ObjectList& objects) : objects_(objects) {
    for (const ObjectPtr& object : objects.Items()) {
        object->indexed_ = false;
        Enqueue(*object);
    }
}

SpatialIndex::~SpatialIndex() = default;

// A slot may be queued more than once; Refresh finds the bounds unchanged the second time and
// skips it.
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
        // An empty slot means that the object was removed after it entered the tree.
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
    // Only cleared once all bounds are known, so after an exception the next search tries the same
    // slots again.
    tree.queue.clear();

    entered_.resize(objects_.Slots().size());
    std::vector<TreeEntry> entries;
    for (const auto& [slot, bounds] : changes) {
        objects_.Slots()[slot]->indexed_ = true;
        const std::optional<TCoordRect> before = std::exchange(entered_[slot], bounds);
        if (before == bounds) {
            continue;
        }
        // The tree finds an entry by its box and slot together, so removal needs the old box, not
        // the new one.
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
