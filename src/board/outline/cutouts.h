// A board's cut-outs as named shapes. Lists that are passed in are appended to.
//
// The parts of a rigid-flex board are regions of the same kind as cut-outs; only their names tell them apart.
#pragma once

#include <string_view>

#include "base/text/string_list.h"
#include "geometry/list/outline_list.h"
#include "host/pcb/primitive.h"

namespace quorvel {

/// True when the name contains "default", "stack", "rigid" or "flex", in any case.
bool IsRigidFlexRegionName(std::string_view name);

void GetRegionsOfKind(const BoardPtr& board, TRegionKind kind, PrimitiveList& regions);
/// Without those that have a rigid-flex name.
void GetBoardCutoutRegions(const BoardPtr& board, PrimitiveList& regions);
/// The regions of the cut-out kind that have a layer stack, whatever their names.
void GetBoardRegionsWithLayerStack(const BoardPtr& board, PrimitiveList& regions);

/// AddRegionToOutlineList for each region among `objects`, as a shape with its name and solder-mask expansion.
void RegionsToOutlineLists(const PrimitiveList& objects, TShapeList& shapes);

/// Appends the name of each region to `names`; a region whose name is there already, ignoring case, loses it.
void ClearDuplicateRegionNames(const PrimitiveList& objects, TStringList& names);

/// Drops the elements shorter than `tolerance` from each shape, closes it again and, if asked, fits arcs. The result
/// is the outcome for the last shape alone, so that callers go on past an earlier bad one; false for no shapes.
bool CleanShapeLists(TShapeList& shapes, double tolerance, bool linesToArcs);

// Features are matched by name later, so each of the following changes the board: a cut-out that has no name, or
// that of an earlier one, is named "CutOut_" and a number. The shapes are in board coordinates.

void GetNamedBoardCutoutShapes(const BoardPtr& board, TShapeList& shapes);

/// The elements of all of them in one list, which takes the properties of the last.
void GetBoardCutoutOutlineList(const BoardPtr& board, TBoardOutlineObjectList& list);

/// Each without its elements shorter than `tolerance`, then chained or fitted with arcs. A shape for which that
/// fails is delivered too, and the result is always true.
bool GetCleanedCutoutShapes(const BoardPtr& board, double tolerance, bool linesToArcs, TShapeList& shapes);

struct CutoutOptions {
    bool linesToArcs = false;
    /// After a successful cleaning, name the unnamed shapes and make all relative to the board's origin.
    bool nameAndOffset = false;
};

/// Then runs CleanShapeLists on all of `shapes` and gives its result; true when there are none.
bool GetBoardCutoutShapes(const BoardPtr& board, double tolerance, CutoutOptions options, TShapeList& shapes);

}  // namespace quorvel
