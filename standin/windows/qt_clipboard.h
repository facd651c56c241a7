// The desktop's own clipboard.
#pragma once

#include <QObject>
#include <map>

#include "platform/desktop/clipboard.h"

namespace quorvel::standin {

/// Metafiles are `image/x-emf` and `image/x-wmf`. Any picture that Qt can read counts as a bitmap, and comes as PNG.
class QtClipboard final : public Clipboard, private QObject {
public:
    QtClipboard();

    /// True until another program changes what was put here.
    bool IsOwned() const { return !offered_.empty(); }

    void Clear() override;
    void Put(ClipboardFormat format, ByteView bytes) override;
    std::optional<Bytes> Held(ClipboardFormat format) const override;
    bool Holds(ClipboardFormat format) const override;

private:
    /// The desktop takes all formats at once, so each Put offers these again.
    std::map<ClipboardFormat, Bytes> offered_;
};

}  // namespace quorvel::standin
