// The outlines of one feature of one side of a stack slot, with the properties that the model extrudes.
#pragma once

#include "board3d/features/feature_state.h"
#include "geometry/enums.h"
#include "geometry/list/outline_list.h"

namespace quorvel {

/// Appends the shapes of the feature of `action` on the upper or lower side of slot `mlLayerListIndex`, the first
/// carrying the group's properties: "Top" or "Bottom" and the feature word as its name, the side's conductor
/// thickness and the colour and offset of its kind, raised by 0.5 mil for pads and vias when asked. Planes, pours
/// and all else go by their own roads; without fUsePolygonClipping the editor pours round the feature. On a rigid-flex
/// board copper and mask groups are cut to the part that is built, a mask group keeping its first list. False for a
/// side without a conductor, for olSOLDERMASKPOLYGONS, and when the road gives nothing.
bool GetOutlineListsFromVudedo(FeatureState& state, int mlLayerListIndex, TOutliningAction action, bool upperFeature,
                               bool verify, bool relativeToOrigin, TShapeList& lists);

/// GetOutlineListsFromVudedo relative to the origin, then pads, vias, tracks, silkscreen and assembly graphics cut to
/// the board when asked, and the solder mask made into its sheet.
bool GetOutlineListsFromVudedoForUpdate(FeatureState& state, int mlLayerListIndex, TOutliningAction action,
                                        bool upperFeature, TShapeList& lists);

/// Cuts shapes to the board profile and out of its cut-outs when fExcludeElementsOutsideBoardArea is set.
void ExcludeShapesOutsideBoardWhenSet(FeatureState& state, TShapeList& lists);

/// One list of the feature of a sided action, for the gap check: pads and vias from the board while they are not
/// outlined, else the editor's pour outline, with the action's name, side, extrusion and colour. With `verify` the
/// pads and vias are drawn on a check board, and the list is left in board coordinates. Refuses a base action and a
/// temporary outline board with an error line. When the outliner cannot run here, a box says so and the lines that
/// this call added are taken back.
void GetOutlineDataFromPcb(FeatureState& state, TOutliningAction action, bool verify, TBoardOutlineObjectList& list);

}  // namespace quorvel
