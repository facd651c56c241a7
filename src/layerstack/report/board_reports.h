// Reports of the editor's own stack and of a rigid-flex board's master stack. Lines are appended.
#pragma once

#include <string>

#include "host/pcb/layer_stack.h"
#include "layerstack/flex/master_stack.h"

namespace quorvel {

/// As a planner's table calls it; empty for a film and for none.
std::string DielectricToString(TDielectricType type);

/// A line for each of the board's conductors, with the dielectric below it.
void ReportRawLsmData(const BoardPtr& board, TStringList& lines);
void ShowVudedoLayerObjectData(const IPCB_LayerObject_V7& layer);

/// With copper and solder masks, as the board shows lengths; empty without a board or a stack.
std::string CalcBoardThicknessInCurrentPcbUnits(const BoardPtr& board);

/// ReportObjectListWithScaling of each stack under a heading; nothing when the board has no master stack.
void ReportMasterLayerStack(const TMasterLayerStackList& master, TStringList& lines);
void ShowList(const TMasterLayerStackList& master);

}  // namespace quorvel
