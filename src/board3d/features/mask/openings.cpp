/*
 * Builds solder mask openings for single pads and vias, and resizes finished outlines by the
 * expansion stored with them. The pad and via functions first work out which outer side the layer
 * is and whether the object is tented there, then add a shape that already includes the expansion.
 * The list functions at the end serve outlines drawn at their original size: lists can be dropped
 * for a negative expansion, or grown or shrunk through the clipper's offset.
 */
#include "board3d/features/mask/openings.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "board/capture/pads.h"
#include "board/coordinates.h"
#include "geometry/arcs/stroking.h"
#include "geometry/clipping/clipper_bridge.h"
#include "geometry/clipping/shape_expansion.h"
#include "geometry/list/list_transforms.h"

namespace quorvel {
namespace {

/// The side of an outer signal layer: true for the top; nothing for any other layer.
std::optional<bool> OuterSide(TV7_Layer layer) {
    if (layer == TV7_Layer(eV6_TopLayer)) {
        return true;
    }
    if (layer == TV7_Layer(eV6_BottomLayer)) {
        return false;
    }
    return std::nullopt;
}

template <typename Drilled>
bool IsTented(const Drilled& object, bool top) {
    return top ? object.GetState_IsTenting_Top() : object.GetState_IsTenting_Bottom();
}

// A multi-layer pad lies on both outer sides, any other pad only on its own layer. Both layers are
// compared in their legacy form.
bool LiesOn(const IPCB_Pad& pad, TV7_Layer layer) {
    const TV6_Layer own = LegacyLayerOrNone(pad.GetState_V7Layer());
    return own == eV6_MultiLayer || own == LegacyLayerOrNone(layer);
}

// The hole sets a lower bound for the size, and the expansion counts twice because it applies at
// both ends of the diameter. Size 500000, hole 300000 and expansion 40000 give 580000; with size
// 100000 and expansion -160000 the result is 300000 - 320000 = -20000, and nothing is added.
void AddRoundOpening(const IPCB_Pad& pad, TCoord size, TBoardOutlineObjectList& list) {
    const TCoord diameter = std::max(size, pad.GetState_HoleSize()) + 2 * pad.GetState_SolderMaskExpansion();
    if (diameter > 0) {
        AddOutlineElementToList(LocationOf(pad), diameter, list);
    }
}

}  // namespace

void AddPadSolderMaskOutline(const PadPtr& pad, TV7_Layer layer, TBoardOutlineObjectList& list) {
    const std::optional<bool> top = OuterSide(layer);
    if (!pad || !top || IsTented(*pad, *top) || !LiesOn(*pad, layer)) {
        return;
    }
    const PadSize size{pad->GetState_XSizeOnLayer(layer), pad->GetState_YSizeOnLayer(layer)};
    const PadOutlineOptions options{.addHoleRotation = false, .expandBySolderMask = true};
    // Drawn in a list of its own so that the pad's offset moves only this opening and not the
    // elements `list` already holds.
    TBoardOutlineObjectList opening;
    switch (pad->GetState_ShapeOnLayer(layer)) {
    case eRounded:
        if (size.x == size.y) {
            AddRoundOpening(*pad, size.x, opening);
        } else {
            PadShapeToOutlineList(*pad, size, options, opening);
        }
        break;
    case eRectangular: RectangularPadToOutlineList(*pad, size, options, opening); break;
    case eOctagonal: OctagonalPadToOutlineList(*pad, size, true, opening); break;
    case eRoundedRectangular: RoundedRectPadToOutlineList(pad, layer, true, opening); break;
    case eNoShape: return;
    }
    const Point offset = PadOffsetOnLayer(*pad, layer);
    if (offset != Point{}) {
        AddOffsetToList(opening, offset);
    }
    list.Append(std::move(opening));
}

bool AddViaSolderMaskOutline(const IPCB_Via& via, TV7_Layer layer, TBoardOutlineObjectList& list) {
    const std::optional<bool> top = OuterSide(layer);
    if (top && IsTented(via, *top)) {
        return false;
    }
    // Halved as a floating-point number, so an odd size loses nothing. Size 600000 with expansion
    // -300000 gives radius 0, which counts as closed; the attribute is set only after this test,
    // so `list` is then unchanged.
    const double radius = via.GetState_StackSizeOnLayer(layer) / 2.0 + via.GetState_SolderMaskExpansion();
    if (radius <= 0.0) {
        return false;
    }
    list.fAttributeName = "Via";
    list.AddCircle(LocationOf(via), radius);
    return true;
}

void RemoveNegativeExpansionOutlines(TShapeList& lists) {
    lists.DeleteIf([](const TBoardOutlineObjectList& list) { return list.fSolderMaskExpansion < 0.0; });
}

void ExpandNonZeroOutlines(TShapeList& lists) {
    for (TBoardOutlineObjectList& list : lists) {
        // The limit itself counts as zero: an expansion of 100 leaves the list alone, while -150
        // shrinks it.
        if (std::abs(list.fSolderMaskExpansion) > kExpansionTolerance) {
            ExpandOutlineByOffset(list);
        }
    }
}

void ExpandOutlineByOffset(TBoardOutlineObjectList& list) {
    // Stroking replaces arcs by chords, so it is done on a copy; if the offset fails, `list` still
    // has its true arcs. On success only the elements are handed over, which is how the list keeps
    // its own properties.
    TBoardOutlineObjectList grown = list;
    StrokeArcsWithSweepAngle(grown, kClipTolerance, kFeatureChordSweep);
    if (ExpandShapeUsingOffset(list.fSolderMaskExpansion, grown)) {
        list.SetItems(grown.TakeItems());
    }
}

}  // namespace quorvel
