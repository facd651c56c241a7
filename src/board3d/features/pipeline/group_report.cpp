/*
 * Writes one status line for a group, judging it by its first list; the number counts lists and
 * not elements.
 */
#include "board3d/features/pipeline/group_report.h"

#include <string>

namespace quorvel {

void ReportShapeObjectLists(const TShapeList& group, Board3DReports& reports) {
    if (group.empty()) {
        return;
    }
    const TBoardOutlineObjectList& first = group.First();
    // The count is tested first because an empty list has no first element; such a list is
    // reported as shapes.
    const bool text = first.Count() > 0 && first.First().Element == etText;
    reports.FStatusReportList.Add(std::string(first.fListName) + " | " + (text ? "# Text elements : " : "# Shapes : ") +
                                  std::to_string(group.Count()));
}

}  // namespace quorvel
