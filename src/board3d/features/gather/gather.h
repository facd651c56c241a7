// The board objects that make up one feature of one layer, turned into outline lists.
#pragma once

#include "board3d/features/feature_state.h"
#include "geometry/enums.h"
#include "geometry/list/outline_list.h"
#include "host/pcb/types.h"

namespace quorvel {

/// The kinds of object that a base action gathers: pads or vias only while they are not outlined with the tracks;
/// nothing for an action that gathers no objects of its own.
TObjectSet FeatureObjectSet(TOutliningAction action, bool padsWithTracks);

/// Appends the outline lists of the feature's objects on `layer`: pads, vias, the solder mask's openings, tracks and
/// the rest, overlay or assembly graphics and texts, through ObjectsToObjectLists; overlay text and polygons as their
/// shapes. Where some of the feature's objects on the layer are selected only those count. Members of a host polygon
/// and cut-out regions are left out, unless pads are outlined with the tracks. Sided forms of pads, vias and overlay
/// text are accepted as their base actions.
void GetElementsFromPcb(FeatureState& state, TOutliningAction action, bool top, TV7_Layer layer, TShapeList& lists);

}  // namespace quorvel
