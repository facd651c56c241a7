/*
 * Clears the way for the temporary board, picks it up once the editor has made it, marks it, and
 * closes it. PrepareTempOutlineBoard comes first: it fills the names, folder and file name of the
 * run, which CloseTempOutlineBoard later puts in its messages, and it frees the path for the new
 * document. The two name texts link writing and recognition: what AddTempBoardNameTexts places is
 * what IsOutlineBoardWithPcbDocText later looks for. Several steps work through the editor's
 * current document, so what is shown matters as much as the board that is passed.
 */
#include "outlining/outliner/temporary_board.h"

#include <algorithm>
#include <exception>
#include <filesystem>

#include "base/files.h"
#include "base/paths.h"
#include "base/text/text.h"
#include "board/access/current.h"
#include "board/access/gather.h"
#include "board/access/processes.h"
#include "board/create/primitives.h"
#include "host/pcb/board.h"
#include "shell/messages/boxes.h"
#include "shell/messages/message_texts.h"
#include "shell/workspace/documents.h"

namespace quorvel {
namespace {

namespace fs = std::filesystem;

constexpr TCoordPoint kFeatureTextLocation = {0, 0};
// IsSourcePcbNameText compares with this exact point, so after a change here, boards marked
// earlier are no longer recognised.
constexpr TCoordPoint kSourceTextLocation = {0, 200 * kCoordsPerMil};
constexpr TCoord kNameTextSize = 100 * kCoordsPerMil;
constexpr TCoord kNameTextWidth = 5 * kCoordsPerMil;

/// A layer that stepping never reaches must not hold the run up.
constexpr int kMostLayerSteps = 61;

// An exception is shown and goes no further. The names are assigned only once GetLayerGroupName
// has returned, so after a failure there the file name of a fresh run is still empty, and
// PrepareTempOutlineBoard leaves early.
void NameTemporaryDocument(OutliningRun& run) {
    try {
        run.folder = ExtractFilePath(run.source->GetState_FileName());
        LayerGroupName name = GetLayerGroupName(run.source, run.options.featureLayer, run.options.action);
        run.fileName = std::move(name.fileName);
        run.groupName = std::move(name.displayName);
    } catch (const std::exception& error) {
        ShowError(std::string(msg::kExceptionGettingTemporaryDocumentName) + error.what());
    }
}

// A file that cannot be removed is reported, but does not stop the preparation.
void DeletePreviousFile(const std::string& path) {
    try {
        if (FileExists(path)) {
            fs::remove(path);
        }
    } catch (const std::exception& error) {
        ShowError(std::string(msg::kExceptionDeletingPreviousTemporaryDocument) + error.what());
    }
}

void AddNameText(const BoardPtr& board, TCoordPoint location, TV7_Layer layer, const std::string& text) {
    CreateTextOnBoard(board, {.location = location,
                              .size = kNameTextSize,
                              .width = kNameTextWidth,
                              .layer = layer,
                              .moveable = false,
                              .text = text});
}

}  // namespace

TV7_Layer OutlineLayerOrDefault(TV7_Layer layer) {
    return layer == eV6_NoLayer ? eV6_Mechanical1 : layer;
}

bool PrepareTempOutlineBoard(OutliningRun& run) {
    if (!run.source) {
        return false;
    }
    // A reference, so that the default outline layer set below stays in the run for its later
    // stages.
    OutliningOptions& options = run.options;
    run.featureName = options.nameByFeature ? BuildFeatureName(run.source, options.featureLayer, options.action,
                                                               options.featureText, options.upper)
                                            : GetLayerGroupNameForAction(options.featureLayer, options.action);
    run.messages.Add((options.verify ? msg::kChecking : msg::kOutlining) + run.featureName);
    options.outlineLayer = OutlineLayerOrDefault(options.outlineLayer);
    try {
        ShowDocumentByPath(run.source->GetState_FileName());
    } catch (const std::exception&) {
        return false;
    }

    NameTemporaryDocument(run);
    // Without a document name there is no path to clear, and the preparation still counts as a
    // success.
    if (run.fileName.empty()) {
        return true;
    }
    const std::string path = run.folder + run.fileName;
    // This has to come before the closing and deleting below: a source that itself lies at the
    // temporary path would otherwise be closed and its file removed.
    if (IsFileOfBoard(path, *run.source)) {
        run.messages.Add(msg::kCannotRunCheckForOutlining);
        return false;
    }
    // Closed before the file goes, so that the editor is not left showing a document whose file
    // has been deleted.
    CloseDocumentQuietly(path);
    DeletePreviousFile(path);
    return true;
}

bool IsFileOfBoard(const std::string& path, const IPCB_Board& board) {
    const std::string own = board.GetState_FileName();
    std::error_code missing;
    // The text comparison also covers a board without a file on disk; fs::equivalent finds the
    // same file under another spelling of its path. With the error code it gives false for a
    // missing file, where the other overload would throw.
    return SameText(path, own) || fs::equivalent(path, own, missing);
}

void CloseDocumentQuietly(const std::string& path) {
    try {
        CloseDocumentAndConfirm(path);
    } catch (const std::exception&) {
        // It stays open, and a run that needs its name will say that it could not make a document.
    }
}

BoardPtr SwitchToTempOutlineBoard(const std::string& path) {
    ShowDocumentByPath(path);
    // The path is compared because the current board may still be another one, such as the source,
    // and later stages would then draw on it.
    if (BoardPtr board = GetCurrentBoard(); board && SameText(board->GetState_FileName(), path)) {
        return board;
    }
    CloseDocumentQuietly(path);
    return nullptr;
}

bool LayerHasFigures(const BoardPtr& board, TV7_Layer layer) {
    // The range relies on the order of the editor's object kinds; regions lie outside it and are
    // added on their own.
    return BoardHasObjectsOfSet(board, TObjectSet::Range(eArcObject, eFillObject) | TObjectSet{eRegionObject},
                                LegacyLayerOrNone(layer));
}

void AddTempBoardNameTexts(const BoardPtr& temporary, const std::string& sourceFileName, const std::string& featureName,
                           const std::string& parameterText, TV7_Layer outlineLayer) {
    // A board whose outline layer is empty gets no texts, so IsOutlineBoardWithPcbDocText will not
    // recognise it either.
    if (LayerHasFigures(temporary, outlineLayer)) {
        AddNameText(temporary, kFeatureTextLocation, eV6_TopLayer, parameterText + "=" + featureName);
        AddNameText(temporary, kSourceTextLocation, eV6_BottomLayer, sourceFileName);
    }
}

bool IsSourcePcbNameText(const IPCB_Text& text) {
    // The match is exact to the coordinate; AddNameText makes its texts not moveable, which helps
    // to keep them there.
    return TCoordPoint{text.GetState_XLocation(), text.GetState_YLocation()} == kSourceTextLocation &&
           ContainsText(text.GetState_Text(), ".PcbDoc");
}

bool FindSourcePcbNameText(const BoardPtr& board) {
    return std::ranges::any_of(
        ObjectsAs<IPCB_Text>(GetBoardObjectsByObjectAndLayerSet(board, {eTextObject}, {eV6_BottomLayer})),
        [](const TextPtr& text) { return IsSourcePcbNameText(*text); });
}

bool IsOutlineBoardWithPcbDocText(const BoardPtr& board) {
    return board && ContainsText(ExtractFileName(board->GetState_FileName()), "Outline") &&
           FindSourcePcbNameText(board);
}

void ShowOutlineLayerOnTempBoard(const BoardPtr& board, TV7_Layer outlineLayer) {
    if (!board->GetState_LayerIsDisplayed(outlineLayer)) {
        board->SetState_LayerIsDisplayed(outlineLayer, true);
    }
    board->SetState_SnapGridSize(kCoordsPerMil);
    // RunSetCurrentLayerNext takes no board and acts on the editor's state, while the condition
    // reads `board`. If the layer is not reached, the loop ends after 61 steps without an error,
    // and another layer stays current.
    for (int step = 0; step < kMostLayerSteps && board->GetState_CurrentLayerV7() != outlineLayer; ++step) {
        RunSetCurrentLayerNext();
    }
}

void CloseTempOutlineBoard(const OutliningRun& run) {
    try {
        if (CloseDocumentAndConfirm(run.temporary->GetState_FileName())) {
            run.messages.Add(msg::kClosedTempPcb + run.fileName);
        }
    } catch (const std::exception& error) {
        run.messages.Add(msg::kExceptionWhileClosing + run.fileName);
        run.messages.Add(error.what());
    }
}

}  // namespace quorvel
