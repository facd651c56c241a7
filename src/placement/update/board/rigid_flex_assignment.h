// Which rigid or flexible part of a rigid-flex board each component lies on.
#pragma once

#include "board3d/features/feature_state.h"
#include "board3d/stacks.h"
#include "placement/build/placement_build.h"

namespace quorvel {

/// True when the component's outline overlaps the board's shape; both stay as they are. The outline's arcs are
/// stroked and its rectangles turned into lines first. False when the clipping fails or leaves nothing.
bool ShapesIntersect(const TBoardOutlineObjectList& board, const TBoardOutlineObjectList& compOutline,
                     ReportSink& sink);

/// Gives each record with a component the name of the last part, in stack order, that its outline overlaps, as
/// BoardRegion; a record that overlaps none keeps its own. The outline is a copy of the record's own, turned, mirrored
/// on the bottom and moved as the component is, or the rectangle round its members; the record keeps its outline.
/// A part whose profile is empty or does not close gets an error line and no components.
void AssignComponentsToRigidFlexBoards(const PlacementBuild& build, const BoardStacks& stacks);

}  // namespace quorvel
