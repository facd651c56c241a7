/*
 * Stores clipboard contents as one file for each format, with no copy in memory, so whether a file
 * exists decides whether its format is held. Put changes a single format and leaves the others,
 * while Replace makes the given contents the whole clipboard. These methods take no lock
 * themselves; the folder lock lasts from Open to Close.
 */
#include "standin/desktop/file_clipboard.h"

#include <fmt/core.h>

#include <filesystem>
#include <map>

#include "base/paths.h"
#include "platform/metafile/reader.h"

namespace quorvel::standin {
namespace {

// Clear, Replace and Files walk this table and PathOf looks names up with at(), so a format
// without an entry here would throw std::out_of_range.
const std::map<ClipboardFormat, std::string> kFileNames = {{ClipboardFormat::kText, "text.txt"},
                                                           {ClipboardFormat::kBitmap, "bitmap"},
                                                           {ClipboardFormat::kMetafilePicture, "picture.wmf"},
                                                           {ClipboardFormat::kEnhancedMetafile, "picture.emf"}};

constexpr char kNewSuffix[] = ".new";

void RemoveFile(const std::string& path) {
    // remove also returns false when the file is already gone; only a set error code counts as
    // failure.
    if (std::error_code error; !std::filesystem::remove(path, error) && error) {
        throw FileError(fmt::format("Cannot remove file \"{}\": {}", path, error.message()));
    }
}

void RenameFile(const std::string& from, const std::string& to) {
    std::error_code error;
    std::filesystem::rename(from, to, error);
    if (error) {
        throw FileError(fmt::format("Cannot rename file \"{}\": {}", from, error.message()));
    }
}

}  // namespace

void FileClipboard::Clear() {
    for (const auto& [format, name] : kFileNames) {
        if (Holds(format)) {
            RemoveFile(PathOf(format));
        }
    }
}

void FileClipboard::Replace(const ClipboardContents& contents) {
    ForceDirectories(folder_);
    try {
        for (const auto& [format, bytes] : contents) {
            // A write that fails here leaves the old contents whole, because no old file has been
            // touched yet.
            WriteFileBytes(PathOf(format) + kNewSuffix, bytes);
        }
    } catch (const FileError&) {
        for (const auto& [format, bytes] : contents) {
            std::error_code ignored;  // the write's own error is the one to report
            std::filesystem::remove(PathOf(format) + kNewSuffix, ignored);
        }
        throw;
    }
    // Formats missing from the new contents must go: after a text-only Replace, an old bitmap
    // would otherwise still be offered beside the new text.
    for (const auto& [format, name] : kFileNames) {
        if (!contents.contains(format) && Holds(format)) {
            RemoveFile(PathOf(format));
        }
    }
    for (const auto& [format, bytes] : contents) {
        // The rename takes the place of an old file of the same name, so that one needs no removal
        // first.
        RenameFile(PathOf(format) + kNewSuffix, PathOf(format));
    }
}

void FileClipboard::Put(ClipboardFormat format, ByteView bytes) {
    ForceDirectories(folder_);
    WriteFileBytes(PathOf(format), bytes, WriteAs::kKeeper);
}

std::optional<Bytes> FileClipboard::Held(ClipboardFormat format) const {
    // Metafiles are read under a size limit, the other formats at any size. An empty file gives
    // empty bytes, not nullopt.
    const bool metafile = format == ClipboardFormat::kMetafilePicture || format == ClipboardFormat::kEnhancedMetafile;
    return Holds(format) ? std::optional(ReadFileBytes(PathOf(format), metafile ? kMetafileFileLimit : kAnySize))
                         : std::nullopt;
}

bool FileClipboard::Holds(ClipboardFormat format) const {
    return FileExists(PathOf(format));
}

TStringList FileClipboard::Files() const {
    TStringList files;
    for (const auto& [format, name] : kFileNames) {
        files.Add(PathOf(format));
    }
    return files;
}

std::string FileClipboard::PathOf(ClipboardFormat format) const {
    return IncludeTrailingPathDelimiter(folder_) + kFileNames.at(format);
}

}  // namespace quorvel::standin
