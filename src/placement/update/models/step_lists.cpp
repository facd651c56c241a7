// The model bodies removed, and the lists of STEP files to use or to make.
#include <set>

#include "base/files.h"
#include "base/paths.h"
#include "base/scope_exit.h"
#include "board/access/changes.h"
#include "board/access/gather.h"
#include "board/create/components.h"
#include "board3d/report/report_flush.h"
#include "host/client/status_bar.h"
#include "host/pcb/components.h"
#include "placement/build/models/step_models.h"
#include "placement/build/prepare.h"
#include "placement/update/models/step_attach.h"

namespace quorvel {
namespace {

constexpr int kZoomImage = 12;

void Flush(const ModelUpdate& update) {
    Board3DReports& reports = update.state.reports;
    DisplayReportsInMessagesPanel(update.state.context.FBoard, reports, reports.FProductName);
}

void RemoveBodies(const ComponentPtr& component, bool stepFiles) {
    if (stepFiles) {
        if (ComponentHasGenericBody(component)) {
            RemoveGenericBodyFromComponent(component);
        }
        return;
    }
    for (const PrimitivePtr& body : GetComponentBodies(component)) {
        RemovePrimitiveFromComponent(component, body);
    }
}

}  // namespace

void DeleteBodiesFromCurrentPcb(const ModelUpdate& update, bool StepFiles) {
    const ScopeExit flush([&] { Flush(update); });
    if (!PrepareFor3dExport(update.state, DocumentNames::kFromBoard)) {
        return;
    }
    PrepareGlobalPlacementList(update.Build(), /*aLightWeight=*/true);
    const TPartPlacementObjectList& list = update.placement.FPartPlacementList;
    const ProgressScope progress("Removing Step data from Components", list.Count());
    const ChangeBracket bracket;
    for (const TPartPlacementObject& record : list) {
        if (record.fComp && (update.state.context.FExportAllComponents || record.fComp->GetState_Selected())) {
            RemoveBodies(record.fComp, StepFiles);
        }
        progress.Step();
    }
}

void StepModelsToMessagePanel(const ModelUpdate& update) {
    const ScopeExit flush([&] { Flush(update); });
    if (!PrepareFor3dExport(update.state, DocumentNames::kFromBoard)) {
        return;
    }
    PrepareGlobalPlacementList(update.Build(), /*aLightWeight=*/false);
    AddExistingStepModelsToPlaceList(update.placement.FPartPlacementList);
    TMessagePanelList lines(kDefaultZoomBorder);
    for (const TPartPlacementObject& record : update.placement.FPartPlacementList) {
        if (!record.StepFileName.empty()) {
            const int entry = lines.AddWithPcbObjectZoom("Report", record.Des, record.StepFileName, 3, record.fComp,
                                                         kDefaultZoomBorder);
            if (entry != kNotFound) {
                lines.GetObject(entry).Document = record.Footprint;
            }
        }
    }
    TMessagePanelList& panel = update.state.reports.fMessagePanelMgr;
    if (lines.empty()) {
        panel.AddEntry("Report", "", 3, "No Step Models");
        return;
    }
    const int header = panel.AddEntry("", "<Des>", 3, "<Step File>");
    if (header != kNotFound) {
        panel.GetObject(header).Document = "<Footprint>";
    }
    panel.AddFromList(lines);
}

void SetUpForStepToPart(const ModelUpdate& update, const std::string& aTargetFolderForParts) {
    try {
        ForceDirectories(aTargetFolderForParts);
    } catch (const std::exception&) {
    }
    if (!DirectoryExists(aTargetFolderForParts)) {
        update.state.reports.FErrorReportList.Add("Failed to create Folder for Parts : " + aTargetFolderForParts);
        return;
    }
    PrepareGlobalPlacementList(update.Build(), /*aLightWeight=*/false);
    AddExistingStepModelsToPlaceList(update.placement.FPartPlacementList);
    std::set<std::string> seen;
    for (TPartPlacementObject& record : update.placement.FPartPlacementList) {
        const std::string file = record.StepFileName;
        if (file.empty()) {
            continue;
        }
        if (!FileExists(file)) {
            update.state.reports.fMessagePanelMgr.AddWithPcbObjectZoom(
                "Status", "", "Step file does not exist : " + file, kZoomImage, record.fComp, kDefaultZoomBorder);
            record.StepFileName.clear();
        } else if (seen.insert(file).second) {
            record.ActualPart =
                ChangeFileExt(IncludeTrailingPathDelimiter(aTargetFolderForParts) + ExtractFileName(file),
                              update.state.settings.FLibPartExt);
        } else {
            record.StepFileName.clear();
        }
    }
}

void GetStepPartList(const ModelUpdate& update, const std::string& aTargetFolder) {
    if (!DirectoryExists(aTargetFolder)) {
        update.state.reports.FErrorReportList.Add("Folder for creating Step models does not exist : " + aTargetFolder);
        return;
    }
    PrepareGlobalPlacementList(update.Build(), /*aLightWeight=*/false);
    TPartPlacementObjectList& list = update.placement.FPartPlacementList;
    const ProgressScope progress("Converting Parts to Step", list.Count());
    std::set<std::string> done;
    for (TPartPlacementObject& record : list) {
        progress.Step();
        if (record.AutoPart || done.contains(record.ActualPart)) {
            continue;
        }
        const std::string target = ChangeFileExt(
            IncludeTrailingPathDelimiter(aTargetFolder) + SafeFileName(ExtractFileName(record.ActualPart)),
            update.state.settings.FStepFileExt);
        if (FileExists(target)) {
            update.state.reports.fMessagePanelMgr.AddWithPcbObjectZoom(
                "Status", "", ExtractFileName(target) + " exists, not saved as Step file", kZoomImage, record.fComp,
                kDefaultZoomBorder);
        } else {
            record.StepFileName = target;
            done.insert(record.ActualPart);
        }
    }
}

}  // namespace quorvel
