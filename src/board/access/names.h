// Texts derived from the names of board files and pads.
#pragma once

#include <string>
#include <string_view>

#include "host/pcb/handles.h"

namespace quorvel {

/// The path of the board's file without its extension; empty without a board.
std::string GetBoardFileBaseName(const BoardPtr& board);
/// That and `suffix` as a folder beside the board's file, with a trailing delimiter.
std::string GetBoardFolderWithSuffix(const BoardPtr& board, std::string_view suffix);

/// ReplaceFileNameChars, blanks included.
std::string MakeLegalName(std::string_view text);

/// Without one pair of enclosing double quotes.
std::string StripDoubleQuotes(std::string_view text);

/// What of the pad's name is compared with `prefix`: its first character when `prefix` is one character long, as many
/// as `prefix` has when that is three or more, else its first two. Empty when the name is shorter than that.
std::string GetPadNamePrefix(const IPCB_Pad& pad, std::string_view prefix);

}  // namespace quorvel
