// A clipboard that outlives the program.
#pragma once

#include <string>

#include "platform/desktop/clipboard.h"

namespace quorvel::standin {

/// Keeps each format as a file in a folder: text.txt, bitmap, picture.wmf and picture.emf.
class FileClipboard final : public Clipboard {
public:
    explicit FileClipboard(std::string folder) : folder_(std::move(folder)) {}

    void Clear() override;
    void Put(ClipboardFormat format, ByteView bytes) override;
    std::optional<Bytes> Held(ClipboardFormat format) const override;
    bool Holds(ClipboardFormat format) const override;

private:
    std::string PathOf(ClipboardFormat format) const;

    std::string folder_;
};

}  // namespace quorvel::standin
