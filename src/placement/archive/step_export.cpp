/*
 * Writes the models of the placement list either into one archive with an index or as separate
 * files in a folder. For the archive, CreateStepModelZipFile collects the entries, scales the
 * offsets in the list and passes the entries to CreateEmzFileForStepModels, which writes the file
 * and then checks it on disk. SaveStepModelFiles needs no entries and takes the records directly.
 * Both put their outcome into the shared reports, but only SaveStepModelFiles also displays them.
 */
#include "placement/archive/step_export.h"

#include <filesystem>

#include "base/files.h"
#include "base/paths.h"
#include "board3d/report/report_flush.h"
#include "host/client/status_bar.h"
#include "host/pcb/board.h"
#include "host/pcb/components.h"
#include "placement/list/placement_transforms.h"
#include "shell/file_names.h"

namespace quorvel {
namespace {

// An offset of 1,000,000 becomes 2.54 with the metric factor and 100 with the imperial one; they
// differ by 0.0254, the millimetres in a mil.
constexpr double kMetricOffsetFactor = 2.54e-6;
constexpr double kImperialOffsetFactor = 0.0001;
constexpr int kOpenFolderImage = 12;

std::string BoardFileName(const BoardContext& context) {
    return context.FBoard ? ExtractFileName(context.FBoard->GetState_FileName()) : std::string();
}

// Unless all components are exported, a record without a component counts as not selected.
bool IsExported(const TPartPlacementObject& record, const BoardContext& context) {
    return context.FExportAllComponents || (record.fComp && record.fComp->GetState_Selected());
}

/// The folder ends in a delimiter. False, with an error line, when it cannot be made.
bool ReadyModelFolder(const std::string& folder, Board3DReports& reports) {
    // A folder that is already there gets a status line; one made just now gets none.
    if (DirectoryExists(folder)) {
        reports.FStatusReportList.Add("Step Model Folder : " + folder);
        return true;
    }
    try {
        ForceDirectories(folder);
        return true;
    } catch (const FileError&) {
        reports.FErrorReportList.Add("Failed to create Step Model folder : " + folder);
        return false;
    }
}

// The board Main.PcbDoc gives Main.EMZ in the folder. Without a board the name would be empty
// before the extension, which CreateStepModelZipFile prevents by returning early.
std::string ArchiveName(const BoardContext& context, const std::string& folder) {
    return IncludeTrailingPathDelimiter(folder) + RemoveFileExt(BoardFileName(context)) + ".EMZ";
}

/// Why no archive is written for a list without models. An older archive is left as it was: it is replaced only by a
/// complete one.
void ReportNoModels(const BoardContext& context, Board3DReports& reports, const std::string& folder) {
    const std::string archive = ArchiveName(context, folder);
    std::error_code ignored;
    // symlink_status does not follow a link, so a link whose target is gone still counts as an
    // older archive. If the path cannot be examined, the error code keeps this from throwing, and
    // the second message is used.
    reports.FErrorReportList.Add(
        std::filesystem::exists(std::filesystem::symlink_status(archive, ignored))
            ? "No STEP model was found in the placement list: the older archive " + archive + " was left as it was"
            : "No STEP model was found in the placement list: no archive was written to " + archive);
}

}  // namespace

// Changes the offsets in the placement list itself, so a second call on the same list would scale
// values that are already scaled. Without a board there is no display unit, and the list stays as
// it is.
void ScaleStepModelOffsetDataToCurrentUnits(const BoardContext& context, PlacementState& placement) {
    if (context.FBoard) {
        const bool metric = context.FBoard->GetState_DisplayUnit() == TUnit::eMetric;
        ApplyScaleFactorToStepModelOffsetsForList(placement.FPartPlacementList,
                                                  metric ? kMetricOffsetFactor : kImperialOffsetFactor);
    }
}

bool CreateEmzFileForStepModels(const BoardContext& context, Board3DReports& reports,
                                const StepModelEntries& stepModels, const std::string& folder,
                                const ZipWriterHook& hook) {
    const std::string archive = ArchiveName(context, folder);
    const ZipResult result = ZipStringLists(archive, stepModels, hook);
    // A failed replacement gives two error lines, this one with the archive's path and the general
    // one below.
    if (result.outcome == ZipOutcome::kReplaceFailed) {
        reports.FErrorReportList.Add("Failed to delete existing Step Data : " + archive + " | " + result.reason);
    }
    if (result.outcome != ZipOutcome::kWritten) {
        reports.FErrorReportList.Add("Error zipping step models : " + result.reason);
        // Missing names are reported as an error but do not end the work: the archive still goes
        // through validation, which decides the result.
        if (result.outcome != ZipOutcome::kNamesMissing) {
            return false;
        }
    }
    // These extensions must match those that PopulateStepData gives its entries, ".step" for
    // models and ".PCO" for the index.
    if (!ValidateZipFile(archive, ".step", ".PCO")) {
        reports.FErrorReportList.Add("Failed to Validate Step Data");
        return false;
    }
    reports.FStatusReportList.Add("Step Data Validated");
    // Counted in the finished archive and not in `stepModels`, so the line tells what the file
    // holds; the index entry is not included.
    reports.FStatusReportList.Add("Step Models added to Step Data : " +
                                  std::to_string(CountZipEntriesWithExt(archive, ".step")));
    return true;
}

bool CreateStepModelZipFile(const BoardContext& context, PlacementState& placement, Board3DReports& reports,
                            const std::string& folder, const ZipWriterHook& hook) {
    if (!context.FBoard) {
        return false;
    }
    StepModelEntries entries;
    if (!PopulateStepData(placement.FPartPlacementList, BoardFileName(context), "OPENCASCADE", entries)) {
        reports.FErrorReportList.Add("Failed to populate Step Models list");
    }
    // This comes after PopulateStepData, which has already written the offsets into the index as
    // text: the archive holds the unscaled values, and only the list changes. Swapping the two
    // would change the numbers in the index.
    ScaleStepModelOffsetDataToCurrentUnits(context, placement);
    // PopulateStepData adds the index only after at least one model, so no entries means no
    // models. The offsets in the list have been scaled by now in this case too.
    if (entries.empty()) {
        ReportNoModels(context, reports, folder);
        return false;
    }
    return CreateEmzFileForStepModels(context, reports, entries, folder, hook);
}

// Works record by record, without the merging by package that SaveStepModelsToFiles does, and
// passes over records that are not exported or have no bytes.
int SaveStepModelFiles(const BoardContext& context, const PlacementState& placement, const OutputNames& names,
                       Board3DReports& reports) {
    const std::string folder = IncludeTrailingPathDelimiter(names.fStepModelFolder);
    int written = 0;
    if (!folder.empty() && ReadyModelFolder(folder, reports)) {
        const ProgressScope progress("Saving Step Models", placement.FPartPlacementList.Count());
        for (const TPartPlacementObject& record : placement.FPartPlacementList) {
            if (IsExported(record, context) && !record.StepModel.empty()) {
                const std::string file =
                    folder + SafeFileName(ReplaceFileNameChars(record.PackageName, false)) + ".step";
                // Caught inside the loop, so that a file that cannot be written costs only its own
                // model. The failure goes both into the error list and into the tally of faults;
                // exceptions of other kinds end the export.
                try {
                    WriteFileText(file, record.StepModel.Content());
                    ++written;
                    reports.RecordDone();
                } catch (const FileError& error) {
                    const std::string line = "Failed to save Step Model : " + file + " | " + error.what();
                    reports.FErrorReportList.Add(line);
                    reports.RecordFault(file, {line});
                }
            }
            // Skipped and failed records step too, since the progress total is the count of the
            // whole list.
            progress.Step();
        }
    }
    // The link to the folder is offered only when this call has put something into it.
    if (written > 0) {
        reports.fMessagePanelMgr.AddWithOpenFolder("Vuzeze", folder, "", "Double click to open the Step Model folder",
                                                   kOpenFolderImage);
    }
    // Reached also when the folder could not be made or nothing was written, so that the error
    // lines gathered above are still displayed.
    DisplayReportsInMessagesPanel(context.FBoard, reports, reports.FProductName);
    return written;
}

}  // namespace quorvel
