// Asking the user for a picture file and for its place on the board.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "board3d/board_context.h"
#include "board3d/reports.h"
#include "board3d/settings.h"
#include "host/pcb/handles.h"
#include "shell/settings/settings_store.h"
#include "transfer/settings.h"

namespace quorvel {

/// Opens at the folder and the kind of the last picture, and stores those of this one. Nothing when the user cancels.
std::optional<std::string> ChoosePictureFile(const TransferSettings& settings, const TGetInfoFromRegistry& store);

// By the extension, in any case.
bool IsBitmapFileName(std::string_view path);
bool IsMetafileName(std::string_view path);

/// Places a bitmap file on the current layer, where and how the settings say, with the online rule check paused.
/// A cancelled pick or a missing file ends it quietly; a picture that cannot be placed gets an error box.
void PlaceBitmapGraphic(const BoardPtr& board, const std::string& path, const TransferSettings& settings,
                        const TGetInfoFromRegistry& store);

/// The 3-D board data's own variant: reads `settings`, then fits a .bmp file into a rectangle of the current board, as
/// fills whatever the preferences say. Without `context.FReg` it ends after the message of GetRegSettings.
void PlaceBitMap(BoardContext& context, Board3DSettings& settings, Board3DReports& reports);

}  // namespace quorvel
