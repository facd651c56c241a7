// Rooms: the rules that keep components inside or outside an outline.
#pragma once

#include <string>
#include <string_view>

#include "board/rules/rules.h"
#include "geometry/list/outline_list.h"

namespace quorvel {

/// Makes `outline`, in board coordinates, its first shape, with curves as chords of up to 10 degrees, and gives the
/// room its corners. False, with the room unchanged, when there is no room or no such shape.
bool SetRoomOutline(const RoomPtr& room, TBoardOutlineObjectList& outline);

/// `outline` is relative to the board's origin; it is moved into board coordinates and changed by SetRoomOutline.
/// Null, with nothing added, also when that fails or the name holds a single quote.
RoomPtr CreateRoomOnBoard(const BoardPtr& board, TBoardOutlineObjectList& outline, TV7_Layer layer,
                          TConfinementStyle confinement, const std::string& name);

/// By FindRuleByName.
RoomPtr FindRoomByName(const BoardPtr& board, std::string_view name);
/// The room that the rule's first scope names; null when there is none.
RoomPtr GetRoomOfRuleScope(const BoardPtr& board, const IPCB_Rule& rule);

/// Fills the empty `list` with lines from corner to corner, relative to the board's origin, and names it after the
/// room.
void RoomToOutlineObjects(const BoardPtr& board, const IPCB_ConfinementConstraint& room, TBoardOutlineObjectList& list);

}  // namespace quorvel
