/*
 * Takes the STEP models embedded in component bodies into the placement records.
 * AddStepModelsToPlaceList walks the automatic records: a part file made earlier may be reused,
 * otherwise CheckForStepModel and ReadModel read the placement of the component's model and copy
 * it to the later records with the same key. Exports go through ExportThroughTemporary, whose
 * empty result means success, and StepModelFromBodyToObj turns its failures into error lines.
 * Reading a placement changes the board's component for a moment, and TopSideUnrotated puts it
 * back. The steps share the placement list and the reports in PlacementBuild.
 */
#include "placement/build/models/step_models.h"
#include "host/pcb/pcb.h"

#include <fmt/core.h>

#include <cmath>
#include <exception>
#include <filesystem>
#include <optional>
#include <set>

#include "base/files.h"
#include "base/paths.h"
#include "base/run_inputs.h"
#include "base/scope_exit.h"
#include "base/text/number_text.h"
#include "board/access/current.h"
#include "board/access/gather.h"
#include "board3d/folders.h"
#include "board3d/report/model_queries.h"
#include "host/client/status_bar.h"
#include "host/pcb/board.h"
#include "host/pcb/layers.h"
#include "placement/archive/step_data.h"
#include "placement/bodies/body_outlines.h"
#include "placement/build/naming/naming.h"
#include "placement/list/placement_index.h"
#include "placement/record/step_pose.h"
#include "shell/file_names.h"

namespace quorvel {
namespace {

/// Makes the folder that the parts converted from embedded models go to, and says where it is or why there is none.
void PrepareStepPartFolder(const PlacementBuild& build) {
    constexpr std::string_view kFailed = "Failed to create Step Model Folder : ";
    const std::string& folder = build.settings.fStepPartFolder;
    if (folder.empty()) {
        build.reports.FErrorReportList.Add(
            fmt::format("{}the {} setting is empty; PrepareFor3dExport derives it from the board's name", kFailed,
                        kStepPartFolderSetting));
        return;
    }
    std::string reason;
    try {
        ForceDirectories(folder);
    } catch (const std::exception& error) {
        reason = error.what();
    }
    // The folder's existence decides, not the exception: a folder that is there counts as success
    // even after ForceDirectories threw.
    if (DirectoryExists(folder)) {
        build.reports.FStatusReportList.Add("Step Part folder : " + folder);
    } else {
        build.reports.FErrorReportList.Add(
            fmt::format("{}{}{}", kFailed, folder, reason.empty() ? "" : " | " + reason));
    }
}

namespace fs = std::filesystem;

constexpr double kFullTurnTolerance = 0.2;

// 359.9 and 360.1 become 0; 359.7 stays as it is, and so do a small angle such as 0.1 and a
// multiple such as 720.
double WithoutFullTurn(double degrees) {
    return std::abs(degrees - 360.0) <= kFullTurnTolerance ? 0.0 : degrees;
}

bool IsOnBottom(const IPCB_Component& component) {
    return component.GetState_V7Layer() == SignalLayer(kBottomSignalLayer);
}

double DisplayUnitFactor(const IPCB_Board& board) {
    return board.GetState_DisplayUnit() == eMetric ? 2.54e-6 : 0.0001;
}

/// What the like records of a read model get: all of its model data.
void CopyModelData(const TIdfPartPlacementObject& source, TIdfPartPlacementObject& like) {
    like.ActualPart = source.ActualPart;
    like.StepModel = source.StepModel;
    like.StepFileName = source.StepFileName;
    like.HasStepModel = source.HasStepModel;
    UpdateRotationsAndOffsetsFromObject(like, source);
}

/// The component's place and side, put back when the scope ends.
class TopSideUnrotated {
public:
    // The saved values are read in the initialiser list, before the body changes the component.
    // The reference is used again on destruction, so the component must outlive this object.
    explicit TopSideUnrotated(IPCB_Component& component)
        : component_(component),
          bottom_(IsOnBottom(component)),
          x_(component.GetState_XLocation()),
          y_(component.GetState_YLocation()),
          rotation_(component.GetState_Rotation()) {
        if (bottom_) {
            component_.SetState_V7Layer(SignalLayer(1));
            // Writes the location again after the layer change, so that the component stands at
            // its saved place whatever the change of side did to it.
            MoveTo(x_, y_);
        }
        component_.SetState_Rotation(0.0);
    }
    ~TopSideUnrotated() {
        // Same order as in the constructor: side, location, then rotation, so that a change of
        // side cannot disturb a value already restored.
        if (bottom_) {
            component_.SetState_V7Layer(SignalLayer(kBottomSignalLayer));
            MoveTo(x_, y_);
        }
        component_.SetState_Rotation(rotation_);
    }
    TopSideUnrotated(const TopSideUnrotated&) = delete;
    void MoveTo(TCoord x, TCoord y) {
        component_.SetState_XLocation(x);
        component_.SetState_YLocation(y);
    }
    TopSideUnrotated& operator=(const TopSideUnrotated&) = delete;

private:
    IPCB_Component& component_;
    bool bottom_;
    TCoord x_;
    TCoord y_;
    double rotation_;
};

std::string TemporaryNameFor(const std::string& path) {
    return path + ".part";
}

/// Why the editor left no file at `path`, which it does not say: the reason that writing a byte there gives, or that
/// it gave no file where one can be written. The byte is removed again.
std::string WhyNothingWasExported(const std::string& path) {
    std::string reason = "the editor exported no file, though a file can be written there";
    try {
        WriteFileText(path, " ");
    } catch (const FileError& error) {
        reason = error.what();
    }
    std::error_code ignored;
    fs::remove(path, ignored);
    return reason;
}

/// Exports to a temporary file and renames it; removes the temporary file after a failure. Nothing when the file is
/// there, else why it is not. Neither file may be an input of the run, since both are replaced here, not by the writers
/// of base/files.h.
std::optional<std::string> ExportThroughTemporary(const IPCB_Model& model, const std::string& path) {
    const std::string temporary = TemporaryNameFor(path);
    // Both names are checked before either file is touched, so a refusal changes nothing on disk.
    for (const std::string& replaced : {path, temporary}) {
        if (std::optional<std::string> refusal = WriteRefusal(replaced)) {
            return refusal;
        }
    }
    std::error_code error;
    // A leftover from an earlier run would make the FileExists test below pass for an export that
    // wrote nothing.
    fs::remove(temporary, error);
    bool exported = false;
    try {
        exported = model.ExportToStep(temporary) && FileExists(temporary);
    } catch (...) {
        fs::remove(temporary, error);
        throw;
    }
    if (!exported) {
        // An export that returned false may still have left part of a file; it goes before the
        // probe below writes to the same name.
        fs::remove(temporary, error);
        return WhyNothingWasExported(temporary);
    }
    // Replaces an existing file at `path`. Until here that file is untouched, so a failed export
    // leaves it as it was.
    fs::rename(temporary, path, error);
    if (error) {
        fs::remove(temporary, error);
        return fmt::format("Cannot rename \"{}\" to \"{}\": {}", temporary, path, error.message());
    }
    return std::nullopt;
}

bool ReadModel(const PlacementBuild& build, TPartPlacementObject& record, int index, const PlacementIndex& likes,
               const std::string& key) {
    if (!AddStepBodyDataToPlaceObject(build, record)) {
        return false;
    }
    TPartPlacementObjectList& list = build.placement.FPartPlacementList;
    list.fContainsStepModels = true;
    // The loop has already passed the earlier records with this key, so only those after `index`
    // get the copy: with the key at 2, 5 and 9 and the read at 5, record 9 is written and 2 is
    // not.
    for (const int like : likes.FindAll(key)) {
        if (like > index) {
            CopyModelData(record, list.GetPartRecord(like));
        }
    }
    return true;
}

}  // namespace

std::string ReadyTemporaryStepFolder(Board3DReports& reports) {
    const std::string folder = TemporaryStepFolder(reports);
    try {
        ForceDirectories(folder);
    } catch (const std::exception&) {
    }
    // The exception above is dropped because this check gives the result. The folder's name is
    // returned even when the folder is missing; the error line is the only sign of it.
    if (!DirectoryExists(folder)) {
        reports.FErrorReportList.Add("Failed to create folder : " + folder);
    }
    return folder;
}

std::string TemporaryStepFolder(const Board3DReports& reports) {
    // GetAppDataFolder() is joined without a delimiter and so has to end in one. The result ends
    // in one too, so callers append a file name directly.
    return GetAppDataFolder() + SafeFileName(SpacesToUnderscores(reports.FProductName)) + kPathDelimiter;
}

void AddStepModelsToPlaceList(const PlacementBuild& build) {
    TPartPlacementObjectList& list = build.placement.FPartPlacementList;
    const bool byPartName = build.settings.FPartSelectionIndex == kNameFromSchParameters;
    // Holds record positions by key, so the loop below must not add, remove or reorder records, or
    // change their PartName or Footprint.
    const PlacementIndex likes(
        list,
        byPartName ? RecordKey(&TIdfPartPlacementObject::PartName) : RecordKey(&TIdfPartPlacementObject::Footprint),
        KeyMatch::kExact);
    // Part names under rule 5, so that the records of one part name are read once.
    std::set<std::string> done;
    ProgressScope progress("Adding Step model data", list.Count());
    for (int index = 0; index < list.Count(); ++index) {
        TPartPlacementObject& record = list.GetPartRecord(index);
        const std::string key = byPartName ? record.PartName : record.Footprint;
        if (!record.AutoPart || done.contains(key)) {
            continue;
        }
        // A reused part ends the work on this record before its model is read. The key does not
        // enter `done`, so later automatic records with the same key run the file test themselves.
        if (const std::string reused = build.settings.fStepPartFolder + ExtractFileName(record.ActualPart);
            build.settings.FReUseCreatedParts && FileExists(reused)) {
            record.ActualPart = reused;
            continue;
        }
        if (!CheckForStepModel(build, record)) {
            continue;
        }
        build.reports.Guarded("Exception adding Step model data for : " + record.Des + " | ", [&] {
            // Only a successful read closes the key. A record without a model, or one whose read
            // gave false, leaves it open, so a later record with the key is tried with its own
            // component.
            if (ReadModel(build, record, index, likes, key)) {
                done.insert(key);
            }
        });
        // Asked after a model read, not for skipped records. Stopping returns before the folder is
        // made and the models are reported, but keeps the records filled so far.
        if (StopCheck(build.context)) {
            return;
        }
        progress.Step();
    }
    if (build.settings.fCreatePartsFromEmbeddedStepModels && list.fContainsStepModels && !build.settings.FIdf) {
        PrepareStepPartFolder(build);
    }
    ReportStepModelsToStatusLog(build);
}

bool CheckForStepModel(const PlacementBuild& build, TIdfPartPlacementObject& aObj) {
    // The cast is unchecked, so the object passed must really be a TPartPlacementObject, not a
    // plain TIdfPartPlacementObject.
    const auto& record = static_cast<TPartPlacementObject&>(aObj);
    if (record.fComp && ComponentHasStepModel(record.fComp, build.reports.FStatusReportList)) {
        aObj.HasStepModel = true;
        return true;
    }
    return false;
}

bool AddStepBodyDataToPlaceObject(const PlacementBuild& build, TPartPlacementObject& aObj) {
    if (build.settings.FIdf) {
        // The result is not needed: a failed export has left its error lines, and the placement
        // below is read all the same.
        GetStepModelFromComponent(build, aObj);
    }
    // The generic body is the model that ComponentHasStepModel finds; its report came with CheckForStepModel.
    const ComponentBodyPtr body = aObj.fComp ? GetGenericModelBodyFromBodies(aObj.fComp, nullptr) : nullptr;
    if (!body) {
        return false;
    }
    aObj.HasStepModel = true;
    // Must stand before the model is read and live to the end of the function, because origin and
    // rotations are wanted in the unrotated top-side frame. The component's location is kept, so
    // the record's X and Y still apply.
    const TopSideUnrotated unrotated(*aObj.fComp);
    const ModelPtr model = body->Model();
    AssignPlaceObjectRotationsAndOffsetsFromModelAndBoard(*model, *build.context.FBoard, aObj);
    aObj.ActualPart = build.settings.fStepPartFolder + ExtractFileName(aObj.ActualPart);
    aObj.StepFileName = ExtractFileName(model->GetFileName());
    return true;
}

ComponentBodyPtr GetGenericModelBodyFromBodies(const ComponentPtr& aComponent, const LibComponentPtr& aLibComponent) {
    // A given component settles the answer, even when that is null; the footprint's bodies are
    // searched only when `aComponent` itself is null.
    if (aComponent) {
        return GetGenericComponentBody(aComponent);
    }
    for (const ComponentBodyPtr& body : ObjectsAs<IPCB_ComponentBody>(GetLibComponentBodies(aLibComponent))) {
        if (IsGenericModelBody(body)) {
            return body;
        }
    }
    return nullptr;
}

void AssignPlaceObjectRotationsAndOffsetsFromModelAndBoard(const IPCB_Model& aModel, const IPCB_Board& board,
                                                           TIdfPartPlacementObject& Obj) {
    const ModelPlacement placement = aModel.GetState();
    const TCoordPoint origin = aModel.GetOrigin();
    // With a model origin at X 5300000, a board origin of 5000000 and Obj.X of 250000, the offset
    // is 50000. Obj.X and Obj.Y therefore have to be relative to the board origin.
    AddOffsetData(Obj,
                  {static_cast<double>(origin.X - board.GetState_XOrigin()) - Obj.X,
                   static_cast<double>(origin.Y - board.GetState_YOrigin()) - Obj.Y, static_cast<double>(placement.Dz)},
                  {WithoutFullTurn(placement.RotX), WithoutFullTurn(placement.RotY), WithoutFullTurn(placement.RotZ)});
    Obj.HasRotationsOrOffsets = CheckStepModelForOffsetsAndRotations(Obj);
}

// A null model leaves the four outputs as they were, so callers have to set them beforehand.
void GetStepModelDataFromCompModel(const ModelPtr& aModel, double& RotX, double& RotY, double& RotZ, double& DirZ) {
    if (!aModel) {
        return;
    }
    const ModelPlacement placement = aModel->GetState();
    RotX = WithoutFullTurn(placement.RotX);
    RotY = WithoutFullTurn(placement.RotY);
    RotZ = WithoutFullTurn(placement.RotZ);
    DirZ = static_cast<double>(placement.Dz);
}

bool GetStepModelFromComponent(const PlacementBuild& build, TPartPlacementObject& aObj) {
    const std::string folder = ReadyTemporaryStepFolder(build.reports);
    const std::string file = folder + SafeFileName(aObj.Footprint) + ".step";
    return SaveStepModelToFile(build, aObj, file) && !aObj.StepModel.empty();
}

bool SaveStepModelToFile(const PlacementBuild& build, TPartPlacementObject& aObj,
                         const std::string& aStepFileSaveName) {
    const ComponentBodyPtr body = aObj.fComp ? GetGenericModelBodyFromBodies(aObj.fComp, nullptr) : nullptr;
    if (!body) {
        return false;
    }
    // Marks where this record's error lines begin. The failure line is added before
    // RecordFaultSince is called, so that it falls into the same range.
    const int firstLine = build.reports.FErrorReportList.Count();
    bool saved = false;
    build.reports.Guarded("Exception saving Step model data for : " + aObj.Footprint + " | ",
                          [&] { saved = StepModelFromBodyToObj(build, *body, aObj, aStepFileSaveName); });
    if (!saved) {
        build.reports.FErrorReportList.Add("Failed to save 3D file for : " + aObj.Footprint);
    }
    // A model that was read but whose temporary file stays behind is a fault too: its line says which file.
    if (!build.reports.RecordFaultSince(aObj.Footprint, firstLine)) {
        build.reports.RecordDone();
    }
    return saved;
}

bool StepModelFromBodyToObj(const PlacementBuild& build, const IPCB_ComponentBody& aBody, TPartPlacementObject& aObj,
                            const std::string& aStepFileSaveName) {
    const ModelPtr model = aBody.Model();
    if (!model) {
        return false;
    }
    std::optional<std::string> failure;
    // An export can fail by a returned text or by an exception; both end in `failure`, so that one
    // check below covers them.
    try {
        failure = ExportThroughTemporary(*model, aStepFileSaveName);
    } catch (const std::exception& error) {
        build.reports.FErrorReportList.Add("Exception saving Generic 3D Model : " + model->GetFileName());
        failure = error.what();
    }
    if (failure) {
        build.reports.FErrorReportList.Add("Step file down now exist after save : " + aStepFileSaveName + " | " +
                                           *failure);
        return false;
    }
    if (build.settings.FIdf) {
        aObj.StepModel = SharedBytes(ReadFileText(aStepFileSaveName, kStepModelFileLimit));
        std::error_code error;
        // remove gives false without an error when the file is not there, so both are tested. A
        // file that stays is reported but does not undo the success.
        if (!fs::remove(aStepFileSaveName, error) || error) {
            build.reports.FErrorReportList.Add("Failed to delete 3D Model : " + aStepFileSaveName);
        }
    }
    aObj.StepFileName = model->GetFileName();
    return true;
}

bool StepModelFromBodyToFile(const IPCB_ComponentBody& aBody, const std::string& aFileName) {
    const ModelPtr model = aBody.Model();
    try {
        // An empty optional means success, hence the negation. The reason for a failure is dropped
        // here; the caller learns only that there was one.
        return model && !ExportThroughTemporary(*model, aFileName);
    } catch (const std::exception&) {
        return false;
    }
}

void ReportStepModelsToStatusLog(const PlacementBuild& build) {
    const double factor = DisplayUnitFactor(*build.context.FBoard);
    TStringList lines;
    for (const TPartPlacementObject& record : build.placement.FPartPlacementList) {
        if (!record.HasStepModel) {
            continue;
        }
        // Scales a copy, so that the record keeps board units. An offset of 100000 on a metric
        // board becomes 0.254 and prints as 0.3.
        TIdfPartPlacementObject scaled = CreateFromObject(record);
        ApplyScaleFactorToStepModelOffsets(scaled, factor);
        const auto number = [](double value) { return FormatFloat("0.0", value); };
        lines.Add(record.Footprint + " | " + number(scaled.XRot) + " | " + number(scaled.YRot) + " | " +
                  number(scaled.ZRot) + " | " + number(scaled.XOffset) + " | " + number(scaled.YOffset) + " | " +
                  number(scaled.ZOffset) + " > " + record.Des + " | " +
                  (record.fComp ? LayerText(record.fComp->GetState_V7Layer()) : std::string("Any Layer")) + " | " +
                  record.StepFileName);
    }
    if (lines.empty()) {
        return;
    }
    build.reports.FStatusReportList.Add("Step Models added to place list :");
    build.reports.FStatusReportList.Append(lines);
    build.reports.FStatusReportList.Add("Step Models added : " + std::to_string(lines.Count()));
}

void AddExistingStepModelsToPlaceList(TPartPlacementObjectList& list) {
    // Ascending order matters: each call also writes to later records of its footprint, so a
    // record whose own component has a named model gets that name last, at its own index.
    for (int index = 0; index < list.Count(); ++index) {
        AddStepModelNameToPlacementList(list, index);
    }
}

void GetStepModelsFromCurrentLib(const PlacementBuild& build) {
    const LibraryPtr library = GetCurrentLibrary();
    const BoardPtr board = library ? library->Board() : nullptr;
    if (!board) {
        return;
    }
    const std::string folder = ExtractFilePath(board->GetState_FileName());
    for (const LibComponentPtr& footprint : ObjectsAs<IPCB_LibComponent>(GetLibraryObjects(library))) {
        const std::string name = footprint->GetState_Pattern();
        TPartPlacementObject record(name, name, "", {}, 0.0, true);
        if (const ComponentBodyPtr body = GetGenericModelBodyFromBodies(nullptr, footprint)) {
            // The record has no component to export through, so its footprint's model is exported itself.
            const std::string file = ReadyTemporaryStepFolder(build.reports) + SafeFileName(name) + ".step";
            // The result is not checked: the record is added below even after a failed export,
            // which leaves its error line. Outside the interchange mode the record gets only
            // StepFileName, and the exported file stays in the temporary folder.
            StepModelFromBodyToObj(build, *body, record, file);
        }
        record.ActualPart = IncludeTrailingPathDelimiter(folder) + SafeFileName(name) + build.settings.FLibPartExt;
        build.placement.FPartPlacementList.Add(std::move(record));
    }
}

}  // namespace quorvel
