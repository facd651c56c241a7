// The feature groups of a stack slot, side by side: copper, planes, outer-layer items, height rules and keep-outs.
// Each appends to the caller's layer lists, one group per feature and side.
#pragma once

#include "board3d/features/feature_state.h"
#include "geometry/enums.h"
#include "geometry/list/outline_list.h"

namespace quorvel {

/// The pads, vias, tracks and (with `includePolygons`) pours of both sides of the slot, then the pours apart when
/// they are not included, then its planes. With `combineFeatures` the conductor groups of this call become one group
/// per side; groups of earlier calls stay as they are, in order. An inner prepreg of a rigid board gives nothing.
void GetCopperPcbFeatureLists(FeatureState& state, int mlIndex, bool combineFeatures, bool includePolygons,
                              TShapeGroupList& layerLists);

/// ProcessLayer on the top and then the bottom side, each group reported.
void ProcessLayerPair(FeatureState& state, int layerIndex, TOutliningAction action, TShapeGroupList& layerLists);

/// The top side of the first slot and the bottom side of the last, each group reported; a one-slot stack gives both.
void ProcessTopAndBottomLayerItems(FeatureState& state, int index, TOutliningAction action, TShapeGroupList& lists);

/// The plane groups of the slot's sides that are internal planes, each reported.
void ProcessPlanes(FeatureState& state, int index, TShapeGroupList& layerLists);

/// The height-rule lists of the top side for the first slot and of the bottom side for the last. On a rigid-flex
/// board each list that this call adds is cut to the part that is built on its own.
void ProcessPcbHeightRules(FeatureState& state, int index, TShapeList& lists);

/// The same for the keep-out list of each outer side; an empty one is not added.
void ProcessPcbKeepouts(FeatureState& state, int index, TShapeList& lists);

/// Outlines one feature of one side and adds its group, unless `verify`; the mask becomes its sheet, and pads, vias,
/// tracks and silkscreen are cut to the board when asked. The group's index, or kNotFound when the action does not
/// fit the side (planes only on planes), nothing came, or `verify`.
int ProcessLayer(FeatureState& state, int index, TOutliningAction action, bool top, bool verify,
                 TShapeGroupList& layerLists);

}  // namespace quorvel
