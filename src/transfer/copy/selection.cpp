/*
 * Finds what a copy takes from the board: the extent of the selection, and the objects to draw or
 * turn into outline elements. Both searches start from all objects and drop texts that reach the
 * end of the coordinate range, but they select differently. The extent goes by an object's own
 * selected flag and ignores layers, while the visit asks IsPrimitiveSelectedForCopy and wants the
 * layer displayed. Only the visit reports a dropped text.
 */
#include "transfer/copy/selection.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <string>

#include "base/text/number_text.h"
#include "base/text/text.h"
#include "board/access/board_layers.h"
#include "board/access/gather.h"
#include "board/access/selection.h"
#include "board/capture/contours.h"
#include "board/capture/pads.h"
#include "board/capture/primitives.h"
#include "board/coordinates.h"
#include "host/client/status_bar.h"
#include "host/pcb/pcb.h"
#include "shell/messages/message_panel.h"
#include "shell/messages/message_texts.h"

namespace quorvel {
namespace {

/// Enough of a long text to find it by.
constexpr int kShownCharacters = 20;
constexpr int kStatusImage = 3;

PrimitiveList AllObjects(const BoardPtr& board) {
    return GetBoardObjectsByObjectAndLayerSet(board, kAllObjects, kAllLayers);
}

void Capture(const PrimitivePtr& object, TBoardOutlineObjectList& list) {
    // The object ID decides the cast, so each case must name the interface that belongs to it. A
    // kind without a case adds nothing, so the list can stay empty though objects were visited.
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

/// A status line that names an object which the copy leaves out, and its place.
void ReportLeftOut(const BoardPtr& board, const IPCB_Primitive& object) {
    const Point origin = BoardOrigin(board);
    const TCoordRect bounds = object.BoundingRectangle();
    std::string what = "object";
    Point place = ToPoint(bounds.Left, bounds.Bottom);
    if (const auto* text = dynamic_cast<const IPCB_Text*>(&object)) {
        what = fmt::format("text \"{}\"", Excerpt(text->GetState_Text(), kShownCharacters));
        // A text is reported because its bounds reach the end of the range, so their corner would
        // be a poor guide to it; its own location is given instead.
        place = ToPoint(text->GetState_XLocation(), text->GetState_YLocation());
    }
    TMessagePanelList messages;
    messages.AddEntry(
        msg::kStatus, "Copy", kStatusImage,
        fmt::format("Not copied: the {} at {}, {} mil from the origin on {} reaches beyond the board's "
                    "coordinate range",
                    what, FloatToStr((place.x - origin.x) / kCoordsPerMil),
                    FloatToStr((place.y - origin.y) / kCoordsPerMil), GetLayerName(board, object.GetState_V7Layer())));
    messages.WriteToPanel();
}

}  // namespace

bool PassesCoordinateRange(const IPCB_Primitive& object, const TCoordRect& bounds) {
    using Limits = std::numeric_limits<TCoord>;
    // Equality is enough, since no TCoord lies beyond the limit. One side suffices: a text with
    // Right at the largest TCoord is out, and with all sides at least one unit inside it stays.
    return object.GetState_ObjectID() == eTextObject && (std::min(bounds.Left, bounds.Bottom) == Limits::min() ||
                                                         std::max(bounds.Right, bounds.Top) == Limits::max());
}

bool PassesCoordinateRange(const IPCB_Primitive& object) {
    // The kind is tested first, so that bounds are fetched for texts only.
    return object.GetState_ObjectID() == eTextObject && PassesCoordinateRange(object, object.BoundingRectangle());
}

std::optional<Box> CollectSelectionBounds(const BoardPtr& board) {
    std::optional<TCoordRect> extent;
    for (const PrimitivePtr& object : AllObjects(board)) {
        if (!object->GetState_Selected()) {
            continue;
        }
        if (const TCoordRect own = object->BoundingRectangle(); !PassesCoordinateRange(*object, own)) {
            // The first object is enclosed with itself, so no made-up starting box, such as one at
            // zero, can widen the extent.
            extent = Enclosing(own, extent.value_or(own));
        }
    }
    if (!extent) {
        return std::nullopt;
    }
    const Point origin = BoardOrigin(board);
    // With the origin at x = 1000, a Left of 1500 becomes 500.
    return Box{extent->Left - origin.x, extent->Bottom - origin.y, extent->Right - origin.x, extent->Top - origin.y};
}

void ForEachObjectToCopy(const BoardPtr& board, const std::function<void(const PrimitivePtr&)>& visit) {
    const PrimitiveList objects = AllObjects(board);
    const ProgressScope progress("Processing Objects", objects.Count());
    for (const PrimitivePtr& object : objects) {
        // The empty branch lets skipped objects go on to Step below, because the progress total
        // counts all gathered objects.
        if (!board->GetState_LayerIsDisplayed(object->GetState_V7Layer()) || !IsPrimitiveSelectedForCopy(*object)) {
            // Not copied.
        } else if (PassesCoordinateRange(*object)) {
            ReportLeftOut(board, *object);
        } else {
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
