// The list properties of copper on one side of the board.
#pragma once

#include <string_view>

#include "board3d/readers/reader.h"

namespace quorvel {

/// Names `list` "Top" or "Bottom" + `feature` and gives it the copper's thickness, colour and side; the bottom side
/// starts at the board's thickness and is extruded the other way.
void SetCopperProperties(const BoardReader& reader, bool top, std::string_view feature, TBoardOutlineObjectList& list);

}  // namespace quorvel
