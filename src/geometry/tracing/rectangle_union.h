// The boundary of a union of upright rectangles, found in one sweep.
#pragma once

#include <vector>

#include "geometry/list/outline_list.h"

namespace quorvel {

/// One list of lines per boundary, ordered by their lowest corners: outer boundaries counter-clockwise, holes
/// clockwise. Each is a simple ring without collinear vertices; rings may touch each other at corners.
///
/// The boxes must have an area and may overlap. The cost is that of cutting them into rows at every height where one
/// starts or ends, which for a traced picture gives its runs.
TShapeList TraceRectangleUnion(std::vector<Box> boxes);

}  // namespace quorvel
