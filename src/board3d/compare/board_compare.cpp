/*
 * Compares a board's outline and mounting holes with those from the 3-D side. Both sides are
 * shifted by the board's origin first, and the findings gather in a local string list that
 * ShowComparisonReport shows at the end. CompareMountingHoles passes one such list through
 * CompareMountingHoleShapes twice, for plated and then unplated holes, so a single report covers
 * both.
 */
#include "board3d/compare/board_compare.h"

#include "board3d/compare/shape_compare.h"
#include "board3d/readers/holes/board_holes.h"
#include "board3d/readers/outline/board_outline.h"
#include "geometry/grouping/comparison.h"

namespace quorvel {
namespace {

constexpr char kNoStackForBoardShape[] = "Compare Board Shape | the board's layer stack has not been read";

/// The text that follows the kind word in every line about the holes.
constexpr char kMountingHoles[] = " Mounting Holes";

// Holds only when the comparison succeeds in both orders, so neither side's list alone decides the
// result.
bool SameHoles(const TBoardOutlineObjectList& pcbHoles, const TBoardOutlineObjectList& holes3d) {
    return CompareListsOfHoles(pcbHoles, holes3d, kCompareTolerance) &&
           CompareListsOfHoles(holes3d, pcbHoles, kCompareTolerance);
}

}  // namespace

bool CompareBoardShape(const BoardReader& reader, const TBoardOutlineObjectList& boardShapeFrom3D) {
    TMultiLayerObjectList* stack = reader.Stack();
    if (!stack) {
        reader.reports.FErrorReportList.Add(kNoStackForBoardShape);
        return false;
    }
    // The profile lives in the stack and outlasts this call, so it is emptied first to keep
    // elements of an earlier read out of the new outline.
    stack->fPcbProfile.Clear();
    GetBoardOutlineOnlyAndScale(reader, 1.0);
    const TBoardOutlineObjectList pcbShape = MovedByBoardOrigin(reader.Board(), stack->fPcbProfile);
    const TBoardOutlineObjectList shape3d = MovedByBoardOrigin(reader.Board(), boardShapeFrom3D);
    bool changed = true;
    TStringList report;
    const bool compared = CompareListsInPcbUnits(pcbShape, shape3d, changed);
    if (compared) {
        report.Add(changed ? "Board Shapes are different" : "Board Shapes are the same");
    }
    // Runs even when nothing could be compared; the report is then empty, but status and error
    // lines that wait still reach the panel.
    ShowComparisonReport(reader.context, reader.reports, report);
    return compared;
}

bool CompareMountingHoleShapes(const BoardReader& reader, bool plated, const TBoardOutlineObjectList& holesFrom3D,
                               TStringList& report) {
    const std::string kind = std::string(plated ? "Plated" : "Non-Plated") + kMountingHoles;
    TBoardOutlineObjectList pcbHoles;
    GetMountingHolesFromVudedo(reader, plated, pcbHoles);
    pcbHoles = MovedByBoardOrigin(reader.Board(), std::move(pcbHoles));
    const TBoardOutlineObjectList holes3d = MovedByBoardOrigin(reader.Board(), holesFrom3D);
    const std::string none = "There are no " + kind;
    // This test has to come before the two single-sided ones, or a board and an assembly both
    // without holes would be reported as lacking them in the assembly only.
    if (pcbHoles.empty() && holes3d.empty()) {
        report.Add(none + " in the PCB or in the Assembly");
        return false;
    }
    if (holes3d.empty()) {
        report.Add(none + " in the Assembly");
        return false;
    }
    if (pcbHoles.empty()) {
        reader.reports.FStatusReportList.Add(none + " in the PCB");
        return false;
    }
    const bool same = SameHoles(pcbHoles, holes3d);
    report.Add(kind + (same ? " have not changed" : " have changed"));
    return same;
}

bool CompareMountingHoles(const BoardReader& reader, const TBoardOutlineObjectList& platedMountingHolesFrom3D,
                          const TBoardOutlineObjectList& nonPlatedMountingHolesFrom3D) {
    reader.reports.FStatusReportList.Clear();
    TStringList report;
    bool same = false;
    try {
        // Both results are taken before they are combined, so that a difference in the plated
        // holes does not keep the unplated ones out of the report. A kind that either side lacks
        // counts as false, so matching plated holes alone do not make the total true.
        const bool platedSame = CompareMountingHoleShapes(reader, true, platedMountingHolesFrom3D, report);
        const bool nonPlatedSame = CompareMountingHoleShapes(reader, false, nonPlatedMountingHolesFrom3D, report);
        same = platedSame && nonPlatedSame;
    } catch (...) {
        // Shows the lines gathered before the failure, then lets the exception go on to the
        // caller.
        ShowComparisonReport(reader.context, reader.reports, report);
        throw;
    }
    ShowComparisonReport(reader.context, reader.reports, report);
    return same;
}

}  // namespace quorvel
