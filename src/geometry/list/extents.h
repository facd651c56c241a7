// The exact extents of a list, whatever the order and direction of its elements.
#pragma once

#include <optional>

#include "geometry/list/outline_list.h"

namespace quorvel {

/// The smallest upright box around the lines, arcs, circle-like elements and rectangles, as they would lie when turned
/// by `degrees` about (0, 0). Widths do not count. Nothing when the list has no such element.
std::optional<Box> GetTrueExtents(const TBoardOutlineObjectList& list, double degrees = 0.0);

}  // namespace quorvel
