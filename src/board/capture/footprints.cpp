/*
 * Measures components and derives names for their footprints. The rectangles come from
 * MeasureMembers, which joins the bounds of members in board coordinates and leaves the answer for
 * "nothing found" to its callers. GetComponentOutline goes another way: it captures the members as
 * a drawing and measures that in the component's own frame, with pads as a fallback.
 */
#include "board/capture/footprints.h"

#include <optional>

#include "board/access/gather.h"
#include "board/access/names.h"
#include "board/access/queries.h"
#include "board/capture/objects.h"
#include "board/coordinates.h"
#include "geometry/list/extents.h"
#include "geometry/list/list_transforms.h"
#include "geometry/shapes/adders.h"
#include "host/pcb/pcb.h"
#include "shell/file_names.h"

namespace quorvel {
namespace {

/// Around the members of these kinds on the layers that are measured, texts aside.
std::optional<TCoordRect> MeasureMembers(const ComponentPtr& component, const TObjectSet& kinds) {
    const TV6_LayerSet layers = TV6_LayerSet::Range(eV6_TopLayer, eV6_BottomOverlay) | TV6_LayerSet{eV6_MultiLayer};
    std::optional<TCoordRect> covered;
    for (const PrimitivePtr& member : GetComponentObjectsByObjectAndLayerSet(component, kinds, layers)) {
        if (member->GetState_ObjectID() != eTextObject) {
            const TCoordRect bounds = Normalised(member->BoundingRectangle());
            // The first member starts the rectangle with its own bounds. Starting from a zero
            // rectangle would pull the board's origin into the result.
            covered = Enclosing(covered.value_or(bounds), bounds);
        }
    }
    return covered;
}

/// Of elements in board coordinates, about the component's location and with its rotation undone.
Box ExtentsInFrameOf(const IPCB_Component& component, TBoardOutlineObjectList elements) {
    // The list is a copy, so the caller's drawing stays in place and can be measured again. With
    // the component at (100, 50) and turned by 90 degrees, a point at (100, 70) moves to (0, 20)
    // and then counts as (20, 0).
    AddOffsetToList(elements, Point{} - LocationOf(component));
    return GetTrueExtents(elements, -component.GetState_Rotation()).value_or(Box{});
}

}  // namespace

std::string NameValueToLegalName(std::string_view name, const TStringList& table, bool useTable) {
    // Quotes go first, since a closing quote would otherwise end up behind the extension. A value
    // from the table is used as it is; only the fallback passes through MakeLegalName.
    const std::string value = useTable ? RemoveFileExt(StripDoubleQuotes(ValueOf(table, name))) : "";
    return value.empty() ? MakeLegalName(name) : value;
}

TStringList GetComponentsWithoutPattern(const BoardPtr& board) {
    TStringList designators;
    for (const ComponentPtr& component :
         ObjectsAs<IPCB_Component>(GetBoardObjectsByObjectAndLayerSet(board, {eComponentObject}, kAllLayers))) {
        if (component->GetState_Pattern().empty()) {
            const TextPtr designator = component->Name();
            // A component without a designator is still listed, as an empty string.
            designators.Add(designator ? designator->GetState_Text() : "");
        }
    }
    return designators;
}

TCoordRect GetComponentBoundingRectangle(const ComponentPtr& component) {
    return MeasureMembers(component, kAllObjects).value_or(kNoObjectsRectangle);
}

std::optional<TCoordRect> MeasuredPadsRectangle(const ComponentPtr& component) {
    const std::optional<TCoordRect> pads = MeasureMembers(component, {ePadObject});
    // Without measured pads the other members decide; the result is empty only when there are none
    // of those either.
    return pads ? pads : MeasureMembers(component, kAllObjects);
}

void GetComponentPadsRectangle(const ComponentPtr& component, TBoardOutlineObjectList& list) {
    AddRectangleAsLines(list, ToBox(MeasuredPadsRectangle(component).value_or(kNoObjectsRectangle)));
}

void GetComponentOutline(const ComponentPtr& component, TBoardOutlineObjectList& list) {
    if (!component) {
        return;
    }
    const PrimitiveList members = GetComponentObjectsByObjectSetAllLayers(component, kAllObjects);
    TBoardOutlineObjectList drawing;
    CapturePrimitiveByKind(members, TextCapture::kAsTextElements, drawing);  // Text elements have no extents.

    Box box = ExtentsInFrameOf(*component, drawing);
    // A drawing that is flat in either direction, such as a single line, is no usable outline. The
    // pads' rectangles are then added to it and the whole is measured anew.
    if (box.Width() <= kShapeTolerance || box.Height() <= kShapeTolerance) {
        for (const PadPtr& pad : ObjectsAs<IPCB_Pad>(members)) {
            AddRectangleAsLines(drawing, ToBox(pad->BoundingRectangle()));
        }
        box = ExtentsInFrameOf(*component, drawing);
    }
    if (component->GetState_V7Layer() == eV6_BottomLayer) {
        // Low and high change places as the signs turn: y from -10 to 30 becomes -30 to 10.
        box = {box.xl, -box.yh, box.xh, -box.yl};  // Changing sides mirrors a component about its own x axis.
    }
    AddRectangleAsLines(list, box);
}

}  // namespace quorvel
