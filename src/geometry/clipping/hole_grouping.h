// Finding which shapes are holes in which.
#pragma once

#include "geometry/clipping/ring.h"
#include "geometry/list/outline_list.h"

namespace quorvel {

/// The ring of a closed chain of lines: their start points, which are its corners.
Ring RingOfLines(const TBoardOutlineObjectList& lines);

/// Chains each list into shapes with `tolerance` and appends one list per outer shape, the largest first: loop 0 is
/// the outer shape, loops 1 and up are its holes in their order in `lists`. The list has the outer shape's name and
/// body height, and the other properties of its first hole if it has one. True when `shapes` is not empty afterwards.
///
/// A shape is a hole of a larger one that it overlaps, even in part; merely touching is no overlap. A shape inside a
/// hole is an outer shape again. An open chain, and a shape that cannot be stroked to lines, stays by itself. The unit
/// and the shapes' directions do not matter.
bool GroupShapesWithHoles(TShapeList lists, double tolerance, TShapeList& shapes);

/// Appends to each list, last first, the later lists that meet it in exactly one piece, and removes those. It ends
/// with the properties of the earliest of them. `scaleFactor` turns the lists' unit into editor units.
void AddVoidsToShapes(TShapeList& lists, double scaleFactor);

}  // namespace quorvel
