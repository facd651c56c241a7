// The placement keep-outs drawn on the outer signal layers.
#pragma once

#include "board3d/readers/reader.h"

namespace quorvel {

/// Appends the closed shapes of the keep-out objects on the top layer, or the bottom layer, each 10000 high in the
/// keep-out colour. A chain that stays open is left out with an error line. True when there are shapes.
bool KeepoutsToObjectLists(const BoardReader& reader, bool top, TShapeList& lists);
/// The same shapes as loops of one list, "TopKeepouts" or "BottomKeepouts", the bottom one at the board's thickness.
/// True when there were any.
bool KeepoutsToList(const BoardReader& reader, bool top, TBoardOutlineObjectList& list);
/// Moves the top keep-outs to the first slot of `stack` and the bottom ones to the last. True when either side had
/// some; false, reading nothing, for a stack without slots.
bool KeepoutsToMlList(const BoardReader& reader, TMultiLayerObjectList& stack);

}  // namespace quorvel
