// The copper pads of vias.
#pragma once

#include "board3d/readers/reader.h"

namespace quorvel {

/// True when a selected via spans `layer` by legacy number.
bool ViaMultiLayerSelectionCheck(TV7_Layer layer, const PrimitiveList& vias);

/// Appends the vias that have copper on `layer`: all, or the selected ones once a via spanning it is selected. A via
/// drilled away there is left out. `top` is not used.
void GetViaElements(const BoardReader& reader, TV7_Layer layer, bool top, PrimitiveList& vias);

/// Appends a circle of half its size on `layer` for each via not drilled away there, in board coordinates. `top` is
/// not used.
void ViaElementsToList(const BoardReader& reader, const PrimitiveList& vias, bool top, TV7_Layer layer,
                       TBoardOutlineObjectList& list);

/// Appends the via pads on `layer`, relative to the origin, and gives a list that gained any the copper properties of
/// "TopVias" or "BottomVias".
void ViaPadsForMultiLayerToList(const BoardReader& reader, bool top, TV7_Layer layer, TBoardOutlineObjectList& list);

/// For a via from the top layer to the bottom layer: a circle of half its size, and the list's attribute "Via".
void ViaToList(const IPCB_Via& via, TBoardOutlineObjectList& list);

/// The pads of all through vias, or the selected ones, relative to the origin, in a list named "Vias" of copper's
/// thickness and colour; a list that gains none keeps its properties.
void GetViaPadsFromVudedo(const BoardReader& reader, TBoardOutlineObjectList& list);

}  // namespace quorvel
