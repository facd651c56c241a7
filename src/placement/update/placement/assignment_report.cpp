/*
 * Lists which 3-D model each component gets, gathers drill holes for an outline action, and
 * deletes files while logging failures. For the list, Show3dPartAssignment refills the placement
 * list through PrepareAssignmentList, turns records into rows with LineForAll or LineForMissing,
 * and passes the rows to WriteAssignment before the flush. Problems are added to the report lists
 * in Board3DReports instead of being returned to the caller. The hole and delete functions share
 * no state with the list and can be called on their own.
 */
#include "placement/update/placement/assignment_report.h"

#include <filesystem>
#include <set>

#include "base/files.h"
#include "base/scope_exit.h"
#include "base/text/text.h"
#include "board/access/gather.h"
#include "board3d/readers/holes/board_holes.h"
#include "board3d/report/report_flush.h"
#include "geometry/list/moving.h"
#include "host/pcb/components.h"
#include "placement/build/prepare.h"
#include "placement/build/rigidflex/rigid_flex.h"
#include "placement/list/sorting.h"
#include "placement/update/board/rigid_flex_assignment.h"

namespace quorvel {
namespace {

constexpr char kIncludePathKey[] = "PartXrefIncludePath";
constexpr int kPartImage = 106;

/// The columns of one line of the assignment list.
struct AssignmentLine {
    std::string document;
    std::string modelType;
    std::string partText;
};

// The order of the tests sets the precedence. An automatic part with a generic body and other
// bodies gives "Step" when both settings are on, "Bodies" when only fUseBodiesForAutoParts is on,
// and "Auto" when both are off.
std::string ModelTypeOf(const Board3DSettings& settings, const TPartPlacementObject& record) {
    if (!record.AutoPart) {
        return "Part";
    }
    if (ComponentHasGenericBody(record.fComp) && settings.fCreatePartsFromEmbeddedStepModels) {
        return "Step";
    }
    if (!GetComponentBodies(record.fComp).empty() && settings.fUseBodiesForAutoParts) {
        return "Bodies";
    }
    return "Auto";
}

AssignmentLine LineForAll(const Board3DSettings& settings, const TPartPlacementObject& record) {
    std::string part = record.ActualPart;
    // The comparison ignores case, so "Default" adds nothing, while part "X" with configuration
    // "Tall" becomes "X | Tall".
    if (UpperCase(record.PartConfig) != "DEFAULT") {
        part += " | " + record.PartConfig;
    }
    const std::string type = ModelTypeOf(settings, record);
    switch (settings.FPartSelectionIndex) {
    case 4: return {record.Comment, type, part};
    // This rule shows the bare ActualPart, without the configuration suffix built above.
    case 5: return {record.Footprint + " | " + record.PartName, type, record.ActualPart};
    default: return {record.Footprint, type, part};
    }
}

/// A line for the first automatic part of each key; nothing for others.
std::optional<AssignmentLine> LineForMissing(const Board3DSettings& settings, const TPartPlacementObject& record,
                                             std::set<std::string>& reported) {
    if (!record.AutoPart) {
        return std::nullopt;
    }
    const bool byName = settings.FPartSelectionIndex == 5;
    // insert().second is false for a key already seen, so the first record in list order stands
    // for the rest: R1 and R2 sharing a footprint give one row, that of R1. Records that are not
    // automatic returned earlier and so never use up a key.
    if (!reported.insert(byName ? record.PartName : record.Footprint).second) {
        return std::nullopt;
    }
    if (byName) {
        return AssignmentLine{record.Footprint + " | " + record.PartName, "", record.ActualPart};
    }
    return AssignmentLine{record.Footprint, "Part", record.PartName};
}

void PrepareAssignmentList(const PlacementBuild& build, BoardStacks& stacks) {
    SetupFileNames(build.context, DocumentNames::kFromBoard, build.settings, build.names, stacks, build.reports);
    CheckForSelectedComps(build.context);
    // Left changed on return; the caller holds the old value and puts it back.
    build.context.FReg->SetBooleanInRegistry(kIncludePathKey, true);
    PrepareGlobalPlacementList(build, /*aLightWeight=*/false);
    // Scaling and sorting work on the records that the call above has just filled in, so they must
    // follow it.
    ScalePlacementList(build.placement.FPartPlacementList, build.settings.fTargetAppScaleFactor);
    SortByDesignator(build.placement.FPartPlacementList);
    if (stacks.fIsRigidFlexPcb) {
        PopulateRigidFlexBoardStacks({build.context, build.settings, build.names, stacks, build.reports});
        AssignComponentsToRigidFlexBoards(build, stacks);
    }
}

std::string HeaderDocument(int selectionIndex) {
    switch (selectionIndex) {
    case 4: return "<Comment>";
    case 5: return "<Footprint> | <Parameter>";
    default: return "<Footprint>";
    }
}

void WriteAssignment(const PlacementBuild& build, const TMessagePanelList& lines, bool missing, bool rigidFlex) {
    Board3DReports& reports = build.reports;
    // Without rows no heading is written either. Finding nothing missing is a plain status
    // message, but a board without any parts is an error line.
    if (lines.empty()) {
        (missing ? reports.FStatusReportList : reports.FErrorReportList)
            .Add(missing ? "No Components with no corresponding Part" : "No Parts");
        return;
    }
    reports.fMessagePanelMgr.AddEntry(
        "Report", "", missing ? 76 : 96,
        missing ? "Components with no Corresponding 3D Part" : "Double click in the row to Jump to the Component");
    const int header = reports.fMessagePanelMgr.AddEntry(
        "<Des>", "<Model Type>", kPartImage, rigidFlex ? "<Part Name> | <Rigid/Flex Board>" : "<Part Name>");
    // The heading's Document can be set only when the entry was really added.
    if (header != kNotFound) {
        reports.fMessagePanelMgr.GetObject(header).Document = HeaderDocument(build.settings.FPartSelectionIndex);
    }
    reports.fMessagePanelMgr.AddFromList(lines);
}

}  // namespace

void Show3dPartAssignment(const PlacementBuild& build, BoardStacks& stacks, bool aListMissingParts) {
    const TGetInfoFromRegistry& store = *build.context.FReg;
    // Read before the list is prepared, since preparation overwrites it. A key that does not exist
    // yet reads as false and is therefore stored as false at the end.
    const bool includePath = store.GetBooleanFromRegistryExt(kIncludePathKey, false);
    const ScopeExit restore([&] { store.SetBooleanInRegistry(kIncludePathKey, includePath); });
    // Declared outside the guarded block, so rows gathered before an error caught there can still
    // be written below.
    TMessagePanelList lines(kDefaultZoomBorder);
    std::set<std::string> reported;
    build.reports.Guarded("Exception listing the 3D parts : ", [&] {
        PrepareAssignmentList(build, stacks);
        for (const TPartPlacementObject& record : build.placement.FPartPlacementList) {
            // A row needs a component to zoom to. Skipping here also keeps such a record from
            // claiming a key in `reported`.
            if (!record.fComp) {
                continue;
            }
            const auto line = aListMissingParts ? LineForMissing(build.settings, record, reported)
                                                : std::optional(LineForAll(build.settings, record));
            if (!line) {
                continue;
            }
            // The region suffix matches the "<Part Name> | <Rigid/Flex Board>" heading that
            // WriteAssignment chooses from the same flag.
            const std::string text =
                stacks.fIsRigidFlexPcb ? line->partText + " | " + record.BoardRegion : line->partText;
            const int entry = lines.AddWithPcbObjectZoom(record.Des, line->modelType, text, kPartImage, record.fComp,
                                                         kDefaultZoomBorder);
            if (entry != kNotFound) {
                lines.GetObject(entry).Document = line->document;
            }
        }
    });
    WriteAssignment(build, lines, aListMissingParts, stacks.fIsRigidFlexPcb);
    DisplayReportsInMessagesPanel(build.context.FBoard, build.reports, build.reports.FProductName);
}

void AddHolesToBoss(const BoardReader& reader, TOutliningAction aAction, TBoardOutlineObjectList& List) {
    // Each read starts with an empty list of its own, and its holes are then added to `List`, so a
    // reader never sees what the caller or an earlier read collected.
    const auto gather = [&](auto read) {
        TBoardOutlineObjectList holes;
        read(holes);
        AddDataFromList(List, holes);
    };
    const auto padHoles = [&] {
        // One walk over the drills serves all four reads below: mounting holes first, plated and
        // then unplated, followed by pad holes in the same order.
        const DrillWalk walk = WalkDrills(reader);
        for (const bool plated : {true, false}) {
            gather([&](auto& holes) { GetMountingHolesFromVudedo(reader, walk, plated, holes); });
        }
        for (const bool plated : {true, false}) {
            gather([&](auto& holes) { GetPadHolesFromVudedo(reader, walk, plated, holes); });
        }
    };
    const auto viaHoles = [&] { gather([&](auto& holes) { GetMultiLayerViaHolesFromVudedo(reader, holes); }); };
    // Top and bottom actions share a branch, so the side makes no difference to the holes
    // gathered.
    switch (aAction) {
    case olTOPPADS:
    case olBOTTOMPADS: padHoles(); break;
    case olTOPVIAS:
    case olBOTTOMVIAS: viaHoles(); break;
    case olTOPTRACKS:
    case olBOTTOMTRACKS:
        if (reader.settings.FDoPadsWithTracks) {
            padHoles();
            viaHoles();
        }
        break;
    default: break;
    }
}

void DeleteExistingPart(const Board3DSettings& settings, Board3DReports& reports, const std::string& aName,
                        bool aByPassDelete) {
    if (aByPassDelete || settings.FReUseCreatedParts || !FileExists(aName)) {
        return;
    }
    std::error_code error;
    // The error_code overload reports failure without throwing. It returns false with no error
    // when the file vanished after the check above, and that case is logged too.
    if (!std::filesystem::remove(aName, error) || error) {
        reports.FErrorReportList.Add("Failed to delete existing Created Part " + aName);
    }
}

void DeleteFileWithErrorLogReport(Board3DReports& reports, const std::string& aFileName) {
    if (!FileExists(aFileName)) {
        return;
    }
    std::error_code error;
    // As in DeleteExistingPart, a false result without an error code also counts as a failure.
    if (!std::filesystem::remove(aFileName, error) || error) {
        reports.FErrorReportList.Add("Failed to delete : " + aFileName);
    }
}

}  // namespace quorvel
