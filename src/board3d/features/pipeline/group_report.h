// The status line that tells what a feature group holds.
#pragma once

#include "board3d/reports.h"
#include "geometry/list/outline_list.h"

namespace quorvel {

/// For a group that is not empty: its name, then "# Text elements : " when its first element is a text, else
/// "# Shapes : ", then the number of its lists.
void ReportShapeObjectLists(const TShapeList& group, Board3DReports& reports);

}  // namespace quorvel
