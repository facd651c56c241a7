// The flow of the commands that move pictures between the board and other programs.
#pragma once

#include "host/pcb/handles.h"
#include "shell/settings/settings_store.h"
#include "transfer/paste/interpreter.h"

namespace quorvel {

enum class CopyTarget { kClipboard, kEmfFile };
enum class PasteTarget { kBoard, kLibrary };

/// The working object of one command, on the board that is current when it is made.
class TGetQuorvelData {
public:
    /// Both are lent: they belong to the plug-in and outlive the command.
    TGetQuorvelData(const TGetInfoFromRegistry* store, MetafileDrawingState& drawingState);

    void GetSelectedObjects(CopyTarget target) const;
    /// Draws neither the board's shape nor polygon pours, and is silent when nothing is selected.
    void GetSelectedObjectsFromPcbLibrary(CopyTarget target) const;
    /// Hands the selection to the clipboard export of outline lists. A file gets the usual picture.
    void GetSelectedObjectsExt(CopyTarget target) const;

    /// Without an open library, PasteTarget::kLibrary pastes into the board.
    void PlaceObjectsFromClipboard(PasteTarget target) const;

    /// Asks for a picture file and places it on the current layer.
    void PlaceGraphic() const;

private:
    const TGetInfoFromRegistry* store_;
    MetafileDrawingState& drawingState_;
    BoardPtr board_;
};

}  // namespace quorvel
