/*
 * Gives views of a region's contours and polygon, and resolves the stack name that the region
 * stores to a handle of its board.
 */
#include "standin/board/objects/areas.h"

#include "standin/board/board.h"

namespace quorvel::standin {
namespace {

std::shared_ptr<PcbRegion> Shared(PcbRegion& region) {
    // The result shares ownership with the region, so a view can outlive the caller's own pointer.
    return {region.shared_from_this(), &region};
}

}  // namespace

ContourPtr PcbRegion::MainContour() {
    return Fault::Strikes() ? nullptr : ViewContour(Shared(*this), 0);
}

ContourPtr PcbRegion::HoleContour(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= Data().holes.size()) {
        ThrowIndexError(index);
    }
    // Contour 0 is the main one, so hole 0 is contour 1.
    return Fault::Strikes() ? nullptr : ViewContour(Shared(*this), index + 1);
}

GeometricPolygonPtr PcbRegion::GeometricPolygon() {
    return Fault::Strikes() ? nullptr : ViewPolygon(Shared(*this));
}

LayerStackPtr PcbRegion::LayerStack() const {
    const std::string& name = Read().stack.str();
    if (const auto board = OwningBoard(); board && !name.empty()) {
        const std::vector<StackData>& substacks = board->Data().substacks;
        // Sub-stacks come first: one that shares its name with the main stack wins.
        if (const auto found = std::ranges::find(substacks, name, &StackData::name); found != substacks.end()) {
            return board->StackHandle(static_cast<int>(found - substacks.begin()));
        }
        if (name == board->Data().stack.name) {
            return board->StackHandle(kNotFound);
        }
    }
    // Reached without a board, with an empty name, or with a name that no stack bears.
    throw EditorError("The region has no layer stack");
}

}  // namespace quorvel::standin
