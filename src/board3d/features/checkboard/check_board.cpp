/*
 * Draws a feature's outlines on a free board beside the source board, has them checked there on
 * request, and writes single lines to the Messages panel. A run names the group, settles the
 * outline layer, works out the path, clears what an earlier run left there, then creates the board
 * and draws on it. The order matters, because the path is refused when it is the source's own
 * before anything at that path is deleted. Exceptions from naming, deleting and drawing become
 * lines in the state's error report, and a scope guard shows the source document again however the
 * run ends.
 */
#include "board3d/features/checkboard/check_board.h"

#include <exception>
#include <filesystem>
#include <optional>

#include "base/files.h"
#include "base/paths.h"
#include "base/scope_exit.h"
#include "base/text/text.h"
#include "board/access/changes.h"
#include "board/create/placing.h"
#include "board/layers/group_names.h"
#include "board/outline/board_shape.h"
#include "host/pcb/board.h"
#include "outlining/checks/enclosure.h"
#include "outlining/outliner/temporary_board.h"
#include "shell/messages/message_panel.h"
#include "shell/messages/message_texts.h"
#include "shell/workspace/documents.h"

namespace quorvel {
namespace {

constexpr TCoord kCheckLineWidth = 20000;

// This name goes into the texts on the check board; the file name comes from GetLayerGroupName in
// TemporaryPath instead.
std::string CheckGroupName(const FeatureState& state, TV7_Layer layer, TOutliningAction action) {
    return state.settings.FMultiLayerMode ? GetLayerGroupSuffix(state.context.FBoard, layer, action, "", true)
                                          : GetSideGroupName(layer, action);
}

/// The temporary board's path, or nothing after an error line.
std::optional<std::string> TemporaryPath(FeatureState& state, TV7_Layer layer, TOutliningAction action) {
    const BoardPtr& source = state.context.FBoard;
    std::string path;
    try {
        ShowDocumentByPath(source->GetState_FileName());
        const std::string fileName = GetLayerGroupName(source, layer, action).fileName;
        if (!fileName.empty()) {
            // Folder and name are joined without a separator, so this relies on ExtractFilePath
            // keeping the trailing one.
            path = ExtractFilePath(source->GetState_FileName()) + SafeFileName(fileName);
        }
    } catch (const std::exception& error) {
        state.reports.FErrorReportList.Add(std::string(msg::kExceptionGettingTemporaryPcbName) + error.what());
        return std::nullopt;
    }
    // The caller deletes whatever lies at this path, so the source board's own file must be turned
    // away here along with an empty path.
    if (path.empty() || IsFileOfBoard(path, *source)) {
        state.reports.FErrorReportList.Add(std::string(msg::kExceptionGettingTemporaryPcbName) +
                                           "no board can be named for " + GetSideGroupName(layer, action));
        return std::nullopt;
    }
    return path;
}

// Closes the document before its file is removed, so that the editor does not keep showing a board
// that is gone from disk. A failure here is reported but does not stop the run; creating the new
// document is still tried.
void RemovePreviousDocument(FeatureState& state, const std::string& path) {
    try {
        CloseDocumentAndConfirm(path);
        if (FileExists(path)) {
            std::filesystem::remove(path);
        }
    } catch (const std::exception& error) {
        state.reports.FErrorReportList.Add(std::string(msg::kExceptionDeletingPreviousTemporaryDocument) +
                                           error.what());
    }
}

void DrawOnCheckBoard(FeatureState& state, const BoardPtr& temporary, TOutliningAction action, TV7_Layer layer,
                      const TBoardOutlineObjectList& list, bool runCheck, const std::string& groupName) {
    const BoardPtr& source = state.context.FBoard;
    const TV7_Layer outlineLayer = state.settings.FOutlineLayer;
    // Holds the online rule check off until the function returns or throws, so it spans the
    // placing, the outline check and the texts.
    const OnlineDrcPause pause;
    SetBoardOriginAndOutline(source, temporary, false);
    TBoardOutlineObjectList copy = list;
    // Texts go on the feature's own layer, other elements on the outline layer. The check below
    // looks at the outline layer in both cases. No origin is added, as the list is in board
    // coordinates already.
    if ((action == olTOPOVERLAYTEXT || action == olBOTTOMOVERLAYTEXT) && state.settings.fUseSketchText) {
        PlaceTextElementsOnBoard(temporary, copy, layer, {.addOrigin = false, .showProgress = true});
    } else {
        PlaceOutlineListOnBoard(temporary, copy, {.layer = outlineLayer, .width = kCheckLineWidth},
                                {.addOrigin = false, .showProgress = true});
    }
    if (runCheck) {
        CheckOutlineOnLayer(temporary, outlineLayer);
    }
    AddTempBoardNameTexts(temporary, source->GetState_FileName(), groupName, state.names.FBoardPartFileName,
                          outlineLayer);
}

// Looks the kind up in the table. One that matches no row, such as the empty kind of a normal
// line, keeps "Status" and image 3. Callers pass "Error" where the table has "ERROR", so the match
// depends on SameText ignoring case.
void WriteLineToMessagePanel(std::string_view kind, const std::string& source, const std::string& lineText) {
    struct Kind {
        std::string_view word;
        const char* messageClass;
        int image;
    };
    static constexpr Kind kKinds[] = {{"ERROR", "Error", 4}, {"EXCEPTION", "Exception", 161}, {"DEBUG", "Debug", 119}};
    const char* messageClass = "Status";
    int image = 3;
    for (const Kind& known : kKinds) {
        if (SameText(kind, known.word)) {
            messageClass = known.messageClass;
            image = known.image;
        }
    }
    TMessagePanelList panel(kDefaultZoomBorder);
    panel.AddEntry(messageClass, source, image, lineText);
    panel.WriteToPanel();
}

}  // namespace

void WriteListToPcbForOutliningCheck(FeatureState& state, TOutliningAction action, TV7_Layer layer,
                                     const TBoardOutlineObjectList& list, bool runCheck) {
    const BoardPtr source = state.context.FBoard;
    if (!source) {
        return;
    }
    const std::string groupName = CheckGroupName(state, layer, action);
    // Written back to the settings because DrawOnCheckBoard reads the layer from there.
    state.settings.FOutlineLayer = OutlineLayerOrDefault(state.settings.FOutlineLayer);
    const std::string sourceFile = source->GetState_FileName();
    // Stands before the first step that can end the run, so a refused path also brings the source
    // back. The guard refers to sourceFile, which must therefore be declared before it.
    const ScopeExit showSource([&] { ShowDocumentByPath(sourceFile); });
    const std::optional<std::string> path = TemporaryPath(state, layer, action);
    if (!path) {
        return;
    }
    RemovePreviousDocument(state, *path);
    try {
        if (!CreatePcbFreeDocument(*path)) {
            return;
        }
        if (const BoardPtr temporary = SwitchToTempOutlineBoard(*path)) {
            DrawOnCheckBoard(state, temporary, action, layer, list, runCheck, groupName);
        }
    } catch (const std::exception& error) {
        state.reports.FErrorReportList.Add("Exception writing the outlining check board : " +
                                           std::string(error.what()));
    }
}

void WriteNormalLineToMessagePanel(const std::string& source, const std::string& lineText) {
    WriteLineToMessagePanel("", source, lineText);
}
void WriteErrorLineToMessagePanel(const std::string& source, const std::string& lineText) {
    WriteLineToMessagePanel("Error", source, lineText);
}
void WriteExceptionLineToMessagePanel(const std::string& source, const std::string& lineText) {
    WriteLineToMessagePanel("Exception", source, lineText);
}
void WriteDebugLineToMessagePanel(const std::string& source, const std::string& lineText) {
    WriteLineToMessagePanel("Debug", source, lineText);
}

}  // namespace quorvel
