// The desktop's own clipboard.
#pragma once

#include <map>

#include "platform/desktop/clipboard.h"

namespace quorvel::standin {

/// Metafiles are `image/x-emf` and `image/x-wmf`. Any picture that Qt can read counts as a bitmap, and comes as PNG.
class QtClipboard final : public Clipboard {
public:
    void Clear() override;
    void Put(ClipboardFormat format, ByteView bytes) override;
    std::optional<Bytes> Held(ClipboardFormat format) const override;
    bool Holds(ClipboardFormat format) const override;

private:
    /// The desktop takes all formats at once, so each Put offers these again.
    std::map<ClipboardFormat, Bytes> offered_;
};

}  // namespace quorvel::standin
