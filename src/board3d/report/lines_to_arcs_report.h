// The Messages-panel entry for a shape whose stroked arcs could not be fitted again.
#pragma once

#include <string_view>

#include "board3d/board_context.h"
#include "board3d/reports.h"
#include "geometry/list/outline_list.h"
#include "host/pcb/layers.h"

namespace quorvel {

/// An "Error" entry "Lines to Arcs failure : <elementId> | <layer name> | Index <index>" that zooms onto the middle of
/// the list's bounding rectangle, rounded half to even; with `offset` the list is relative to the board's origin.
void ReportLinesToArcsFailureWithVuzeze(const BoardContext& context, Board3DReports& reports,
                                        const TBoardOutlineObjectList& list, std::string_view elementId,
                                        TV7_Layer layer, int index, bool offset);

}  // namespace quorvel
