#include "transfer/copy/delivery.h"

#include <optional>
#include <utility>

#include "base/paths.h"
#include "host/client/session.h"
#include "platform/metafile/conversion.h"
#include "shell/messages/boxes.h"

namespace quorvel {
namespace {

constexpr char kEmfExtension[] = ".emf";

/// Both metafile formats, or the enhanced one alone, after an error box, when the picture has no 16-bit form.
ClipboardContents MetafileFormats(Bytes emf) {
    ClipboardContents contents;
    try {
        contents.emplace(ClipboardFormat::kMetafilePicture, EmfToWmf(emf));
    } catch (const std::exception&) {
        ShowError("MetaFilePict transfer to clipboard failed");
    }
    contents.emplace(ClipboardFormat::kEnhancedMetafile, std::move(emf));
    return contents;
}

}  // namespace

void CopyMetafileToClipboard(TMetafileCanvas canvas) {
    canvas.RemoveClipRegion();
    const ClipboardContents contents = MetafileFormats(std::move(canvas).Finish());
    Clipboard& clipboard = Desktop().GetClipboard();
    try {
        const ClipboardScope open(clipboard);
        clipboard.Replace(contents);
    } catch (const std::exception& error) {
        ShowError(std::string("The picture was not put on the clipboard, which holds what it held: ") + error.what());
    }
}

void SaveMetafileAsEmf(TMetafileCanvas canvas, const std::string& boardFileName) {
    const std::optional<std::string> path = Desktop().ChooseFile({
        .purpose = FileDialog::Purpose::kSave,
        .filter = "Enhanced Windows Metafiles (*.emf)|*.EMF",
        .fileName = ChangeFileExt(boardFileName, kEmfExtension),
        .defaultExtension = kEmfExtension,
    });
    if (!path) {
        return;
    }
    try {
        WriteFileBytes(*path, std::move(canvas).Finish());
    } catch (const FileError& error) {
        ShowError(error.what());
    }
}

}  // namespace quorvel
