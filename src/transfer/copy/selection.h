// What a copy takes from the board.
#pragma once

#include <functional>
#include <optional>

#include "geometry/list/outline_list.h"
#include "host/pcb/primitive.h"

namespace quorvel {

/// Whether the object is a text whose bounds reach the end of the range of coordinates, as they do where its lettering
/// passes it. It cannot be drawn there, so a copy names it in a status line and goes on without it.
bool PassesCoordinateRange(const IPCB_Primitive& object, const TCoordRect& bounds);
bool PassesCoordinateRange(const IPCB_Primitive& object);

/// The extent, in editor units from the board's origin, of the objects that are themselves selected, whether they
/// will be drawn or not, less those that pass the range. Nothing when there is none, or no board.
std::optional<Box> CollectSelectionBounds(const BoardPtr& board);

/// Visits, in the editor's order and with a progress display, the objects that are selected for a copy and lie on
/// a displayed layer, and names those of them that pass the range.
void ForEachObjectToCopy(const BoardPtr& board, const std::function<void(const PrimitivePtr&)>& visit);

/// Those objects as outline elements, in board coordinates.
TBoardOutlineObjectList CollectSelectedObjectsToList(const BoardPtr& board);

}  // namespace quorvel
