/*
 * Measures copper through signed distances, negative inside a shape and positive outside. The
 * constructor of Copper turns each wanted object into a function from a point to its distance,
 * less the gap, and collects their common extent. Distance takes the smallest value, which makes
 * the shapes a union; Straying samples an outline with it, and Area splits a square into quarters
 * wherever an edge may pass. EnclosedArea works apart from the class: it chains loose elements
 * into shapes and adds or subtracts each by how deeply it is nested.
 */
#include "tests/support/copper.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "geometry/assembly/shapes.h"
#include "tests/support/outlines.h"

namespace quorvel::test {
namespace {

using namespace standin;

// The neutral start for a minimum. With no shape at all the distance stays infinite, and a cell's
// area comes out as 0.
constexpr double kFar = std::numeric_limits<double>::infinity();
// Cells below this size are estimated instead of split. A smaller value makes Area finer but
// multiplies the cells along every edge.
constexpr double kFinestCell = 2000.0;

Point At(double x, double y) {
    return {x, y};
}

Point OnCircle(Point centre, double radius, double degrees) {
    return {centre.x + radius * std::cos(DegToRad(degrees)), centre.y + radius * std::sin(DegToRad(degrees))};
}

double Between(Point a, Point b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

double FromSegment(Point point, Point a, Point b) {
    const Point way = b - a;
    const double square = way.x * way.x + way.y * way.y;
    // The position of the nearest point along the line, as a share of its length; a segment of no
    // length uses its start. For (0, 0) to (10, 0) and the point (13, 4) it is 1.3, clamped to 1,
    // so the distance is 5.
    const double along = square == 0.0 ? 0.0 : ((point.x - a.x) * way.x + (point.y - a.y) * way.y) / square;
    const double share = std::clamp(along, 0.0, 1.0);
    return Between(point, {a.x + share * way.x, a.y + share * way.y});
}

double FromArc(Point point, const ArcData& arc) {
    const Point centre = At(arc.x, arc.y);
    const double angle = RadToDeg(std::atan2(point.y - centre.y, point.x - centre.x));
    // Within the arc's span the nearest point lies on the same ray from the centre; beyond it, one
    // of the two ends is nearest. This measures to the centre line, and the caller subtracts half
    // the width, which rounds the ends.
    if (NormalAngle(angle - arc.start) <= SweepOf(arc)) {
        return std::abs(Between(point, centre) - arc.radius);
    }
    return std::min(Between(point, OnCircle(centre, arc.radius, arc.start)),
                    Between(point, OnCircle(centre, arc.radius, arc.end)));
}

double FromPad(Point point, Point centre, double rotation, const PadCopper& copper) {
    // Turning the point back by the pad's rotation lets the rest work with upright sides, and the
    // absolute values below fold all four corners into one.
    const Vec local = Turned({point.x - centre.x, point.y - centre.y}, -rotation);
    const double smaller = std::min(copper.width, copper.height);
    const double radius = copper.shape == eRounded ? smaller / 2 : CornerRadius(copper);
    const double x = std::abs(local.x) - copper.width / 2.0 + radius;
    const double y = std::abs(local.y) - copper.height / 2.0 + radius;
    if (copper.shape == eOctagonal) {
        // The third term is the distance to the slanted side. With radius 0, a pad of 100 by 60
        // has the cut corner (50, 15), where x is 0, y is -15 and smaller / 4 is 15, so the term
        // is 0.
        return std::max({x, y, (x + y + smaller / 4) / std::sqrt(2.0)});
    }
    // Round corners measure from the corner's centre: 100 by 60 with radius 10 and the point (52,
    // 36) gives x = 12 and y = 16, so 20 - 10 = 10. With radius 0 the larger of x and y counts,
    // which keeps corners square when a gap is subtracted.
    return (radius > 0.0 && x > 0.0 && y > 0.0 ? std::hypot(x, y) : std::max(x, y)) - radius;
}

using Polygon = std::vector<Point>;

/// Negative inside, by the even-odd rule.
double FromPolygons(Point point, const std::vector<Polygon>& polygons) {
    double nearest = kFar;
    bool inside = false;
    for (const Polygon& polygon : polygons) {
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            const Point a = polygon[i];
            const Point b = polygon[(i + 1) % polygon.size()];
            nearest = std::min(nearest, FromSegment(point, a, b));
            // Counts edges crossed by a ray to the right. Comparing both ends with the same strict
            // test counts a shared corner once and skips horizontal edges, so the division never
            // sees a zero height.
            inside ^= (a.y > point.y) != (b.y > point.y) && point.x < a.x + (point.y - a.y) / (b.y - a.y) * (b.x - a.x);
        }
    }
    return inside ? -nearest : nearest;
}

std::vector<Polygon> PolygonsOf(RegionData region) {
    // The contour joins the holes in one list, since the even-odd rule needs no distinction
    // between them. The region is taken by value, so the board's data stays unchanged.
    region.holes.push_back(region.contour);
    std::vector<Polygon> polygons;
    for (const Ring& ring : region.holes) {
        std::ranges::transform(ring, std::back_inserter(polygons.emplace_back()),
                               [](TCoordPoint point) { return At(point.X, point.Y); });
    }
    return polygons;
}

// Each returned function holds a copy of the object's data and does not refer back to the object.
// Kinds without a case give an empty function, which the constructor of Copper skips.
std::function<double(Point)> DistanceFrom(const PcbObject& object) {
    if (const auto* track = dynamic_cast<const PcbTrack*>(&object)) {
        return [t = track->Data()](Point p) { return FromSegment(p, At(t.x1, t.y1), At(t.x2, t.y2)) - t.width / 2.0; };
    }
    if (const auto* arc = dynamic_cast<const PcbArc*>(&object)) {
        return [a = arc->Data()](Point p) { return FromArc(p, a) - a.width / 2.0; };
    }
    if (const auto* pad = dynamic_cast<const PcbPad*>(&object)) {
        return [d = pad->Data()](Point p) { return FromPad(p, At(d.x, d.y), d.rotation, d.top); };
    }
    if (const auto* via = dynamic_cast<const PcbVia*>(&object)) {
        return [v = via->Data()](Point p) { return Between(p, At(v.x, v.y)) - v.size / 2.0; };
    }
    if (const auto* fill = dynamic_cast<const PcbFill*>(&object)) {
        return [f = fill->Data()](Point p) {
            return FromPad(p, At((f.x1 + f.x2) / 2.0, (f.y1 + f.y2) / 2.0), f.rotation,
                           {eRectangular, std::abs(f.x2 - f.x1), std::abs(f.y2 - f.y1)});
        };
    }
    if (const auto* region = dynamic_cast<const PcbRegion*>(&object)) {
        return [polygons = PolygonsOf(region->Data())](Point p) { return FromPolygons(p, polygons); };
    }
    return {};
}

/// From its start, without its end.
Polygon PointsAlong(const TOutlineObject& element, int count) {
    const double way = element.SwArcDir();
    // The direction is applied twice: inside, to measure the angle the way the arc is drawn, and
    // outside, to give the sweep its sign.
    const double sweep =
        element.Element == etCircle ? kFullTurn : way * NormalAngle(way * (element.EndAngle - element.StartAngle));
    Polygon points;
    for (int i = 0; i < count; ++i) {
        // With a count of 6 the shares run from 0 to 5/6; the end is left to the next element, so
        // that joints are not repeated.
        const double share = 1.0 * i / count;
        points.push_back(element.Element == etLine
                             ? At(std::lerp(element.X1, element.X2, share), std::lerp(element.Y1, element.Y2, share))
                             : OnCircle(element.Centre(), element.Rad, element.StartAngle + share * sweep));
    }
    return points;
}

}  // namespace

Copper::Copper(const PcbBoard& board, double gap, const std::function<bool(const PcbObject&)>& wanted) {
    for (const ObjectPtr& object : board.Objects().Items()) {
        if (const Shape bare = DistanceFrom(*object); bare && wanted(*object)) {
            // Subtracting the gap moves the zero line outwards by that much.
            shapes_.emplace_back([=](Point point) { return bare(point) - gap; });
            const TCoordRect bounds = object->Bounds();
            // The margin has to exceed the gap, because a square corner grown by it reaches about
            // 1.41 gaps away.
            extent_.Add(ToVec({bounds.Left, bounds.Bottom}), 2 * gap).Add(ToVec({bounds.Right, bounds.Top}), 2 * gap);
        }
    }
}

double Copper::Distance(Point point) const {
    double nearest = kFar;
    for (const Shape& shape : shapes_) {
        nearest = std::min(nearest, shape(point));
    }
    return nearest;
}

double Copper::AreaIn(Point centre, double size, const std::vector<const Shape*>& near) {
    std::vector<const Shape*> nearer;
    double nearest = kFar;
    for (const Shape* shape : near) {
        // A cell's corners are about 0.71 of its size from the centre, so a shape at least one
        // size away cannot reach it. Dropping it here spares all the smaller cells from testing
        // it.
        if (const double distance = (*shape)(centre); distance < size) {
            nearer.push_back(shape);
            nearest = std::min(nearest, distance);
        }
    }
    // Once the edge is at least one size away the cell is wholly in or out, and the clamp gives 1
    // or 0. In the finest cells it estimates the covered share: at size 1000, a distance of 0
    // gives half and -250 gives three quarters.
    if (size < kFinestCell || std::abs(nearest) >= size) {
        return size * size * std::clamp(0.5 - nearest / size, 0.0, 1.0);
    }
    double area = 0.0;
    for (const Point quarter : {At(-1, -1), At(1, -1), At(-1, 1), At(1, 1)}) {
        area += AreaIn({centre.x + quarter.x * size / 4, centre.y + quarter.y * size / 4}, size / 2, nearer);
    }
    return area;
}

double Copper::Area() const {
    std::vector<const Shape*> all;
    std::ranges::transform(shapes_, std::back_inserter(all), [](const Shape& shape) { return &shape; });
    const TCoordRect box = extent_.Rectangle();
    // The longer side is used both ways, because AreaIn divides squares. The surplus strip lies
    // outside the copper and adds nothing.
    const double size = std::max(box.Right - box.Left, box.Top - box.Bottom);
    return AreaIn({box.Left + size / 2, box.Bottom + size / 2}, size, all);
}

double Copper::Straying(const TBoardOutlineObjectList& outline) const {
    constexpr int kPointsPerElement = 6;
    double farthest = 0.0;
    for (const TOutlineObject& element : outline) {
        for (const Point point : PointsAlong(element, kPointsPerElement)) {
            // The absolute value makes a point too deep inside count like one too far outside.
            farthest = std::max(farthest, std::abs(Distance(point)));
        }
    }
    return farthest;
}

double EnclosedArea(const TBoardOutlineObjectList& elements, double tolerance) {
    constexpr int kChordsPerArc = 90;
    TShapeList shapes;
    if (!CreateShapes(elements, tolerance, tolerance, shapes)) {
        throw std::runtime_error("The outline is open");
    }
    std::vector<std::vector<Polygon>> flattened;
    for (const TBoardOutlineObjectList& shape : shapes) {
        // FromPolygons takes a list of polygons, hence a list of one for each shape.
        Polygon& polygon = flattened.emplace_back(1).front();
        for (const TOutlineObject& element : shape) {
            std::ranges::copy(PointsAlong(element, element.Element == etLine ? 1 : kChordsPerArc),
                              std::back_inserter(polygon));
        }
    }
    double area = 0.0;
    for (int i = 0; i < shapes.Count(); ++i) {
        // The first point of a shape decides how many others surround it, so shapes must not
        // cross. Even depths add and odd ones subtract: nested areas of 100, 30 and 10 give 80.
        // The flattened copies serve this test alone; the areas come from the shapes themselves.
        const auto depth = std::ranges::count_if(flattened, [&](const auto& other) {
            return &other != &flattened[i] && FromPolygons(flattened[i].front().front(), other) < 0.0;
        });
        area += (depth % 2 == 0 ? 1 : -1) * std::abs(SignedArea(shapes[i]));
    }
    return area;
}

}  // namespace quorvel::test
