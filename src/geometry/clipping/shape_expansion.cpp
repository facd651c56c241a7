/*
 * Grows and shrinks outlines in two ways. One offsets the list itself; the other lays a band of
 * even width along the edges, unites it, and takes its outer boundary as the grown shape or its
 * largest hole as the shrunk one. The cut-out functions apply either way to each list with that
 * list's own expansion.
 */
#include "geometry/clipping/shape_expansion.h"

#include <optional>

#include "geometry/arcs/stroking.h"
#include "geometry/clipping/clipper_bridge.h"
#include "geometry/list/list_transforms.h"
#include "geometry/list/moving.h"
#include "geometry/shapes/track_polygons.h"

namespace quorvel {
namespace {

/// The boundaries of everything within `reach` of the elements.
std::optional<TShapeList> BandAround(TBoardOutlineObjectList edges, double reach, double tolerance, ReportSink& sink) {
    // The width is split between both sides of an edge, so a reach of 5 needs a width of 10.
    // `edges` is a copy, which leaves the caller's widths alone.
    ApplyWidth(edges, 2.0 * reach);
    TShapeList band;
    ElementsToPolygons(edges, tolerance, band);
    if (!ClipOutlineListSelf(band, ClipType::Union, sink)) {
        return std::nullopt;
    }
    return band;
}

}  // namespace

bool ExpandShapeUsingOffset(double expansion, TBoardOutlineObjectList& list) {
    if (list.empty()) {
        return false;
    }
    list.fOffSet = expansion;
    return OffsetOutlineList(list);
}

bool ExpandShapeUsingPolygonClipping(const TBoardOutlineObjectList& list, double expansion, double tolerance,
                                     TBoardOutlineObjectList& result, ReportSink& sink) {
    const std::optional<TShapeList> band = BandAround(list, expansion, tolerance, sink);
    // A failed union and a band without an outer boundary both end as kNotFound.
    const int outside = band ? LargestOuterBoundaryIndex(*band) : kNotFound;
    if (outside == kNotFound) {
        return false;
    }
    result.Clear();
    AddFromList(result, (*band)[outside]);
    return true;
}

bool ContractShapeUsingPolygonClipping(const TBoardOutlineObjectList& list, double contraction, double tolerance,
                                       TBoardOutlineObjectList& result, ReportSink& sink) {
    const std::optional<TShapeList> band = BandAround(list, contraction, tolerance, sink);
    // A 10 by 10 square contracted by 2 leaves a 6 by 6 hole; contracted by 5 the band fills it,
    // and there is no hole to find.
    const int inside = band ? LargestHoleIndex(*band) : kNotFound;
    if (inside == kNotFound) {
        return false;
    }
    AddFromList(result, (*band)[inside]);
    return true;
}

void ExpandCutOutsUsingOffset(TShapeList& lists) {
    for (TBoardOutlineObjectList& list : lists) {
        StrokeArcsWithSweepAngle(list, kClipTolerance, kFineChordSweep);
        // An empty list is refused here and simply stays in place.
        ExpandShapeUsingOffset(list.fSolderMaskExpansion, list);
    }
}

void ExpandCutOutsUsingUnion(TShapeList& lists, ReportSink& sink) {
    TShapeList results;
    for (const TBoardOutlineObjectList& list : lists) {
        TBoardOutlineObjectList grown;
        if (list.fSolderMaskExpansion == 0.0 && !list.empty()) {
            results.Add(list);  // Edges of no width have no band to unite.
        } else if (ExpandShapeUsingPolygonClipping(list, list.fSolderMaskExpansion, kClipTolerance, grown, sink)) {
            results.Add(std::move(grown));
        }
    }
    // Assigned only after the loop, which still reads `lists`. Dropped lists shift the indices of
    // those behind them.
    lists = std::move(results);
}

}  // namespace quorvel
