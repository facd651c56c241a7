// A square grid over the edges and vertices of polygons, to find the edges that may meet without comparing all pairs.
#pragma once

#include <cstdint>
#include <span>
#include <type_traits>
#include <vector>

#include "geometry/clipping/clipper_bridge.h"

namespace quorvel {

/// The edge from vertex `index` of polygon `polygon` to the next one, or that vertex itself.
struct PolygonEdge {
    std::uint32_t polygon = 0;
    std::uint32_t index = 0;

    ClipperPoint From(std::span<const ClipperPolygon> polygons) const { return polygons[polygon][index]; }
    ClipperPoint To(std::span<const ClipperPolygon> polygons) const {
        const ClipperPolygon& ring = polygons[polygon];
        return ring[index + 1 == ring.size() ? 0 : index + 1];
    }

    auto operator<=>(const PolygonEdge&) const = default;
};

/// Each edge is entered in every cell that it passes through and each vertex in the one cell that holds it, so that
/// edges which share a point share a cell, and so do a vertex and an edge that it lies on. The cells are twice as wide
/// as the edges are long on average: an edge passes through a few of them and a cell holds a few edges, however long
/// the polygons are, and all the cells an edge passes through are a few more than its length over the width.
/// Where short edges crowd into a cell beside long ones elsewhere (a dense shape beside a large outline), that cell
/// has a finer grid of its own, by the same rule over the parts of its edges that lie in it. Where long edges crowd
/// into a cell (the spikes of a star round its centre), the cell is quartered until each part holds a few vertices,
/// and in each part the edges that cross it are compared by their order along its sides: such a cell is looked at
/// in small groups of edges that meet, at a cost that grows with the edges and the points where they meet; where that
/// would cost more than comparing all its edges (edges along one line meet in every part), it is one cell.
/// Coordinates must lie within 2^60.
class EdgeGrid {
public:
    explicit EdgeGrid(std::span<const ClipperPolygon> polygons);

    /// Calls `visit(edges, vertices)` for each cell that holds an edge: the edges that pass through it, and the
    /// vertices in it, each known by the edge that starts there.
    /// A cell can share its call with a few others: that only compares more. A `visit` that gives a bool stops the
    /// look at false.
    template <typename Visit>
    void ForEachCell(Visit visit) const {
        VisitCells(visit);
    }

private:
    struct Entry {
        PolygonEdge item;
        bool isVertex = false;
    };
    struct Cells;
    struct Groups;
    class LongEdgeParts;
    /// An entry with the hash of its cell.
    struct Placed {
        std::uint64_t hash;
        Entry entry;
    };

    /// A grid over `cells` of the edges and vertices in `only`, or of all the polygons' without it.
    EdgeGrid(std::span<const ClipperPolygon> polygons, const Cells& cells, const std::vector<Entry>* only);

    /// Calls `enter(column, row, entry)` for each cell of `cells` where an entry of the grid goes.
    template <typename Enter>
    static void Place(std::span<const ClipperPolygon> polygons, const Cells& cells, const std::vector<Entry>* only,
                      Enter enter);

    /// Gives each crowded cell of the `full` buckets a finer grid of its own, or parts it into `groups` where its
    /// edges are too long for one, and returns the entries of their other cells, which stay in the buckets.
    std::vector<Placed> RefineCrowdedCells(std::span<const ClipperPolygon> polygons, const Cells& cells,
                                           const std::vector<Placed>& placed, const std::vector<bool>& full,
                                           Groups& groups);

    template <typename Visit>
    bool VisitCells(Visit& visit) const {
        for (std::size_t run = 0; run + 1 < starts_.size(); ++run) {
            const std::span<const PolygonEdge> inCell(items_.data() + starts_[run], vertexStarts_[run] - starts_[run]);
            if (inCell.empty()) {
                continue;
            }
            const std::span<const PolygonEdge> verticesInCell(items_.data() + vertexStarts_[run],
                                                              starts_[run + 1] - vertexStarts_[run]);
            if constexpr (std::is_same_v<decltype(visit(inCell, verticesInCell)), bool>) {
                if (!visit(inCell, verticesInCell)) {
                    return false;
                }
            } else {
                visit(inCell, verticesInCell);
            }
        }
        for (const EdgeGrid& finer : finer_) {
            if (!finer.VisitCells(visit)) {
                return false;
            }
        }
        return true;
    }

    /// The entries in runs: one for each bucket, into which cells are hashed, as many buckets as there are entries or
    /// more, and after them one for each group of the crowded cells of long edges, each looked at as a cell. A run
    /// holds its edges from its start and its vertices from its vertex start. A crowded cell's bucket holds nothing:
    /// its entries are in its finer grid or its groups.
    std::vector<PolygonEdge> items_;
    std::vector<std::uint32_t> starts_;
    std::vector<std::uint32_t> vertexStarts_;
    std::vector<EdgeGrid> finer_;
};

}  // namespace quorvel
