/*
 * Decides whether a point lies inside a polygon by counting the edges that a ray to its right
 * crosses. The overload for outlines hands over the start points, so every element is taken as a
 * straight line.
 */
#include "tests/support/sketches.h"

namespace quorvel::test {

bool Surrounds(std::span<const Point> corners, Point point) {
    bool inside = false;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Point a = corners[i];
        const Point b = corners[(i + 1) % corners.size()];
        // An edge counts when its ends lie on different sides of the point's height, which also
        // rules out level edges and so a division by zero. An end exactly at that height counts as
        // below, so a corner is not crossed twice.
        inside ^= (a.y > point.y) != (b.y > point.y) && point.x < a.x + (point.y - a.y) / (b.y - a.y) * (b.x - a.x);
    }
    return inside;
}

bool Surrounds(const TBoardOutlineObjectList& ring, Point point) {
    std::vector<Point> corners;
    for (const TOutlineObject& line : ring) {
        corners.push_back(line.Start());
    }
    return Surrounds(corners, point);
}

}  // namespace quorvel::test
