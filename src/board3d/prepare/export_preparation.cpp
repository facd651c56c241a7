/*
 * Brings the shared state from a board to the point where a 3-D export can start.
 * PrepareFor3dExport runs the steps in order: layer stacks, thicknesses, file names, outline
 * source and colours. The stacks come first because the thicknesses are taken from them and the
 * names are handed to them. Errors while reading the stacks become error lines, and a missing
 * board or main stack ends the preparation with false.
 */
#include "board3d/prepare/export_preparation.h"

#include "base/paths.h"
#include "board/access/board_layers.h"
#include "host/pcb/board.h"
#include "layerstack/editor/stack_reading.h"
#include "shell/messages/message_panel.h"
#include "shell/messages/message_texts.h"

namespace quorvel {
namespace {

/// The main stack of a board whose master list says whether it is flexible. Throws when the editor cannot give it.
TMultiLayerObjectList ReadMainStack(const BoardContext& context, const Board3DSettings& settings, BoardStacks& stacks,
                                    Board3DReports& reports) {
    TMultiLayerObjectList stack;
    stack.fBoard = context.FBoard;
    // Relies on the master list having been created already; without one the board counts as
    // rigid.
    stack.fIsFlex = stacks.fStacks && stacks.fStacks->fIsFlexPcb;
    if (stack.fIsFlex && settings.fCreateRigidFlexAssembly) {
        GetFlexStacks(*stacks.fStacks);
        // More than one flex stack only adds an error line; reading goes on.
        if (stacks.fStacks->fFlexStacks.Count() > 1) {
            reports.FErrorReportList.Add("This version only suppports one Flex stack - contact Brenmoor");
        }
    }
    PostCreateActions(stack);
    return stack;
}

// Needs both the master list and the main stack. The caller has returned before this when there is
// no main stack, and it tests the master list itself.
void PopulateRigidFlexStacks(BoardStacks& stacks) {
    TMasterLayerStackList& master = *stacks.fStacks;
    TMultiLayerObjectList& main = *stacks.fMultiLayerObjectList;
    stacks.fIsRigidFlexPcb = true;
    main.fIsFlex = true;
    PopulateWithMainStackup(master, main);
    PopulateWithStackupsUsingAdMasterLayerStack(master);
    AddOffsets(master);
    AlignNonFlexStacksWithFlexStack(master);
}

// For "C:\Jobs\Main.PcbDoc" the folder line ends in "C:\Jobs", without the trailing delimiter, and
// the file line in "Main.PcbDoc". The board must not be null.
void ReportBoardFile(const BoardPtr& board, TStringList& statusLines) {
    const std::string file = board->GetState_FileName();
    statusLines.Add(msg::kPcbFolder + ExcludeTrailingPathDelimiter(ExtractFilePath(file)));
    statusLines.Add(msg::kPcbFilename + ExtractFileName(file));
}

void TakeColours(const ExportState& state) {
    GetPcbOutlineColours(state.context, state.colours, state.reports.FStatusReportList);
    // Runs after the outline colours and on the same struct, so the view configuration can replace
    // them. The report comes last to list the colours that result.
    if (state.settings.fUseVudedoViewConfigs) {
        GetColoursFromViewConfig(state.context, state.colours, state.reports.FStatusReportList);
    }
    ReportPcbColours(state.colours, state.reports.FStatusReportList);
}

}  // namespace

bool PrepareFor3dExport(const ExportState& state, DocumentNames names) {
    BoardContext& context = state.context;
    Board3DSettings& settings = state.settings;
    TStringList& status = state.reports.FStatusReportList;
    // Both flags are reset before the board is tested, so they are clear after a false return as
    // well.
    context.FObjectsSelected = false;
    context.FGlobalPolygonFlag = false;
    if (!context.FBoard) {
        return false;
    }
    PopulateMultiLayerObjectList(context, settings, state.stacks, state.reports);
    if (!state.stacks.fMultiLayerObjectList) {
        return false;
    }
    // A stack with a single entry is treated as a two-layer board. The mode is switched off in the
    // caller's settings, so it stays off after this call.
    if (settings.FMultiLayerMode && state.stacks.fMultiLayerObjectList->Count() == 1) {
        settings.FMultiLayerMode = false;
        status.Add("Two Layer PCB, Multi-layer disabled");
    }
    // Needs the stack that was read above, and follows the test for it, so with FUseLsm set the
    // values do come from the stack.
    AssignGlobalsFromLsm(settings, state.stacks, state.thicknesses);
    if (context.FReg != nullptr && context.FReg->GetBooleanFromRegistryExt("ClearMessagePanel", false)) {
        ClearMessagePanel();
    }
    ReportBoardFile(context.FBoard, status);
    SetupFileNames(context, names, settings, state.names, state.stacks, state.reports);
    CheckForSelectedComps(context);
    // May reset FOutlineLayer to the board shape, so code that depends on the outline layer
    // belongs after this call.
    ReportBoardOutlineSource(context, settings, status);
    TakeColours(state);
    return true;
}

void PopulateMultiLayerObjectList(const BoardContext& context, const Board3DSettings& settings, BoardStacks& stacks,
                                  Board3DReports& reports) {
    // The old stacks go first, so that a failure below leaves them empty instead of keeping those
    // of an earlier read.
    stacks.fStacks.reset();
    stacks.fMultiLayerObjectList.reset();
    stacks.fIsRigidFlexPcb = false;
    // The master list is created before the main stack because ReadMainStack takes the flex flag
    // from it. If this fails, the main stack is still read, as a rigid one.
    reports.Guarded("Exception creating MasterStackList object list | ",
                    [&] { stacks.fStacks.emplace(context.FBoard); });
    // ReadMainStack finishes before emplace starts, so an exception leaves the optional empty,
    // which the test below detects.
    reports.Guarded("Exception creating MultiLayerObjectList | ",
                    [&] { stacks.fMultiLayerObjectList.emplace(ReadMainStack(context, settings, stacks, reports)); });
    if (!stacks.fMultiLayerObjectList) {
        return;
    }
    reports.FStatusReportList.Add("Layer Stack Name : " + stacks.fMultiLayerObjectList->fName);
    // An exception here does not discard the main stack; the callers can continue with it and the
    // error line.
    reports.Guarded("Exception populating MasterStackList | ", [&] {
        if (stacks.fStacks && stacks.fStacks->fIsFlexPcb && settings.fCreateRigidFlexAssembly) {
            PopulateRigidFlexStacks(stacks);
        }
    });
    stacks.fRigidFlexBoardStacks.Clear();
}

void AssignGlobalsFromLsm(const Board3DSettings& settings, const BoardStacks& stacks,
                          ExtrusionThicknesses& thicknesses) {
    // The stack's values need both the setting and a main stack; otherwise the thicknesses come
    // from the settings.
    if (settings.FUseLsm && stacks.fMultiLayerObjectList) {
        const TMultiLayerObjectList& stack = *stacks.fMultiLayerObjectList;
        thicknesses.fCopperThickessInPcbUnits = stack.fCommonCopperThickness;
        thicknesses.fBoardThicknessInPcbUnits = stack.fBoardThickessForExtrusion;
        thicknesses.fTopSolderMaskThicknessInPcbUnits = stack.Mask(true).DielectricThickness;
        thicknesses.fBottomSolderMaskThicknessInPcbUnits = stack.Mask(false).DielectricThickness;
        return;
    }
    thicknesses.fCopperThickessInPcbUnits = settings.FCopperThickness;
    thicknesses.fBoardThicknessInPcbUnits = settings.FBoardThickness;
    // The settings path derives each mask from the copper: a copper thickness of 14 gives 7 for
    // the top and 7 for the bottom.
    thicknesses.fTopSolderMaskThicknessInPcbUnits = settings.FCopperThickness / 2;
    thicknesses.fBottomSolderMaskThicknessInPcbUnits = settings.FCopperThickness / 2;
}

// Settles the outline source as well as reporting it: an empty FOutlineLayer means the board
// shape, and another is looked up among the mechanical layers by its id. Without a board or its
// layer stack, nothing is changed or reported.
void ReportBoardOutlineSource(const BoardContext& context, Board3DSettings& settings, TStringList& statusLines) {
    if (!context.FBoard || !context.FBoard->GetLayerStack()) {
        return;
    }
    if (settings.FOutlineLayer == TV7_Layer{}) {
        settings.FOutlineLayerName = kBoardShapeName;
    } else {
        LayerObjectList layers;
        GetMechanicalLayerObjects(context.FBoard, layers);
        for (const LayerObjectPtr& layer : layers) {
            if (layer->V7_LayerID() != settings.FOutlineLayer) {
                continue;
            }
            const auto mechanical = As<IPCB_MechanicalLayer>(layer);
            if (mechanical && mechanical->GetState_MechLayerEnabled()) {
                settings.FOutlineLayerName = layer->GetState_LayerName();
            } else {
                statusLines.Add(msg::kOutlineLayerNotEnabled + layer->GetState_LayerName());
                statusLines.Add(msg::kUsingBoardShape);
                // Clearing the id as well as the name matters, because readers such as
                // GatherCutOuts test the id to decide whether to read the outline layer.
                settings.FOutlineLayer = {};
                settings.FOutlineLayerName = kBoardShapeName;
            }
            break;
        }
    }
    statusLines.Add("Board Outline Source: " + settings.FOutlineLayerName);
}

}  // namespace quorvel
