/*
 * Unites a large number of outlines without handing them to the polygon clipper at once. Outlines
 * become straight-edged polygons, are gathered into clusters whose boxes touch, and each cluster
 * is united in batches that are then merged in pairs. Outlines of different clusters cannot
 * overlap, so clusters need no union with one another. A flag travels with each batch: after a
 * failed union the polygons are kept side by side, and the flag decides at the end whether holes
 * can be told by direction. Boxes and polygons share the outlines' numbering, which the clusters
 * refer to, so they must be filled in step.
 */
#include "board3d/features/clipping/spatial_union.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

#include "geometry/arcs/stroking.h"
#include "geometry/clipping/clipper_bridge.h"
#include "geometry/clipping/element_shapes.h"
#include "geometry/list/contents.h"
#include "geometry/list/deletion.h"
#include "geometry/list/list_measures.h"
#include "geometry/shapes/track_polygons.h"
#include "geometry/spatial/box_index.h"

namespace quorvel {
namespace {

// As the pieces of a pour are stroked.
constexpr double kStrokeTolerance = 500.0;
constexpr double kStrokeSweep = 30.0;

/// Each list's outline polygons; the lists that give none go to `leftOut`.
TShapeList OutlinesOf(TShapeList lists, TShapeList& leftOut) {
    TShapeList outlines;
    for (TBoardOutlineObjectList& list : lists) {
        if (list.empty()) {
            continue;
        }
        // A lone element is turned into polygons, while a longer list is taken to be a boundary
        // already and just has its arcs stroked. Either way the result must be lines only, as the
        // clipper knows no arcs; what fails that test goes to `leftOut`. Empty lists are dropped
        // without being counted there.
        if (list.Count() == 1) {
            TShapeList polygons;
            if (ElementsToPolygons(list, kClipTolerance, polygons) && !polygons.empty() &&
                ListsContainLinesOnly(polygons)) {
                outlines.Append(std::move(polygons));
            } else {
                leftOut.Add(std::move(list));
            }
            continue;
        }
        StrokeArcsWithSweepAngle(list, kStrokeTolerance, kStrokeSweep);
        if (ContainsLinesOnly(list)) {
            outlines.Add(std::move(list));
        } else {
            leftOut.Add(std::move(list));
        }
    }
    return outlines;
}

// Finds a cluster's representative and shortens the path on the way by pointing each visited entry
// at its grandparent. With the chain 3, 2, 1, 0, a search from 3 points 3 at 1 and ends at 0.
int Root(std::vector<int>& parents, int i) {
    while (parents[i] != i) {
        i = parents[i] = parents[parents[i]];
    }
    return i;
}

/// Groups of outlines whose boxes touch, directly or through others; each group in ascending order.
std::vector<std::vector<int>> TouchingClusters(const std::vector<Box>& boxes) {
    const BoxIndex index(boxes);
    std::vector<int> parents(boxes.size());
    std::iota(parents.begin(), parents.end(), 0);
    for (int i = 0; i < std::ssize(boxes); ++i) {
        for (const int j : index.Overlapping(boxes[i])) {
            parents[Root(parents, j)] = Root(parents, i);
        }
    }
    std::vector<std::vector<int>> clusters;
    std::vector<int> clusterOf(boxes.size(), kNotFound);
    for (int i = 0; i < std::ssize(boxes); ++i) {
        // Clusters are numbered by their lowest outline: if 0 touches 2 and 1 stands alone, the
        // result is {0, 2} and {1}.
        int& cluster = clusterOf[Root(parents, i)];
        if (cluster == kNotFound) {
            cluster = static_cast<int>(clusters.size());
            clusters.emplace_back();
        }
        clusters[cluster].push_back(i);
    }
    return clusters;
}

struct Batch {
    ClipperPolygons polygons;
    bool united = true;
};

/// The first union of a batch: every outline counts as solid.
Batch UniteBatch(ClipperPolygons polygons) {
    // Done for the first union and left out in MergeBatches, whose inputs already contain holes
    // that are known by their direction.
    NormaliseClipperPolygons(polygons);
    ClipperPolygons solution;
    if (!ClipClipperPolygons(polygons, {}, ClipType::Union, solution)) {
        return {std::move(polygons), false};
    }
    return {std::move(solution)};
}

/// Two united batches, whose holes run against their outer boundaries and so stay holes.
Batch MergeBatches(Batch a, Batch b) {
    // Falls through to plain joining when either side has failed before or this union fails. The
    // flag then stays false up to the end: if the second of four batches fails, the last two are
    // still united with each other, but the cluster as a whole counts as failed.
    if (a.united && b.united) {
        ClipperPolygons solution;
        if (ClipClipperPolygons(a.polygons, b.polygons, ClipType::Union, solution)) {
            return {std::move(solution)};
        }
    }
    a.polygons.insert(a.polygons.end(), std::make_move_iterator(b.polygons.begin()),
                      std::make_move_iterator(b.polygons.end()));
    a.united = false;
    return a;
}

/// Spreads the low 16 bits of `value` to the even bits.
std::uint32_t Spread(std::uint32_t value) {
    // Each step halves the groups of bits and moves them apart, leaving a free bit above each one:
    // 3, binary 11, becomes 5, binary 101.
    value &= 0xFFFF;
    value = (value | (value << 8)) & 0x00FF00FF;
    value = (value | (value << 4)) & 0x0F0F0F0F;
    value = (value | (value << 2)) & 0x33333333;
    return (value | (value << 1)) & 0x55555555;
}

/// Orders the cluster along a Z curve through the middles of its boxes, so that each batch, and each pair that is
/// merged, covers a compact patch: long thin patches have long edges, which make the clipper's work grow faster.
void SortAlongZCurve(std::vector<int>& cluster, const std::vector<Box>& boxes) {
    Box extent = boxes[cluster.front()];
    for (const int i : cluster) {
        extent = {std::min(extent.xl, boxes[i].xl), std::min(extent.yl, boxes[i].yl), std::max(extent.xh, boxes[i].xh),
                  std::max(extent.yh, boxes[i].yh)};
    }
    // Maps the longer side to 16 bits, which is what Spread takes, and keeps the proportions: an
    // extent 131070 wide gives 0.5, so a middle 1000 from its left edge becomes 500. The floor of
    // 1.0 avoids dividing by zero when the extent is a point.
    const double scale = 65535.0 / std::max({extent.Width(), extent.Height(), 1.0});
    std::vector<std::uint32_t> keys(boxes.size());
    for (const int i : cluster) {
        const Point middle = boxes[i].Centre();
        // The shift binds tighter than the or, so x fills the even bits and y the odd ones: x 1
        // and y 1 give 3.
        keys[i] = Spread(static_cast<std::uint32_t>((middle.x - extent.xl) * scale)) |
                  Spread(static_cast<std::uint32_t>((middle.y - extent.yl) * scale)) << 1;
    }
    // Stable, so outlines with equal keys keep their ascending order and the batches come out the
    // same on each run.
    std::ranges::stable_sort(cluster, {}, [&](int i) { return keys[i]; });
}

Batch UniteCluster(std::vector<int> cluster, const std::vector<Box>& boxes, const ClipperPolygons& polygons) {
    SortAlongZCurve(cluster, boxes);
    std::vector<Batch> batches;
    for (std::size_t first = 0; first < cluster.size(); first += kUnionBatchSize) {
        ClipperPolygons batch;
        for (std::size_t i = first; i < std::min(cluster.size(), first + kUnionBatchSize); ++i) {
            batch.push_back(polygons[cluster[i]]);
        }
        batches.push_back(UniteBatch(std::move(batch)));
    }
    // Merges neighbours until one batch is left: five become three, then two, then one. An odd
    // batch moves on as the last, which keeps the order along the curve. The cluster must not be
    // empty, or there would be no front to return.
    while (batches.size() > 1) {
        std::vector<Batch> merged;
        for (std::size_t i = 0; i + 1 < batches.size(); i += 2) {
            merged.push_back(MergeBatches(std::move(batches[i]), std::move(batches[i + 1])));
        }
        if (batches.size() % 2 == 1) {
            merged.push_back(std::move(batches.back()));
        }
        batches = std::move(merged);
    }
    return std::move(batches.front());
}

void AppendBatch(const Batch& batch, UnitedOutlines& united) {
    TShapeList lists;
    ClipperPolygonsToOutlineLists(batch.polygons, lists);
    // Polygons of a failed cluster go out without hole marks, because outlines that were not
    // united may overlap and their direction says nothing certain about holes. The count goes up
    // once per cluster, however many of its unions failed.
    if (!batch.united) {
        ++united.failedBatches;
        united.shapes.Append(std::move(lists));
        return;
    }
    for (TBoardOutlineObjectList& list : lists) {
        DeleteZeroLengthLinesOfRing(list, kShortestUnitedLine);
        // The clipper leaves holes running against their outer boundary, so a negative area marks
        // a hole.
        list.fIsVudedoPolygonHole = OutlineListArea(list) < 0.0;
    }
    united.shapes.Append(std::move(lists));
}

}  // namespace

UnitedOutlines UniteOutlinesInBatches(TShapeList lists, ReportSink& sink) {
    UnitedOutlines united;
    const TShapeList outlines = OutlinesOf(std::move(lists), united.leftOut);
    std::vector<Box> boxes;
    ClipperPolygons polygons;
    // An outline that cannot be converted ends the whole union: the outlines converted so far are
    // not used, and the full set is returned as it stands, counted as one failed batch.
    try {
        for (const TBoardOutlineObjectList& outline : outlines) {
            boxes.push_back(GetBoundingRectangle(outline));
            polygons.push_back(OutlineListToClipperPolygon(outline));
        }
    } catch (const std::exception& error) {
        sink.ShowError(std::string("Outlines beyond the clipper's range : ") + error.what());
        united.shapes.Append(outlines);
        united.failedBatches = 1;
        return united;
    }
    for (std::vector<int>& cluster : TouchingClusters(boxes)) {
        AppendBatch(UniteCluster(std::move(cluster), boxes, polygons), united);
    }
    return united;
}

}  // namespace quorvel
