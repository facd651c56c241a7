// What the operations that build a board's placement list work on: the form's structs, lent for one call.
#pragma once

#include "board3d/board_context.h"
#include "board3d/output_names.h"
#include "board3d/reports.h"
#include "board3d/settings.h"
#include "placement/board_placement.h"

namespace quorvel {

/// Each operation reads the board of `context` when it is called.
struct PlacementBuild {
    BoardContext& context;
    Board3DSettings& settings;
    OutputNames& names;
    Board3DReports& reports;
    PlacementState& placement;
    /// Bottom records sit this far below the top of the board; editor units.
    double fBoardThicknessInPcbUnits = 0.0;
};

/// False without FAllowStop. Otherwise lets pending window messages through once, so that a stop button can set
/// FStopRequest, and gives FStopRequest.
bool StopCheck(const BoardContext& context);

}  // namespace quorvel
