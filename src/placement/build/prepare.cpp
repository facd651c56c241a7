/*
 * Builds the placement list of the open board in a fixed sequence and, as a separate operation,
 * collects the part files it refers to in a project folder. The steps communicate through
 * FPartPlacementList: records are created first, then named, then given positions, files and
 * outlines. Copying reads the ActualPart paths that are in the list by then, so it belongs after
 * the build.
 */
#include "placement/build/prepare.h"
#include "host/pcb/pcb.h"

#include <filesystem>
#include <map>

#include "base/files.h"
#include "base/paths.h"
#include "base/text/text.h"
#include "host/client/status_bar.h"
#include "host/pcb/board.h"
#include "placement/build/components.h"
#include "placement/build/models/step_models.h"
#include "placement/build/naming/naming.h"
#include "placement/build/naming/part_files.h"
#include "placement/build/outlines/outlines.h"
#include "placement/build/schematic/schematic.h"
#include "placement/list/placement_transforms.h"
#include "shell/file_names.h"

namespace quorvel {
namespace {

namespace fs = std::filesystem;

/// The destination of each source file: one name for each file, another name for another file.
class ProjectPartNames {
public:
    ProjectPartNames(std::string folder, std::string prefix) : folder_(std::move(folder)), prefix_(std::move(prefix)) {}

    // A repeated source gets its earlier answer, so records sharing a part share one copy. With
    // the prefix "Main", two files named "R1.prt" from different folders become "Main_R1.prt" and
    // "Main_R1_1.prt". Names are compared in upper case because Windows file names ignore case.
    std::string For(const std::string& source) {
        if (const auto known = destinations_.find(source); known != destinations_.end()) {
            return known->second;
        }
        const std::string name = SafeFileName(prefix_ + "_" + ExtractFileName(source));
        std::string destination = folder_ + name;
        for (int suffix = 1; taken_.contains(UpperCase(destination)); ++suffix) {
            destination = folder_ + ChangeFileExt(name, "") + "_" + std::to_string(suffix) + ExtractFileExt(name);
        }
        taken_.emplace(UpperCase(destination), source);
        return destinations_.emplace(source, destination).first->second;
    }

private:
    std::string folder_;
    std::string prefix_;
    std::map<std::string, std::string> destinations_;
    std::map<std::string, std::string> taken_;
};

/// A link in the destination's place that leads nowhere is replaced by the copy, never written through.
bool CopyIfMissing(const std::string& source, const std::string& destination) {
    if (FileExists(destination)) {
        return true;
    }
    try {
        // The source is read completely before the write begins, so a failed read does not leave
        // an empty destination behind that a later run would accept as the copy.
        WriteFileBytes(destination, ReadFileBytes(source));
    } catch (const FileError&) {
        return false;
    }
    return FileExists(destination);
}

}  // namespace

void PrepareGlobalPlacementList(const PlacementBuild& build, bool aLightWeight) {
    // The old records go first, so that a rebuild starts from an empty list.
    build.placement.FPartPlacementList.FreeObjectsInList();
    SetupPlacementList(build);
    if (build.settings.FPartSelectionIndex == kNameFromSchParameters) {
        AssignPartNamesFromSchParameters(build);
    } else if (build.settings.FPartSelectionIndex == kNameFromFootprint && build.settings.FUsePartConfigs) {
        AssignPartDataFromSchParameters(build, true);
    }
    if (!aLightWeight) {
        PopulatePartPlacementList(build);
    }
    if (build.settings.FPdmSupport) {
        GetParameterData(build);
    }
}

void PopulatePartPlacementList(const PlacementBuild& build) {
    TPartPlacementObjectList& list = build.placement.FPartPlacementList;
    PartSearch search(build.settings, build.reports);
    // The flags must be set before the outlines are added, since that step skips records without
    // AutoPart.
    AssignAutoPartsInNamedPlaceList(search, list, build.settings.fUseAutoPartsOnly);
    const IPCB_Board& board = *build.context.FBoard;
    // Shifts absolute positions, so it may run just once for a freshly set up list. With the
    // origin at (1000, 2000), a record at (1500, 2600) moves to (500, 600).
    ApplyOffset(list,
                Point{static_cast<double>(-board.GetState_XOrigin()), static_cast<double>(-board.GetState_YOrigin())});
    AddAutoPartsToNamedPlacementList(build, false, list);
    AddExistingPartsToNamedPlacementListExt(search, list);
    AddOutlinesToAutoPartsInNamedPlaceList(build, list);
    if (build.settings.fCreatePartsFromEmbeddedStepModels) {
        AddStepModelsToPlaceList(build);
    }
}

void CopyPartsForPdmSupport(const PlacementBuild& build) {
    const std::string folder = build.names.FPcbAssemblyPath + "ProjectParts" + kPathDelimiter;
    if (!DirectoryExists(folder)) {
        // The error code keeps this call from throwing; the second DirectoryExists decides whether
        // there is a folder to use. One level is created, so the assembly folder itself must
        // exist.
        std::error_code ignored;
        fs::create_directory(folder, ignored);
    }
    if (!DirectoryExists(folder)) {
        build.reports.FErrorReportList.Add("Failed to create project parts folder : " + folder);
        return;
    }
    ProjectPartNames names(folder, ExtractFileName(ChangeFileExt(build.names.FPcbAssemblyFileName, "")));
    TPartPlacementObjectList& list = build.placement.FPartPlacementList;
    const ProgressScope progress("Copying Parts to Project folder", list.Count());
    for (TPartPlacementObject& record : list) {
        if (!record.ActualPart.empty() && FileExists(record.ActualPart)) {
            const std::string destination = names.For(record.ActualPart);
            if (CopyIfMissing(record.ActualPart, destination)) {
                build.reports.FStatusReportList.Add(ExtractFileName(record.ActualPart) + " copied to " + destination);
                // Changed after a successful copy, so a record whose copy failed still points at
                // its original file.
                record.ActualPart = destination;
            } else {
                build.reports.FErrorReportList.Add("Failed to copy part " + record.ActualPart + " to " + destination);
            }
        }
        progress.Step();
    }
    build.reports.FStatusReportList.Add("Copied Parts to the Project Parts folder : " + folder);
}

}  // namespace quorvel
