// The copper of internal planes: each split plane as shapes, less the clearances of the pads and vias that pass
// through it without connecting, grouped and named after the stack's slot.
#pragma once

#include "board3d/features/feature_state.h"
#include "geometry/list/outline_list.h"
#include "host/pcb/layers.h"

namespace quorvel {

/// Appends the plane group of one side of slot `slotIndex`, named "Top" or "Bottom" followed by "Plane", as thick as
/// the copper. Gives its index in `lists`, or kNotFound when that side has no split plane.
int BuildInternalPlaneLists(FeatureState& state, int slotIndex, bool upper, bool verify, TShapeGroupList& lists);

/// Appends the shapes of every split plane of `layer`, its clearances cut out; relative to the board's origin with
/// `offset`. The clearances are gathered once for the layer. A plane that cannot be cut gives an error line naming the
/// layer and only its outline. With FKeepTempPcb and without `verify` the shapes are also drawn on a temporary board
/// that stays open behind the source. True, also for a layer without split planes.
bool GetSplitPlaneOutlineLists(FeatureState& state, TV7_Layer layer, bool upper, bool offset, bool verify, int index,
                               TShapeList& lists);

/// `planeLists` is a plane's outline and then its clearances: appends what the clearances leave of it, with arcs
/// fitted again. False, with the outline appended as it is and an error line, when they cannot be cut.
bool GetPlaneOutlinesUsingPolygonClipper(FeatureState& state, const TShapeList& planeLists, TShapeList& shapes);

/// The plane test of a layer: true when it has split planes and they would be checked on a temporary board, that is
/// with `verify` or FKeepTempPcb, and not through the polygon clipper. `list` is left as it is.
bool GetSplitPlaneOutlines(FeatureState& state, TV7_Layer layer, bool upper, bool verify, int index,
                           TBoardOutlineObjectList& list);

}  // namespace quorvel
