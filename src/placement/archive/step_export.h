// The form's two ways out for the STEP models of the board's components: one archive with an index, or one file for
// each selected component in the STEP model folder.
#pragma once

#include <string>

#include "board3d/board_context.h"
#include "board3d/output_names.h"
#include "board3d/reports.h"
#include "placement/archive/zip_routines.h"
#include "placement/board_placement.h"

namespace quorvel {

/// Multiplies the list's STEP offsets by the board's display unit: 2.54e-6 for metric, 0.0001 for imperial. Nothing
/// without a board.
void ScaleStepModelOffsetDataToCurrentUnits(const BoardContext& context, PlacementState& placement);

/// Writes the entries into `folder` as the board's name with ".EMZ", replacing an older archive only when the new one
/// is complete, and checks it against its index. A failure to write leaves the older archive as it was, and
/// "Error zipping step models : " with the file and the reason; before it "Failed to delete existing Step Data : ",
/// the name and the reason when what stands there refused to be replaced. A check that fails leaves "Failed to
/// Validate Step Data". True, with "Step Data Validated" and the number of models, when valid.
bool CreateEmzFileForStepModels(const BoardContext& context, Board3DReports& reports,
                                const StepModelEntries& stepModels, const std::string& folder,
                                const ZipWriterHook& hook = {});

/// The archive of the list's models, with the source "OPENCASCADE", in `folder`. The index keeps the offsets as they
/// are; afterwards they are scaled to the display unit, so a second call writes other numbers. False when there was no
/// model (an error line says so, and that an older archive was left as it was), no board, or no valid archive.
bool CreateStepModelZipFile(const BoardContext& context, PlacementState& placement, Board3DReports& reports,
                            const std::string& folder, const ZipWriterHook& hook = {});

/// Writes the model of each selected component, or of every one with FExportAllComponents, into fStepModelFolder,
/// making the folder when needed: ReplaceFileNameChars of the package, through SafeFileName, with ".step". Records
/// without a model or a component are left out. A model's bytes are written as they are. A file that cannot be written
/// leaves an error line with the file and the reason, and the rest go on; in the reports' tally each file written is a
/// record done and each refused one the fault of that file. After a file was written, a Messages-panel entry opens the
/// folder. Then the reports go to the Messages panel. The number of files written.
int SaveStepModelFiles(const BoardContext& context, const PlacementState& placement, const OutputNames& names,
                       Board3DReports& reports);

}  // namespace quorvel
