// A feature's outlines made inside the plug-in: the board objects' outlines united by the polygon clipper.
#pragma once

#include "board3d/features/feature_state.h"
#include "geometry/enums.h"
#include "geometry/list/outline_list.h"

namespace quorvel {

/// The error entries' zoom, and the size of the spot they show.
inline constexpr TCoord kShapeFailureZoomSize = 1000000;

/// Appends the united shapes of the feature of `action` on `layer` for one side, the first with the group's name,
/// side, height, offset and colour from the action table: closed, without lines of up to 500 units (text shapes
/// excepted), arcs fitted, holes marked fIsVudedoPolygonHole. A side without solder-mask openings gets one empty list
/// named after its feature. With `relativeToOrigin` the shapes are relative to the board's origin, else in board
/// coordinates.
///
/// What the clipper says becomes error lines; a union that fails is reported and its outlines stay; an element that
/// gives no outline, a shape that does not close and one that cannot be fitted with arcs each get an error entry that
/// zooms to it. With FKeepTempPcb the shapes are drawn on a check board too. False for no layer, and for no objects
/// and no shapes.
bool GetOutlineListsUsingPolygonClipper(FeatureState& state, TOutliningAction action, bool top, bool verify,
                                        bool relativeToOrigin, TShapeList& returnShapes, TV7_Layer layer);

/// The shapes of one side's feature as one list, relative to the origin: the first shape's properties and every
/// shape's elements, made into loops at 1000 units. The layer is the one of the action's row in the action table.
void GetOutlineListPolygonClipper(FeatureState& state, TOutliningAction action, bool verify,
                                  TBoardOutlineObjectList& list);

}  // namespace quorvel
