// The stand-in's view: a board as a picture.
#pragma once

#include <string>

#include "base/text/string_list.h"
#include "standin/board/board.h"

namespace quorvel::standin {

/// The board from above, in its layer colours, with every layer that holds objects. One unit is a mil. An object that
/// reaches beyond the range of coordinates is left out, and named in `leftOut`.
std::string BoardToSvg(const PcbBoard& board, TStringList* leftOut = nullptr);

/// Throws FileError. Each object left out is named on the standard error.
void SaveBoardView(const PcbBoard& board, const std::string& path);

}  // namespace quorvel::standin
