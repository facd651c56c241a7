// Metafiles onto a board's current layer, at its origin, with `scale` editor units to the logical unit.
//
// Without a board, or with a metafile that is damaged, too large for one or would make more than kMostPictureObjects
// objects, these show an error box and change neither the board nor `state`. A metafile that makes no object shows an
// information box that says so, and leaves the board as it was; its tools still pass to the next in `state`.
#pragma once

#include <string>

#include "host/pcb/handles.h"
#include "transfer/paste/interpreter.h"

namespace quorvel {

/// In one change bracket. The new objects join the selection and the view is refreshed.
void PasteMetafileFromClipboard(const BoardPtr& board, int scale, MetafileDrawingState& state);

/// Without bracket, selection or refresh. The file's contents, not its name, say which format it has.
/// Throws FileError when it cannot be read or is larger than kMetafileFileLimit bytes, before reading it.
void PlaceMetafileFile(const BoardPtr& board, const std::string& fileName, int scale, MetafileDrawingState& state);

}  // namespace quorvel
