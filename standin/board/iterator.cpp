/*
 * Walks an object list and hands out, one at a time, the objects that pass the filters for kind,
 * layer, method and area. FirstPCBObject fixes the range to walk, and both it and NextPCBObject
 * then move a shared cursor through Advance. With a board and an area the cursor runs over the
 * slots that the board's index found, otherwise over the list's own slots. Filters belong before
 * FirstPCBObject, because the index is asked only there.
 */
#include "standin/board/iterator.h"

#include <algorithm>
#include <optional>

#include "standin/board/board.h"
#include "standin/board/spatial_index.h"

namespace quorvel::standin {
namespace {

class PcbIterator final : public IPCB_Iterator {
public:
    PcbIterator(std::shared_ptr<const ObjectList> list, const PcbBoard* board) : list_(std::move(list)), board_(board) {
        // The destructor's EndWalk pairs with this, so the list counts as walked for the
        // iterator's whole life, not just until the last object.
        list_->BeginWalk();
    }
    ~PcbIterator() override { list_->EndWalk(); }

    void AddFilter_ObjectSet(const TObjectSet& kinds) override { kinds_ = kinds; }
    void AddFilter_LayerSet(const TV6_LayerSet& layers) override { layers_ = layers; }
    void AddFilter_AllLayers() override { layers_.reset(); }
    void AddFilter_Method(TIterationMethod method) override { method_ = method; }
    void AddFilter_Area(const TCoordRect& area) override {
        // The corners may come in either order: Left 100 and Right 20 are stored as 20 and 100.
        area_ = {std::min(area.Left, area.Right), std::min(area.Bottom, area.Top), std::max(area.Left, area.Right),
                 std::max(area.Bottom, area.Top)};
    }

    PrimitivePtr FirstPCBObject() override {
        Fault::Strikes();
        if (UsesIndex()) {
            found_ = board_->SlotsInArea(*area_, kinds_);
        }
        next_ = 0;
        // With the end fixed here, slots appended later stay outside the walk. Until this has run
        // the end is 0, so NextPCBObject gives null.
        end_ = UsesIndex() ? found_.size() : list_->Slots().size();
        return Advance();
    }

    PrimitivePtr NextPCBObject() override {
        Fault::Strikes();
        return Advance();
    }

private:
    bool UsesIndex() const { return board_ && area_; }

    PrimitivePtr Advance() {
        while (next_ < end_) {
            const ObjectPtr& object = list_->Slots()[UsesIndex() ? found_.at(next_) : next_];
            ++next_;
            if (object && Passes(*object)) {
                // The pointer shares ownership of the object but points at its interface.
                return {object, &object->Interface()};
            }
        }
        return nullptr;
    }

    bool Passes(const PcbObject& object) const {
        // On a board, a method other than eProcessAll lets only free objects through. The area is
        // tested here only when the index has not already done so.
        return kinds_.Contains(object.Kind()) &&
               (!layers_ || layers_->Contains(LegacyLayerOrNone(object.Common().layer))) &&
               (method_ == eProcessAll || !board_ || object.IsFree()) &&
               (!area_ || UsesIndex() || Overlap(object.Bounds(), *area_));
    }

    std::shared_ptr<const ObjectList> list_;
    /// Null for another list than a board's. `list_` keeps it alive.
    const PcbBoard* board_;

    TObjectSet kinds_ = TObjectSet::Range(eNoObject, eBoardOutlineObject);
    std::optional<TV6_LayerSet> layers_;
    TIterationMethod method_ = eProcessAll;
    std::optional<TCoordRect> area_;

    std::vector<Slot> found_;
    std::size_t next_ = 0;
    std::size_t end_ = 0;
};

}  // namespace

IteratorPtr IterateList(std::shared_ptr<const ObjectList> list) {
    return std::make_unique<PcbIterator>(std::move(list), nullptr);
}

IteratorPtr IterateBoard(const std::shared_ptr<const PcbBoard>& board) {
    // This pointer leads to the board's list but owns the whole board, which keeps the raw board
    // pointer valid as well.
    return std::make_unique<PcbIterator>(std::shared_ptr<const ObjectList>(board, &board->Objects()), board.get());
}

}  // namespace quorvel::standin
