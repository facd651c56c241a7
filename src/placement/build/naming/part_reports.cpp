/*
 * Connects the board's components with their footprints and part files, for reports and for one
 * change to the board. Most functions read the board through its context and add lines to the
 * caller's list or to the report lists. PartNameForSelectedComponent also depends on a placement
 * list whose ActualPart paths are already filled. Load3DModelFieldFromXrefFile is the one that
 * writes to components, inside a change bracket.
 */
#include "placement/build/naming/part_reports.h"
#include "host/pcb/pcb.h"

#include "base/files.h"
#include "base/paths.h"
#include "board/access/changes.h"
#include "board/access/gather.h"
#include "board/access/names.h"
#include "board/capture/footprints.h"
#include "host/client/status_bar.h"
#include "placement/build/name_index.h"
#include "placement/list/lookups.h"
#include "shell/messages/boxes.h"

namespace quorvel {
namespace {

constexpr int kReportImage = 3;
constexpr TCoord kObjectBorder = -1;

List<ComponentPtr> BoardComponents(const BoardPtr& board) {
    return ObjectsAs<IPCB_Component>(GetBoardObjectsByObjectAndLayerSet(board, {eComponentObject}, kAllLayers));
}

}  // namespace

void CheckForMissingFootprints(const BoardContext& context, Board3DReports& reports) {
    const TStringList missing = GetComponentsWithoutPattern(context.FBoard);
    if (missing.empty()) {
        return;
    }
    reports.FErrorReportList.Add("These Components Have Missing Footprints: ");
    reports.FErrorReportList.Append(missing);
}

void GetPartNames(const BoardContext& context, TStringList& List) {
    for (const ComponentPtr& component : BoardComponents(context.FBoard)) {
        // Lines are appended without a check for duplicates: two components with one footprint
        // give two lines with the same name, which a lookup by name resolves to the first.
        if (DoPlaceCheck(*component)) {
            List.Add(MakeLegalName(component->GetState_Pattern()) + "=" +
                     BuildFeatureTreeNameForComponents(*component));
        }
    }
}

std::string BuildFeatureTreeNameForComponents(const IPCB_Component& c) {
    // A component may have no name object; its designator is then empty. The location lists use
    // this text too.
    const TextPtr name = c.Name();
    return name ? name->GetState_Text() : std::string();
}

std::string PartNameForSelectedComponent(const BoardContext& context, const PlacementState& placement,
                                         Board3DReports& reports) {
    const auto selected =
        ObjectsAs<IPCB_Component>(GetBoardObjectsByObjectAndLayerSet(context.FBoard, {eComponentObject}, kAllLayers));
    // When several components are selected, the first in the order of the board's list counts and
    // the others are ignored.
    const int first = selected.IndexWhere([](const ComponentPtr& component) { return component->GetState_Selected(); });
    if (first == kNotFound) {
        reports.FErrorReportList.Add("No components selected");
        return {};
    }
    const std::string footprint = selected[first]->GetState_Pattern();
    // A selected component without a footprint ends here with no error line.
    if (footprint.empty()) {
        return {};
    }
    // The record is matched by footprint, not by component. With R1 and R2 on one footprint and R2
    // selected, the entry can name R1 and zoom to it.
    const int index = GetIndexOfFootprint(placement.FPartPlacementList, footprint);
    if (index == kNotFound) {
        reports.FErrorReportList.Add("Footprint not in placement list");
        return {};
    }
    const TPartPlacementObject& record = placement.FPartPlacementList.GetPartRecord(index);
    // Added before the file is tested, so the panel shows the expected path even when the file is
    // missing.
    reports.fMessagePanelMgr.AddWithPcbObjectZoom("Report", record.Des,
                                                  "Footprint : " + record.Footprint + " | Part : " + record.ActualPart,
                                                  kReportImage, record.fComp, kObjectBorder);
    if (FileExists(record.ActualPart)) {
        return record.ActualPart;
    }
    reports.FErrorReportList.Add("Part Name : " + record.ActualPart);
    return {};
}

void Load3DModelFieldFromXrefFile(const BoardContext& context) {
    // Without a registry object the name stays empty, which leads to the same message box as a
    // missing file.
    const std::string file = context.FReg ? context.FReg->GetStringFromRegistry("FootprintXrefFile") : std::string();
    if (file.empty() || !FileExists(file)) {
        ShowMessage("Part Xref File " + file + " does not exist");
        return;
    }
    // NameValueIndex keeps a reference to these lines, so they need a variable that lives as long
    // as the index.
    const TStringList lines = TextToLines(ReadFileText(file));
    const NameValueIndex xref(lines);
    const List<ComponentPtr> components = BoardComponents(context.FBoard);
    const ProgressScope progress("Loading 3D Model Fields", components.Count());
    // Opened after the file has been checked, so a missing file leaves no bracket behind; it
    // closes when the function returns.
    const ChangeBracket bracket;
    for (const ComponentPtr& component : components) {
        // The key is the footprint name as the board has it, not its legal form. Components whose
        // footprint has no entry, or an empty value, keep their field and are not opened for
        // modification.
        if (const std::string value = xref.ValueOf(component->GetState_Pattern()); !value.empty()) {
            const ModifyScope modify(component);
            component->SetState_DefaultPCB3DModel(value);
        }
        progress.Step();
    }
}

bool DoAssignCheck(const Board3DSettings& settings) {
    // Both are needed because PartSearch tries both; with an empty one it would test the bare name
    // as a file.
    if (settings.FLibPartExt.empty() || settings.FAssemblyExt.empty()) {
        ShowInformation("Assembly or Part Extensions not assigned");
        return false;
    }
    return true;
}

void PutBackslashOnDirectoryName(std::string& Dir) {
    Dir = IncludeTrailingPathDelimiter(Dir);
}

void DisplayInMessagePanel(const std::string& /*MessageType*/, const std::string& /*Text*/) {}

}  // namespace quorvel
