/*
 * Plain text helpers that keep no state; the folder name builds on the base name, and pad prefixes
 * are measured in UTF-16 units.
 */
#include "board/access/names.h"

#include <algorithm>

#include "base/paths.h"
#include "base/text/text.h"
#include "host/pcb/board.h"
#include "host/pcb/figures.h"
#include "shell/file_names.h"

namespace quorvel {

std::string GetBoardFileBaseName(const BoardPtr& board) {
    return board ? ChangeFileExt(board->GetState_FileName(), "") : "";
}

std::string GetBoardFolderWithSuffix(const BoardPtr& board, std::string_view suffix) {
    // Without a board the base is empty, so the result is built from the suffix alone.
    return IncludeTrailingPathDelimiter(GetBoardFileBaseName(board).append(suffix));
}

std::string MakeLegalName(std::string_view text) {
    return ReplaceFileNameChars(text, /*keepBlanks=*/false);
}

std::string StripDoubleQuotes(std::string_view text) {
    if (text.starts_with('"') && text.ends_with('"')) {
        // A lone quote passes both tests above; the minimum then makes the count 1 - 1 = 0 instead
        // of wrapping below zero.
        text = text.substr(1, text.size() - std::min<std::size_t>(text.size(), 2));
    }
    return std::string(text);
}

std::string GetPadNamePrefix(const IPCB_Pad& pad, std::string_view prefix) {
    const std::size_t prefixLength = ToUtf16(prefix).size();
    // Prefix "M" takes 1 unit, "MH" 2 and "HOLE" 4, while an empty prefix takes 2.
    const std::size_t length = prefixLength == 1 ? 1 : std::max<std::size_t>(prefixLength, 2);
    const std::u16string name = ToUtf16(pad.GetState_Name());
    return name.size() < length ? "" : ToUtf8(name.substr(0, length));
}

}  // namespace quorvel
