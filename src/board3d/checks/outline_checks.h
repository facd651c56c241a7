// Checks, and repairs where asked, of the outlines that 3-D data is read from: the outline layer, the board shape and
// the component outlines. Findings are status lines, selected objects and Messages-panel entries that zoom to an
// object; none of these throws.
#pragma once

#include <optional>

#include "board3d/board_context.h"
#include "board3d/reports.h"
#include "board3d/settings.h"

namespace quorvel {

/// Tracks and arcs whose ends lie within this of another's are joined.
inline constexpr TCoord kOutlineGapTolerance = 5000;
/// Tracks and arcs shorter than this are removed before gaps are closed.
inline constexpr TCoord kZeroLengthTolerance = 200;

/// Checks the tracks and arcs of `layer` (mechanical layer 1 for no layer) for open ends. With `fix` it first removes
/// zero-length and duplicate ones and closes gaps of up to kOutlineGapTolerance. True when no end stays open; then a
/// status line says so. Else an error entry for each object with an open end, and those are selected. False for a
/// layer without objects.
bool CheckLayerForErrors(const BoardContext& context, TV7_Layer layer, bool fix, Board3DReports& reports);

/// CheckLayerForErrors of the outline layer, repairing it. Without an outline layer the board's outline is written
/// again with a tolerance, and the result is false.
bool CheckBoardOutlineForErrors(const BoardContext& context, const Board3DSettings& settings, Board3DReports& reports);

/// When the board's shape does not close, offers to write the nearest closed shape as the outline.
void CheckAndFixBoardShape(const BoardContext& context);

/// Checks the current footprint of the editor's current library; an entry for each track or arc with an open end on
/// the layer that was checked, or one that there are none. Nothing without a library.
void CheckComponentOutlineFromPcbLib(const Board3DSettings& settings, Board3DReports& reports);

/// Checks every component of the board and leaves those whose outline is open selected, with an entry for each, or
/// one entry that there are none. The component outline layer counts only when FDoCompOutlines is set.
void CheckCompOutlines(const BoardContext& context, const Board3DSettings& settings, Board3DReports& reports);

/// The mechanical layer that takes a board outline from the 3-D side in place of FOutlineLayer.
inline constexpr char kUpdatedOutlineLayerName[] = "Updated3DOutline";

/// Before a new outline is placed on FOutlineLayer, or on a mechanical layer called "Updated3DOutline" if there is
/// one: asks whether to stop when the layer holds tracks, arcs, fills or regions, and removes them unless the user
/// stops. False when the user stops; the board is then unchanged. The layer is displayed afterwards.
bool CheckForObjectsOnOutlineLayer(const BoardContext& context, Board3DSettings& settings);

/// Its question alone: nothing when the user stops, else the objects that are to make way, and none without an
/// outline layer. Nothing is removed; the layer is displayed.
std::optional<PrimitiveList> ObjectsToReplaceOnOutlineLayer(const BoardContext& context, Board3DSettings& settings);

}  // namespace quorvel
