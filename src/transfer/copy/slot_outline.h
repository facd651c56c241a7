// The outline of a pad's slot hole, for drawing.
#pragma once

#include <array>

#include "geometry/list/outline_list.h"
#include "host/pcb/pcb.h"

namespace quorvel {

/// The key points of a slot, in board coordinates: P1 and P5 end the first cap about P6, P4 and P2 the second
/// about P3. P1 to P2 and P5 to P4 are the straight sides.
using SlotPoints = std::array<Point, 6>;

/// A slot `holeWidth` along the pad's x axis and `holeSize` across it, about the pad's location, turned by the pad's
/// rotation and, when `addHoleRotation`, its hole rotation too. A slot longer across than along lies along y.
/// Equal sizes give caps that meet: a circle.
SlotPoints ComputeSlotPoints(const IPCB_Pad& pad, bool addHoleRotation, TCoord holeWidth, TCoord holeSize);

/// Appends the slot as a cap, a side, the other cap and the other side, the caps counter-clockwise.
void BuildSlotOutline(const IPCB_Pad& pad, bool addHoleRotation, TCoord holeWidth, TCoord holeSize,
                      TBoardOutlineObjectList& list);

}  // namespace quorvel
