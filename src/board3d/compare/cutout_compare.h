// The board's cut-outs against those of an assembly, matched by name.
#pragma once

#include <string_view>
#include <vector>

#include "base/text/string_list.h"
#include "board3d/board_context.h"
#include "board3d/reports.h"
#include "geometry/list/outline_list.h"

namespace quorvel {

/// The cut-out of `cutOuts3d` that a board cut-out of this name stands for, among those not yet `taken`: the first
/// whose name is the same ignoring case, else the first whose name contains it, ignoring case, where it is not followed
/// by a digit (CutOut_1 is not CUTOUT_10, but CutOuts_1 is CUTOUTS_1_EXTRUDE). An empty name matches only an empty
/// name. kNotFound when there is none.
int IndexOfCutOutByName(const TShapeList& cutOuts3d, std::string_view name, const std::vector<bool>& taken);

/// A report line for each board cut-out: "No cut-out in 3D : " and its name, or its name and " : Names match | Shapes
/// match" or "| Shapes different"; then the 3-D cut-outs that matched none, after "Cut outs in 3D with no matching Cut
/// out in the PCB : ". Takes the matched ones out of `cutOuts3d`. Both sides are in the same coordinates. True when
/// the board has a cut-out. `tolerance` is not used.
bool CompareListsOfCutOuts(const TShapeList& pcbCutOuts, TShapeList& cutOuts3d, double tolerance, TStringList& report);

/// Compares the board's cut-outs, cleaned and fitted with arcs, with the assembly's, which are relative to the board's
/// origin, clearing the status lines first. A side without cut-outs gives a report line and false. The report ends as
/// ShowComparisonReport says, also when the comparison throws. Names an unnamed cut-out of the board.
bool CompareCutOutShapes(const BoardContext& context, Board3DReports& reports, const TShapeList& cutOutsFrom3D);

}  // namespace quorvel
