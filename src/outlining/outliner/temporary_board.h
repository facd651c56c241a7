// The temporary board on which a feature is outlined: a free document beside the source board that is never saved.
#pragma once

#include <string>
#include <string_view>

#include "board/layers/group_names.h"
#include "outlining/outliner/run.h"

namespace quorvel {

inline std::string BuildFeatureName(const BoardPtr& board, TV7_Layer layer, TOutliningAction action,
                                    std::string_view featureText, bool upper) {
    return GetLayerGroupSuffix(board, layer, action, featureText, upper);
}

inline std::string GetLayerGroupNameForAction(TV7_Layer layer, TOutliningAction action) {
    return GetSideGroupName(layer, action);
}

/// Mechanical 1 for no layer.
TV7_Layer OutlineLayerOrDefault(TV7_Layer layer);

/// Names the run, announces it, and closes and deletes what an earlier run left at its path. An action without a
/// document name leaves the file name empty. False without a source board, when that cannot be shown, and when the
/// path is its own.
bool PrepareTempOutlineBoard(OutliningRun& run);

/// True when `path` names the board's own file.
bool IsFileOfBoard(const std::string& path, const IPCB_Board& board);

/// Ignores the editor's errors.
void CloseDocumentQuietly(const std::string& path);

/// Shows the new document at `path` and gives its board. When the editor's current board is then another, the
/// document is closed and the result is null.
BoardPtr SwitchToTempOutlineBoard(const std::string& path);

/// True when it holds a track, arc, pad, via, text, fill or region.
bool LayerHasFigures(const BoardPtr& board, TV7_Layer layer);

/// Marks the board as a temporary one, unless its outline layer is empty.
void AddTempBoardNameTexts(const BoardPtr& temporary, const std::string& sourceFileName, const std::string& featureName,
                           const std::string& parameterText, TV7_Layer outlineLayer);

/// True for the text with which AddTempBoardNameTexts names a ".PcbDoc" source.
bool IsSourcePcbNameText(const IPCB_Text& text);
bool FindSourcePcbNameText(const BoardPtr& board);
/// True for a temporary board that was left open: it has that text, and "Outline" in its file's name.
bool IsOutlineBoardWithPcbDocText(const BoardPtr& board);

/// Makes the layer displayed and current. The board must be the current one.
void ShowOutlineLayerOnTempBoard(const BoardPtr& board, TV7_Layer outlineLayer);

/// Success and the editor's errors go into the run's messages.
void CloseTempOutlineBoard(const OutliningRun& run);

}  // namespace quorvel
