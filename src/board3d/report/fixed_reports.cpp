/*
 * Builds the opening lines of a run's report from the settings, the stacks and the stored options.
 * ReportPrefSettings is the main path: it calls the small helpers in turn, and as they append to
 * the same FStatusReportList, the order of the calls is the order of the lines. Entries that open
 * a file or folder go to fMessagePanelMgr instead. ReportLayerObjectListToMessagePanel ends by
 * flushing what has been gathered to the panel. The store, context.FReg, may be null, and the
 * functions that read it test for that first.
 */
#include "board3d/report/fixed_reports.h"

#include <array>
#include <utility>

#include "base/paths.h"
#include "base/text/number_text.h"
#include "board/access/board_layers.h"
#include "board3d/report/report_flush.h"
#include "host/pcb/board.h"
#include "layerstack/report/stack_reports.h"
#include "shell/about.h"
#include "shell/messages/message_texts.h"
#include "shell/module_info.h"
#include "shell/workspace/projects.h"

namespace quorvel {
namespace {

// An option and the word that stands for it in a SwitchLine. The word is only a view, so its text
// must outlive the call, as string literals do.
struct Switch {
    bool on;
    std::string_view word;
};

/// `heading`, then " | " and the word of each switch that is on.
std::string SwitchLine(std::string heading, std::initializer_list<Switch> switches) {
    // The separator goes in front of each word, so with no switch on the heading comes back
    // unchanged. Heading "A" with X and Z on and Y off gives "A | X | Z".
    for (const Switch& entry : switches) {
        if (entry.on) {
            heading += " | ";
            heading += entry.word;
        }
    }
    return heading;
}

// The argument for `line` is evaluated even when `on` is false, so a caller's concatenation must
// be valid in both cases. A temporary string passed here lives until the call ends, and the line
// is copied before it is stored.
void AddIf(bool on, std::string_view line, TStringList& lines) {
    if (on) {
        lines.Add(std::string(line));
    }
}

void ReportFoldersAndModes(const Board3DSettings& settings, TStringList& lines) {
    lines.Add("Settings:");
    AddIf(settings.fAssemblyFolderFromPcbFolder, msg::kUsingPcbFolderForAssemblyFolder, lines);
    lines.Add(msg::kAssemblyFolder + (settings.FRunRemote ? settings.FRemoteAsmPath : settings.FLocalAsmPath));
    lines.Add(settings.fDocNamesFromProject ? "3D Document names from PCB Project"
                                            : "3D Document names created from PCB filename");
    AddIf(settings.FMultiLayerMode, msg::kMultiLayerModeIsOn, lines);
    AddIf(settings.FBoardOutlineAsAssembly, "Board Outline as Assembly is on", lines);
}

/// The board's and the copper's thickness in editor units, for a board that is not handled as rigid-flex.
std::pair<double, double> ReportedThicknesses(const BoardContext& context, const Board3DSettings& settings,
                                              const BoardStacks& stacks, TStringList& lines) {
    // Three sources in falling order: the main stack, the store, and the values in `settings`,
    // which count only when there is no store.
    if (settings.FUseLsm && stacks.fMultiLayerObjectList) {
        const TMultiLayerObjectList& stack = *stacks.fMultiLayerObjectList;
        // A build-up stack only adds a remark; its thicknesses are still the ones returned.
        AddIf(stack.fStackUp == suBuildUp, msg::kBuildUpStackNotSupported, lines);
        return {stack.fBoardThickessForExtrusion, stack.fCommonCopperThickness};
    }
    if (context.FReg == nullptr) {
        return {settings.FBoardThickness, settings.FCopperThickness};
    }
    // The fallbacks are in editor units like the stack's values: 50 mil for the board and 1 mil
    // for the copper.
    return {context.FReg->GetIntegerFromRegistryExt("BoardThickness", 50 * kCoordsPerMil),
            context.FReg->GetIntegerFromRegistryExt("CopperThickness", 1 * kCoordsPerMil)};
}

std::string PartSelectionName(const BoardContext& context, int index) {
    constexpr std::array<std::string_view, 5> kNames{"Footprint", "Xref", "LibRef", "3D Model", "Comment"};
    // Indices 0 to 4 pick a name from the array, and 5 is put together from two settings below.
    // Any other index gives empty text, so a stray value in the settings does not read outside the
    // array.
    if (0 <= index && index < static_cast<int>(kNames.size())) {
        return std::string(kNames[index]);
    }
    if (index != 5) {
        return {};
    }
    // Without a store both names are empty and only their labels are shown.
    const auto setting = [&](std::string_view name) {
        return context.FReg != nullptr ? context.FReg->GetStringFromRegistry(name) : std::string();
    };
    return "Schematic Parameter | Part Paramemeter Name : " + setting("PartNameParmeterName") +
           " | Config. Paramemeter Name : " + setting("PartConfigParameterName");
}

void ReportPartSelection(const BoardContext& context, const Board3DSettings& settings, Board3DReports& reports) {
    reports.FStatusReportList.Add("Part Selection : " + PartSelectionName(context, settings.FPartSelectionIndex));
    // Indices 1 and 4 are "Xref" and "Comment" in PartSelectionName, so reordering the names there
    // means changing this test too.
    if (settings.FPartSelectionIndex == 1 || settings.FPartSelectionIndex == 4) {
        reports.fMessagePanelMgr.AddWithOpenTextDocument("Xref file", settings.FPartXrefFilename, {},
                                                         "Double click to Open", kOpenOrZoomImage);
    }
    // The folder is cut from the board's file name, so there is no such entry without a board.
    if (context.FBoard) {
        reports.fMessagePanelMgr.AddWithOpenFolder(msg::kPcbFolder,
                                                   ExtractFilePath(context.FBoard->GetState_FileName()), {},
                                                   "Double click to open the PCB folder", kOpenOrZoomImage);
    }
}

void ReportPartOptions(const BoardContext& context, const Board3DSettings& settings, TStringList& lines) {
    AddIf(settings.FReUseCreatedParts, "Use existing Auto Parts is on", lines);
    AddIf(settings.fUseBodiesForAutoParts, msg::kBodiesForAutoPartsIsOn, lines);
    AddIf(settings.fCreatePartsFromEmbeddedStepModels, "Convert Step Models to Parts is on", lines);
    // The outline layer matters only while component outlines are on, so it is looked up and named
    // only then.
    if (settings.FDoCompOutlines) {
        lines.Add(msg::kComponentOutlinesForAutoPartsIsOn);
        lines.Add(msg::kComponentOutlineLayer + GetLayerName(context.FBoard, settings.FCompOutLineLayer));
    }
    AddIf(settings.fUseSolidBody, "Use Solid Body is On", lines);
}

}  // namespace

void ReportPrefSettings(const BoardContext& context, const Board3DSettings& settings, const BoardStacks& stacks,
                        Board3DReports& reports) {
    // The same list that ReportPartSelection reaches through `reports`, so lines added by either
    // way keep their order.
    TStringList& lines = reports.FStatusReportList;
    ReportFoldersAndModes(settings, lines);
    // Stays at zero for a rigid-flex board. The distance line below depends on the same flag, so
    // these zeros are not printed.
    std::pair<double, double> thicknesses;
    if (stacks.fIsRigidFlexPcb) {
        lines.Add("Creating Rigid/Flex Assembly");
    } else {
        // Called here and not where the result is printed, because it may add the build-up remark,
        // which thus comes ahead of the part selection.
        thicknesses = ReportedThicknesses(context, settings, stacks, lines);
    }
    AddIf(settings.fCreateRigidFlexAssembly, "Create Rigid/Flex Assembly is on", lines);
    AddIf(settings.FPdmSupport, msg::kPdmSupportIsOn, lines);
    ReportPartSelection(context, settings, reports);
    if (!stacks.fIsRigidFlexPcb) {
        lines.Add(FormatDistanceForReport(context.FBoard, thicknesses.first, thicknesses.second));
    }
    ReportPartOptions(context, settings, lines);
    ReportPcbFeaturesSettings(settings, lines);
}

void ReportPcbFeaturesSettings(const Board3DSettings& settings, TStringList& statusLines) {
    const Board3DSettings& s = settings;
    // The other switches do not open this part by themselves: with only FDoPlanes on, nothing is
    // added. With pads and planes on, the second line ends in " | Pads | Planes".
    if (!(s.FDoPads || s.FDoVias || s.FDoTracks || s.FDoPolygons || s.FDoOverlays || s.FDoOverlayText)) {
        return;
    }
    statusLines.Add(SwitchLine("Options Settings", {{s.fDoCutOuts, "CutOuts"},
                                                    {s.FDoAllPadHoles, "Pad Holes"},
                                                    {s.FDoAllViaHoles, "Via Holes"},
                                                    {s.FDoKeepouts, "Keepouts"},
                                                    {s.FDoHeightRules, "Height Rules"}}));
    statusLines.Add(
        SwitchLine("PCB Features options selected : ", {{s.FDoPads, "Pads"},
                                                        {s.FDoVias, "Vias"},
                                                        {s.FDoTracks, "Tracks"},
                                                        {s.FDoSolderMask, "SolderMask"},
                                                        {s.FDoOverlays, "SilkScreen"},
                                                        {s.FDoOverlayText, "SilkScreenText"},
                                                        {s.FDoPolygons, "Polygons"},
                                                        {s.FDoPlanes, "Planes"},
                                                        {s.FOutlinePads, " Outline Pads and Vias is on "}}));
    // Reached only when the test at the top has passed, so fUseSketchText alone adds no line.
    AddIf(s.fUseSketchText, "Sketch Text is on", statusLines);
    AddIf(s.fCombineConductorFeatures, "Combine Conductor Features is on", statusLines);
    AddIf(s.fMergeConductorFeatures, "Merge Conductor Features is on", statusLines);
}

void ReportServerDetails(Board3DReports& reports) {
    // The text of each line is complete before Add is called, so a lookup that throws leaves no
    // half-written line behind.
    reports.Guarded("Exception reporting server details : ", [&] {
        TStringList& lines = reports.FStatusReportList;
        AddIf(!reports.fCurrentCommand.empty(), msg::kCommand + reports.fCurrentCommand, lines);
        lines.Add("Vudedo Designer : " + GetHostVersionText());
        lines.Add("Plug-in Details: " + reports.FAdServerName + " | " + GetPlugInVersionText(reports) + " | " +
                  GetBuildDateText(reports));
        lines.Add("Dll info > Filename :  " + GetModuleDllPath() + " | Version : " + GetModuleVersionText(false) +
                  " | Date : " + GetModuleFileDateText());
    });
}

std::string FormatDistanceForReport(const BoardPtr& board, double boardThickness, double copperThickness) {
    // Without a board the lengths are shown in mils. On a metric board, 60 mil with 1.4 mil of
    // copper is 1.524 and 0.03556 mm, shown as "1.52 mm" and "0.04 mm".
    const bool metric = board && board->GetState_DisplayUnit() == eMetric;
    const auto format = [&](double length) {
        // The lengths arrive as doubles and are brought to a whole coordinate first, as both
        // conversions start from a TCoord.
        const TCoord coord = RoundToCoord(length);
        return metric ? FormatFloat("0.00", CoordToMMs(coord)) + " mm"
                      : FormatFloat("0.0", CoordToMils(coord)) + " mil";
    };
    return "Board Thickness : " + format(boardThickness) + " | Copper : " + format(copperThickness);
}

std::string GetBuildDateText(const Board3DReports& reports) {
    return "Build Date : " + GetServerDate(reports.FAdServerName);
}

std::string GetPlugInVersionText(const Board3DReports& reports) {
    return GetServerVersion(reports.FAdServerName);
}

std::string GetHostVersionText() {
    return GetHostVersion();
}

void LayerStackToMessagesPanel(const BoardContext& context, BoardStacks& stacks, TStringList& statusLines) {
    TStringList lines;
    // A board marked as rigid-flex but without FBoard falls through to the main stack.
    if (stacks.fIsRigidFlexPcb && context.FBoard) {
        for (TMultiLayerObjectList& stack : stacks.fRigidFlexBoardStacks) {
            // Set before the report, which shows lengths as this board does. It is written into
            // the caller's stack and stays there, which is why `stacks` is not const.
            stack.fBoard = context.FBoard;
            ReportObjectListWithScaling(stack, lines);
        }
    } else if (stacks.fMultiLayerObjectList) {
        ReportObjectListWithScaling(*stacks.fMultiLayerObjectList, lines);
    }
    // The lines are gathered apart and handed over at the end, so an exception in one of the
    // reports leaves `statusLines` as it was.
    statusLines.Append(std::move(lines));
}

void LayerObjectListToMessagePanel(const BoardStacks& stacks, TStringList& statusLines) {
    if (stacks.fMultiLayerObjectList) {
        CreateLayerReport(*stacks.fMultiLayerObjectList, statusLines);
    }
}

void ReportLayerObjectListToMessagePanel(const BoardContext& context, const BoardStacks& stacks,
                                         Board3DReports& reports) {
    // Has to come before the display call, which empties the list; a summary added after it would
    // wait for the next flush.
    LayerObjectListToMessagePanel(stacks, reports.FStatusReportList);
    DisplayReportsInMessagesPanel(context.FBoard, reports, reports.FProductName);
}

void GetSelectedDocParameterValues(const BoardContext& context, TStringList& lines) {
    if (context.FReg == nullptr) {
        return;
    }
    TStringList parameters;
    GetProjectSchDocParameters(true, parameters);
    // The setting decides the order, not the project: "Rev|Title" with the parameters "Title=Main"
    // and "Rev=B" adds "Rev=B" and then "Title=Main". A name given twice adds its line twice.
    for (const std::string& name : Split(context.FReg->GetStringFromRegistry("SelectedDocParameters"), '|')) {
        if (const int index = IndexOfName(parameters, name); index != kNotFound) {
            lines.Add(parameters[index]);
        }
    }
}

}  // namespace quorvel
