// A clipboard that outlives the program.
#pragma once

#include <optional>
#include <string>

#include "base/folder_lock.h"
#include "base/text/string_list.h"
#include "platform/desktop/clipboard.h"

namespace quorvel::standin {

/// Keeps each format as a file in a folder: text.txt, bitmap, picture.wmf and picture.emf. It writes them as their
/// keeper (WriteAs::kKeeper): a run that reads them holds them among its inputs, and only the clipboard replaces them.
class FileClipboard final : public Clipboard {
public:
    explicit FileClipboard(std::string folder) : folder_(std::move(folder)) {}

    /// The file of each format, whether it holds one or not.
    TStringList Files() const;

    void Clear() override;
    void Put(ClipboardFormat format, ByteView bytes) override;
    /// Writes every new file beside its old one, under the name with ".new" added, before any old file goes.
    void Replace(const ClipboardContents& contents) override;
    std::optional<Bytes> Held(ClipboardFormat format) const override;
    bool Holds(ClipboardFormat format) const override;

private:
    void Open() override { lock_.emplace(folder_); }
    void Close() override { lock_.reset(); }

    std::string PathOf(ClipboardFormat format) const;

    std::string folder_;
    std::optional<FolderLock> lock_;
};

}  // namespace quorvel::standin
