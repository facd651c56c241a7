// Comparing a shape that the modelling side sends back with the board's, and reporting what a comparison found.
#pragma once

#include "board3d/board_context.h"
#include "board3d/reports.h"
#include "geometry/list/outline_list.h"
#include "geometry/report_sink.h"

namespace quorvel {

/// Editor units in a metre.
inline constexpr double kPcbUnitsPerMetre = 393700787.4015748;
/// 0.1 mil: how far apart the holes and shapes of both sides may lie and still be the same.
inline constexpr double kCompareTolerance = 1000.0;

/// Changed unless the areas agree within (0.1 mil)² and the centroids within 0.1 mil. True when both lists have an
/// area; the lists are not changed.
bool CompareListsInPcbUnits(const TBoardOutlineObjectList& list1, const TBoardOutlineObjectList& list2, bool& changed);

/// Changed when part of either shape lies outside the other. True when both shapes could be used.
bool CompareListsInPcbUnitsUsingIntersection(const TBoardOutlineObjectList& list1, const TBoardOutlineObjectList& list2,
                                             bool& changed, ReportSink& sink);

/// CompareListsInPcbUnits of the two lists in metres.
bool CompareListsInMeters(const TBoardOutlineObjectList& list1InMeters, const TBoardOutlineObjectList& list2InMeters,
                          bool& changed);

/// A copy of a list relative to the board's origin, in board coordinates.
TBoardOutlineObjectList MovedByBoardOrigin(const BoardPtr& board, TBoardOutlineObjectList list);

/// One "Report" entry of image 3 and no source for each line, waiting in fMessagePanelMgr for the next flush.
void ReportCompare(const TStringList& reportList, TMessagePanelList& panel);

/// What every comparison does at its end: the status and error lines, and the entries that wait already, go to the
/// Messages panel; then the report lines wait as "Report" entries.
void ShowComparisonReport(const BoardContext& context, Board3DReports& reports, const TStringList& reportList);

}  // namespace quorvel
