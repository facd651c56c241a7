// The pad, via and track groups of each outer side united into one set of conductor shapes, so that touching copper
// becomes one solid; the editor's polygons may lead them, apart. Holes stay holes throughout.
#pragma once

#include "board3d/features/feature_state.h"
#include "geometry/list/outline_list.h"

namespace quorvel {

/// Combines the groups of `lists` from `first` on into at most two, "Top" + "Conductors" and "Bottom" +
/// "Conductors", which follow the groups before `first`, top first, each reported. A side that cannot be combined
/// keeps its groups as they were, with an error line.
void CombineCopperFeatures(FeatureState& state, bool includePolygons, TShapeGroupList& lists, int first = 0);

/// Moves the groups of one side out of `layerLists` and appends their combined shapes to `returnLists`, the first
/// named for the side. False, with the status line "No conductor elements on : " and the side when `layerLists` is
/// empty, and with an error line when the side has no groups or cannot be combined; the side's groups then go back
/// to the end of `layerLists`.
bool GetTopOrBottomShapes(FeatureState& state, bool top, bool includePolygons, TShapeGroupList& layerLists,
                          TShapeList& returnLists);

/// Replaces `lists` by one group, the union of the shapes of its pad, via and track groups, with arcs fitted. False,
/// with `lists` unchanged, when there are no such shapes or they cannot be united.
bool CombinePadViaAndTraceShapes(FeatureState& state, TShapeGroupList& lists);

/// The same; an empty `lists` gives false at once.
bool CombinePcbFeaturesShapesIncludingPolygons(FeatureState& state, TShapeGroupList& lists);

/// Replaces `lists` by one group of the shapes and holes of its polygon groups, with arcs fitted, and appends copies
/// of the shapes to `polygonOutlines`. False, with `lists` emptied, when there is no polygon shape.
bool CombinePolygonShapes(FeatureState& state, TShapeGroupList& lists, TShapeList& polygonOutlines);

/// Copies of the shapes of the polygon groups into `shapes` and of their holes into `holes`, stroked; each shape or
/// hole that cannot be stroked gives an error line.
void GetPolygonElements(FeatureState& state, const TShapeGroupList& lists, TShapeList& shapes, TShapeList& holes);

}  // namespace quorvel
