/*
 * Holds the steps that the board, hole and cut-out comparisons share: bringing lists into the same
 * units and position, comparing them, and passing the findings on to the Messages panel. The
 * comparison functions return whether a comparison was possible and give its outcome in `changed`,
 * so a caller needs both.
 */
#include "board3d/compare/shape_compare.h"

#include "board/coordinates.h"
#include "board3d/report/report_flush.h"
#include "geometry/clipping/shape_comparison.h"
#include "geometry/list/list_transforms.h"

namespace quorvel {

bool CompareListsInPcbUnits(const TBoardOutlineObjectList& list1, const TBoardOutlineObjectList& list2, bool& changed) {
    // Works on copies, so the caller's lists stay as they are whatever the comparison does to its
    // arguments.
    TBoardOutlineObjectList first = list1;
    TBoardOutlineObjectList second = list2;
    const ShapeComparison comparison = CompareAreasAndCentroids(first, second);
    changed = comparison.changed;
    return comparison.compared;
}

bool CompareListsInPcbUnitsUsingIntersection(const TBoardOutlineObjectList& list1, const TBoardOutlineObjectList& list2,
                                             bool& changed, ReportSink& sink) {
    const ShapeComparison comparison = CompareShapesExt(list1, list2, sink);
    changed = comparison.changed;
    return comparison.compared;
}

bool CompareListsInMeters(const TBoardOutlineObjectList& list1InMeters, const TBoardOutlineObjectList& list2InMeters,
                          bool& changed) {
    TBoardOutlineObjectList first = list1InMeters;
    TBoardOutlineObjectList second = list2InMeters;
    // Scaling comes first because the comparison works in editor units: 0.0254 m, for example,
    // becomes 10,000,000 units.
    ApplyFactor(first, kPcbUnitsPerMetre);
    ApplyFactor(second, kPcbUnitsPerMetre);
    return CompareListsInPcbUnits(first, second, changed);
}

TBoardOutlineObjectList MovedByBoardOrigin(const BoardPtr& board, TBoardOutlineObjectList list) {
    // Each call adds the origin again, so a list must pass through here only once.
    AddOffsetToList(list, BoardOrigin(board));
    return list;
}

void ReportCompare(const TStringList& reportList, TMessagePanelList& panel) {
    panel.AddFromStringList("Report", {}, kReportLineImage, reportList);
}

void ShowComparisonReport(const BoardContext& context, Board3DReports& reports, const TStringList& reportList) {
    // The flush comes before the report lines are added; the other way round they would go out
    // with it instead of waiting for the next one.
    DisplayReportsInMessagesPanel(context.FBoard, reports, reports.FProductName);
    ReportCompare(reportList, reports.fMessagePanelMgr);
}

}  // namespace quorvel
