/*
 * Reads contours and regions as line elements. ContourEdges does the reading for all of them, and
 * the callers differ in how they treat the closing edge: CloseRing makes the ends meet exactly for
 * region shapes, while ContourToClosedShape keeps the edges as they were read. Results are built
 * in a local list and then appended, so a contour that fails does not leave half its edges behind.
 */
#include "board/capture/contours.h"

#include "board/access/board_layers.h"
#include "board/capture/tags.h"
#include "board/coordinates.h"
#include "geometry/assembly/shapes.h"
#include "geometry/clipping/element_shapes.h"
#include "geometry/list/contents.h"
#include "geometry/list/list_transforms.h"
#include "geometry/report/list_reports.h"
#include "geometry/vector_math.h"
#include "shell/messages/message_texts.h"

namespace quorvel {
namespace {

/// A contour's edges are chained already, so nothing is searched: only the last ones, which stay within the
/// tolerance of the first point, are dropped. False for fewer than two edges.
bool CloseRing(TBoardOutlineObjectList& edges) {
    constexpr int kFewestEdges = 2;
    if (edges.Count() < kFewestEdges) {
        return false;
    }
    // The last edge starts at the contour's last point. For points A, B, C, D and a repeated A,
    // the fifth edge runs from A to A and goes, leaving four. Two edges are kept in any case.
    while (edges.Count() > kFewestEdges && SamePoint(edges.Last().Start(), edges.First().Start(), kShapeTolerance)) {
        edges.Delete(edges.Count() - 1);
    }
    // After a drop the last edge ends at the repeated point, which may be off the first by up to
    // the tolerance. Moving the first edge's start there makes the ring meet exactly; without a
    // drop nothing changes.
    edges.First().SetStart(edges.Last().End());
    return true;
}

double SolderMaskExpansionOf(const IPCB_Region& region) {
    // A region that is drawn on a mask layer is an opening itself.
    const TV7_Layer layer = region.GetState_V7Layer();
    const bool onMaskLayer = layer == eV6_TopSolder || layer == eV6_BottomSolder;
    // Mode "no mask" on a copper layer gives -1, but on a solder layer the region's expansion is
    // still returned.
    if (region.GetState_SolderMaskExpansionMode() == eMaskExpansionMode_NoMask && !onMaskLayer) {
        return kNoSolderMaskOpening;
    }
    return region.GetState_SolderMaskExpansion();
}

}  // namespace

TBoardOutlineObjectList ContourEdges(const IPCB_Contour& contour) {
    const int count = contour.GetState_Count();
    const auto point = [&](int i) { return ToPoint(contour.GetState_PointX(i), contour.GetState_PointY(i)); };
    TBoardOutlineObjectList edges;
    edges.Reserve(count);
    for (int i = 0; i < count; ++i) {
        // The remainder leads the last point back to the first: for three points the edges are
        // 0-1, 1-2 and 2-0. A single point gives one edge without length, and no points give none.
        edges.AddLine(point(i), point((i + 1) % count));
    }
    return edges;
}

void AddContourToOutlineList(const IPCB_Contour& contour, TBoardOutlineObjectList& list) {
    list.Append(ContourEdges(contour));
    if (!list.empty()) {
        // Counts the whole list, including elements that were there before the contour.
        CountElements(list);
    }
}

bool ContourToRegionShape(const IPCB_Contour& contour, TBoardOutlineObjectList& list) {
    TBoardOutlineObjectList edges = ContourEdges(contour);
    // Tested on the local edges, so `list` is still untouched when this fails.
    if (!CloseRing(edges)) {
        return false;
    }
    list.Append(std::move(edges));
    return true;
}

void ContourToClosedShape(const IPCB_Contour& contour, TShapeList& shapes) {
    TBoardOutlineObjectList shape;
    shape.fListName = tags::kRegion;
    AddContourToOutlineList(contour, shape);
    if (!shape.empty()) {
        shapes.Add(std::move(shape));
    }
}

void GeometricPolygonToShapeLists(const IPCB_GeometricPolygon& polygon, TShapeList& shapes) {
    for (int i = 0; i < polygon.GetState_Count(); ++i) {
        ContourToClosedShape(*polygon.Contour(i), shapes);
    }
}

bool AddRegionToOutlineList(IPCB_Region& region, TBoardOutlineObjectList& list) {
    TBoardOutlineObjectList edges = ContourEdges(*region.MainContour());
    bool closed = CloseRing(edges);
    // Reached only when the boundary has fewer than two edges. The holes' edges are then joined to
    // it and MakeShapeExt tries to form a shape from them all.
    if (!closed) {
        for (int i = 0; i < region.GetHoleCount(); ++i) {
            edges.Append(ContourEdges(*region.HoleContour(i)));
        }
        closed = MakeShapeExt(edges, kShapeTolerance);
    }
    const TColor colour = LayerColourOf(region);
    // Coloured before they are appended, so elements already in `list` keep their colours.
    for (TOutlineObject& edge : edges) {
        edge.Colour = colour;
    }
    list.Append(std::move(edges));
    return closed;
}

void AddRegionWithHolesToOutlineList(IPCB_Region& region, TShapeList& shapes) {
    // `shapes` may already hold other shapes, so the ones added here are found from this index on.
    const int first = shapes.Count();
    ContourToClosedShape(*region.MainContour(), shapes);
    for (int i = 0; i < region.GetHoleCount(); ++i) {
        ContourToClosedShape(*region.HoleContour(i), shapes);
    }
    // Without any new shape, shapes[first] below would lie past the end.
    if (shapes.Count() == first) {
        return;
    }
    if (region.GetHoleCount() > 0) {
        shapes[first].fAttributeName = kRegionWithHoleId;
    }
    shapes[first].fSolderMaskExpansion = SolderMaskExpansionOf(region);
}

void RegionToShapeLists(IPCB_Region& region, TShapeList& shapes) {
    TBoardOutlineObjectList boundary;
    // Checked before any hole is read, so that no holes are added without the boundary they belong
    // to.
    if (!ContourToRegionShape(*region.MainContour(), boundary)) {
        return;
    }
    shapes.Add(std::move(boundary));
    for (int i = 0; i < region.GetHoleCount(); ++i) {
        TBoardOutlineObjectList hole;
        hole.fIsVudedoPolygonHole = true;
        if (ContourToRegionShape(*region.HoleContour(i), hole)) {
            shapes.Add(std::move(hole));
        }
    }
}

void ReportContourAsOutlineList(const IPCB_Contour& contour, Point offset, ReportSink& sink) {
    TBoardOutlineObjectList edges = ContourEdges(contour);
    edges.fListName = msg::kContourData;
    // Moved before scaling, because `offset` is in board coordinates like the edges.
    AddOffsetToList(edges, offset);
    ApplyFactor(edges, 1.0 / kCoordsPerMil);
    ShowOutlineObjects(edges, sink);
}

}  // namespace quorvel
