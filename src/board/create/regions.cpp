/*
 * Turns outline shapes into contours, copper regions, board cut-outs and polygons, and puts the
 * finished objects on a board. The contour functions copy the start points of a shape's elements,
 * and the region creators all end in one private function that fills a region before the board
 * receives it. Loose loops are first chained into shapes, the largest is moved to the front, and
 * the others become its holes. Polygons take ready-made segments and need none of the contour
 * steps.
 */
#include "board/create/regions.h"

#include <stdexcept>

#include "board/access/changes.h"
#include "board/access/current.h"
#include "board/coordinates.h"
#include "geometry/assembly/loops.h"
#include "geometry/assembly/shapes.h"
#include "host/client/session.h"
#include "host/pcb/board.h"

namespace quorvel {
namespace {

// The main contour is written and updated before the holes are appended, and the board gets the
// region only after that, so it is added and announced with its geometry in place.
RegionPtr CreateRegion(const BoardPtr& board, TRegionKind kind, TV7_Layer layer,
                       const TBoardOutlineObjectList& boundary, const List<ContourPtr>& holes = {}) {
    RegionPtr region = board ? As<IPCB_Region>(NewBoardObject(eRegionObject)) : nullptr;
    if (!region) {
        return nullptr;
    }
    region->SetState_Kind(kind);
    region->SetState_V7Layer(layer);
    SetRegionContourFromOutlineList(boundary, *region);
    region->UpdateContours();
    for (const ContourPtr& hole : holes) {
        region->GeometricPolygon()->AddContourIsHole(hole, true);
    }
    board->AddPCBObject(region);
    RegisterPrimitiveWithBoard(board, region);
    return region;
}

}  // namespace

void FillContourFromOutlineList(const TBoardOutlineObjectList& shape, IPCB_Contour& contour) {
    // The count comes first so that each index written below exists. Four lines round a square
    // give four points; the end of the last line is not stored, as in a closed shape it is the
    // start of the first.
    contour.SetState_Count(shape.Count());
    for (int i = 0; i < shape.Count(); ++i) {
        const TCoordPoint point = ToCoordPoint(shape[i].Start());
        contour.SetState_PointX(i, point.X);
        contour.SetState_PointY(i, point.Y);
    }
}

ContourPtr CreateContourFromOutlineList(const TBoardOutlineObjectList& shape) {
    auto* server = PcbServer();
    ContourPtr contour = server ? server->PCBContourFactory() : nullptr;
    if (contour) {
        FillContourFromOutlineList(shape, *contour);
    }
    return contour;
}

void SetRegionContourFromOutlineList(const TBoardOutlineObjectList& shape, IPCB_Region& region) {
    FillContourFromOutlineList(shape, *region.MainContour());
}

void CollectHoleContours(const TShapeList& shapes, List<ContourPtr>& holes) {
    // Index 0 is the boundary. A shape for which no contour can be made is left out, so no null
    // entry is appended.
    for (int i = 1; i < shapes.Count(); ++i) {
        if (ContourPtr hole = CreateContourFromOutlineList(shapes[i])) {
            holes.Add(std::move(hole));
        }
    }
}

RegionPtr CreateRegionOnBoard(const BoardPtr& board, const TBoardOutlineObjectList& shape, TV7_Layer layer) {
    if (shape.fOutlineType == otBoardCutOut) {
        return CreateRegion(board, eRegionKind_BoardCutout, eV6_MultiLayer, shape);
    }
    return CreateRegion(board, eRegionKind_Copper, layer, shape);
}

// The results are dropped, and a shape that yields no region does not stop the ones after it.
void CreateRegionsFromShapeList(const BoardPtr& board, const TShapeList& shapes, TV7_Layer layer) {
    for (const TBoardOutlineObjectList& shape : shapes) {
        CreateRegionOnBoard(board, shape, layer);
    }
}

RegionPtr CreateRegionWithHolesOnBoard(const BoardPtr& board, const TShapeList& shapes, TV7_Layer layer) {
    // The boundary is read with First() below, which needs at least one shape.
    if (shapes.empty()) {
        return nullptr;
    }
    List<ContourPtr> holes;
    CollectHoleContours(shapes, holes);
    return CreateRegion(board, eRegionKind_Copper, layer, shapes.First(), holes);
}

RegionPtr CreateRegionFromLoops(const BoardPtr& board, TBoardOutlineObjectList loops, TV7_Layer layer) {
    TShapeList shapes;
    CreateShapesWithErrorList(std::move(loops), kShapeTolerance, shapes);
    // This has to precede the next call, which takes the first shape as the boundary whatever its
    // size. Of three shapes, the other two become holes.
    MoveLargestShapeToTopOfList(shapes);
    return CreateRegionWithHolesOnBoard(board, shapes, layer);
}

PolygonPtr CreatePolygonOnBoard(const BoardPtr& board, TV7_Layer layer, std::span<const TPolySegment> segments) {
    // Tested before the board, so an empty span throws even when `board` is null.
    if (segments.empty()) {
        throw std::invalid_argument("A polygon needs vertices and a closing point");
    }
    PolygonPtr polygon = board ? As<IPCB_Polygon>(NewBoardObject(ePolyObject)) : nullptr;
    if (!polygon) {
        return nullptr;
    }
    polygon->SetState_V7Layer(layer);
    polygon->SetState_PolygonType(eSignalLayerPolygon);
    polygon->SetState_RemoveDead(true);
    polygon->SetState_UseOctagons(false);
    polygon->SetState_PolyHatchStyle(ePolySolid);
    // The closing point is written but not counted: a rectangle comes as five entries, giving a
    // count of 4 and segments 0 to 4.
    polygon->SetState_PointCount(static_cast<int>(segments.size()) - 1);
    for (int index = 0; const TPolySegment& segment : segments) {
        polygon->SetState_Segments(index++, segment);
    }
    board->AddPCBObject(polygon);
    return polygon;
}

}  // namespace quorvel
