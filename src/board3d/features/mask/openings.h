// The openings of the solder mask over pads, untented vias and regions, grown or shrunk by each object's solder-mask
// expansion. Openings are added to a list made for one board object, in board coordinates and editor units.
#pragma once

#include "geometry/list/outline_list.h"
#include "host/pcb/figures.h"

namespace quorvel {

/// An expansion within this of zero counts as zero: 0.01 mil.
inline constexpr double kExpansionTolerance = 100.0;

/// The pad's opening on `layer`, the top or the bottom signal layer. Nothing on another layer, for a pad tented on
/// that side, for a pad of another layer, for an unknown shape, and for a round pad shrunk to nothing.
void AddPadSolderMaskOutline(const PadPtr& pad, TV7_Layer layer, TBoardOutlineObjectList& list);

/// One circle of the via's size on `layer` and its expansion, and the attribute "Via". False, with nothing added,
/// for a via tented on that side or one that its expansion closes.
bool AddViaSolderMaskOutline(const IPCB_Via& via, TV7_Layer layer, TBoardOutlineObjectList& list);

/// Removes the lists whose expansion is below 0, in one pass.
void RemoveNegativeExpansionOutlines(TShapeList& lists);

/// ExpandOutlineByOffset for each list whose expansion is not zero.
void ExpandNonZeroOutlines(TShapeList& lists);

/// Grows the list's shape by its fSolderMaskExpansion, with mitred corners; arcs are stroked first. The list keeps
/// its properties, and stays as it was when it cannot be grown.
void ExpandOutlineByOffset(TBoardOutlineObjectList& list);

}  // namespace quorvel
