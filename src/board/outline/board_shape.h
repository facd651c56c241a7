// Giving a board, or a rigid or flexible part of it, a new shape.
//
// The editor's processes act on the current board, clear the selection and switch the view, so a board whose outline
// is redefined through them must be the current one. Placing cut-outs always is such a case.
#pragma once

#include <string_view>

#include "geometry/list/outline_list.h"
#include "host/pcb/handles.h"

namespace quorvel {

/// Makes one shape in board coordinates the outline, in a change bracket, and redraws. Nothing for an empty list.
void UpdateBoardOutline(const BoardPtr& board, const TBoardOutlineObjectList& shape);

/// Strokes each shape in place and adds it as a board cut-out named after the shape, unless it does not close; then
/// RedefineBoardOutline through the editor's process, whose result it gives.
bool CreateCutoutRegionsFromShapes(const BoardPtr& board, TShapeList& shapes);

/// Chains the elements of `list` and makes the outer shape the outline; the others become cut-outs if asked for.
/// `list` is relative to the board's origin and is left in board coordinates. False, with the board unchanged, when
/// nothing closes or an open chain reaches beyond the closed shapes, as an outer one with a gap does.
bool SetBoardShapeFromOutlineList(const BoardPtr& board, bool makeCutouts, TBoardOutlineObjectList& list);

/// Has the editor rebuild the outline from a tracing of it on the top solder mask, which is removed again in any case.
/// False when there is nothing to trace.
bool RedefineBoardOutline(const BoardPtr& board, bool throughProcess);

// Its steps.
void SelectPrimitives(const PrimitiveList& objects);
/// Leaves nothing selected.
void SelectAndPlaceBoardOutline(const PrimitiveList& objects);
void RestoreViewAfterOutline(bool viewIs3D);

/// When the current board's outline does not close, writes the outline of its profile back, if that closes.
void RewriteBoardOutlineWithTolerance();

/// Gives `target` the origin of `source` in any case and, by SetBoardShapeFromOutlineList, its outline; then zooms to
/// the board. True when the outline was written.
bool SetBoardOriginAndOutline(const BoardPtr& source, const BoardPtr& target, bool makeCutouts);

/// Makes `outline`, in board coordinates, its first shape, and that shape's start points the contour of the first rigid
/// or flexible part of this name, ignoring case. False, with the board unchanged, when there is no such part or no
/// shape of three corners or more.
bool SetRigidFlexRegionShapes(const BoardPtr& board, std::string_view regionName, TBoardOutlineObjectList& outline);

}  // namespace quorvel
