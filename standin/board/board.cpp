/*
 * Keeps a board's flat list of objects in step with the groups that own them, and builds
 * selection, unique ids, area search and the outline on that list. Add and Remove settle which
 * group is concerned, while Attach and Detach do the listing and go down into a group's parts. A
 * library board shows one footprint at a time by attaching its members, and drawn objects added
 * meanwhile join that footprint. AddPCBObject and RemovePCBObject wrap the plain methods with a
 * fault check and an entry in the shared journal.
 */
#include "standin/board/board.h"

#include <algorithm>
#include <cstdint>
#include <functional>

#include "standin/board/iterator.h"
#include "standin/board/shapes/chain.h"
#include "standin/board/spatial_index.h"
#include "standin/pour/pour.h"

namespace quorvel::standin {
namespace {

// Nets and rules have no shape, so selection here passes over them and Add keeps them out of a
// library's current footprint.
bool IsDrawn(const PcbObject& object) {
    return object.Kind() != eNetObject && object.Kind() != eRuleObject;
}

// Edges may coincide: a box from 0 to 100 takes an object from 0 to 100, but not one from 0 to
// 101.
bool Encloses(const TCoordRect& outer, const TCoordRect& inner) {
    return outer.Left <= inner.Left && inner.Right <= outer.Right && outer.Bottom <= inner.Bottom &&
           inner.Top <= outer.Top;
}

/// Sets the selection of an object and of all that it holds.
void SelectWithParts(PcbObject& object, bool selected) {
    object.EditCommon().selected = selected && IsDrawn(object);
    if (const PcbGroup* group = object.AsGroup()) {
        group->ForEachPart([&](PcbObject& part) { SelectWithParts(part, selected); });
    }
}

/// The selection of one object that is in no group, or of one part of a group that is not taken whole.
class FilteredSelection {
public:
    explicit FilteredSelection(const SelectionFilter& filter) : filter_(filter) {}

    // A lone object, or a group that is taken whole, gets one answer for itself and its parts. Any
    // other group is deselected itself; with a layer its parts are then judged one by one, nested
    // groups likewise, and without one they are all cleared.
    void Apply(PcbObject& object) const {
        PcbGroup* group = object.AsGroup();
        if (!group || Whole(object)) {
            SelectWithParts(object, Takes(object));
            return;
        }
        object.EditCommon().selected = false;
        group->ForEachPart([&](PcbObject& part) {
            if (filter_.layer) {
                Apply(part);
            } else {
                SelectWithParts(part, false);
            }
        });
    }

private:
    bool Takes(const PcbObject& object) const {
        return IsDrawn(object) && (!filter_.layer || object.Common().layer == *filter_.layer) &&
               (!filter_.box || Encloses(*filter_.box, object.Bounds()));
    }

    /// Without a layer a group's own bounds decide, as they hold those of the parts that are shown.
    bool Whole(PcbObject& object) const {
        // Take a component on the top layer with a top pad and a bottom text, and a filter for the
        // top layer: the component and the pad pass Takes, the text fails, so the component is not
        // whole and Apply selects the pad alone.
        bool whole = Takes(object);
        if (const PcbGroup* group = object.AsGroup(); group && whole && filter_.layer) {
            group->ForEachPart([&](PcbObject& part) { whole = whole && Whole(part); });
        }
        return whole;
    }

    // Held by reference, so the filter must outlive this object, as it does in Select.
    const SelectionFilter& filter_;
};

const char* MessageText(BoardMessage message) {
    switch (message) {
    case BoardMessage::BeginModify: return "BeginModify";
    case BoardMessage::Registration: return "Registration";
    case BoardMessage::EndModify: return "EndModify";
    case BoardMessage::Repour: return "Repour";
    }
    // Reached by a value that no case names.
    return "Message";
}

}  // namespace

BoardPtr PcbLibrary::Board() const {
    return Fault::Strikes() ? nullptr : board_.Handle();
}

LibComponentPtr PcbLibrary::GetState_CurrentComponent() const {
    return Fault::Strikes() ? nullptr : current_;
}

void PcbLibrary::SetState_CurrentComponent(const LibComponentPtr& value) {
    // The result is dropped because there is nothing to yield: only a throwing fault has an effect
    // here.
    Fault::Strikes();
    if (value) {
        RegisterComponent(value);
    }
    // Null leaves no current footprint: the old members go off the board, and Add then puts
    // objects straight onto it.
    Show(As<PcbFootprint>(value));
}

void PcbLibrary::RegisterComponent(const LibComponentPtr& footprint) {
    Fault::Strikes();
    const ObjectPtr object = ToObject(footprint);
    if (const auto owner = object->OwningBoard()) {
        if (owner.get() != &board_) {
            throw EditorError("The footprint belongs to another library");
        }
        return;
    }
    // The footprint gets an owner but no place among the board's objects; its members are listed
    // there while it is current.
    object->board_ = board_.weak_from_this();
    footprints_.Add(object);
    if (footprints_.Count() == 1) {
        Show(As<PcbFootprint>(footprint));
    }
}

IteratorPtr PcbLibrary::LibraryIterator_Create() const {
    Fault::Strikes();
    return IterateList({board_.Handle(), &footprints_});
}

// Swaps the members that are on the board. The old ones are detached while current_ still leads to
// them, and showing the same footprint again returns early, so its members keep their slots.
void PcbLibrary::Show(std::shared_ptr<PcbFootprint> footprint) {
    if (footprint == current_) {
        return;
    }
    if (current_) {
        current_->ForEachPart([&](PcbObject& member) { board_.Detach(member); });
    }
    current_ = std::move(footprint);
    if (current_) {
        current_->ForEachPart([&](PcbObject& member) { board_.Attach(member); });
    }
}

PcbBoard::PcbBoard(std::shared_ptr<EditorContext> context) : context_(std::move(context)) {}

// The outline's link needs the board's weak pointer, which works only once a shared_ptr owns the
// board, so it is set here and not in the constructor.
std::shared_ptr<PcbBoard> PcbBoard::Create(std::shared_ptr<EditorContext> context, bool isLibrary) {
    std::shared_ptr<PcbBoard> board(new PcbBoard(std::move(context)));
    board->outline_->board_ = board;
    if (isLibrary) {
        board->library_ = std::make_unique<PcbLibrary>(*board);
    }
    return board;
}

PcbBoard::~PcbBoard() {
    // Handles may keep objects alive after the board, and a slot left in them would point into a
    // list that is gone.
    for (const ObjectPtr& object : objects_.Items()) {
        object->boardSlot_ = kNoSlot;
    }
}

std::shared_ptr<PcbLibrary> PcbBoard::Library() const {
    // Shares ownership with the board, so a library handle keeps the whole board alive.
    return library_ ? std::shared_ptr<PcbLibrary>(Handle(), library_.get()) : nullptr;
}

void PcbBoard::Add(const ObjectPtr& object) {
    if (object->Kind() == kFootprintObject || object->Kind() == eBoardOutlineObject) {
        throw EditorError("This object cannot be added to a board");
    }
    if (library_ && library_->Current() && !object->group_ && IsDrawn(*object)) {
        library_->Current()->AddMember(object);
    } else {
        Attach(*object);
    }
}

// Does nothing for an object that is not on this board, or for a label of a group, which cannot
// leave by itself.
void PcbBoard::Remove(const ObjectPtr& object) {
    PcbGroup* const group = object->group_;
    if (!object->IsOnBoard() || object->OwningBoard().get() != this || (group && group->IsLabel(*object))) {
        return;
    }
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): `object` may be a list's own handle.
    const ObjectPtr removed = object;
    Detach(*removed);
    if (group) {
        group->RemoveMember(removed);
    }
}

void PcbBoard::RemoveAll() {
    // Detach changes the list, so the loop runs over a copy. Parts that went with their group are
    // met again and skipped, as they are no longer on the board.
    for (const ObjectPtr& object : objects_.Snapshot()) {
        Detach(*object);
    }
}

void PcbBoard::Close() {
    RemoveAll();
    uniqueIds_.Clear();
    // Without this a later NewUniqueId would rely on the emptied table instead of learning the ids
    // again.
    knowsUniqueIds_ = false;
    closed_ = true;
}

// An object is on one board at a time, so another holder gives it up first, with its parts. A
// group is listed before its parts.
void PcbBoard::Attach(PcbObject& object) {
    if (object.IsOnBoard()) {
        const auto holder = object.OwningBoard();
        if (holder.get() == this) {
            return;
        }
        holder->Detach(object);
    }
    object.board_ = weak_from_this();
    objects_.Add(object.shared_from_this());
    // Comes after the object is listed, because a replacement id is counted from its slot.
    NoteUniqueId(object);
    if (index_) {
        index_->Enqueue(object);
    }
    if (const PcbGroup* group = object.AsGroup()) {
        group->ForEachPart([this](PcbObject& part) { Attach(part); });
    }
}

// Tries the id made from the object's slot, then moves on by 2^32 until one is free: slot 7 tries
// 7, then 4294967303.
SharedText PcbBoard::NewUniqueId(const PcbObject& object) {
    LearnUniqueIds();
    // Past the slots, so that a second choice is no other object's first.
    constexpr std::uint64_t kStep = std::uint64_t{1} << 32;
    for (std::uint64_t number = object.boardSlot_;; number += kStep) {
        std::string id = UniqueIdOf(number);
        if (uniqueIds_.Claim(id, &object).second) {
            return id;
        }
    }
}

// The flag is set before the walk, which so runs once until Close. Claims are not checked: two
// objects that already share an id both keep it.
void PcbBoard::LearnUniqueIds() {
    if (std::exchange(knowsUniqueIds_, true)) {
        return;
    }
    const std::function<void(PcbObject&)> learn = [&](PcbObject& object) {
        if (!object.Common().uniqueId.empty()) {
            uniqueIds_.Claim(object.Common().uniqueId, &object);
        }
        if (const PcbGroup* group = object.AsGroup()) {
            group->ForEachPart(learn);
        }
    };
    learn(*outline_);
    for (const ObjectPtr& object : objects_.Items()) {
        learn(*object);
    }
    // Members of footprints that are not shown are missing from the board's list, so they are
    // reached through the library.
    if (library_) {
        for (const ObjectPtr& footprint : library_->Footprints().Items()) {
            learn(*footprint);
        }
    }
}

// Before the ids are learned there is nothing to do, as the later walk finds the object in the
// list. Afterwards, an object that returns with its own id is still the owner and keeps it.
void PcbBoard::NoteUniqueId(PcbObject& object) {
    if (!knowsUniqueIds_ || object.Common().uniqueId.empty()) {
        return;
    }
    const auto [owner, isNew] = uniqueIds_.Claim(object.Common().uniqueId, &object);
    if (!isNew && owner != &object) {
        object.common_.uniqueId = NewUniqueId(object);
    }
}

void PcbBoard::Detach(PcbObject& object) {
    if (!object.IsOnBoard()) {
        return;
    }
    if (const PcbGroup* group = object.AsGroup()) {
        group->ForEachPart([this](PcbObject& part) {
            // A part that is on another board stays there.
            if (part.OwningBoard().get() == this) {
                Detach(part);
            }
        });
    }
    object.indexed_ = false;
    objects_.Remove(object);
    // The index answers with slots, so it is dropped when compacting changes them; the next search
    // builds a new one.
    if (objects_.Compact()) {
        index_.reset();
    }
}

void PcbBoard::SelectAll(bool selected) {
    for (const ObjectPtr& object : objects_.Items()) {
        // No descent into groups is needed, since their members are in the list too.
        object->EditCommon().selected = selected && IsDrawn(*object);
    }
}

void PcbBoard::Select(const SelectionFilter& filter) {
    const FilteredSelection selection(filter);
    for (const ObjectPtr& object : objects_.Items()) {
        // Members are reached through their group; judging them again here would undo the choice
        // made for it as a whole.
        if (!object->OwningGroup()) {
            selection.Apply(*object);
        }
    }
}

// The search needs ascending layers and wraps from the last to the first. On a new board the top
// layer steps to the bottom one, as the signal layers between are not in the stack. If no layer is
// left, the current one stays.
void PcbBoard::StepCurrentLayer() {
    std::vector<TV7_Layer> layers = data_.AllLayers();
    std::erase_if(layers, [&](TV7_Layer layer) {
        const bool holdsObjects = layer <= eV6_MultiLayer || IsMechanicalLayer(layer);
        const bool unused = IsConductor(layer) && data_.stack.PositionOf(layer) == kNotFound;
        return !holdsObjects || unused || !data_.Layer(layer).displayed;
    });
    if (!layers.empty()) {
        const auto next = std::ranges::upper_bound(layers, data_.currentLayer);
        data_.currentLayer = next == layers.end() ? layers.front() : *next;
    }
}

void PcbBoard::ChainOutline(const std::function<bool(const PcbObject&)>& wanted) {
    std::vector<TrackData> tracks;
    std::vector<ArcData> arcs;
    for (const ObjectPtr& object : objects_.Items()) {
        // Testing the kind first makes the cast valid and spares `wanted` other objects.
        if (object->Kind() == eTrackObject && wanted(*object)) {
            tracks.push_back(static_cast<const PcbTrack&>(*object).Data());
        } else if (object->Kind() == eArcObject && wanted(*object)) {
            arcs.push_back(static_cast<const PcbArc&>(*object).Data());
        }
    }
    if (Segments chain = LargestClosedChain(tracks, arcs); !chain.empty()) {
        outline_->Edit().outline = std::move(chain);
    }
}

std::vector<Slot> PcbBoard::SlotsInArea(const TCoordRect& area, const TObjectSet& kinds) const {
    // Until the first search Attach has no index to feed; from then on it queues new objects
    // there.
    if (!index_) {
        index_ = std::make_unique<SpatialIndex>(objects_);
    }
    return index_->Search(area, kinds);
}

std::string PcbBoard::GetState_FileName() const {
    Fault::Strikes();
    return fileName_;
}

void PcbBoard::AddPCBObject(const PrimitivePtr& object) {
    Fault::Strikes();
    Add(ToObject(object));
    // Recorded after the change, so an Add that throws leaves no entry.
    context_->journal.Record("Add", object);
}

void PcbBoard::RemovePCBObject(const PrimitivePtr& object) {
    Fault::Strikes();
    Remove(ToObject(object));
    context_->journal.Record("Remove", object);
}

void PcbBoard::DispatchMessage(const PrimitivePtr& source, const PrimitivePtr& /*destination*/, BoardMessage message,
                               const PrimitivePtr& data) {
    Fault::Strikes();
    context_->journal.Record(MessageText(message), source, data);
    // The other messages are only recorded, as is a Repour whose source is no polygon.
    if (message == BoardMessage::Repour) {
        if (const auto polygon = As<PcbPolygon>(source)) {
            Pour(*this, *polygon);
        }
    }
}

IteratorPtr PcbBoard::BoardIterator_Create() const {
    Fault::Strikes();
    return IterateBoard(Handle());
}

IteratorPtr PcbBoard::SpatialIterator_Create() const {
    Fault::Strikes();
    return IterateBoard(Handle());
}

BoardOutlinePtr PcbBoard::GetBoardOutline() const {
    return Fault::Strikes() ? nullptr : outline_;
}

void PcbBoard::UpdateBoardOutline() {
    Fault::Strikes();
    context_->journal.Record("UpdateBoardOutline");
}

void PcbBoard::RebuildBoardOutline(TV7_Layer layer) {
    Fault::Strikes();
    context_->journal.Record("RebuildBoardOutline");
    ChainOutline([&](const PcbObject& object) { return object.Common().layer == layer; });
}

std::optional<ViewConfig> PcbBoard::GetState_ViewConfigAsString() const {
    if (Fault::Strikes()) {
        return std::nullopt;
    }
    // The 2-D view has a fixed record; only the 3-D one comes from the board's data.
    return data_.viewIs3D ? ViewConfig{"3D", data_.view3D} : ViewConfig{"2D", "RECORD=BOARD"};
}

void PcbBoard::ViewManager_FullUpdate() {
    Fault::Strikes();
    context_->journal.Record("FullUpdate");
}

std::optional<TCoordPoint> PcbBoard::Pick(const std::string& prompt) const {
    // Without a picker the answer is the same as a cancelled pick.
    return context_->picker ? context_->picker(*this, prompt) : std::nullopt;
}

std::optional<TCoordPoint> PcbBoard::ChooseLocation(const std::string& prompt) {
    return Fault::Strikes() ? std::nullopt : Pick(prompt);
}

// A cancelled first pick skips the second prompt. The corners may come in any order: (300, 100)
// and (100, 200) give left 100, right 300, bottom 100 and top 200.
std::optional<TCoordRect> PcbBoard::ChooseRectangleByCorners(const std::string& firstPrompt,
                                                             const std::string& secondPrompt) {
    const std::optional<TCoordPoint> first = Fault::Strikes() ? std::nullopt : Pick(firstPrompt);
    const std::optional<TCoordPoint> second = first ? Pick(secondPrompt) : std::nullopt;
    if (!second) {
        return std::nullopt;
    }
    return BoundsOf(Ring{*first, *second});
}

}  // namespace quorvel::standin
