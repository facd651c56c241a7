// The editor's current board and library, and new objects from its factories. All are null without a server.
#pragma once

#include "host/pcb/primitive.h"

namespace quorvel {

BoardPtr GetCurrentBoard();
LibraryPtr GetCurrentLibrary();

LibComponentPtr CreateLibComponent();

/// An object that belongs to nothing yet; null when the editor makes none.
PrimitivePtr NewBoardObject(TObjectId kind);

}  // namespace quorvel
