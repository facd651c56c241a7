// The poured polygons and the cut-out regions of a layer as shapes in board coordinates. Each operation appends to
// its list.
#pragma once

#include "geometry/list/outline_list.h"
#include "host/pcb/handles.h"
#include "host/pcb/layers.h"

namespace quorvel {

/// A group for each region of a polygon: its boundary and then its holes, without edges of up to 0.5 mil. Their
/// fListNetName is the polygon's net, or "NoNet_" and a number that counts such regions from 0. Once a solid polygon
/// of the layer is selected, only the selected polygons count.
void GetPolygonRegionShapes(const BoardPtr& board, TV7_Layer layer, TShapeGroupList& regions);
/// The same shapes in one list. True when there were any.
bool MergePolygonShapeLists(const BoardPtr& board, TV7_Layer layer, TShapeList& shapes);
/// The same, but false also when `shapes` held others before.
bool GetPolygonShapesOfLayer(const BoardPtr& board, TV7_Layer layer, TShapeList& shapes);

/// ContourToClosedShape for the boundary of each polygon cut-out. True when the layer has one.
bool GetCutoutRegionShapesOfLayer(const BoardPtr& board, TV7_Layer layer, TShapeList& shapes);

/// Its ContourEdges.
void AddContourEdgesToList(const IPCB_Contour& contour, TBoardOutlineObjectList& list);
/// Those of the boundary and then of each hole, without loop labels. The progress counts the holes.
void CaptureRegionContours(IPCB_Region& region, bool showProgress, TBoardOutlineObjectList& list);

bool BoardHasTeardropsOnLayerClass(const BoardPtr& board, TV7_Layer layer);

/// True for a region that belongs to a polygon, and for a polygon cut-out.
bool IsPolygonOrCutoutRegion(const IPCB_Region& region);
/// True for a polygon cut-out that belongs to no polygon.
bool IsCutoutRegionNotInPolygon(const IPCB_Region& region);

}  // namespace quorvel
