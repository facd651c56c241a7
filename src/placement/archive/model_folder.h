// The STEP models of the board's components, read afresh and written one file to a component into the STEP model
// folder.
#pragma once

#include "board3d/prepare/export_preparation.h"
#include "placement/board_placement.h"

namespace quorvel {

/// When PrepareFor3dExport succeeds, with the names taken from the board, sets FIdf and builds the placement list of
/// the board's components with their models. False when the preparation fails.
bool PopulatePlaceListWithStepModels(const ExportState& state, PlacementState& placement);

/// Names the parts by the first rule, builds the list with its models, and writes the model of each selected
/// component, or of every one with FExportAllComponents, into fStepModelFolder (SaveStepModelFiles). The number of
/// files written; they are the records done of the reports' tally, beside the faults of both steps.
int SaveStepModelsToFolder(const ExportState& state, PlacementState& placement);

}  // namespace quorvel
