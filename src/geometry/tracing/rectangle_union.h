// The boundary of a union of upright rectangles, found in one sweep.
#pragma once

#include <vector>

#include "geometry/list/outline_list.h"

namespace quorvel {

/// The boundaries are numbered by their lowest corners. Each is a simple ring without collinear vertices: outer ones
/// run counter-clockwise and holes clockwise. Rings may touch each other at corners.
class RectangleUnion {
public:
    /// The boxes must have an area and may overlap. The cost is that of cutting them into rows at every height where
    /// one starts or ends, which for a traced picture gives its runs.
    explicit RectangleUnion(std::vector<Box> boxes);

    int RingCount() const { return rings_.Count(); }
    TBoardOutlineObjectList LinesOf(int ring) const;
    /// Negative for a hole.
    double AreaOf(int ring) const { return rings_[ring].area; }
    /// The ring that a hole lies in; for an outer ring, itself.
    int OuterRingOf(int ring) const { return rings_[ring].outer; }

    /// A vertex of a boundary, and the edge that leaves it with the covered area on its left.
    struct Corner {
        Point point;
        int next = kNotFound;
        int opposite = kNotFound;  ///< For an edge that rises: a corner of the next edge to its left.
    };

private:
    struct RingInfo {
        int firstCorner = 0;
        int cornerCount = 0;
        int outer = 0;
        double area = 0.0;
    };

    /// Fills `rings_` and gives the ring of each corner.
    std::vector<int> FindRings();

    std::vector<Corner> corners_;
    List<RingInfo> rings_;
};

}  // namespace quorvel
