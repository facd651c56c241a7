// Ending the recording of a copy and handing the picture over. A failure is shown in an error box.
#pragma once

#include <string>

#include "platform/desktop/clipboard.h"
#include "platform/metafile/canvas.h"

namespace quorvel {

/// Adds the picture's 16-bit form to the contents that the clipboard is to take; an error box when the picture has
/// none, and the contents go on without it.
void PutMetafilePictOnClipboard(ClipboardContents& contents, const Bytes& emf);

/// Adds the enhanced metafile itself to the contents that the clipboard is to take.
void PutEnhMetafileOnClipboard(ClipboardContents& contents, Bytes emf);

/// Replaces the clipboard's contents by the picture in both metafile formats, or in the enhanced one alone when the
/// 16-bit one cannot be made. A clipboard that cannot take the picture keeps what it held, and the box gives the
/// reason.
void CopyMetafileToClipboard(TMetafileCanvas canvas);

/// Asks for a file, proposing one named after the board's. A failure leaves an existing file as it was.
void SaveMetafileAsEmf(TMetafileCanvas canvas, const std::string& boardFileName);

}  // namespace quorvel
