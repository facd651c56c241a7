// What all board objects of the stand-in share: their state, and their place on a board and in a group.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <ranges>
#include <source_location>
#include <string>
#include <vector>

#include "standin/board/faults.h"
#include "standin/board/objects/data.h"
#include "standin/board/shapes/bounds.h"
#include "standin/board/shapes/carrier.h"

namespace quorvel::standin {

class PcbBoard;
class PcbGroup;
class PcbObject;

using ObjectPtr = std::shared_ptr<PcbObject>;

/// A place in an ObjectList.
using Slot = std::uint32_t;
inline constexpr Slot kNoSlot = std::numeric_limits<Slot>::max();

/// The editor's own side of a board object; the plug-in sees it through Interface().
class PcbObject : public std::enable_shared_from_this<PcbObject> {
public:
    PcbObject(const PcbObject&) = delete;
    PcbObject& operator=(const PcbObject&) = delete;
    virtual ~PcbObject() = default;

    TObjectId Kind() const { return kind_; }
    const CommonData& Common() const { return common_; }
    CommonData& EditCommon() { return common_; }

    virtual IPCB_Primitive& Interface() = 0;
    PrimitivePtr Handle() { return {shared_from_this(), &Interface()}; }

    /// The board that holds it, or last held it.
    std::shared_ptr<PcbBoard> OwningBoard() const { return board_.lock(); }
    bool IsOnBoard() const { return boardSlot_ != kNoSlot; }
    PcbGroup* OwningGroup() const { return group_; }
    /// The nearest group of one of these kinds that holds it, directly or not.
    PcbGroup* Owner(const TObjectSet& kinds) const;
    /// In no group. The members of a library's footprint count as free.
    bool IsFree() const;

    virtual TCoordRect Bounds() const = 0;
    /// Goes along with the group that holds it.
    virtual void Carry(Carrier& carrier) = 0;
    /// Null when it is not a group.
    virtual PcbGroup* AsGroup() { return nullptr; }

protected:
    explicit PcbObject(TObjectId kind);

    /// To be called before anything changes that its bounds depend on.
    void Touch();
    std::string UniqueId() const;
    std::string Describe() const;
    BoardPtr BoardHandle() const;
    PrimitivePtr OwnerHandle(const TObjectSet& kinds) const;
    virtual void MoveToLayer(TV7_Layer layer) { common_.layer = layer; }

private:
    friend class PcbBoard;
    friend class PcbGroup;
    friend class PcbLibrary;
    friend class SpatialIndex;

    void LeaveIndex();

    mutable CommonData common_;
    std::weak_ptr<PcbBoard> board_;
    PcbGroup* group_ = nullptr;
    Slot boardSlot_ = kNoSlot;
    Slot groupSlot_ = kNoSlot;
    TObjectId kind_;
    /// The board's spatial index holds its present bounds.
    bool indexed_ = false;
};

/// Twelve letters A to Z, a different text for each number below 2 to the 56th, scattered so that neighbours differ.
std::string UniqueIdOf(std::uint64_t number);

/// The object behind a handle. Throws EditorError for null.
ObjectPtr ToObject(const PrimitivePtr& handle);

/// Objects in the order in which they were added. Removal leaves a hole, so it takes constant time.
class ObjectList {
public:
    /// `slot` is where each object keeps its place in this list.
    explicit ObjectList(Slot PcbObject::*slot) : slot_(slot) {}

    void Add(ObjectPtr object);
    void Remove(PcbObject& object);
    /// Closes the holes when they are the majority and no walk is under way. True when slots have changed.
    bool Compact();

    int Count() const { return count_; }
    auto Items() const {
        return slots_ | std::views::filter([](const ObjectPtr& object) { return object != nullptr; });
    }
    /// A copy of the items, for a walk that changes the list.
    std::vector<ObjectPtr> Snapshot() const;

    // A walk by slots, which stay as they are until it ends. A hole is null.
    void BeginWalk() const { ++walks_; }
    void EndWalk() const { --walks_; }
    const std::vector<ObjectPtr>& Slots() const { return slots_; }

private:
    Slot PcbObject::*slot_;
    std::vector<ObjectPtr> slots_;
    int count_ = 0;
    mutable int walks_ = 0;
};

/// An object that holds others. While it is on a board, so are they.
class PcbGroup : public PcbObject {
public:
    ~PcbGroup() override;

    const ObjectList& Members() const { return members_; }
    /// Takes the object out of the group that it was in.
    void AddMember(const ObjectPtr& object);
    /// The object stays on the board, unless the group is a footprint.
    void RemoveMember(const ObjectPtr& object);
    /// Takes all members out of the group and off the board.
    void DeleteMembers();
    /// Visits all that it holds: a component's designator and comment, then the members.
    void ForEachPart(const std::function<void(PcbObject&)>& visit) const;
    /// True for a component's designator and comment, which are no members and cannot be removed.
    bool IsLabel(const PcbObject& object) const { return object.group_ == this && object.groupSlot_ == kNoSlot; }

    PcbGroup* AsGroup() override { return this; }

protected:
    using PcbObject::PcbObject;

    void AddLabel(ObjectPtr label);
    /// Carries the group and all that it holds from one pose to another. Throws std::range_error, with nothing
    /// moved, when a point would leave the range of coordinates.
    void ChangePose(const Pose& from, const Pose& to);
    /// The bounds of the members; the point `fallback` without any.
    TCoordRect MemberBounds(TCoordPoint fallback) const;
    IteratorPtr IterateMembers() const;

private:
    /// The board on which its members are; null when they are on none.
    std::shared_ptr<PcbBoard> ShowingBoard() const;

    ObjectList members_{&PcbObject::groupSlot_};
    std::vector<ObjectPtr> labels_;
    std::vector<Anchor> anchors_;
};

inline void PcbObject::Touch() {
    for (PcbObject* object = this; object; object = object->group_) {
        if (object->indexed_) {
            object->LeaveIndex();
        }
    }
}

/// An object whose own state is a `State`.
template <typename State, typename Base = PcbObject>
class ObjectWith : public Base {
public:
    const State& Data() const { return state_; }
    /// For changes made at once: an area search in between would not see the later ones. Changing a group's place
    /// here does not carry its members.
    State& Edit() {
        this->Touch();
        return state_;
    }

    TCoordRect Bounds() const override { return BoundsOf(state_); }
    void Carry(Carrier& carrier) override {
        carrier.CarryLayer(this->EditCommon().layer);
        CarryData(Edit(), carrier);
    }

protected:
    explicit ObjectWith(TObjectId kind) : Base(kind) {}

    // Data and Edit for the interface's methods, which can be made to fail.
    const State& Read(std::source_location method = std::source_location::current()) const {
        Fault::Strikes(method);
        return state_;
    }
    State& Write(std::source_location method = std::source_location::current()) {
        Fault::Strikes(method);
        return Edit();
    }

private:
    State state_;
};

/// IPCB_Primitive's part of the interface `Face`.
template <typename Face, typename State, typename Base = PcbObject>
class Primitive : public Face, public ObjectWith<State, Base> {
public:
    IPCB_Primitive& Interface() override { return *this; }

    TObjectId GetState_ObjectID() const override { return Self().Kind(); }
    std::string GetState_UniqueId() const override { return Self().UniqueId(); }
    std::string GetState_DescriptorString() const override { return Self().Describe(); }

    TV7_Layer GetState_V7Layer() const override { return Self().Common().layer; }
    void SetState_V7Layer(TV7_Layer value) override { Self().MoveToLayer(value); }
    TV6_Layer GetState_Layer() const override { return LegacyLayerOrNone(Self().Common().layer); }
    void SetState_Layer(TV6_Layer value) override { Self().MoveToLayer(value); }

    bool GetState_Selected() const override { return Self().Common().selected; }
    void SetState_Selected(bool value) override { Self().EditCommon().selected = value; }
    bool GetState_Moveable() const override { return Self().Common().moveable; }
    void SetState_Moveable(bool value) override { Self().EditCommon().moveable = value; }
    bool GetState_IsKeepout() const override { return Self().Common().keepout; }
    void SetState_IsKeepout(bool value) override { Self().EditCommon().keepout = value; }
    bool GetState_TearDrop() const override { return Self().Common().teardrop; }
    NetPtr GetState_Net() const override { return Self().Common().net; }
    void SetState_Net(const NetPtr& value) override { Self().EditCommon().net = value; }
    TCoord GetState_SolderMaskExpansion() const override { return Self().Common().maskExpansion; }
    TMaskExpansionMode GetState_SolderMaskExpansionMode() const override { return Self().Common().maskExpansionMode; }

    TCoordRect BoundingRectangle() const override { return Self().Bounds(); }

    BoardPtr Board() const override { return Fault::Strikes() ? nullptr : this->BoardHandle(); }
    ComponentPtr Component() const override { return OwnerAs<IPCB_Component>({eComponentObject}); }
    PolygonPtr Polygon() const override { return OwnerAs<IPCB_Polygon>({ePolyObject, eSplitPlaneObject}); }
    DimensionPtr Dimension() const override { return OwnerAs<IPCB_Dimension>({eDimensionObject}); }
    bool GetState_InComponent() const override { return Self().Owner({eComponentObject}); }
    bool GetState_InPolygon() const override { return Self().Owner({ePolyObject, eSplitPlaneObject}); }

protected:
    explicit Primitive(TObjectId kind) : ObjectWith<State, Base>(kind) {}

private:
    const Primitive& Self(std::source_location method = std::source_location::current()) const {
        Fault::Strikes(method);
        return *this;
    }
    Primitive& Self(std::source_location method = std::source_location::current()) {
        Fault::Strikes(method);
        return *this;
    }

    template <typename Owner>
    std::shared_ptr<Owner> OwnerAs(const TObjectSet& kinds,
                                   std::source_location method = std::source_location::current()) const {
        return Fault::Strikes(method) ? nullptr : std::static_pointer_cast<Owner>(this->OwnerHandle(kinds));
    }
};

/// IPCB_Group's part of the interface `Face`. Setting its location carries its members.
template <typename Face, typename State>
class Group : public Primitive<Face, State, PcbGroup> {
public:
    TCoord GetState_XLocation() const override { return this->Read().x; }
    void SetState_XLocation(TCoord value) override { MoveTo({value, this->Read().y}); }
    TCoord GetState_YLocation() const override { return this->Read().y; }
    void SetState_YLocation(TCoord value) override { MoveTo({this->Read().x, value}); }

    void AddPCBObject(const PrimitivePtr& object) override {
        Fault::Strikes();
        this->AddMember(ToObject(object));
    }
    void RemovePCBObject(const PrimitivePtr& object) override {
        Fault::Strikes();
        this->RemoveMember(ToObject(object));
    }
    IteratorPtr GroupIterator_Create() const override {
        Fault::Strikes();
        return this->IterateMembers();
    }

    TCoordRect Bounds() const override { return this->MemberBounds({this->Data().x, this->Data().y}); }

protected:
    explicit Group(TObjectId kind) : Primitive<Face, State, PcbGroup>(kind) {}

    virtual Pose CurrentPose() const { return {.location = {this->Data().x, this->Data().y}}; }

private:
    void MoveTo(TCoordPoint location) {
        Pose pose = CurrentPose();
        pose.location = location;
        this->ChangePose(CurrentPose(), pose);
    }
};

}  // namespace quorvel::standin
