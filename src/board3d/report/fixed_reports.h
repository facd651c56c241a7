// The reports that head a 3-D run: the settings, the plug-in and editor, the features and the layer stack. Each
// appends status lines and changes nothing else but the panel's waiting entries.
#pragma once

#include <string>

#include "board3d/reports.h"
#include "board3d/settings.h"
#include "board3d/stacks.h"

namespace quorvel {

/// The folders, modes, thickness source, part naming and features, and entries that open the cross-reference file
/// and the board's folder. The thicknesses are the main stack's when FUseLsm is set and there is one, else the stored
/// "BoardThickness" and "CopperThickness".
void ReportPrefSettings(const BoardContext& context, const Board3DSettings& settings, const BoardStacks& stacks,
                        Board3DReports& reports);

/// Two lines of the switched-on features, only when pads, vias, tracks, polygons or silkscreen are among them.
void ReportPcbFeaturesSettings(const Board3DSettings& settings, TStringList& statusLines);

/// The command, the editor's version and the plug-in's. An error becomes an error line.
void ReportServerDetails(Board3DReports& reports);

/// "Board Thickness : 60.0 mil | Copper : 1.4 mil", or in mm with two decimals when the board shows millimetres.
std::string FormatDistanceForReport(const BoardPtr& board, double boardThickness, double copperThickness);

std::string GetBuildDateText(const Board3DReports& reports);
std::string GetPlugInVersionText(const Board3DReports& reports);
std::string GetHostVersionText();

// Nothing without a stack.

/// Each rigid-flex part's stack for a rigid-flex board, else the main stack, as the board shows lengths.
void LayerStackToMessagesPanel(const BoardContext& context, BoardStacks& stacks, TStringList& statusLines);
/// The main stack's summary.
void LayerObjectListToMessagePanel(const BoardStacks& stacks, TStringList& statusLines);
/// The same, and then DisplayReportsInMessagesPanel.
void ReportLayerObjectListToMessagePanel(const BoardContext& context, const BoardStacks& stacks,
                                         Board3DReports& reports);

/// Appends the whole "name=value" line of each project parameter that the "|"-separated "SelectedDocParameters"
/// setting names, in its order; a name that the project lacks adds nothing.
void GetSelectedDocParameterValues(const BoardContext& context, TStringList& lines);

}  // namespace quorvel
