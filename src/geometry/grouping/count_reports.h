// Telling the user how many elements a list holds, and how many lists each group.
#pragma once

#include "base/text/string_list.h"
#include "geometry/list/outline_list.h"
#include "geometry/report_sink.h"

namespace quorvel {

/// Recounts the lines, arcs and circles and shows the three counts.
void ReportElementCount(TBoardOutlineObjectList& list, ReportSink& sink);

/// Appends "name | number of lists" for each group. An empty group throws std::out_of_range.
void ReportConductorListsToStringList(const TShapeGroupList& groups, TStringList& lines);
void ShowConductorLists(const TShapeGroupList& groups, ReportSink& sink);

}  // namespace quorvel
