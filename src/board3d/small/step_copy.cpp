/*
 * Copies the board's file while its document is closed and then opens the board again. The checks
 * that can refuse the copy run while the document is still open, so a refusal has no closing to
 * undo. Once the document is closed, a scope guard does the reopening on every way out and renews
 * the context's board.
 */
#include "board3d/small/step_copy.h"

#include <exception>

#include "base/files.h"
#include "base/paths.h"
#include "base/scope_exit.h"
#include "board/access/current.h"
#include "host/client/client.h"
#include "host/client/session.h"
#include "host/pcb/board.h"
#include "shell/workspace/documents.h"

namespace quorvel {
namespace {

constexpr char kPcbDocumentKind[] = "PCB";

/// Without an assembly folder there is none to make it in: an empty folder never stands for the working one.
void CreateStepAssemblyFolder(const OutputNames& names, Board3DReports& reports) {
    if (names.FPcbAssemblyPath.empty()) {
        return;
    }
    const std::string folder = IncludeTrailingPathDelimiter(names.FPcbAssemblyPath + kStepAssemblyFolder);
    try {
        if (!DirectoryExists(folder)) {
            ForceDirectories(folder);
        }
    } catch (const std::exception&) {
    }
    // The outcome is judged by whether the folder exists, so an exception and a quiet failure lead
    // to the same single error line.
    if (!DirectoryExists(folder)) {
        reports.FErrorReportList.Add("Failed to create Folder : " + folder);
    }
}

bool HasUnsavedChanges(const std::string& boardFile) {
    // A board that is not open as a document, or a missing client, counts as having no changes.
    const ServerDocumentPtr document = Client() ? Client()->GetDocumentByPath(boardFile) : nullptr;
    return document && document->GetModified();
}

/// Why the copy must not be made, or empty.
std::string RefusalOf(const std::string& boardFile, const std::string& stepFile) {
    if (boardFile.empty() || !FileExists(boardFile)) {
        return "The board has no file to copy : " + boardFile;
    }
    if (HasUnsavedChanges(boardFile)) {
        return "Save the board before it is copied; it has unsaved changes : " + boardFile;
    }
    // A folder of that name blocks the copy as well as a file.
    if (FileExists(stepFile) || DirectoryExists(stepFile)) {
        return "The STEP copy of the board exists already : " + stepFile;
    }
    return {};
}

void ReopenBoard(BoardContext& context, const std::string& boardFile) {
    if (FileExists(boardFile)) {
        OpenDocumentAndNavigate(boardFile, kPcbDocumentKind, false);
        ShowDocumentByPath(boardFile);
    }
    // The earlier board belonged to the document that was closed, so it is fetched anew, even if
    // the file has gone.
    context.FBoard = GetCurrentBoard();
}

}  // namespace

bool SavePcbAsStepFile(BoardContext& context, const OutputNames& names, Board3DReports& reports) {
    if (!context.FBoard) {
        return false;
    }
    const std::string boardFile = context.FBoard->GetState_FileName();
    const std::string stepFile = ChangeFileExt(boardFile, ".Step");
    // A failure here adds an error line but does not stop the copy.
    CreateStepAssemblyFolder(names, reports);
    if (const std::string refusal = RefusalOf(boardFile, stepFile); !refusal.empty()) {
        reports.FErrorReportList.Add(refusal);
        return false;
    }
    CloseDocumentByPath(boardFile);
    // Created only after the closing, so the early returns above do not reopen anything.
    const ScopeExit reopen([&] { ReopenBoard(context, boardFile); });
    try {
        WriteFileBytes(stepFile, ReadFileBytes(boardFile));
    } catch (const std::exception& error) {
        reports.FErrorReportList.Add("Failed to copy the board to " + stepFile + " | " + error.what());
    }
    return false;
}

}  // namespace quorvel
