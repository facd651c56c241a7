// Finding which shapes are holes in which.
#pragma once

#include "geometry/list/outline_list.h"

namespace quorvel {

/// One group per outer shape, the largest first: the outer shape, then its holes in their order in `lists`.
///
/// Each list is first chained into shapes with `tolerance`. A shape is a hole of a larger one that it overlaps, even
/// in part; merely touching is no overlap. A shape inside a hole is an outer shape again. An open chain, and a shape
/// that cannot be stroked to lines, is a group by itself. The unit and the shapes' directions do not matter.
///
/// Smoothing can push neighbours into each other and so turn one into a hole: nest a traced picture first, and
/// smooth each group afterwards.
TShapeGroupList NestShapes(TShapeList lists, double tolerance);

/// Appends each group of NestShapes as one list: loop 0 is the outer shape, loops 1 and up are its holes. The list
/// has the outer shape's name and body height, and the other properties of its first hole if it has one. True when
/// `shapes` is not empty afterwards.
bool GroupShapesWithHoles(TShapeList lists, double tolerance, TShapeList& shapes);

/// Appends to each list, last first, the later lists that meet it in exactly one piece, and removes those. It ends
/// with the properties of the earliest of them. `scaleFactor` turns the lists' unit into editor units.
void AddVoidsToShapes(TShapeList& lists, double scaleFactor);

}  // namespace quorvel
