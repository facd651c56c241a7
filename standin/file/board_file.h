// Boards and libraries as JSON files; docs/board-file.md describes the format.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/files.h"
#include "standin/board/server.h"

namespace quorvel::standin {

/// A new board, or library, of the server, named `path`; it is not made current. Throws FileError with one line
/// that names the file and the place of the mistake.
std::shared_ptr<PcbBoard> LoadBoard(PcbServer& server, const std::string& path);
/// The same for the text of a file.
std::shared_ptr<PcbBoard> ParseBoard(PcbServer& server, std::string_view text, const std::string& path = {});

/// Throws FileError, and then leaves an existing file as it was. The board's own save over the file it was opened from
/// writes as WriteAs::kKeeper.
void SaveBoard(const PcbBoard& board, const std::string& path, WriteAs writer = WriteAs::kOutput);
std::string BoardToText(const PcbBoard& board);

/// Objects one at a time as the board file holds them, each with all that it holds: the same text for the same state.
/// Unique ids are left out: one is given when it is first asked for, which changes nothing that a user sees.
class ObjectTexts {
public:
    explicit ObjectTexts(const PcbBoard& board);
    ~ObjectTexts();
    ObjectTexts(const ObjectTexts&) = delete;
    ObjectTexts& operator=(const ObjectTexts&) = delete;

    /// Valid until the next call. Throws std::range_error for a number that the file cannot hold.
    std::string_view operator()(PcbObject& object);

private:
    struct Writer;
    std::unique_ptr<Writer> writer_;
};

}  // namespace quorvel::standin
