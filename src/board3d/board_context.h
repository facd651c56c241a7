// What a 3-D operation works on, and small questions about that board and its components.
#pragma once

#include <string>
#include <string_view>

#include "host/pcb/handles.h"
#include "shell/settings/settings_store.h"

namespace quorvel {

/// Callers replace the board between operations, so nothing keeps a copy of it.
struct BoardContext {
    BoardPtr FBoard;                             ///< Null when no board is open.
    const TGetInfoFromRegistry* FReg = nullptr;  ///< Lent by the command.
    bool fDrcIsOn = false;                       ///< The online rule check as StoreOnlineDrcState found it.
    bool FExportAllComponents = false;           ///< Otherwise only the selected ones.
    bool FStopRequest = false;                   ///< Ends a long loop early.
    bool FAllowStop = false;                     ///< Lets a long loop see a stop request between its steps.
    // Cleared at the start of every export; nothing reads them yet.
    bool FObjectsSelected = false;
    bool FGlobalPolygonFlag = false;
};

void StoreOnlineDrcState(BoardContext& context);

/// Sets FExportAllComponents when no component is selected, and clears it otherwise.
void CheckForSelectedComps(BoardContext& context);

/// True for a component that belongs in an assembly: it has a footprint, and IsComponentKindNotInSet.
bool DoPlaceCheck(const IPCB_Component& component);

/// The first character; "X" for an empty designator.
std::string GetDesPrefix(std::string_view designator);

}  // namespace quorvel
