#include "placement/update/models/step_attach.h"

#include <cmath>
#include <exception>
#include <map>

#include "base/files.h"
#include "base/paths.h"
#include "base/scope_exit.h"
#include "board/access/changes.h"
#include "board/access/gather.h"
#include "board/access/names.h"
#include "board/create/components.h"
#include "board3d/report/report_flush.h"
#include "host/client/status_bar.h"
#include "host/pcb/components.h"
#include "placement/archive/step_data.h"
#include "placement/build/prepare.h"
#include "placement/update/models/model_offsets.h"

namespace quorvel {
namespace {

constexpr int kZoomImage = 12;

bool IsProcessed(const ModelUpdate& update, const TPartPlacementObject& record) {
    return record.fComp && (update.state.context.FExportAllComponents || record.fComp->GetState_Selected());
}

/// The component at its place of `pose`, unturned, between modify messages.
void PlaceComponent(IPCB_Component& component, TCoordPoint location, double rotation) {
    component.SetState_XLocation(location.X);
    component.SetState_YLocation(location.Y);
    component.SetState_Rotation(rotation);
}

ComponentBodyPtr LoadModel(const ComponentPtr& component, const std::string& file, bool classic) {
    return classic ? AddModelFileBodyToComponentRotatedX90(component, file)
                   : AddModelFileBodyToComponent(component, file);
}

/// Places the new body's model as the record says; the classic orientation keeps its quarter turn about x.
void PlaceModel(const ComponentBodyPtr& body, const TPartPlacementObject& record, bool classic) {
    const ModelPtr model = body->Model();
    if (!model) {
        return;
    }
    model->SetState({.RotX = record.XRot + (classic ? 90.0 : 0.0),
                     .RotY = record.YRot,
                     .RotZ = record.ZRot,
                     .Dz = RoundToCoord(record.ZOffset)});
    model->SetOrigin({RoundToCoord(record.XOffset), RoundToCoord(record.YOffset)});
}

/// The new body, in place of the old generic one; null, with the old one kept, when the file does not load.
ComponentBodyPtr ReplaceModel(const ModelUpdate& update, const ComponentPtr& component, const std::string& file,
                              bool classic, const TPartPlacementObject& record) {
    const ComponentBodyPtr old = GetGenericComponentBody(component);
    const ModifyScope modify(component);
    ComponentBodyPtr body;
    try {
        body = LoadModel(component, file, classic);
    } catch (const std::exception& error) {
        update.state.reports.FErrorReportList.Add("Step model not loaded : " + file + " | " + error.what());
        return nullptr;
    }
    if (!body) {
        update.state.reports.FErrorReportList.Add("Step model not loaded : " + file);
        return nullptr;
    }
    if (old) {
        RemovePrimitiveFromComponent(component, old);
    }
    PlaceModel(body, record, classic);
    return body;
}

/// Attaches the models of the processed records that have a file; the designators of those changed are added to
/// `changed`.
void AttachModels(const ModelUpdate& update, bool classic, TStringList& changed) {
    TPartPlacementObjectList& list = update.placement.FPartPlacementList;
    Board3DReports& reports = update.state.reports;
    const ProgressScope progress("Adding Step data to Components", list.Count());
    const ChangeBracket bracket;
    for (int index = 0; index < list.Count(); ++index) {
        const TPartPlacementObject& record = list.GetPartRecord(index);
        if (IsProcessed(update, record) && !record.StepFileName.empty()) {
            const int firstLine = reports.FErrorReportList.Count();
            if (ComponentHasGenericBody(record.fComp)) {
                const std::string text = record.Des + " | " + "already has a 3D model assigned";
                reports.fMessagePanelMgr.AddWithPcbObjectZoom("Error", "", text, kZoomImage, record.fComp,
                                                              kDefaultZoomBorder);
                reports.RecordFault(record.Des, {text});
            } else if (AddStepModelToComponent(update, record.fComp, record.StepFileName, classic, index)) {
                changed.Add(record.Des);
                reports.RecordDone();
            } else {
                reports.FErrorReportList.Add("Failed to add Step Model for Component : " + record.Des + " | " +
                                             record.Footprint);
                reports.RecordFaultSince(record.Des, firstLine);
            }
        }
        progress.Step();
    }
}

/// Gives each processed record the file of its footprint when it exists; the number of files found.
int AssignStepFiles(const ModelUpdate& update, const std::string& extension) {
    int found = 0;
    for (TPartPlacementObject& record : update.placement.FPartPlacementList) {
        if (!IsProcessed(update, record)) {
            continue;
        }
        const std::string file = StepFileForFootprint(update.state.names.fStepModelFolder, record.Footprint, extension);
        std::string refusal = "file does not exist | " + file;
        if (FileExists(file)) {
            try {
                RequireStepModelFile(file);
                record.StepFileName = file;
                ++found;
                continue;
            } catch (const FileError& error) {
                refusal = error.what();
            }
        }
        const std::string text = record.Des + " | " + "3D model assignment failed - " + refusal;
        update.state.reports.fMessagePanelMgr.AddWithPcbObjectZoom("Error", "", text, 4, record.fComp,
                                                                   kDefaultZoomBorder);
        update.state.reports.RecordFault(record.Des, {text});
    }
    return found;
}

}  // namespace

std::string StepFileForFootprint(const std::string& folder, const std::string& footprint,
                                 const std::string& extension) {
    return IncludeTrailingPathDelimiter(folder) + SafeFileName(MakeLegalName(footprint)) + extension;
}

bool AddStepModelToComponent(const ModelUpdate& update, const ComponentPtr& aComp,
                             const std::string& aStepModelFileName, bool aClassicOrientation, int aIndex) {
    const TPartPlacementObjectList& list = update.placement.FPartPlacementList;
    if (!aComp || aIndex < 0 || aIndex >= list.Count()) {
        update.state.reports.FErrorReportList.Add("Step model not added : no placement record " +
                                                  std::to_string(aIndex));
        return false;
    }
    try {
        RequireStepModelFile(aStepModelFileName);
    } catch (const FileError& error) {
        update.state.reports.FErrorReportList.Add("Step model not added : " + std::string(error.what()));
        return false;
    }
    const TPartPlacementObject& record = list.GetPartRecord(aIndex);
    const TCoordPoint location{aComp->GetState_XLocation(), aComp->GetState_YLocation()};
    const double rotation = aComp->GetState_Rotation();
    const ScopeExit restore([&] {
        const ModifyScope modify(aComp);
        PlaceComponent(*aComp, location, rotation);
    });
    {
        const ModifyScope modify(aComp);
        PlaceComponent(*aComp, {RoundToCoord(record.StepOriginOffsetX), RoundToCoord(record.StepOriginOffsetY)}, 0.0);
    }
    const ComponentBodyPtr body = ReplaceModel(update, aComp, aStepModelFileName, aClassicOrientation, record);
    if (!body || !ComponentHasGenericBody(aComp)) {
        return false;
    }
    update.state.reports.fMessagePanelMgr.AddWithPcbObjectZoom(
        "Info", "", record.Des + " | " + record.Footprint + " | " + "3D model updated", kZoomImage, aComp,
        kDefaultZoomBorder);
    return true;
}

bool UpdateFootprintsWithStepModelAndInitRotationsAndOffsets(const ModelUpdate& update, int aIndex,
                                                             const ComponentPtr& aComponent,
                                                             const std::string& aNewStepFileName) {
    return AddStepModelToComponent(update, aComponent, aNewStepFileName, /*aClassicOrientation=*/false, aIndex);
}

void Add3dFilesToCurrentPcb(const ModelUpdate& update, bool aClassicOrientation, const std::string& aFileExt) {
    Board3DReports& reports = update.state.reports;
    const ScopeExit flush(
        [&] { DisplayReportsInMessagesPanel(update.state.context.FBoard, reports, reports.FProductName); });
    if (!PrepareFor3dExport(update.state, DocumentNames::kFromBoard)) {
        return;
    }
    PrepareGlobalPlacementList(update.Build(), /*aLightWeight=*/true);
    if (AssignStepFiles(update, aFileExt) == 0) {
        reports.FErrorReportList.Add("No SolidWorks parts to add");
        return;
    }
    TStringList changed;
    try {
        MeasureModelOrigins(update, aClassicOrientation);
        CorrectOffCentreOrigins(update);
        AttachModels(update, aClassicOrientation, changed);
    } catch (const std::exception& error) {
        reports.FErrorReportList.Add(std::string("Step models not added : ") + error.what());
        reports.FErrorReportList.Add("Components changed before the failure : " + ToCommaText(changed));
    }
}

}  // namespace quorvel
