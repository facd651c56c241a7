// Ending the recording of a copy and handing the picture over. A failure is shown in an error box.
#pragma once

#include <string>

#include "platform/metafile/canvas.h"

namespace quorvel {

/// Replaces the clipboard's contents by the picture in both metafile formats; one may fail without the other.
void CopyMetafileToClipboard(TMetafileCanvas canvas);

/// Asks for a file, proposing one named after the board's. A failure leaves an existing file as it was.
void SaveMetafileAsEmf(TMetafileCanvas canvas, const std::string& boardFileName);

}  // namespace quorvel
