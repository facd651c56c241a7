// A copy of the board file under the STEP extension, beside the board.
#pragma once

#include "board3d/board_context.h"
#include "board3d/output_names.h"
#include "board3d/reports.h"

namespace quorvel {

inline constexpr char kStepAssemblyFolder[] = "StepAssembly";

/// Creates the folder "StepAssembly" in FPcbAssemblyPath, when that is set, closes the board's document, copies its
/// file byte for byte to the same name with the extension ".Step", and opens the board again, which becomes FBoard and
/// the current document; it is reopened also when the copy fails, which gives an error line. Refuses with an error
/// line, and leaves the board open as it was, when the board has no file, its document has unsaved changes, or the
/// ".Step" file exists already. Always false.
bool SavePcbAsStepFile(BoardContext& context, const OutputNames& names, Board3DReports& reports);

}  // namespace quorvel
