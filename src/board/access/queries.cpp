/*
 * Most answers here come from a list supplied by gather.h that is then filtered, measured or
 * counted. The prefix queries for drilled and plated pads share PadsByNamePrefix, which first
 * settles for the whole board whether only selected pads count and then drops the rest. The
 * gradient and drilled-away tests are arithmetic on a single object's values.
 */
#include "board/access/queries.h"

#include <algorithm>
#include <exception>
#include <optional>

#include "board/access/gather.h"
#include "board/access/names.h"
#include "board/access/selection.h"
#include "board/coordinates.h"
#include "host/pcb/pcb.h"
#include "shell/messages/boxes.h"
#include "shell/messages/message_texts.h"

namespace quorvel {
namespace {

/// The board's pads that have the prefix or, without `matchPrefix`, another; only the selected ones once
/// ListHasPadWithNamePrefix says so.
List<PadPtr> PadsByNamePrefix(const BoardPtr& board, std::string_view prefix, bool matchPrefix) {
    const PrimitiveList all = GetBoardObjectsByObjectAndLayerSet(board, {ePadObject}, kAllLayers);
    // Passing eV6_MultiLayer switches on the prefix test in ListHasPadWithNamePrefix; with another
    // layer, a selected pad of any name would narrow the list. It does not restrict the pads to
    // that layer.
    const bool selectedOnly = ListHasPadWithNamePrefix(all, prefix, eV6_MultiLayer, matchPrefix);
    List<PadPtr> pads = ObjectsAs<IPCB_Pad>(all);
    pads.DeleteIf([&](const PadPtr& pad) {
        return (GetPadNamePrefix(*pad, prefix) == prefix) != matchPrefix ||
               (selectedOnly && !IsPrimitiveSelectedForCopy(*pad));
    });
    return pads;
}

}  // namespace

int CountBoardObjectsOnLayer(const BoardPtr& board, const TObjectSet& kinds, TV7_Layer layer) {
    return GetBoardObjectsOnLayer(board, kinds, layer).Count();
}

TCoordRect GetEnclosingRectangle(const PrimitiveList& objects) {
    std::optional<TCoordRect> covered;
    for (const PrimitivePtr& object : objects) {
        const TCoordRect bounds = object->BoundingRectangle();
        // The first object is joined with its own bounds, so no made-up starting rectangle can
        // stretch the result.
        covered = Enclosing(covered.value_or(bounds), bounds);
    }
    return covered.value_or(kNoObjectsRectangle);
}

TCoordRect GetObjectsBoundingRectangle(const BoardPtr& board, const TV6_LayerSet& layers) {
    // The choice between selected and all is made before the deletions below. If only components
    // are selected, nothing is left and the result is kNoObjectsRectangle, not the extent of the
    // whole board.
    PrimitiveList objects = SelectedOrAll(GetBoardObjectsByObjectAndLayerSet(board, kAllObjects, layers));
    objects.DeleteIf([](const PrimitivePtr& object) {
        if (object->GetState_ObjectID() == eComponentObject) {
            return true;
        }
        const TCoordRect bounds = object->BoundingRectangle();
        // Both coordinates must be negative: a corner at (-5, 10) still counts, one at (-5, -5)
        // does not.
        return bounds.Left < 0 && bounds.Bottom < 0;
    });
    return GetEnclosingRectangle(objects);
}

bool FirstPolygonHasHatchStyle(const BoardPtr& board, TV6_Layer layer, bool solid) {
    const auto polygons = ObjectsAs<IPCB_Polygon>(GetBoardObjectsByObjectAndLayerSet(board, {ePolyObject}, {layer}));
    // A layer without polygons is treated like an outlined one, so the answer is false for either
    // value of `solid`. A false answer for solid therefore does not mean hatched.
    const TPolyHatchStyle style = polygons.empty() ? ePolyNoHatch : polygons.First()->GetState_PolyHatchStyle();
    return style != ePolyNoHatch && (style == ePolySolid) == solid;
}

double TrackGradient(const IPCB_Track& track) {
    // Converting before subtracting keeps the difference out of integer arithmetic. A run of 100
    // and a rise of 50 give 0.5; a vertical track gets the same positive constant whether it goes
    // up or down, and so does one of zero length.
    const double run = static_cast<double>(track.GetState_X2()) - track.GetState_X1();
    const double rise = static_cast<double>(track.GetState_Y2()) - track.GetState_Y1();
    return run == 0.0 ? kVerticalTrackGradient : rise / run;
}

bool IsViaDrilledAway(const IPCB_Via& via, TV7_Layer layer) {
    // Equality counts as drilled away: a hole of 20 in a via of size 20 leaves no ring.
    return via.GetState_HoleSize() >= via.GetState_SizeOnLayer(layer);
}

bool IsPadDrilledAway(const IPCB_Pad& pad, TV7_Layer layer) {
    const TCoord holeSize = pad.GetState_HoleSize();
    // Without the early return for no hole, a pad with size 0 on this layer would pass the
    // comparison below as 0 >= 0.
    if (holeSize == 0 || pad.GetState_V7Layer() != eV6_MultiLayer) {
        return false;
    }
    const TCoord holeLength = pad.GetState_HoleType() == eSlotHole ? pad.GetState_HoleWidth() : holeSize;
    const TCoord xSize = pad.GetState_XStackSizeOnLayer(layer);
    const TCoord ySize = pad.GetState_YStackSizeOnLayer(layer);
    // The hole must cover both sides. A slot 20 wide and 60 long removes a 20 by 50 pad, but a
    // round hole of 40 in a 40 by 60 pad leaves copper at the ends, because 40 < 60.
    return holeSize >= std::min(xSize, ySize) && holeLength >= std::max(xSize, ySize);
}

bool IsComponentKindNotInSet(const IPCB_Component& component) {
    try {
        return IsFittedComponentKind(component.GetState_ComponentKind());
    } catch (const std::exception& error) {
        ShowMessage(std::string(msg::kExceptionOnPlaceCheck) + error.what());
        // After an error the component counts as fitted, so it is not silently left out; the box
        // tells the user why.
        return true;
    }
}

bool ListHasPadWithNamePrefix(const PrimitiveList& pads, std::string_view prefix, TV7_Layer layer, bool matchPrefix) {
    const auto passesPrefixTest = [&](const IPCB_Pad& pad) {
        const std::string own = GetPadNamePrefix(pad, prefix);
        // The extra empty test matters when `prefix` is empty too: a name that is too short then
        // equals it, yet still counts as another prefix.
        return matchPrefix ? own == prefix : own != prefix || own.empty();
    };
    return std::ranges::any_of(ObjectsAs<IPCB_Pad>(pads), [&](const PadPtr& pad) {
        return IsPrimitiveSelectedForCopy(*pad) && (layer != eV6_MultiLayer || passesPrefixTest(*pad));
    });
}

void GetDrilledPadsByNamePrefix(const BoardPtr& board, std::string_view prefix, PrimitiveList& pads) {
    for (const PadPtr& pad : PadsByNamePrefix(board, prefix, /*matchPrefix=*/true)) {
        // The hole test comes after the selection decision. If the only selected pad of the prefix
        // has no hole, nothing is added, even when unselected pads of that prefix have holes.
        if (pad->GetState_HoleSize() > 0) {
            pads.Add(pad);
        }
    }
}

void GetPadsWithOtherNamePrefixAndPlating(const BoardPtr& board, std::string_view prefix, bool plated,
                                          PrimitiveList& pads) {
    for (const PadPtr& pad : PadsByNamePrefix(board, prefix, /*matchPrefix=*/false)) {
        // Selection was judged over both platings, so a selected unplated pad alone leaves the
        // plated list empty.
        if (pad->GetState_Plated() == plated) {
            pads.Add(pad);
        }
    }
}

void GetFreePadNamesByPrefix(const BoardPtr& board, std::string_view prefix, TStringList& names) {
    for (const PadPtr& pad :
         ObjectsAs<IPCB_Pad>(GetBoardObjectsByObjectAndLayerSet(board, {ePadObject}, {eV6_MultiLayer}))) {
        // Selection plays no part here, unlike in the two lists above.
        if (!pad->Component() && GetPadNamePrefix(*pad, prefix) == prefix) {
            names.Add(pad->GetState_Name());
        }
    }
}

}  // namespace quorvel
