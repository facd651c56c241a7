// The board outline that comes back from the 3-D side.
#pragma once

#include "board3d/output_names.h"
#include "board3d/stacks.h"
#include "placement/update/writer.h"

namespace quorvel {

/// Derives the file names from the board's file. Always true.
bool PrepareFor3dImport(const BoardWriter& writer, OutputNames& names, BoardStacks& stacks);

/// Makes the loose elements of `list`, relative to the board's origin, the board's shape: the outer shape the
/// outline and the others its cut-outs, which replace the board's own. With an outline layer ("Updated3DOutline" when
/// the board has one, else FOutlineLayer) they also replace what that layer held, drawn as wide as its first track or
/// arc was. Nothing is removed before the new outline is set: when the elements do not all close, a shape encloses
/// no area or crosses itself, or the outline cannot be set, an error line says so and the board is as it was; so it is
/// when the user keeps the layer's objects. True when the outline was set.
bool UpdateBoardOutlineInVudedo(const BoardWriter& writer, const TBoardOutlineObjectList& list);

}  // namespace quorvel
