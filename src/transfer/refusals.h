// The boxes with which pasting and placing refuse a picture.
#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

#include "host/pcb/handles.h"
#include "shell/messages/boxes.h"

namespace quorvel {

/// The most objects that one picture makes, a bitmap or a metafile. A logo makes some thousands; a picture that would
/// make more than this, such as a dithered photograph or a fine pattern, makes a board that the editor can hardly draw.
inline constexpr std::int64_t kMostPictureObjects = 200'000;

/// False, after an error box, without a board.
inline bool RequireBoard(const BoardPtr& board) {
    if (!board) {
        ShowError("No board is open to place the picture on");
    }
    return board != nullptr;
}

/// For a picture that is sound but holds no object, so that the user does not take the silence for success.
inline void ShowNothingToPlace(std::string_view reason) {
    ShowInformation("The picture holds nothing that Quorvel can place: " + std::string(reason));
}

inline constexpr char kNoDrawing[] = "it has no lines, shapes or text that it reads";
/// A pixel whose three levels are all 230 or more counts as white.
inline constexpr char kNoInk[] = "every pixel is white or nearly white";

inline void ShowNothingPlaced(const std::exception& reason) {
    ShowError(std::string(reason.what()) + ". Nothing was placed.");
}

}  // namespace quorvel
