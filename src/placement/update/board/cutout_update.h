// Cut-outs and the shapes of a rigid-flex board's parts that come back from the 3-D side.
#pragma once

#include "board3d/output_names.h"
#include "board3d/stacks.h"
#include "placement/update/writer.h"

namespace quorvel {

/// Replaces the board's cut-outs with the shapes, relative to the board's origin, each named after its list, in one
/// change bracket; the first cut-out whose name holds "DEFAULT", in any case, stays. When there are no shapes, or
/// only empty ones, a shape does not close, encloses no area or crosses itself, or a coordinate is out of range, an
/// error line says so and the board keeps its cut-outs. True when the cut-outs were replaced.
bool UpdateCutOutsInVudedo(const BoardWriter& writer, const TShapeList& shapes);

/// Rebuilds the rigid-flex stacks, then gives the board part of the stack that the list's fLayerName names the first
/// shape of the list, relative to the board's origin. The stack whose name is the layer name, ignoring case, wins;
/// else the longest name that the layer name contains. An error line when the board has no such stacks.
void UpdateRigidFlexRegionInVudedo(const BoardWriter& writer, OutputNames& names, BoardStacks& stacks,
                                   const TBoardOutlineObjectList& list);

}  // namespace quorvel
