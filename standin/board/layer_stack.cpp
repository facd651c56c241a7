// The handles of a board's layers and stacks. Each is a view of the board's data.
#include <algorithm>
#include <functional>

#include "standin/board/board.h"

namespace quorvel::standin {
namespace {

using BoardHandle = std::shared_ptr<PcbBoard>;

/// Gives `value` to an interface method, unless a fault strikes it.
template <typename Value>
Value&& Guarded(Value&& value, std::source_location method = std::source_location::current()) {
    // The default argument is evaluated where Guarded is called, so the location is that of the
    // interface method and not of this helper. The result of Strikes is dropped, so a fault can
    // stop the method only by throwing; methods that return handles test the result themselves and
    // give null.
    Fault::Strikes(method);
    // A temporary such as the copy from Read() lives until the end of the caller's full
    // expression, so a caller must take the field it wants in the same statement.
    return std::forward<Value>(value);
}

/// A conductor's dielectric or a solder mask. Reading goes through `read`, when there is one, so that it leaves the
/// board's data as it was.
class PcbDielectric final : public IPCB_SolderMaskLayer {
public:
    // The handle keeps functions and no reference to the data. Each call looks the data up again,
    // so changes to the board's containers between two calls leave no dangling reference here.
    explicit PcbDielectric(std::function<DielectricData&()> find, std::function<DielectricData()> read = {})
        : find_(std::move(find)), read_(std::move(read)) {}

    std::string GetState_LayerName() const override { return Guarded(Read()).name; }
    TDielectricType GetState_DielectricType() const override { return Guarded(Read()).type; }
    void SetState_DielectricType(TDielectricType value) override { Guarded(find_()).type = value; }
    std::string GetState_DielectricMaterial() const override { return Guarded(Read()).material; }
    void SetState_DielectricMaterial(const std::string& value) override { Guarded(find_()).material = value; }
    TCoord GetState_DielectricHeight() const override { return Guarded(Read()).height; }
    void SetState_DielectricHeight(TCoord value) override { Guarded(find_()).height = value; }
    double GetState_DielectricConstant() const override { return Guarded(Read()).constant; }
    void SetState_DielectricConstant(double value) override { Guarded(find_()).constant = value; }

private:
    // This gives a copy, so changing the result changes nothing on the board. Setters go through
    // `find_` instead.
    DielectricData Read() const { return read_ ? read_() : find_(); }

    std::function<DielectricData&()> find_;
    std::function<DielectricData()> read_;
};

// Implements what the layer interfaces have in common, for whichever interface `Face` is. The
// handle holds only the board and the layer's ID: two handles of one layer see each other's
// changes, and a handle in use keeps the board alive.
template <typename Face>
class PcbLayer : public Face {
public:
    PcbLayer(BoardHandle board, TV7_Layer layer) : board_(std::move(board)), layer_(layer) {}

    TV7_Layer V7_LayerID() const override { return Guarded(layer_); }
    TV6_Layer V6_LayerID() const override { return LegacyLayerOrNone(Guarded(layer_)); }
    std::string GetState_LayerName() const override { return Guarded(Read()).name; }
    void SetState_LayerName(const std::string& value) override { Guarded(Write()).name = value; }
    bool GetState_UsedByPrims() const override {
        // An object counts only if its own layer is exactly this one. The search goes through the
        // board's objects and stops at the first match.
        return std::ranges::any_of(Guarded(board_)->Objects().Items(),
                                   [&](const ObjectPtr& object) { return object->Common().layer == layer_; });
    }
    // Only the board's main stack is asked; being in a sub-stack alone does not count.
    bool IsInLayerStack() const override { return Guarded(board_)->Data().stack.PositionOf(layer_) != kNotFound; }

protected:
    LayerData Read() const { return board_->Data().Layer(layer_); }
    LayerData& Write() { return board_->Edit().EditLayer(layer_); }

    BoardHandle board_;
    TV7_Layer layer_;
};

class PcbConductor final : public PcbLayer<IPCB_LayerObject_V7> {
public:
    using PcbLayer::PcbLayer;

    TCoord GetState_CopperThickness() const override { return Guarded(Read()).copperThickness; }
    void SetState_CopperThickness(TCoord value) override { Guarded(Write()).copperThickness = value; }
    DielectricObjectPtr Dielectric() const override {
        if (Fault::Strikes()) {
            return nullptr;
        }
        // Both functions capture the board and the layer by value, so the dielectric can outlive
        // this conductor's handle. The second reads through Data() and so does not touch Edit().
        return std::make_shared<PcbDielectric>(
            [board = board_, layer = layer_]() -> DielectricData& { return board->Edit().EditLayer(layer).dielectric; },
            [board = board_, layer = layer_] { return board->Data().Layer(layer).dielectric; });
    }
};

class PcbMechanicalLayer final : public PcbLayer<IPCB_MechanicalLayer> {
public:
    using PcbLayer::PcbLayer;

    bool GetState_MechLayerEnabled() const override { return Guarded(Read()).enabled; }
    void SetState_MechLayerEnabled(bool value) override { Guarded(Write()).enabled = value; }
};

// Walks a list of layers that was fixed when the iterator was made. Next has to return true before
// Layer or LayerObject is called.
class PcbLayerIterator final : public IPCB_LayerObjectIterator {
public:
    PcbLayerIterator(BoardHandle board, std::vector<TV7_Layer> layers)
        : board_(std::move(board)), layers_(std::move(layers)) {}

    bool Next() override { return ++position_ < Guarded(layers_).Count(); }
    TV7_Layer Layer() const override { return layers_[position_]; }
    LayerObjectPtr LayerObject() const override { return Fault::Strikes() ? nullptr : board_->LayerHandle(Layer()); }

private:
    BoardHandle board_;
    List<TV7_Layer> layers_;
    // Starting before the first layer lets the first Next step onto it: with two layers, Next
    // gives true at 0 and 1, then false at 2.
    int position_ = -1;
};

/// What the two stack interfaces share.
class StackView {
public:
    StackView(BoardHandle board, int substack) : board_(std::move(board)), substack_(substack) {}

    PcbBoard& Board() const { return *board_; }
    // kNotFound stands for the board's main stack, any other number for a sub-stack. The choice is
    // made anew at each call, and `at` throws if the sub-stack no longer exists.
    StackData& Data() const {
        return substack_ == kNotFound ? board_->Edit().stack : board_->Edit().substacks.at(substack_);
    }

    /// Null beyond the stack's ends.
    LayerObjectV7Ptr At(int position) const {
        const std::vector<TV7_Layer>& conductors = Data().conductors;
        // With two conductors, positions 0 and 1 are within; -1 and 2 give null, which is how
        // walks over the stack end.
        const bool within = position >= 0 && position < std::ssize(conductors);
        return within ? As<IPCB_LayerObject_V7>(board_->LayerHandle(conductors[position])) : nullptr;
    }
    int PositionOf(const LayerObjectPtr& layer) const {
        // A null layer counts as one that is not in the stack, so callers need no check of their
        // own.
        return layer ? Data().PositionOf(layer->V7_LayerID()) : kNotFound;
    }
    LayerObjectV7Ptr After(const LayerObjectPtr& layer) const {
        const int position = PositionOf(layer);
        // A layer outside the stack ends the walk. Without this test kNotFound would be used as if
        // it were a position.
        return position == kNotFound ? nullptr : At(position + 1);
    }

    SolderMaskLayerPtr Mask(std::optional<DielectricData> StackData::*side) const {
        // `side` selects the top or bottom mask of whichever stack this view shows. A stack
        // without that mask gives null and not an empty handle.
        if (!(Data().*side)) {
            return nullptr;
        }
        // The copy of the view keeps the board alive and finds the mask again at each call. If the
        // mask has been removed meanwhile, value() throws. With no separate read function, reading
        // takes this way too.
        return std::make_shared<PcbDielectric>(
            [view = *this, side]() -> DielectricData& { return (view.Data().*side).value(); });
    }

private:
    BoardHandle board_;
    int substack_;
};

// Serves the main stack and the sub-stacks alike; the view it is given decides which one it shows.
class PcbLayerStack final : public IPCB_LayerStack {
public:
    explicit PcbLayerStack(StackView view) : view_(std::move(view)) {}

    std::string GetState_Name() const override { return Guarded(view_).Data().name; }
    std::string ID() const override { return Guarded(view_).Data().id; }
    bool GetState_IsFlex() const override { return Guarded(view_).Data().flex; }

    LayerObjectPtr LayerObject(TV7_Layer layer) const override {
        // This is not limited to the stack: it gives the handle of whatever layer the board knows,
        // and null for others.
        return Fault::Strikes() ? nullptr : view_.Board().LayerHandle(layer);
    }
    // The layer class is ignored, so First and Next walk the same conductors, from the first down,
    // whatever class is asked for.
    LayerObjectPtr First(TLayerClassID /*layerClass*/) const override { return Guarded(view_).At(0); }
    LayerObjectPtr Next(TLayerClassID /*layerClass*/, const LayerObjectPtr& layer) const override {
        return Guarded(view_).After(layer);
    }

    SolderMaskLayerPtr DielectricTop() const override { return Guarded(view_).Mask(&StackData::topMask); }
    SolderMaskLayerPtr DielectricBottom() const override { return Guarded(view_).Mask(&StackData::bottomMask); }
    bool GetState_ShowTopDielectric() const override { return Guarded(view_).Data().showTopMask; }
    bool GetState_ShowBotDielectric() const override { return Guarded(view_).Data().showBottomMask; }

private:
    StackView view_;
};

class PcbLayerStackV7 final : public IPCB_LayerStack_V7 {
public:
    // This interface is bound to the main stack and never shows a sub-stack.
    explicit PcbLayerStackV7(BoardHandle board) : view_(std::move(board), kNotFound) {}

    TLayerStackStyle GetState_LayerStackStyle() const override { return Guarded(view_).Data().style; }
    void SetState_LayerStackStyle(TLayerStackStyle value) override { Guarded(view_).Data().style = value; }

    LayerObjectV7Ptr FirstLayer() const override { return Guarded(view_).At(0); }
    LayerObjectV7Ptr NextLayer(const LayerObjectV7Ptr& layer) const override { return Guarded(view_).After(layer); }
    LayerObjectV7Ptr LastLayer() const override {
        // An empty stack asks for position -1, which At answers with null.
        return Guarded(view_).At(static_cast<int>(view_.Data().conductors.size()) - 1);
    }

    LayerObjectV7Ptr FirstAvailableSignalLayer() const override {
        if (Fault::Strikes()) {
            return nullptr;
        }
        // The search takes the lowest ID first: if only eV6_MidLayer1 is in the stack, the layer
        // after it is given. The layer found is not inserted; that is left to InsertInStackBelow.
        // Null means that all of the range is in use.
        for (TV7_Layer layer = eV6_MidLayer1; layer <= eV6_MidLayer30; ++layer.ID) {
            if (view_.Data().PositionOf(layer) == kNotFound) {
                return As<IPCB_LayerObject_V7>(view_.Board().LayerHandle(layer));
            }
        }
        return nullptr;
    }

    /// A layer that is in the stack already moves.
    void InsertInStackBelow(const LayerObjectV7Ptr& above, const LayerObjectV7Ptr& layer) override {
        // The order of the tests matters. A null `above` has no position, so the first test
        // catches it before the last one dereferences it. A layer cannot go below itself, because
        // erasing it would also remove the position to insert at.
        if (Guarded(view_).PositionOf(above) == kNotFound || !layer || layer->V7_LayerID() == above->V7_LayerID()) {
            throw EditorError("A layer can only be inserted below another layer of the stack");
        }
        std::vector<TV7_Layer>& conductors = view_.Data().conductors;
        // The layer is erased before the position of `above` is looked up, since erasing can shift
        // it. To move A below C in A, B, C: erasing leaves B, C with C at 1, and inserting at 2
        // gives B, C, A. The position from before, 2, would lead to 3, beyond the end.
        std::erase(conductors, layer->V7_LayerID());
        conductors.insert(conductors.begin() + view_.PositionOf(above) + 1, layer->V7_LayerID());
    }

    /// It leaves the sub-stacks too.
    void RemoveFromStack(const LayerObjectV7Ptr& layer) override {
        // Null, or a layer that the main stack does not hold, changes nothing, in the sub-stacks
        // either.
        if (Guarded(view_).PositionOf(layer) == kNotFound) {
            return;
        }
        std::erase(view_.Data().conductors, layer->V7_LayerID());
        for (StackData& substack : view_.Board().Edit().substacks) {
            std::erase(substack.conductors, layer->V7_LayerID());
        }
    }

    DielectricObjectPtr DielectricTop() const override { return Guarded(view_).Mask(&StackData::topMask); }
    DielectricObjectPtr DielectricBottom() const override { return Guarded(view_).Mask(&StackData::bottomMask); }
    void SetState_ShowTopDielectric(bool value) override { Guarded(view_).Data().showTopMask = value; }
    void SetState_ShowBotDielectric(bool value) override { Guarded(view_).Data().showBottomMask = value; }

private:
    StackView view_;
};

class PcbMasterStack final : public IPCB_MasterLayerStack {
public:
    explicit PcbMasterStack(BoardHandle board) : board_(std::move(board)) {}

    std::string GetState_Name() const override { return Guarded(board_)->Data().masterStackName; }
    int SubstackCount() const override { return static_cast<int>(Guarded(board_)->Data().substacks.size()); }
    LayerStackPtr Substacks(int index) const override {
        // The index is checked ahead of the fault, so a bad index throws in either case.
        if (index < 0 || index >= std::ssize(board_->Data().substacks)) {
            ThrowIndexError(index);
        }
        return Fault::Strikes() ? nullptr : board_->StackHandle(index);
    }

private:
    BoardHandle board_;
};

// Chooses the class by the kind of layer. Conductors must get PcbConductor, because StackView::At
// casts the handles of a stack's layers to IPCB_LayerObject_V7. Layers of neither kind get the
// plain handle with just the common part.
LayerObjectPtr NewLayerHandle(const BoardHandle& board, TV7_Layer layer) {
    if (IsConductor(layer)) {
        return std::make_shared<PcbConductor>(board, layer);
    }
    if (IsMechanicalLayer(layer)) {
        return std::make_shared<PcbMechanicalLayer>(board, layer);
    }
    return std::make_shared<PcbLayer<IPCB_LayerObject>>(board, layer);
}

/// The handle that is in use, or else a new one, so that two handles of one thing are equal.
template <typename Interface>
std::shared_ptr<Interface> Reuse(std::weak_ptr<Interface>& known, const auto& make) {
    // The board remembers its handles weakly because each handle owns the board: strong pointers
    // here would form a cycle, and neither would ever be freed. Once the last user drops a handle,
    // lock() gives null and the next request makes a new one.
    std::shared_ptr<Interface> handle = known.lock();
    if (!handle) {
        known = handle = make();
    }
    return handle;
}

}  // namespace

LayerObjectPtr PcbBoard::LayerHandle(TV7_Layer layer) const {
    // Among layers that are not valid in themselves, only a mechanical layer that the board has
    // data for gets a handle. The rest give null, and no entry is made for them.
    if (!IsValidLayer(layer) && !(IsMechanicalLayer(layer) && data_.layers.contains(layer))) {
        return nullptr;
    }
    return Reuse(layerHandles_[layer], [&] { return NewLayerHandle(Handle(), layer); });
}

LayerStackPtr PcbBoard::StackHandle(int substack) const {
    // The number is not checked here. Callers pass kNotFound for the main stack or an index they
    // have checked or found in `substacks`.
    return Reuse(stackHandles_[substack],
                 [&] { return std::make_shared<PcbLayerStack>(StackView(Handle(), substack)); });
}

std::unique_ptr<IPCB_LayerObjectIterator> PcbBoard::MechanicalLayerIterator() const {
    std::vector<TV7_Layer> layers = Read().AllLayers();
    // The filter works on the iterator's own copy, so the board keeps its layers, and layers added
    // later do not appear in the walk.
    std::erase_if(layers, std::not_fn(IsMechanicalLayer));
    return std::make_unique<PcbLayerIterator>(Handle(), std::move(layers));
}

LayerStackPtr PcbBoard::GetLayerStack() const {
    return Fault::Strikes() ? nullptr : StackHandle(kNotFound);
}

LayerStackV7Ptr PcbBoard::GetLayerStackV7() const {
    // Unlike GetLayerStack, this makes a new handle at each call, so the pointers from two calls
    // differ although both show the same stack.
    return Fault::Strikes() ? nullptr : std::make_shared<PcbLayerStackV7>(Handle());
}

MasterLayerStackPtr PcbBoard::GetMasterLayerStack() const {
    // A board without sub-stacks has no master stack, so callers must expect null here even when
    // no fault strikes.
    return Fault::Strikes() || data_.substacks.empty() ? nullptr : std::make_shared<PcbMasterStack>(Handle());
}

}  // namespace quorvel::standin
