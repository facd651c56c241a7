// The families of the form's operations. Each family's rows live in a file of their own in this folder, and
// table.cpp joins them in this order.
#pragma once

#include <vector>

#include "formrun/operation.h"

namespace quorvel::formrun {

/// Settings, file names and the export preparation of the 3-D data.
std::vector<FormOperation> PreparationOperations();
/// Colours, status reports and their flush, and the text operations beside them.
std::vector<FormOperation> ReportOperations();
/// The outline checks.
std::vector<FormOperation> OutlineCheckOperations();
/// The feature groups: the pipeline's entries, its tables and its check board.
std::vector<FormOperation> FeatureOperations();
/// The placement list's files, its STEP models and its groupings.
std::vector<FormOperation> PlacementFileOperations();
/// The board readers: outline, cut-outs and keep-outs, holes, pads and vias, and text.
std::vector<FormOperation> ReaderOperations();
/// The board's placement list: its build, part names and files, outlines, models, schematic data, variants and the
/// rigid-flex stacks.
std::vector<FormOperation> PlacementBuildOperations();
/// The panel's tree lists, the temporary outline board, gap checks and the small board operations of the 3-D data.
std::vector<FormOperation> PanelAndCompareOperations();
/// The writers back into the board: height rules and keep-outs, component heights, the board shape and cut-outs,
/// mounting holes and the rigid-flex parts.
std::vector<FormOperation> BoardUpdateOperations();

/// Writing an assembly's placement, models and bodies back into the board, and what the update reports.
std::vector<FormOperation> PlacementUpdateOperations();

}  // namespace quorvel::formrun
