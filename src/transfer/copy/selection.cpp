#include "transfer/copy/selection.h"

#include "board/access/gather.h"
#include "board/access/selection.h"
#include "board/capture/contours.h"
#include "board/capture/pads.h"
#include "board/capture/primitives.h"
#include "board/coordinates.h"
#include "host/client/status_bar.h"
#include "host/pcb/pcb.h"

namespace quorvel {
namespace {

PrimitiveList AllObjects(const BoardPtr& board) {
    return GetBoardObjectsByObjectAndLayerSet(board, kAllObjects, kAllLayers);
}

void Capture(const PrimitivePtr& object, TBoardOutlineObjectList& list) {
    switch (object->GetState_ObjectID()) {
    case eTrackObject: AddTrackToOutlineList(*As<IPCB_Track>(object), list); break;
    case eArcObject: AddArcToOutlineList(*As<IPCB_Arc>(object), list); break;
    case ePadObject: PadToOutlineList(As<IPCB_Pad>(object), /*topSide=*/true, eV6_MultiLayer, list); break;
    case eViaObject: AddViaToOutlineList(*As<IPCB_Via>(object), eV6_MultiLayer, list); break;
    case eTextObject: AddStrokeTextToOutlineList(*As<IPCB_Text>(object), list); break;
    case eFillObject: AddFillToOutlineList(*As<IPCB_Fill>(object), /*asRectangle=*/true, list); break;
    case eRegionObject: AddRegionToOutlineList(*As<IPCB_Region>(object), list); break;
    default: break;
    }
}

}  // namespace

std::optional<Box> CollectSelectionBounds(const BoardPtr& board) {
    std::optional<TCoordRect> extent;
    for (const PrimitivePtr& object : AllObjects(board)) {
        if (object->GetState_Selected()) {
            const TCoordRect own = object->BoundingRectangle();
            extent = Enclosing(own, extent.value_or(own));
        }
    }
    if (!extent) {
        return std::nullopt;
    }
    const Point origin = BoardOrigin(board);
    return Box{extent->Left - origin.x, extent->Bottom - origin.y, extent->Right - origin.x, extent->Top - origin.y};
}

void ForEachObjectToCopy(const BoardPtr& board, const std::function<void(const PrimitivePtr&)>& visit) {
    const PrimitiveList objects = AllObjects(board);
    const ProgressScope progress("Processing Objects", objects.Count());
    for (const PrimitivePtr& object : objects) {
        if (board->GetState_LayerIsDisplayed(object->GetState_V7Layer()) && IsPrimitiveSelectedForCopy(*object)) {
            visit(object);
        }
        progress.Step();
    }
}

TBoardOutlineObjectList CollectSelectedObjectsToList(const BoardPtr& board) {
    TBoardOutlineObjectList list;
    ForEachObjectToCopy(board, [&](const PrimitivePtr& object) { Capture(object, list); });
    return list;
}

}  // namespace quorvel
