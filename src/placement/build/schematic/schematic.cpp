/*
 * Fills placement records with part names, configurations and parameter text read from the parts
 * of the project's schematics. Naming runs in two directions: one pass starts at each record,
 * links it to its part and then names it, the other starts at each part and looks up its record by
 * source unique id. Both end in the same naming step, which says whether the part had the name
 * parameter at all. The parameter pass builds one "|" separated text per record, from the
 * schematic or from the board component. Trouble with a part becomes a report line and the loop
 * goes on.
 */
#include "placement/build/schematic/schematic.h"
#include "host/pcb/pcb.h"

#include <array>
#include <set>

#include "base/text/text.h"
#include "host/client/status_bar.h"
#include "placement/build/name_index.h"
#include "placement/build/schematic/sch_part_index.h"
#include "placement/list/lookups.h"
#include "placement/list/placement_index.h"
#include "shell/messages/report_text.h"
#include "shell/workspace/projects.h"

namespace quorvel {
namespace {

constexpr std::array<std::string_view, 5> kBuiltInNames = {"Comment", "Description", "LibraryReference", "Footprint",
                                                           "DesList"};
constexpr char kCrossProbeClass[] = "Vuzeze";
constexpr int kCrossProbeImage = 175;
constexpr TCoord kObjectBorder = -1;

struct ParameterNames {
    std::string partName;
    std::string config;
};

// Without a registry the names are the same ones that the registry calls get as fallback, so both
// paths agree when nothing is stored. The key strings are looked up exactly as spelt here.
ParameterNames ReadParameterNames(const BoardContext& context) {
    if (!context.FReg) {
        return {"Solid_Model", "Default"};
    }
    return {context.FReg->GetStringFromRegistryExt("PartNameParmeterName", "Solid_Model"),
            context.FReg->GetStringFromRegistryExt("PartConfigParameterName", "Default")};
}

/// Step 3 of the naming: true when the part had the name parameter (whatever its value).
bool AssignNameFromPart(const PlacementBuild& build, const ParameterNames& names, const PartPtr& part,
                        TPartPlacementObject& record) {
    const ParameterPtr parameter = FindPartParameter(part, names.partName);
    // A missing parameter gives false, so AssignPartDataFromSchParameters leaves the id open and a
    // later part with the same id can still name the record.
    if (!parameter) {
        build.reports.FErrorReportList.Add("Schematic component is missing the PartName parameter : " + names.partName +
                                           " | " + part->DM_UniqueId() + " | " + names.partName + " | " +
                                           "Default part name used");
        return false;
    }
    const std::string name = parameter->DM_Value();
    const std::string config = GetPartParameterValue(part, names.config);
    // An empty value still counts as having the parameter, so the result is true and the id is
    // used up. The configuration read above is then not applied either: it goes in only together
    // with a name.
    if (name.empty()) {
        build.reports.FErrorReportList.Add("Schematic component parameter value not assigned :" + part->DM_UniqueId() +
                                           " | " + names.partName + " | " + "Default part name used");
        return true;
    }
    // The folder is cleared so that the new name is not paired with the folder of the earlier one.
    record.PartFolder.clear();
    record.PartName = name;
    // An empty configuration leaves the record's own one in place.
    if (!config.empty()) {
        record.PartConfig = config;
    }
    LogDebugText(record.Des + " | " + part->DM_FullPhysicalDesignator() + " | " + record.PartName);
    return true;
}

// Gives SchPartIndex one "sheet symbol id=file name" line for each sheet symbol of the project,
// leaving out null entries.
TStringList SheetMap() {
    TStringList lines;
    for (const SheetSymbolPtr& symbol : GetProjectSheetSymbols()) {
        if (symbol) {
            lines.Add(symbol->DM_UniqueId() + "=" + symbol->DM_SheetSymbolFileName());
        }
    }
    return lines;
}

bool IsBuiltIn(std::string_view name) {
    return std::ranges::any_of(kBuiltInNames, [&](std::string_view known) { return SameText(known, name); });
}

// Replaces the record's SchParams with the selected parameters of its schematic part. When no part
// is found the old text stays. The record must have a board component, which GetParameterData
// checks first.
void SchematicParams(const PlacementBuild& build, const NameIndex& selected, const PartsByIdName& parts,
                     TPartPlacementObject& record) {
    const std::string path = record.fComp->GetState_SourceUniqueId();
    // The last section of the path is the part's own id: "\AAAA\BBBB" gives "BBBB". Without a
    // backslash rfind returns npos, npos + 1 wraps to 0, and the whole text is taken.
    const std::string id = path.substr(path.rfind('\\') + 1);
    const PartPtr part = parts.Find(id);
    if (!part) {
        build.reports.fMessagePanelMgr.AddWithPcbObjectZoom(
            kCrossProbeClass, "",
            "Failed to find a schematic component to match : " + record.Des +
                " (using Unique ID) | Custom properties will not be added",
            kCrossProbeImage, record.fComp, kObjectBorder);
        return;
    }
    TStringList items;
    // The entries follow the order of the part's parameters, not that of the selection, and a name
    // that the part carries twice gives two entries.
    for (int index = 0; index < part->DM_ParameterCount(); ++index) {
        if (const ParameterPtr parameter = part->DM_Parameters(index);
            parameter && selected.Contains(parameter->DM_Name())) {
            items.Add(parameter->DM_Name() + "=" + parameter->DM_Value());
        }
    }
    if (items.empty()) {
        build.reports.fMessagePanelMgr.AddWithPcbObjectZoom(
            kCrossProbeClass, "",
            "No Parameter info to add to custom properties for : " + part->DM_PhysicalDesignator(), kCrossProbeImage,
            record.fComp, kObjectBorder);
    } else {
        // The library reference goes in front without a name, but only when there is a parameter
        // to follow it: reference RES with PN=12 and Value=10k gives "RES|PN=12|Value=10k".
        items.Insert(0, record.fComp->GetState_SourceLibReference());
    }
    record.SchParams = ToDelimitedText(items, '|');
}

// Builds the same form of text from the board component alone, in the fixed order of the calls
// below. No schematic part is needed, but fComp must be set.
void BuiltInParams(const NameIndex& selected, TPartPlacementObject& record) {
    const IPCB_Component& component = *record.fComp;
    const TextPtr comment = component.Comment();
    TStringList items;
    // A selected name is written even when its value is empty, so a component without a comment
    // object still gives "Comment=".
    const auto add = [&](std::string_view name, const std::string& value) {
        if (selected.Contains(name)) {
            items.Add(std::string(name) + "=" + value);
        }
    };
    add("Comment", comment ? comment->GetState_Text() : std::string());
    add("Description", component.GetState_SourceDescription());
    add("LibraryReference", component.GetState_SourceLibReference());
    add("Footprint", component.GetState_Pattern());
    if (!items.empty()) {
        items.Insert(0, component.GetState_SourceLibReference());
    }
    record.SchParams = ToDelimitedText(items, '|');
}

}  // namespace

void AssignPartNamesFromSchParameters(const PlacementBuild& build) {
    const ParameterNames names = ReadParameterNames(build.context);
    const TStringList sheetMap = SheetMap();
    const List<PartPtr> parts = GetProjectSchParts();
    SchPartIndex index(sheetMap, parts);
    for (TPartPlacementObject& record : build.placement.FPartPlacementList) {
        // A record without a match keeps the link it already had, and the second loop then names
        // it from that link.
        if (PartPtr part = index.Find(record.SourceUniqueId)) {
            record.fSchPart = std::move(part);
        }
    }
    // Each record is visited once here, so the result of the naming step is not needed. Several
    // records linked to one part all get its name.
    for (TPartPlacementObject& record : build.placement.FPartPlacementList) {
        if (record.fSchPart) {
            AssignNameFromPart(build, names, record.fSchPart, record);
        }
    }
}

// Walks the parts rather than the records. The index gives one record for an id, so that one alone
// is filled, and parts whose id is on no record are skipped.
void AssignPartDataFromSchParameters(const PlacementBuild& build, bool aConfigOnly) {
    const List<PartPtr> parts = GetProjectSchParts();
    const ParameterNames names = ReadParameterNames(build.context);
    TPartPlacementObjectList& list = build.placement.FPartPlacementList;
    const PlacementIndex byId(list, &TIdfPartPlacementObject::SourceUniqueId, KeyMatch::kLastId);
    std::set<std::string> handled;
    const ProgressScope progress("Getting Part data from Schematic Parameter", parts.Count());
    for (const PartPtr& part : parts) {
        if (!part) {
            continue;
        }
        const std::string id = part->DM_UniqueId();
        const int index = byId.Find(id);
        if (index == kNotFound || handled.contains(id)) {
            continue;
        }
        TPartPlacementObject& record = list.GetPartRecord(index);
        // Ids are not marked as handled in this mode, so of several parts with one id the last one
        // with a non-empty configuration wins.
        if (aConfigOnly) {
            if (const std::string config = GetPartParameterValue(part, names.config); !config.empty()) {
                record.PartConfig = config;
            }
            progress.Step();
        } else if (AssignNameFromPart(build, names, part, record)) {
            // Marked only after the name parameter was found. From then on further parts with this
            // id are skipped, even if the value was empty.
            handled.insert(id);
            progress.Step();
        }
    }
}

void GetParameterData(const PlacementBuild& build) {
    // No registry gives an empty text, which ends in the same status line and early return as an
    // empty selection.
    const std::string text =
        build.context.FReg ? build.context.FReg->GetStringFromRegistry("SelectedSchParameters") : std::string();
    const TStringList selection = FromDelimitedText(text, '|', Blanks::kStay);
    if (ToDelimitedText(selection, '|').empty()) {
        build.reports.FStatusReportList.Add("PDM Support on but no Sch. Component Parameters selected");
        return;
    }
    const NameIndex selected = NameIndex::OfTexts(selection);
    // One name outside the built-in ones moves the whole selection to the schematic.
    // "Comment|Footprint" is answered from the board and the project's parts are not fetched,
    // while with "Comment|PN" both names are looked up among the part's parameters.
    const bool needed = std::ranges::any_of(selection, [](const std::string& name) { return !IsBuiltIn(name); });
    List<PartPtr> parts;
    if (needed) {
        parts = GetProjectSchParts();
        if (parts.empty()) {
            build.reports.FStatusReportList.Add("No schematic components found in project");
        }
    }
    const PartsByIdName byIdName(parts);
    TPartPlacementObjectList& list = build.placement.FPartPlacementList;
    const ProgressScope progress("Loading Parameter Data", list.Count());
    for (TPartPlacementObject& record : list) {
        // Both helpers below dereference fComp, so a record without a board component is passed
        // over and keeps its SchParams.
        if (!record.fComp) {
            continue;
        }
        // When the project gives no parts, the built-in names of the selection are still filled
        // from the board.
        if (needed && !parts.empty()) {
            SchematicParams(build, selected, byIdName, record);
        } else {
            BuiltInParams(selected, record);
        }
        progress.Step();
    }
}

}  // namespace quorvel
