// Contours and regions as lines and closed shapes in board coordinates. Each operation appends to its list.
#pragma once

#include "geometry/list/outline_list.h"
#include "geometry/report_sink.h"
#include "host/pcb/areas.h"

namespace quorvel {

/// One line per point: to the next point, and from the last back to the first.
TBoardOutlineObjectList ContourEdges(const IPCB_Contour& contour);

/// The edges; the list's elements are counted anew.
void AddContourToOutlineList(const IPCB_Contour& contour, TBoardOutlineObjectList& list);

/// The edges, without those at the end that stay within kShapeTolerance of the first point. False, with nothing
/// added, for a contour of fewer than two points, which does not close.
bool ContourToRegionShape(const IPCB_Contour& contour, TBoardOutlineObjectList& list);

/// The edges as one more shape, named "Region". An empty contour adds none.
void ContourToClosedShape(const IPCB_Contour& contour, TShapeList& shapes);

/// ContourToClosedShape for each contour.
void GeometricPolygonToShapeLists(const IPCB_GeometricPolygon& polygon, TShapeList& shapes);

/// The region's boundary without its holes, in the colour of its layer. When no contour closes the result is false
/// and the edges of all of them are added as they are.
bool AddRegionToOutlineList(IPCB_Region& region, TBoardOutlineObjectList& list);

/// The fSolderMaskExpansion of a shape that makes no opening in the solder mask.
inline constexpr double kNoSolderMaskOpening = -1.0;

/// ContourToClosedShape for the boundary and then each hole. The boundary's shape gets the region's solder-mask
/// expansion or kNoSolderMaskOpening, and the attribute "RegionWithHoleId" when there are holes.
void AddRegionWithHolesToOutlineList(IPCB_Region& region, TShapeList& shapes);

/// ContourToRegionShape for the boundary and then each hole, holes marked by fIsVudedoPolygonHole. A contour that
/// does not close is left out, and with the boundary the whole region.
void RegionToShapeLists(IPCB_Region& region, TShapeList& shapes);

/// Shows the edges, moved by `offset` and then in mils.
void ReportContourAsOutlineList(const IPCB_Contour& contour, Point offset, ReportSink& sink);

}  // namespace quorvel
