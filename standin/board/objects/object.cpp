/*
 * Ties board objects to the groups that hold them and to their board, and moves whole groups at
 * once. Membership is kept in two places, as `group_` and `groupSlot_` in the object and as a slot
 * in the group's ObjectList, so AddMember and RemoveMember change both together. Before bounds
 * change, Touch goes up from an object through its owners, and LeaveIndex queues those that the
 * spatial index holds. ChangePose walks a group and its nested parts twice, first as a trial and
 * then for real.
 */
#include "standin/board/objects/object.h"

#include <fmt/core.h>

#include <cstdint>

#include "standin/board/board.h"
#include "standin/board/iterator.h"
#include "standin/board/objects/factory.h"
#include "standin/board/spatial_index.h"

namespace quorvel::standin {
namespace {

TV7_Layer FirstLayerOf(TObjectId kind) {
    switch (kind) {
    case eViaObject:
    case eBoardOutlineObject: return eV6_MultiLayer;
    case eNetObject:
    case eRuleObject: return eV6_ConnectLayer;
    case eComponentBodyObject: return eV6_Mechanical1;
    default: return eV6_TopLayer;
    }
}

const char* KindText(TObjectId kind) {
    switch (kind) {
    case eArcObject: return "Arc";
    case ePadObject: return "Pad";
    case eViaObject: return "Via";
    case eTrackObject: return "Track";
    case eTextObject: return "Text";
    case eFillObject: return "Fill";
    case eNetObject: return "Net";
    case eComponentObject: return "Component";
    case ePolyObject: return "Polygon";
    case eRegionObject: return "Region";
    case eComponentBodyObject: return "Body";
    case eDimensionObject: return "Dimension";
    case eRuleObject: return "Rule";
    case eSplitPlaneObject: return "Split Plane";
    case eBoardOutlineObject: return "Board Outline";
    default: return "Footprint";
    }
}

/// For an object that no open board has held: numbers above those that boards give from their slots, in the order
/// asked.
std::string LooseUniqueId() {
    static std::uint64_t asked = 0;
    // Starting at 2 to the 48th, the sum stays under the 2 to the 56th that UniqueIdOf needs for
    // its first 255 times 2 to the 48th calls.
    constexpr std::uint64_t kFirst = std::uint64_t{1} << 48;
    return UniqueIdOf(kFirst + asked++);
}

// A member that is itself a group brings its own parts along. The recursion ends because AddMember
// refuses a group that would end up inside itself.
void CarryWithParts(PcbObject& object, Carrier& carrier) {
    object.Carry(carrier);
    if (const PcbGroup* group = object.AsGroup()) {
        group->ForEachPart([&](PcbObject& part) { CarryWithParts(part, carrier); });
    }
}

}  // namespace

std::string UniqueIdOf(std::uint64_t number) {
    constexpr std::size_t kLength = 12;
    constexpr unsigned kLetters = 26;
    // Numbers are scattered within 2 to the 56th, which twelve letters cover; an odd step makes it one to one.
    constexpr std::uint64_t kBelow = (std::uint64_t{1} << 56) - 1;
    constexpr std::uint64_t kStep = 6364136223846793005;
    constexpr std::uint64_t kShift = 1442695040888963407;
    // The product may wrap at 2 to the 64th without harm, since the mask keeps only the low 56
    // bits.
    std::uint64_t scattered = (number * kStep + kShift) & kBelow;
    std::string id(kLength, 'A');
    // Writes the number in base 26, lowest digit first. 27 would give B (27 % 26 = 1), B (27 / 26
    // = 1) and then ten times A.
    for (char& letter : id) {
        letter = static_cast<char>('A' + scattered % kLetters);
        scattered /= kLetters;
    }
    return id;
}

PcbObject::PcbObject(TObjectId kind) : common_{.layer = FirstLayerOf(kind)}, kind_(kind) {}

// The search starts at the holding group, so an object is never its own owner. Null when the chain
// ends without a match.
PcbGroup* PcbObject::Owner(const TObjectSet& kinds) const {
    PcbGroup* owner = group_;
    while (owner && !kinds.Contains(owner->kind_)) {
        owner = owner->group_;
    }
    return owner;
}

bool PcbObject::IsFree() const {
    return !group_ || group_->kind_ == kFootprintObject;
}

// The id is made on the first call and kept in the mutable `common_`, so later calls repeat it,
// even after the board has closed.
std::string PcbObject::UniqueId() const {
    if (common_.uniqueId.empty()) {
        const auto board = OwningBoard();
        common_.uniqueId = board && !board->IsClosed() ? board->NewUniqueId(*this) : SharedText(LooseUniqueId());
    }
    return common_.uniqueId.str();
}

std::string PcbObject::Describe() const {
    std::string name;
    VisitObject(*this, [&](const auto& object) {
        // Decided at compile time for each object type. Types without a name leave `name` empty,
        // and the text then has no second space after the kind.
        if constexpr (requires { object.Data().name; }) {
            name = std::string_view(object.Data().name);
        }
    });
    const TCoordRect bounds = Bounds();
    const TCoordPoint centre = CentreOf({bounds.Left, bounds.Bottom, bounds.Right, bounds.Top});
    return fmt::format("{}{}{} ({}mil, {}mil) on {}", KindText(kind_), name.empty() ? "" : " ", name,
                       CoordToMils(centre.X), CoordToMils(centre.Y), LayerText(common_.layer));
}

BoardPtr PcbObject::BoardHandle() const {
    return OwningBoard();
}

PrimitivePtr PcbObject::OwnerHandle(const TObjectSet& kinds) const {
    PcbGroup* const owner = Owner(kinds);
    return owner ? owner->Handle() : nullptr;
}

void PcbObject::LeaveIndex() {
    // Touch comes here only while this flag is set, so clearing it keeps further changes from
    // queuing the object again.
    indexed_ = false;
    if (const auto board = OwningBoard(); board && board->index_) {
        board->index_->Enqueue(*this);
    }
}

ObjectPtr ToObject(const PrimitivePtr& handle) {
    ObjectPtr object = As<PcbObject>(handle);
    if (!object) {
        throw EditorError("No board object was given");
    }
    return object;
}

// The new slot is the number of slots, holes included, not the number of objects. It has to be
// stored before the handle is moved away.
void ObjectList::Add(ObjectPtr object) {
    (*object).*slot_ = static_cast<Slot>(slots_.size());
    slots_.push_back(std::move(object));
    ++count_;
}

// The object must be in this list, for its slot is used as an index as it stands. Clearing the
// slot may drop the last handle, so `object` may no longer exist afterwards.
void ObjectList::Remove(PcbObject& object) {
    --count_;
    slots_[std::exchange(object.*slot_, kNoSlot)].reset();
}

bool ObjectList::Compact() {
    // With 2 objects, 4 slots are left alone and 5 are compacted. A walk under way counts on its
    // slot numbers, so it blocks this.
    if (walks_ > 0 || slots_.size() <= 2 * static_cast<std::size_t>(count_)) {
        return false;
    }
    // Erasing keeps the order but shifts objects down, so each must learn its new slot, or a later
    // Remove would clear another object's.
    std::erase(slots_, nullptr);
    for (Slot slot = 0; slot < slots_.size(); ++slot) {
        (*slots_[slot]).*slot_ = slot;
    }
    return true;
}

std::vector<ObjectPtr> ObjectList::Snapshot() const {
    auto items = Items();
    return {items.begin(), items.end()};
}

// Parts can outlive the group through handles held elsewhere, and their plain `group_` pointer
// would then dangle.
PcbGroup::~PcbGroup() {
    ForEachPart([](PcbObject& part) {
        part.group_ = nullptr;
        part.groupSlot_ = kNoSlot;
    });
}

void PcbGroup::AddMember(const ObjectPtr& object) {
    if (object->group_ == this) {
        return;
    }
    if (object->kind_ == kFootprintObject || object->kind_ == eBoardOutlineObject ||
        (object->group_ && object->group_->IsLabel(*object))) {
        throw EditorError("This object cannot become a member of a group");
    }
    // If A holds B, adding A to B walks from B up to A and is refused. Such a ring would make the
    // loops in Owner and Touch endless.
    for (const PcbObject* owner = this; owner; owner = owner->group_) {
        if (owner == object.get()) {
            throw EditorError("A group cannot hold itself");
        }
    }
    // All refusals come before this point, so a refused object is still in its former group.
    if (object->group_) {
        object->group_->RemoveMember(object);
    }
    // A group's bounds may come from its members, so the index is told before the list changes.
    Touch();
    object->group_ = this;
    members_.Add(object);
    if (const auto board = ShowingBoard()) {
        board->Attach(*object);
    }
}

void PcbGroup::RemoveMember(const ObjectPtr& object) {
    if (object->group_ != this || IsLabel(*object)) {
        return;
    }
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): `object` may be the list's own handle.
    const ObjectPtr member = object;
    if (const auto board = ShowingBoard(); board && Kind() == kFootprintObject) {
        board->Detach(*member);
    }
    Touch();
    member->group_ = nullptr;
    members_.Remove(*member);
    members_.Compact();
}

void PcbGroup::DeleteMembers() {
    // RemoveMember leaves holes and may compact the list, so the loop runs over a copy.
    for (const ObjectPtr& member : members_.Snapshot()) {
        if (const auto board = member->OwningBoard()) {
            board->Detach(*member);
        }
        RemoveMember(member);
    }
}

void PcbGroup::ForEachPart(const std::function<void(PcbObject&)>& visit) const {
    for (const ObjectPtr& label : labels_) {
        visit(*label);
    }
    for (const ObjectPtr& member : members_.Items()) {
        visit(*member);
    }
}

// `groupSlot_` stays kNoSlot, which is how IsLabel tells a label from a member.
void PcbGroup::AddLabel(ObjectPtr label) {
    label->group_ = this;
    labels_.push_back(std::move(label));
}

void PcbGroup::ChangePose(const Pose& from, const Pose& to) {
    // The trial gets a copy of the anchors, so `anchors_` is unchanged if it throws.
    std::vector<Anchor> scratch = anchors_;
    Carrier trial(from, to, scratch, Carrier::Run::Trial);
    CarryWithParts(*this, trial);
    Carrier carrier(from, to, anchors_, Carrier::Run::Real);
    CarryWithParts(*this, carrier);
}

TCoordRect PcbGroup::MemberBounds(TCoordPoint fallback) const {
    Extent extent;
    for (const ObjectPtr& member : members_.Items()) {
        extent.Add(member->Bounds());
    }
    return extent.Rectangle(fallback);
}

IteratorPtr PcbGroup::IterateMembers() const {
    // The handle points at `members_` but shares ownership of the group, which keeps the list
    // alive as long as the iterator holds it.
    return IterateList({shared_from_this(), &members_});
}

std::shared_ptr<PcbBoard> PcbGroup::ShowingBoard() const {
    auto board = OwningBoard();
    // A library's current footprint shows its members even without a board slot of its own. For
    // its other footprints the result is null, so AddMember attaches nothing.
    const bool current = board && board->library_ && board->library_->Current().get() == this;
    return IsOnBoard() || current ? board : nullptr;
}

}  // namespace quorvel::standin
