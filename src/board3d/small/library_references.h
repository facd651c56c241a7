// The board's components grouped by the schematic library reference of their parts.
#pragma once

#include "base/text/string_list.h"
#include "board3d/board_context.h"

namespace quorvel {

/// For each component in board order that is selected, or every one when FExportAllComponents is set: appends
/// "," and its designator to the first "reference=..." line of `list` whose name is its library reference, ignoring
/// case, or else adds the line "reference=designator". Lines that `list` holds already take part in the lookup.
void GetLibRefVersesDesList(const BoardContext& context, TStringList& list);

}  // namespace quorvel
