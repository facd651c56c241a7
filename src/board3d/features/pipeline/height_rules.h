// Height rules as outline lists: each room that a height rule refers to, with the rule's height.
#pragma once

#include "geometry/list/outline_list.h"
#include "host/pcb/handles.h"

namespace quorvel {

/// What the lists of one side carry besides the room.
struct HeightRuleLook {
    double boardThickness = 0.0;  ///< Editor units; the offset of a room on the bottom layer.
    TColor colour = 0;
};

/// Appends one list per room of a room height rule on this side, relative to the board's origin: the room's lines,
/// named after the rule, as high as its maximum height (0 for a rule of another kind), commented "PlaceOutline" for a
/// keep-in room and "PlaceKeepout" for a keep-out room. A room on neither signal layer is on both sides. Rules without
/// a room, and rooms without corners, give nothing.
void HeightRulesToObjectList(const BoardPtr& board, const HeightRuleLook& look, bool top, TShapeList& lists);

}  // namespace quorvel
