#include "standin/desktop/file_clipboard.h"

#include <fmt/core.h>

#include <filesystem>
#include <map>

#include "base/paths.h"
#include "platform/metafile/reader.h"

namespace quorvel::standin {
namespace {

const std::map<ClipboardFormat, std::string> kFileNames = {{ClipboardFormat::kText, "text.txt"},
                                                           {ClipboardFormat::kBitmap, "bitmap"},
                                                           {ClipboardFormat::kMetafilePicture, "picture.wmf"},
                                                           {ClipboardFormat::kEnhancedMetafile, "picture.emf"}};

}  // namespace

void FileClipboard::Clear() {
    for (const auto& [format, name] : kFileNames) {
        if (std::error_code error; Holds(format) && !std::filesystem::remove(PathOf(format), error) && error) {
            throw FileError(fmt::format("Cannot remove file \"{}\": {}", PathOf(format), error.message()));
        }
    }
}

void FileClipboard::Put(ClipboardFormat format, ByteView bytes) {
    ForceDirectories(folder_);
    WriteFileBytes(PathOf(format), bytes);
}

std::optional<Bytes> FileClipboard::Held(ClipboardFormat format) const {
    const bool metafile = format == ClipboardFormat::kMetafilePicture || format == ClipboardFormat::kEnhancedMetafile;
    return Holds(format) ? std::optional(ReadFileBytes(PathOf(format), metafile ? kMetafileFileLimit : kAnySize))
                         : std::nullopt;
}

bool FileClipboard::Holds(ClipboardFormat format) const {
    return FileExists(PathOf(format));
}

std::string FileClipboard::PathOf(ClipboardFormat format) const {
    return IncludeTrailingPathDelimiter(folder_) + kFileNames.at(format);
}

}  // namespace quorvel::standin
