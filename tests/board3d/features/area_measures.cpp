// Boost.Geometry's envelope code trips this warning once inlined.
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"

#include "tests/board3d/features/area_measures.h"

#include <cmath>
#include <numbers>
#include <optional>

#include "geometry/list/extents.h"

namespace quorvel::test {

// Corners are appended clockwise from the lower left, the default order of a Boost polygon, and
// the ring is left open; bg::correct closes it and would turn it round if a box came in mirrored.
BgPolygon BgRectangle(Box box) {
    BgPolygon polygon;
    bg::append(polygon.outer(), BgPoint(box.xl, box.yl));
    bg::append(polygon.outer(), BgPoint(box.xl, box.yh));
    bg::append(polygon.outer(), BgPoint(box.xh, box.yh));
    bg::append(polygon.outer(), BgPoint(box.xh, box.yl));
    bg::correct(polygon);
    return polygon;
}

BgPolygon BgCircle(Point centre, double radius) {
    constexpr int kPoints = 720;
    BgPolygon polygon;
    for (int i = 0; i < kPoints; ++i) {
        // The minus sign makes the points run clockwise. With 720 chords of half a degree the
        // polygon's area falls short of the true circle's by about 1.3e-5 of it, so comparisons
        // need a looser tolerance than that.
        const double angle = -2 * std::numbers::pi * i / kPoints;
        bg::append(polygon.outer(), BgPoint(centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)));
    }
    bg::correct(polygon);
    return polygon;
}

BgPolygon BgFrame(Box outer, Box inner) {
    BgPolygon polygon = BgRectangle(outer);
    // The inner ring arrives clockwise like an outer one; the bg::correct below reverses it, so
    // that bg::area subtracts it.
    polygon.inners().push_back(BgRectangle(inner).outer());
    bg::correct(polygon);
    return polygon;
}

BgArea BgUnion(const std::vector<BgPolygon>& polygons) {
    BgArea united;
    for (const BgPolygon& polygon : polygons) {
        // A fresh output for each step, because the union must not write into the operand it is
        // still reading.
        BgArea next;
        bg::union_(united, polygon, next);
        united = std::move(next);
    }
    return united;
}

BgArea BgDifference(const BgArea& a, const BgArea& b) {
    BgArea result;
    bg::difference(a, b, result);
    return result;
}

BgArea BgIntersection(const BgArea& a, const BgArea& b) {
    BgArea result;
    bg::intersection(a, b, result);
    return result;
}

double MarkedArea(const TShapeList& group) {
    double area = 0.0;
    for (const TBoardOutlineObjectList& list : group) {
        // Only the mark decides the sign, not the direction: an unmarked clockwise hole is added,
        // so a 10 x 10 solid with an unmarked 2 x 2 hole gives 104, not 96.
        area += (list.fIsVudedoPolygonHole ? -1.0 : 1.0) * std::abs(SignedArea(list));
    }
    return area;
}

Box ExtentOf(const TShapeList& group) {
    // Starts inside out so that the first real extent replaces it; a group without extents returns
    // this inverted box.
    Box box{1e300, 1e300, -1e300, -1e300};
    for (const TBoardOutlineObjectList& list : group) {
        if (const std::optional<Box> extent = GetTrueExtents(list)) {
            box = United(box, *extent);
        }
    }
    return box;
}

TShapeList FrameShapes(Box outer, Box inner) {
    TShapeList shapes{RectangleOf(outer)};
    // Clockwise, as opposed to the solid before it, but not marked as a hole here.
    TBoardOutlineObjectList hole =
        PolygonOf({{inner.xl, inner.yl}, {inner.xl, inner.yh}, {inner.xh, inner.yh}, {inner.xh, inner.yl}});
    shapes.Add(std::move(hole));
    return shapes;
}

}  // namespace quorvel::test
