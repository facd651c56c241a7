// Small questions about a board's objects. None changes the board; a list that is passed in is appended to.
#pragma once

#include <string_view>

#include "base/text/string_list.h"
#include "host/pcb/primitive.h"

namespace quorvel {

int CountBoardObjectsOnLayer(const BoardPtr& board, const TObjectSet& kinds, TV7_Layer layer);

/// The rectangle of no objects.
inline constexpr TCoordRect kNoObjectsRectangle = {999990000, 999990000, 0, 0};

TCoordRect GetEnclosingRectangle(const PrimitiveList& objects);

/// What the objects on the layers cover: the selected ones, or all when none is selected. Components themselves do
/// not count, nor does an object whose lower left corner has two negative coordinates.
TCoordRect GetObjectsBoundingRectangle(const BoardPtr& board, const TV6_LayerSet& layers);

/// Whether the layer's first polygon is solid or, without `solid`, hatched. One that is only outlined is neither.
bool FirstPolygonHasHatchStyle(const BoardPtr& board, TV6_Layer layer, bool solid);

inline constexpr double kVerticalTrackGradient = 1000000.0;
/// Rise over run; kVerticalTrackGradient when there is no run.
double TrackGradient(const IPCB_Track& track);

// True when the hole leaves no copper on the layer.
bool IsViaDrilledAway(const IPCB_Via& via, TV7_Layer layer);
/// Only a multi-layer pad can be. A slot is taken to lie along the pad's longer side.
bool IsPadDrilledAway(const IPCB_Pad& pad, TV7_Layer layer);

/// False for a graphical component, a net tie and a standard one that is left out of the bill of materials.
constexpr bool IsFittedComponentKind(TComponentKind kind) {
    return kind != eComponentKind_Graphical && kind != eComponentKind_NetTie_BOM &&
           kind != eComponentKind_NetTie_NoBOM && kind != eComponentKind_Standard_NoBOM;
}

/// IsFittedComponentKind of the component. An error of the editor is shown in a box and gives true.
bool IsComponentKindNotInSet(const IPCB_Component& component);

// Pads by name prefix, as GetPadNamePrefix cuts it.

/// True when one of `pads` is selected. For the multi-layer it must also have the prefix or, without `matchPrefix`,
/// another or none.
bool ListHasPadWithNamePrefix(const PrimitiveList& pads, std::string_view prefix, TV7_Layer layer, bool matchPrefix);

/// The pads of this prefix that have a hole; only the selected ones once a pad of this prefix is selected.
void GetDrilledPadsByNamePrefix(const BoardPtr& board, std::string_view prefix, PrimitiveList& pads);

/// The plated or the unplated pads of other prefixes; only the selected ones once a pad of another is selected.
void GetPadsWithOtherNamePrefixAndPlating(const BoardPtr& board, std::string_view prefix, bool plated,
                                          PrimitiveList& pads);

/// The names of the multi-layer pads of this prefix that belong to no component.
void GetFreePadNamesByPrefix(const BoardPtr& board, std::string_view prefix, TStringList& names);

}  // namespace quorvel
