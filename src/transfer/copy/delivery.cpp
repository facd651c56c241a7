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

void PutMetafilePictOnClipboard(Clipboard& clipboard, ByteView emf) {
    try {
        clipboard.Put(ClipboardFormat::kMetafilePicture, EmfToWmf(emf));
    } catch (const std::exception&) {
        ShowError("MetaFilePict transfer to clipboard failed");
    }
}

void PutEnhMetafileOnClipboard(Clipboard& clipboard, ByteView emf) {
    try {
        clipboard.Put(ClipboardFormat::kEnhancedMetafile, emf);
    } catch (const std::exception&) {
        ShowError("EMF transfer to clipboard failed");
    }
}

}  // namespace

void CopyMetafileToClipboard(TMetafileCanvas canvas) {
    canvas.RemoveClipRegion();
    const Bytes emf = std::move(canvas).Finish();
    Clipboard& clipboard = Desktop().GetClipboard();
    const ClipboardScope open(clipboard);
    clipboard.Clear();
    PutMetafilePictOnClipboard(clipboard, emf);
    PutEnhMetafileOnClipboard(clipboard, emf);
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
