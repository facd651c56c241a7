/*
 * Turns counts into lines of text and hands them to a ReportSink as one report.
 */
#include "geometry/grouping/count_reports.h"

#include <string>

#include "geometry/list/contents.h"

namespace quorvel {

void ReportElementCount(TBoardOutlineObjectList& list, ReportSink& sink) {
    // The fields read below hold whatever was counted last, so the recount has to come first. It
    // writes to the list, which is why `list` is not const.
    CountElements(list);
    sink.ShowReport({"Lines : " + std::to_string(list.FLineCount), "Arcs : " + std::to_string(list.FArcCount),
                     "Circles : " + std::to_string(list.fCircleCount)});
}

void ReportConductorListsToStringList(const TShapeGroupList& groups, TStringList& lines) {
    for (const TShapeList& group : groups) {
        lines.Add(group.First().fListName.str() + " | " + std::to_string(group.Count()));
    }
}

void ShowConductorLists(const TShapeGroupList& groups, ReportSink& sink) {
    TStringList lines;
    ReportConductorListsToStringList(groups, lines);
    sink.ShowReport(lines);
}

}  // namespace quorvel
