/*
 * Builds closed outlines from lines and arcs, each element starting where the last one ended. One
 * function joins two half circles by two lines; the other walks round four corner pivots, adding a
 * side and then its corner.
 */
#include "geometry/shapes/pad_outlines.h"

#include <array>

#include "geometry/vector_math.h"

namespace quorvel {

TBoardOutlineObjectList Stadium(Point left, Point right, double radius) {
    const Point up{0.0, radius};
    TBoardOutlineObjectList outline;
    outline.AddLine(right + up, left + up);
    outline.AddArc(left + up, left - up, left, radius, kQuarterTurn, kThreeQuarterTurn);
    outline.AddLine(left - up, right - up);
    // This arc passes through angle zero, so its end angle is smaller than its start angle.
    outline.AddArc(right - up, right + up, right, radius, kThreeQuarterTurn, kQuarterTurn);
    return outline;
}

TBoardOutlineObjectList RectangleWithCorners(Point centre, Point halfSize, double radius, CornerStyle corners,
                                             RectangleSide firstSide) {
    constexpr int kSideCount = 4;
    const Point inner = halfSize - Point{radius, radius};
    const std::array<Point, kSideCount> pivots{centre + inner, centre + Point{-inner.x, inner.y}, centre - inner,
                                               centre + Point{inner.x, -inner.y}};
    const std::array<Point, kSideCount> outwards{{{radius, 0}, {0, radius}, {-radius, 0}, {0, -radius}}};

    TBoardOutlineObjectList shape;
    for (int i = 0; i < kSideCount; ++i) {
        // Side s ends at pivot s. With centre 0,0, half size 5,3 and radius 1, side 0 runs from
        // 5,-2 to 5,2 and its corner ends at 4,3.
        const int side = (static_cast<int>(firstSide) + i) % kSideCount;
        const int previous = (side + kSideCount - 1) % kSideCount;
        const int next = (side + 1) % kSideCount;
        const Point cornerStart = pivots[side] + outwards[side];
        const Point cornerEnd = pivots[side] + outwards[next];
        shape.AddLine(pivots[previous] + outwards[side], cornerStart);
        if (corners == CornerStyle::kRounded) {
            // After side 3 the index wraps, so that arc ends at 0 rather than 360 degrees.
            shape.AddArc(cornerStart, cornerEnd, pivots[side], radius, side * kQuarterTurn, next * kQuarterTurn);
        } else {
            shape.AddLine(cornerStart, cornerEnd);
        }
    }
    return shape;
}

}  // namespace quorvel
