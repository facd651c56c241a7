// The names of the files and folders that the 3-D operations write beside the board.
#pragma once

#include <string>
#include <string_view>

#include "board3d/board_context.h"
#include "board3d/reports.h"
#include "board3d/settings.h"
#include "board3d/stacks.h"

namespace quorvel {

/// A folder ends in a delimiter. Those that the user can also store are among the settings.
struct OutputNames {
    std::string FBoardName;  ///< Without folder and extension, as is the next.
    std::string FOutlinePartName;
    std::string FPcbAssemblyPath;
    std::string FPcbAssemblyFileName;
    std::string FOutlinePartPath;
    std::string FBoardPartFileName;
    std::string fAutoPartsFolder;
    std::string fStepModelFolder;
};

/// Where the assembly and the board part get their names.
enum class DocumentNames {
    kFromBoard,
    /// When fDocNamesFromProject is set: from the focused project, else from the user, else from the board after all.
    kAsConfigured,
};

/// Derives every name from the board's file, hands them to the main stack if there is one, and reports them. The two
/// STEP folders are derived only while they are empty, and then stored. A step that fails leaves an error line.
/// Does nothing without a board.
void SetupFileNames(const BoardContext& context, DocumentNames source, Board3DSettings& settings, OutputNames& names,
                    BoardStacks& stacks, Board3DReports& reports);

/// The board's name and `identifier`, such as ".STEP_MODELS", as a folder beside the board or in the assembly's folder.
/// Empty without a board.
std::string BuildModelerFolderName(const BoardPtr& board, const Board3DSettings& settings, const OutputNames& names,
                                   std::string_view identifier);

/// Sets the settings' FLocalAsmPath to the folder `folderId` (".STEP_MODELS") beside the board, unless
/// fAssemblyFolderFromPcbFolder is clear and the string setting `settingName` names a folder, which may be relative to
/// the board. Empty without a board or setting. Creates the folder's last level when it is missing; a failure is left
/// for whoever writes there to report.
void AssignOrCreateOutputFolder(const BoardContext& context, Board3DSettings& settings, std::string_view folderId,
                                std::string_view settingName);

// These name the assembly, unless in board-only mode, and the board part. True when they have both.

/// Asks for each; the files lie in the assembly's folder. A name that the user does not give stays as it was.
bool GetDocNamesFromUser(const Board3DSettings& settings, OutputNames& names);
/// Picks them by extension from the project's generated documents, and changes no name unless their files exist.
/// Clears fDocNamesFromProject when the project has no such documents.
bool GetDocNamesFromProject(Board3DSettings& settings, OutputNames& names, Board3DReports& reports);

/// Whether the board part is to be made. False, with a status line, when its file exists and is to be used again.
bool ReUsePcbPartChecks(const Board3DSettings& settings, const OutputNames& names, Board3DReports& reports);

}  // namespace quorvel
