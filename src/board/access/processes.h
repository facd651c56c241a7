// The editor's own commands that the plug-in runs on the current board.
#pragma once

namespace quorvel {

void RunZoomRedraw();
void RunZoomBoard();
void RunDeselectAll();
/// Makes the board's outline from the selected tracks and arcs.
void RunPlaceBoardOutlineFromSelection();
void RunSetCurrentLayerNext();
void RunSetViewModeEditOutline();
void RunSwitchTo2D();
void RunSwitchTo3D();

}  // namespace quorvel
