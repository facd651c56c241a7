// Boards and libraries as JSON files; docs/board-file.md describes the format.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "standin/board/server.h"

namespace quorvel::standin {

/// A new board, or library, of the server, named `path`; it is not made current. Throws FileError with one line
/// that names the file and the place of the mistake.
std::shared_ptr<PcbBoard> LoadBoard(PcbServer& server, const std::string& path);
/// The same for the text of a file.
std::shared_ptr<PcbBoard> ParseBoard(PcbServer& server, std::string_view text, const std::string& path = {});

/// Throws FileError, and then leaves an existing file as it was.
void SaveBoard(const PcbBoard& board, const std::string& path);
std::string BoardToText(const PcbBoard& board);

}  // namespace quorvel::standin
