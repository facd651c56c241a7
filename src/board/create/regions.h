// Contours, regions and polygons from outline shapes. Only the start point of each element counts, so arcs must be
// stroked first. A creator gives null, and adds nothing, without a board or when the editor makes no object.
#pragma once

#include <span>

#include "geometry/list/outline_list.h"
#include "host/pcb/areas.h"

namespace quorvel {

void FillContourFromOutlineList(const TBoardOutlineObjectList& shape, IPCB_Contour& contour);
ContourPtr CreateContourFromOutlineList(const TBoardOutlineObjectList& shape);
/// Writes the main contour; the caller then calls UpdateContours.
void SetRegionContourFromOutlineList(const TBoardOutlineObjectList& shape, IPCB_Region& region);
/// Appends a contour for each shape but the first.
void CollectHoleContours(const TShapeList& shapes, List<ContourPtr>& holes);

// A new region is announced to its board.

/// Copper on `layer`; a shape of type otBoardCutOut gives a board cut-out on the multi-layer instead.
RegionPtr CreateRegionOnBoard(const BoardPtr& board, const TBoardOutlineObjectList& shape, TV7_Layer layer);
/// CreateRegionOnBoard for each shape.
void CreateRegionsFromShapeList(const BoardPtr& board, const TShapeList& shapes, TV7_Layer layer);
/// Copper inside the first shape, with the others as holes. Null for no shapes.
RegionPtr CreateRegionWithHolesOnBoard(const BoardPtr& board, const TShapeList& shapes, TV7_Layer layer);
/// The same from the elements of all the shapes in one list; the shape that reaches furthest is the boundary.
RegionPtr CreateRegionFromLoops(const BoardPtr& board, TBoardOutlineObjectList loops, TV7_Layer layer);

/// A solid signal-layer polygon, not yet poured. `segments` has one entry per vertex and then the closing point.
PolygonPtr CreatePolygonOnBoard(const BoardPtr& board, TV7_Layer layer, std::span<const TPolySegment> segments);

}  // namespace quorvel
