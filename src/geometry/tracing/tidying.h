// Tidying traced and imported lists before they are placed.
#pragma once

#include <string_view>

#include "geometry/list/outline_list.h"

namespace quorvel {

/// Replaces each rectangle taller than `minWidth` by a line as wide as it is tall, whose round ends reach its left
/// and right edge. The lines follow the remaining elements.
void GraphicRectanglesToLines(TBoardOutlineObjectList& list, double minWidth);

/// Moves to `removed`, last first, each line that is not met both by the start of another element and by the end of
/// one. The list's last element always stays. True when a line was moved.
bool RemoveFloatingLines(TBoardOutlineObjectList& list, double tolerance, TBoardOutlineObjectList& removed);

/// Moves all of `from` to the end of `to`.
template <typename Item>
void MoveObjectsFromListOfLists(List<Item>& from, List<Item>& to) {
    to.Append(from.TakeItems());
}

/// Adds `angle` to the rotation of every text, without bringing it back into 0 to 360.
void RotateSketchText(TBoardOutlineObjectList& list, double angle);

/// Every element is plated unless the list's name holds "NONPLATED", in any case.
void AssignAllObjectsPlatedPropertyFromListName(TBoardOutlineObjectList& list);

/// Moves the first list with this name, ignoring case, to the front.
void MoveListToStartofLists(TShapeList& lists, std::string_view name);

/// Empties `list` into `runs`, one new list for each run of elements of one kind. Nothing but lines, one arc or one
/// circle keep the list's properties; any other lone element is dropped. True when `runs` then holds as many
/// elements as `list` did.
bool ExtractIdxElements(TBoardOutlineObjectList& list, TShapeList& runs);

}  // namespace quorvel
