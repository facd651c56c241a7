// The error boxes with which pasting and placing refuse a picture.
#pragma once

#include <exception>
#include <string>

#include "host/pcb/handles.h"
#include "shell/messages/boxes.h"

namespace quorvel {

/// False, after an error box, without a board.
inline bool RequireBoard(const BoardPtr& board) {
    if (!board) {
        ShowError("No board is open to place the picture on");
    }
    return board != nullptr;
}

inline void ShowNothingPlaced(const std::exception& reason) {
    ShowError(std::string(reason.what()) + ". Nothing was placed.");
}

}  // namespace quorvel
