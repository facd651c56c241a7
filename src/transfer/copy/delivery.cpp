/*
 * Finishes a recorded canvas into metafile bytes and passes them either to the clipboard or to a
 * chosen file. Both ways take the canvas by value, because finishing uses it up.
 */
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

}  // namespace

void PutMetafilePictOnClipboard(ClipboardContents& contents, const Bytes& emf) {
    try {
        contents.emplace(ClipboardFormat::kMetafilePicture, EmfToWmf(emf));
    } catch (const std::exception&) {
        ShowError("MetaFilePict transfer to clipboard failed");
    }
}

void PutEnhMetafileOnClipboard(ClipboardContents& contents, Bytes emf) {
    contents.emplace(ClipboardFormat::kEnhancedMetafile, std::move(emf));
}

void CopyMetafileToClipboard(TMetafileCanvas canvas) {
    canvas.RemoveClipRegion();
    Bytes emf = std::move(canvas).Finish();
    // Everything is prepared before the clipboard is opened, so a failed conversion shows its box
    // while the clipboard is not held.
    ClipboardContents contents;
    // Must come before the next call, which moves the bytes away.
    PutMetafilePictOnClipboard(contents, emf);
    PutEnhMetafileOnClipboard(contents, std::move(emf));
    Clipboard& clipboard = Desktop().GetClipboard();
    try {
        // Ends with the try block, before the handler runs, so the error box does not appear
        // inside this scope.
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
    // Cancelling drops the recording without finishing it.
    if (!path) {
        return;
    }
    try {
        WriteFileBytes(*path, std::move(canvas).Finish());
    } catch (const FileError& error) {
        // Only file errors become a box here; other exceptions pass on to the caller.
        ShowError(error.what());
    }
}

}  // namespace quorvel
