// Whether the shapes that are read from a board, or written back into one, bound areas: an outline or cut-out that
// encloses none or crosses itself can be neither extruded nor cut.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "board3d/reports.h"
#include "geometry/list/outline_list.h"

namespace quorvel {

/// The name of shape `index` in an error line, such as "Cut-out CutOut_1".
using ShapeNamer = std::function<std::string(int index)>;

/// The indices of the shapes, in editor units, that enclose no area or cross themselves, in order; for each an error
/// line of its name, what is wrong and `consequence` ("Cut-out CutOut_1 crosses itself" + consequence). Empty when
/// every shape bounds an area.
std::vector<int> ReportShapeFaults(Board3DReports& reports, std::span<const TBoardOutlineObjectList> shapes,
                                   const ShapeNamer& nameOf, std::string_view consequence = {});

/// The names of a board's profile: "The board outline" for the first shape when `firstIsOutline`, then "Cut-out" and
/// the shape's list name, or its number among the cut-outs when it has none.
ShapeNamer ProfileShapeNames(std::span<const TBoardOutlineObjectList> shapes, bool firstIsOutline);

}  // namespace quorvel
