/*
 * Serves either metafile format from whichever one is held, and converts only when the format
 * asked for is absent. Text access rests on Held, Clear and Put, which the concrete clipboard
 * supplies.
 */
#include "platform/desktop/clipboard.h"

#include "platform/metafile/conversion.h"

namespace quorvel {

using enum ClipboardFormat;

bool Clipboard::HasFormat(ClipboardFormat format) const {
    const bool isMetafile = format == kMetafilePicture || format == kEnhancedMetafile;
    return isMetafile ? Holds(kMetafilePicture) || Holds(kEnhancedMetafile) : Holds(format);
}

std::optional<Bytes> Clipboard::Get(ClipboardFormat format) const {
    // Held data comes first, so a clipboard with both metafile formats gives each one back
    // unconverted.
    if (auto bytes = Held(format)) {
        return bytes;
    }
    if (const auto emf = format == kMetafilePicture ? Held(kEnhancedMetafile) : std::nullopt) {
        return EmfToWmf(*emf);
    }
    if (const auto wmf = format == kEnhancedMetafile ? Held(kMetafilePicture) : std::nullopt) {
        return WmfToEmf(*wmf);
    }
    return std::nullopt;
}

std::string Clipboard::GetText() const {
    const Bytes bytes = Held(kText).value_or(Bytes());
    return {bytes.begin(), bytes.end()};
}

void Clipboard::SetText(std::string_view text) {
    const ClipboardScope open(*this);
    Replace({{kText, Bytes(text.begin(), text.end())}});
}

void Clipboard::Replace(const ClipboardContents& contents) {
    // Put adds to what is there, so without this the old formats would stay beside the new ones.
    Clear();
    for (const auto& [format, bytes] : contents) {
        Put(format, bytes);
    }
}

}  // namespace quorvel
