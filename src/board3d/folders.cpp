/*
 * Turns the folder texts of the settings into usable paths: a folder beginning with "." is joined
 * to the current board's folder, search lists are tidied, and an output folder is made without
 * raising an error.
 */
#include "board3d/folders.h"

#include <filesystem>

#include "board/access/current.h"
#include "host/pcb/board.h"

namespace quorvel {
namespace {

bool IsRelativeToBoard(std::string_view folder) {
    return folder.starts_with('.');
}

}  // namespace

std::string CheckIfFolderRelative(std::string_view folder) {
    const BoardPtr board = IsRelativeToBoard(folder) ? GetCurrentBoard() : nullptr;
    const std::string boardFolder = board ? ExtractFilePath(board->GetState_FileName()) : "";
    if (boardFolder.empty()) {
        return std::string(folder);
    }
    const std::string relative = ToNativePath(folder);
    // With the board in C:\b\, ".\out" loses its dot and gives C:\b\out, while "..\out" keeps both
    // dots and gives C:\b\..\out.
    const bool startsWithOwnFolder = relative.size() == 1 || relative[1] == kPathDelimiter;
    return startsWithOwnFolder ? ExcludeTrailingPathDelimiter(boardFolder) + relative.substr(1)
                               : boardFolder + relative;
}

void CheckFolderSearchList(TStringList& folders) {
    folders.DeleteIf([](const std::string& folder) { return folder.empty(); });
    for (std::string& folder : folders) {
        folder = IncludeTrailingPathDelimiter(folder);
    }
}

void CreateOutputFolder(const std::string& folder) {
    // Creating a folder that still begins with "." would put it below the process's working
    // directory.
    if (!folder.empty() && !IsRelativeToBoard(folder)) {
        std::error_code ignored;
        std::filesystem::create_directory(folder, ignored);
    }
}

}  // namespace quorvel
