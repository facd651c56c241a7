// Whole files in and out. A failure throws FileError, whose message names the file and the reason.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "base/text/string_list.h"

namespace quorvel {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

struct FileError : std::runtime_error {
    using runtime_error::runtime_error;
};

bool FileExists(const std::string& path);
bool DirectoryExists(const std::string& path);
/// The names of the folder's entries, files and folders, in byte order; none for a folder that cannot be read.
TStringList SortedEntryNames(const std::string& folder);
/// Makes the folder and those above it.
void ForceDirectories(const std::string& path);

/// No limit on the size of a file that is read.
inline constexpr std::uint64_t kAnySize = UINTMAX_MAX;

/// Only a regular file is read: a folder, a pipe or a device is refused by name before a byte is read, so that a
/// FIFO cannot hang a run nor a device fill the memory. A file of more than `limit` bytes is refused with its size.
Bytes ReadFileBytes(const std::string& path, std::uint64_t limit = kAnySize);
std::string ReadFileText(const std::string& path, std::uint64_t limit = kAnySize);
/// Throws the FileError that reading would give for what is not a regular file, or one larger than `limit`.
void RequireRegularFile(const std::string& path, std::uint64_t limit = kAnySize);
/// A text file as UTF-8: a byte-order mark for UTF-8 or UTF-16 is honoured and removed.
std::string LoadText(const std::string& path);
/// The lines of LoadText.
TStringList LoadLines(const std::string& path);

/// Who writes a file, as the inputs of the run that base/run_inputs.h watches see it.
enum class WriteAs : std::uint8_t {
    kOutput,  ///< An output of the run, which may replace no input.
    kKeeper,  ///< The run's own keeper of the input at this very path, such as the settings store of its file.
};

// These write a temporary file beside the target and rename it, so a failure leaves the target as it was.
// A replaced file keeps its permissions. A link is itself replaced by the new file, never written through; a linked
// folder on the way is used where it points. A device, a pipe or a redirected stream of the process
// (`/dev/stdout`) is written in place. While a record of the run's inputs is watched, a file that is one of them, by
// any path, is refused before a byte is written: OutputOverInput names both.
void WriteFileBytes(const std::string& path, ByteView bytes, WriteAs writer = WriteAs::kOutput);
void WriteFileText(const std::string& path, std::string_view text, WriteAs writer = WriteAs::kOutput);
void SaveLines(const std::string& path, const TStringList& lines);

/// Takes the next piece of a file.
using TextSink = std::function<void(std::string_view)>;
/// For a file that need not be in memory as a whole: `produce` hands it to the sink piece by piece.
void WriteFileInPieces(const std::string& path, const std::function<void(const TextSink&)>& produce,
                       WriteAs writer = WriteAs::kOutput);

/// True for a path that the writers above write in place rather than replace: a device, a pipe, or a stream of the
/// process such as `/dev/stdout`, `/dev/fd/1` or `/proc/self/fd/1`, wherever it leads. Throws FileError for a loop of
/// links.
bool WrittenInPlace(const std::string& path);

}  // namespace quorvel
