// Holes and shapes cut to the rigid and flexible parts of a rigid-flex board.
#pragma once

#include "board3d/readers/reader.h"

namespace quorvel {

/// Cuts the shapes against the main stack's profile. True when the cut ran: `lists` then holds its pieces, the first
/// with the properties of the first list before, and is empty when nothing was left. False, with `lists` unchanged,
/// for no lists, no stack or a cut that failed.
bool FilterShapesForRigidFlex(const BoardReader& reader, TShapeList& lists);

/// Chains the holes into shapes and, when FilterShapesForRigidFlex ran on them, replaces the elements of `holeList` by
/// those of the pieces; a hole that the part holds whole comes back as it was, with its pad, plating and kind. The
/// list's properties stay. True when the holes were replaced.
bool SendHolesToSpatialFilter(const BoardReader& reader, TBoardOutlineObjectList& holeList);

}  // namespace quorvel
