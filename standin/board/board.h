// A board of the stand-in editor, and the library that a board may be the editing surface of.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/pcb/board.h"
#include "standin/board/board_data.h"
#include "standin/board/journal.h"
#include "standin/board/objects/areas.h"
#include "standin/board/objects/components.h"
#include "standin/board/objects/figures.h"
#include "standin/board/objects/rules.h"
#include "standin/board/unique_ids.h"

namespace quorvel::standin {

class SpatialIndex;

/// Answers one pick with a point in board coordinates, or with nothing to cancel it. A rectangle takes two.
using Picker = std::function<std::optional<TCoordPoint>(const IPCB_Board& board, const std::string& prompt)>;

/// What the boards of one server share.
struct EditorContext {
    Journal journal;
    Picker picker;
};

/// The first footprint that is registered becomes current.
class PcbLibrary final : public IPCB_Library {
public:
    explicit PcbLibrary(PcbBoard& board) : board_(board) {}

    const ObjectList& Footprints() const { return footprints_; }
    const std::shared_ptr<PcbFootprint>& Current() const { return current_; }

    BoardPtr Board() const override;
    LibComponentPtr GetState_CurrentComponent() const override;
    /// Registers the footprint if need be.
    void SetState_CurrentComponent(const LibComponentPtr& value) override;
    void RegisterComponent(const LibComponentPtr& footprint) override;
    IteratorPtr LibraryIterator_Create() const override;

private:
    void Show(std::shared_ptr<PcbFootprint> footprint);

    PcbBoard& board_;
    ObjectList footprints_{&PcbObject::groupSlot_};
    std::shared_ptr<PcbFootprint> current_;
};

/// What a rectangle selection and a layer filter take; a part that is not set takes everything.
struct SelectionFilter {
    std::optional<TCoordRect>
        box;  ///< Board coordinates; an object is taken when it lies wholly inside, edges included.
    std::optional<TV7_Layer> layer;
};

/// PcbServer makes them. A new board has no objects, an outline without points and two conductors.
class PcbBoard final : public IPCB_Board, public std::enable_shared_from_this<PcbBoard> {
public:
    static std::shared_ptr<PcbBoard> Create(std::shared_ptr<EditorContext> context, bool isLibrary);
    ~PcbBoard() override;

    const BoardData& Data() const { return data_; }
    BoardData& Edit() { return data_; }
    void SetFileName(std::string fileName) { fileName_ = std::move(fileName); }

    /// Every object, members of groups included, in the order in which they were added.
    const ObjectList& Objects() const { return objects_; }
    PcbBoardOutline& Outline() const { return *outline_; }
    /// Null for a plain board.
    std::shared_ptr<PcbLibrary> Library() const;

    // AddPCBObject and RemovePCBObject without journal and faults.
    /// A group brings its members along.
    void Add(const ObjectPtr& object);
    /// A group takes its members along; a member also leaves its group.
    void Remove(const ObjectPtr& object);
    void RemoveAll();
    /// Removes everything and forgets the unique ids that its objects had, as a closed document keeps nothing of
    /// them. Objects that are asked for an id afterwards are given one as if no board held them.
    void Close();
    bool IsClosed() const { return closed_; }

    /// Selects, or deselects, everything that is drawn.
    void SelectAll(bool selected = true);
    /// Selects what the filter takes and deselects everything else. An object that is no group is taken when it
    /// lies inside the box and on the layer. A group (a component, a polygon, a dimension) is taken with all that it
    /// holds when it and its parts would all be taken; otherwise, with a layer, its parts are taken one by one, and
    /// without one they are not, as a rectangle selection takes a component whole or not at all.
    void Select(const SelectionFilter& filter);
    /// Makes the next displayed layer current; conductors that are not in the stack are passed over.
    void StepCurrentLayer();
    /// Makes the largest closed chain of the tracks and arcs that pass `wanted` the outline; without one, the
    /// outline stays.
    void ChainOutline(const std::function<bool(const PcbObject&)>& wanted);

    /// Where in Objects() those of these kinds are whose bounding rectangles overlap or touch the area, in order.
    std::vector<Slot> SlotsInArea(const TCoordRect& area, const TObjectSet& kinds) const;
    /// Null when the board has no such layer.
    LayerObjectPtr LayerHandle(TV7_Layer layer) const;
    /// The sub-stack with this index, or with kNotFound the board's own stack.
    LayerStackPtr StackHandle(int substack) const;

    std::string GetState_FileName() const override;
    TCoord GetState_XOrigin() const override { return Read().origin.X; }
    void SetState_XOrigin(TCoord value) override { Write().origin.X = value; }
    TCoord GetState_YOrigin() const override { return Read().origin.Y; }
    void SetState_YOrigin(TCoord value) override { Write().origin.Y = value; }
    TUnit GetState_DisplayUnit() const override { return Read().displayUnit; }
    double GetState_SnapGridSize() const override { return Read().snapGrid; }
    void SetState_SnapGridSize(double value) override { Write().snapGrid = value; }

    void AddPCBObject(const PrimitivePtr& object) override;
    void RemovePCBObject(const PrimitivePtr& object) override;
    void DispatchMessage(const PrimitivePtr& source, const PrimitivePtr& destination, BoardMessage message,
                         const PrimitivePtr& data) override;
    IteratorPtr BoardIterator_Create() const override;
    IteratorPtr SpatialIterator_Create() const override;

    BoardOutlinePtr GetBoardOutline() const override;
    void UpdateBoardOutline() override;
    void RebuildBoardOutline(TV7_Layer layer) override;

    TV7_Layer GetState_CurrentLayerV7() const override { return Read().currentLayer; }
    TColor GetState_LayerColor(TV6_Layer layer) const override { return Read().Layer(layer).colour; }
    bool GetState_LayerIsDisplayed(TV7_Layer layer) const override { return Read().Layer(layer).displayed; }
    void SetState_LayerIsDisplayed(TV7_Layer layer, bool value) override { Write().EditLayer(layer).displayed = value; }
    std::unique_ptr<IPCB_LayerObjectIterator> MechanicalLayerIterator() const override;
    LayerStackPtr GetLayerStack() const override;
    LayerStackV7Ptr GetLayerStackV7() const override;
    MasterLayerStackPtr GetMasterLayerStack() const override;

    bool GetState_ViewConfigIs3D() const override { return Read().viewIs3D; }
    std::optional<ViewConfig> GetState_ViewConfigAsString() const override;
    void ViewManager_FullUpdate() override;

    std::optional<TCoordPoint> ChooseLocation(const std::string& prompt) override;
    std::optional<TCoordRect> ChooseRectangleByCorners(const std::string& firstPrompt,
                                                       const std::string& secondPrompt) override;

private:
    friend class PcbObject;
    friend class PcbGroup;
    friend class PcbLibrary;

    explicit PcbBoard(std::shared_ptr<EditorContext> context);

    const BoardData& Read(std::source_location method = std::source_location::current()) const {
        Fault::Strikes(method);
        return data_;
    }
    BoardData& Write(std::source_location method = std::source_location::current()) {
        Fault::Strikes(method);
        return data_;
    }
    /// Handles reach a board that can be changed, also those that a const method gives.
    std::shared_ptr<PcbBoard> Handle() const { return std::const_pointer_cast<PcbBoard>(shared_from_this()); }

    // Put an object and all that it holds on the board, or take them off; groups stay as they are.
    void Attach(PcbObject& object);
    void Detach(PcbObject& object);
    std::optional<TCoordPoint> Pick(const std::string& prompt) const;

    // Unique ids are given when they are first asked for, from where the object stands, so that the same board and
    // the same commands give the same ids; none is ever one that another object of the board or its file has.
    /// A new id for `object`, which has none.
    SharedText NewUniqueId(const PcbObject& object);
    /// Learns the ids that the objects of the board and its library have, the first time a new one is needed.
    void LearnUniqueIds();
    /// Notes the id of an object that comes onto the board; one that another object has already is replaced.
    void NoteUniqueId(PcbObject& object);

    std::shared_ptr<EditorContext> context_;
    std::string fileName_;
    BoardData data_;
    ObjectList objects_{&PcbObject::boardSlot_};
    std::shared_ptr<PcbBoardOutline> outline_ = std::make_shared<PcbBoardOutline>();
    std::unique_ptr<PcbLibrary> library_;
    /// Made by the first area search.
    mutable std::unique_ptr<SpatialIndex> index_;
    mutable std::map<TV7_Layer, std::weak_ptr<IPCB_LayerObject>> layerHandles_;
    mutable std::map<int, std::weak_ptr<IPCB_LayerStack>> stackHandles_;
    /// Each id that an object of the board has or had, once LearnUniqueIds has run, until the board is closed.
    UniqueIds uniqueIds_;
    bool knowsUniqueIds_ = false;
    bool closed_ = false;
};

}  // namespace quorvel::standin
