// The stand-in's view: a board as a picture.
#pragma once

#include <string>

#include "standin/board/board.h"

namespace quorvel::standin {

/// The board from above, in its layer colours, with every layer that holds objects. One unit is a mil.
std::string BoardToSvg(const PcbBoard& board);

/// Throws FileError.
void SaveBoardView(const PcbBoard& board, const std::string& path);

}  // namespace quorvel::standin
