// Gap checks of one feature of a slot of the layer stack: its outlines are drawn on a temporary outline board beside
// the source board and checked there for gaps, once for the slot's upper and once for its lower layer.
#pragma once

#include <string_view>

#include "board3d/features/feature_state.h"
#include "board3d/prepare/export_preparation.h"
#include "geometry/enums.h"

namespace quorvel {

/// The action of a feature word, compared exactly: "Pads", "Vias", "Traces", "Polygons" or "Planes"; olNONE for any
/// other.
TOutliningAction GapCheckAction(std::string_view actionStr);

/// Prepares the export once, then checks the feature of `actionStr` on both sides of the slot `upperLayer`, or of the
/// one top-and-bottom slot into which an empty name collapses the stack, showing the source board again between the
/// two. An unknown word or slot name does nothing more; a failed preparation stops with its error lines shown.
void RunCheckForGaps(const ExportState& state, std::string_view actionStr, std::string_view upperLayer);

/// Checks the feature of `action` on one side of slot `mlIndex` when it fits that side's conductor: with polygon
/// clipping its outlines go onto the temporary board of the side's layer, else the editor's pour outlines the
/// feature of that side and checks it. Prepares the export only when there is no stack yet. Then shows the reports.
void CheckForGaps(const ExportState& state, TOutliningAction action, int mlIndex, bool upper);

/// Writes the clipped outlines, which are in board coordinates, to the temporary board of `layer`: for overlay text
/// in sketch text the first element of each list, unchecked; for polygons their loops, checked, only when they close;
/// for every other action the loops, checked, whether they all close or not. Takes the elements out of `lists`.
void WritePolygonClipperOutlinesToTempPcb(FeatureState& state, TOutliningAction action, TShapeList& lists,
                                          TV7_Layer layer);

}  // namespace quorvel
