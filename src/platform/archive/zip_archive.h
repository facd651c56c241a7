// Zip archives whose entries are texts in memory. Nothing is ever extracted to a path, so an entry's name, whatever it
// holds, can never name a file.
#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel {

struct ZipError : std::runtime_error {
    /// What stands at the target refused to be replaced: a folder, or a file that may not be written. It stays.
    bool replacing = false;

    ZipError(const std::string& message, bool replacingFile = false)
        : std::runtime_error(message), replacing(replacingFile) {}
};

/// Writes a new archive as a whole: Commit makes it in memory and writes it as WriteFileBytes does, to a temporary file
/// beside its target that replaces the target, or a link there, only when it is complete. Until then nothing touches
/// the disk.
class ZipWriter {
public:
    /// Gives an entry's content when the archive is written; what it throws makes Commit fail.
    using Producer = std::function<std::string()>;

    /// Sets the file that Commit writes, and drops the entries added so far.
    void Open(std::string path);
    bool IsOpen() const { return !path_.empty(); }
    const std::string& Path() const { return path_; }

    /// Deflated. A name that the archive already has throws ZipError.
    void Add(std::string name, std::string content);
    void AddProduced(std::string name, Producer produce);
    int Count() const { return static_cast<int>(entries_.size()); }

    /// Throws ZipError, with the file at the target as it was, unless the archive is written. An archive without
    /// entries, or without a target, is refused.
    void Commit();

private:
    struct Entry {
        std::string name;
        Producer produce;
    };

    std::string path_;
    std::vector<Entry> entries_;
};

/// The names of the entries, in their order. Throws ZipError when the file is no archive, is not a regular file, or
/// cannot be read.
std::vector<std::string> ZipEntryNames(const std::string& path);

/// The content of the entry with exactly this name, or nothing when there is none. It is read up to its recorded size
/// and checked against its CRC; a failure, a longer entry or a method that cannot be decoded throws ZipError.
std::optional<std::string> ReadZipEntry(const std::string& path, std::string_view name);

}  // namespace quorvel
