// What a copy takes from the board.
#pragma once

#include <functional>
#include <optional>

#include "geometry/list/outline_list.h"
#include "host/pcb/primitive.h"

namespace quorvel {

/// The extent, in editor units from the board's origin, of the objects that are themselves selected, whether they
/// will be drawn or not. Nothing when there is none, or no board.
std::optional<Box> CollectSelectionBounds(const BoardPtr& board);

/// Visits, in the editor's order and with a progress display, the objects that are selected for a copy and lie on
/// a displayed layer.
void ForEachObjectToCopy(const BoardPtr& board, const std::function<void(const PrimitivePtr&)>& visit);

/// Those objects as outline elements, in board coordinates.
TBoardOutlineObjectList CollectSelectedObjectsToList(const BoardPtr& board);

}  // namespace quorvel
