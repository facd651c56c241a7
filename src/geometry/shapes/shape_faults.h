// Whether a closed shape bounds an area: shapes that enclose none or cross themselves cannot be a board outline, a
// cut-out or a region.
#pragma once

#include <cstdint>
#include <string_view>

#include "geometry/list/outline_list.h"

namespace quorvel {

enum class ShapeFault : std::uint8_t {
    kNone,
    kNoArea,         ///< Fewer than three corners off one line, or a circle of no radius.
    kCrossesItself,  ///< Two of its edges that do not follow each other cross.
};

/// What is wrong with a closed, chained shape as the boundary of an area. Arcs are judged by their chords, chained
/// within `tolerance`, in the shape's unit. A shape of other elements (pads, rectangles), or whose chords do not
/// chain, is taken as it is: closing is another check's.
ShapeFault FindShapeFault(const TBoardOutlineObjectList& shape, double tolerance);

/// "encloses no area" or "crosses itself"; empty for kNone.
std::string_view ShapeFaultText(ShapeFault fault);

}  // namespace quorvel
