/*
 * Answers small questions about the board and its components, and keeps two of the answers as
 * flags in the context.
 */
#include "board3d/board_context.h"

#include "base/text/text.h"
#include "board/access/changes.h"
#include "board/access/queries.h"
#include "board/access/selection.h"
#include "host/pcb/components.h"

namespace quorvel {

void StoreOnlineDrcState(BoardContext& context) {
    context.fDrcIsOn = IsOnlineDrcOn();
}

void CheckForSelectedComps(BoardContext& context) {
    context.FExportAllComponents = !BoardHasSelectedObjects(context.FBoard, {eComponentObject}, kAllLayers);
}

bool DoPlaceCheck(const IPCB_Component& component) {
    return !component.GetState_Pattern().empty() && IsComponentKindNotInSet(component);
}

std::string GetDesPrefix(std::string_view designator) {
    // Cuts in UTF-16, because the first byte of UTF-8 text would be a broken character for a
    // letter such as an umlaut.
    return designator.empty() ? "X" : ToUtf8(ToUtf16(designator).substr(0, 1));
}

}  // namespace quorvel
