/*
 * Turns board objects and outline lists into plain point rings and lets Boost.Geometry measure
 * them. BoardObjectsArea and ShapesArea fill a BoostArea with pieces, each an outer ring with its
 * holes. The measuring methods convert those pieces to Boost polygons through MultisOf and, except
 * for the plain sum, merge them with UniteAll before taking an area. Curves become chords in
 * AppendArc, so circles, round ends and rounded corners share one precision. Rings may run either
 * way until PolygonOf puts them in the order Boost expects; RegionPieces and ShapesArea read the
 * direction before that, to tell solids from holes.
 */
#include "tests/support/boost_copper.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

#include "standin/board/shapes/lettering.h"
#include "standin/board/shapes/shapes.h"
#include "tests/support/boost_geometry.h"

namespace quorvel::test {
namespace {

namespace bg = boost::geometry;
using BPoint = bg::model::d2::point_xy<double>;
using BPolygon = bg::model::polygon<BPoint, false>;
using BMulti = bg::model::multi_polygon<BPolygon>;

using namespace standin;

// The largest angle of one chord. The points lie on the circle, so a full circle of 180 chords
// measures about 0.02 percent less than the true disc.
constexpr double kChordDegrees = 2.0;

double Radians(double degrees) {
    return degrees * std::numbers::pi / 180.0;
}

Point OnCircle(Point centre, double radius, double degrees) {
    return {centre.x + radius * std::cos(Radians(degrees)), centre.y + radius * std::sin(Radians(degrees))};
}

/// From `start`, counter-clockwise by `sweep` (negative: clockwise), both ends included.
void AppendArc(std::vector<Point>& points, Point centre, double radius, double start, double sweep) {
    // Rounding up keeps chords within the limit: 5 degrees gives 3 steps of 1.67. At least one
    // step avoids a division by zero when the sweep is 0.
    const int steps = std::max(1, static_cast<int>(std::ceil(std::abs(sweep) / kChordDegrees)));
    for (int i = 0; i <= steps; ++i) {
        points.push_back(OnCircle(centre, radius, start + sweep * i / steps));
    }
}

BPolygon PolygonOf(const std::vector<Point>& outer, const std::vector<std::vector<Point>>& holes = {}) {
    BPolygon polygon;
    for (const Point point : outer) {
        bg::append(polygon.outer(), BPoint(point.x, point.y));
    }
    for (const auto& hole : holes) {
        polygon.inners().emplace_back();
        for (const Point point : hole) {
            bg::append(polygon.inners().back(), BPoint(point.x, point.y));
        }
    }
    // Reverses rings that run the wrong way and closes open ones, so callers may pass points in
    // either direction and without repeating the first. Without it a clockwise outer ring would
    // measure as a negative area.
    bg::correct(polygon);
    return polygon;
}

/// A stroke of `width` along an arc of `sweep` degrees, with round ends; a whole circle is a ring.
std::vector<Point> ArcStroke(Point centre, double radius, double start, double sweep, double width) {
    std::vector<Point> points;
    const double half = width / 2.0;
    // One closed walk: the outer edge forwards, the cap at the end, the inner edge backwards, the
    // cap at the start. With radius 100, width 20 and a sweep from 0 to 90, it goes from (110, 0)
    // to (0, 110), round to (0, 90), back to (90, 0) and round through (100, -10) to (110, 0). The
    // caps fit only a positive sweep.
    AppendArc(points, centre, radius + half, start, sweep);
    AppendArc(points, OnCircle(centre, radius, start + sweep), half, start + sweep, 180.0);
    AppendArc(points, centre, std::max(radius - half, 0.0), start + sweep, -sweep);
    AppendArc(points, OnCircle(centre, radius, start), half, start + 180.0, 180.0);
    return points;
}

}  // namespace

// Two half circles, whose joining edges form the long sides. From (0, 0) to (100, 0) with width
// 20, the first runs from (100, -10) through (110, 0) to (100, 10), the second from (0, 10)
// through (-10, 0) to (0, -10). If both points are equal, atan2(0, 0) gives 0 and the halves make
// a full circle.
std::vector<Point> Capsule(Point a, Point b, double width) {
    const double direction = std::atan2(b.y - a.y, b.x - a.x) * 180.0 / std::numbers::pi;
    std::vector<Point> points;
    AppendArc(points, b, width / 2.0, direction - 90.0, 180.0);
    AppendArc(points, a, width / 2.0, direction + 90.0, 180.0);
    return points;
}

namespace {

/// A rectangle with corners of `radius` cut by `chamfer`, turned by `rotation` about `centre`.
std::vector<Point> PadOutline(Point centre, double rotation, const PadCopper& copper) {
    const double w = copper.width / 2.0;
    const double h = copper.height / 2.0;
    const double smaller = std::min(copper.width, copper.height);
    // A rounded pad takes half its smaller side, so 100 by 60 gets radius 30 and semicircular
    // ends, and a square becomes a circle.
    const double radius = copper.shape == eRounded ? smaller / 2.0 : static_cast<double>(CornerRadius(copper));
    std::vector<Point> local;
    if (copper.shape == eOctagonal) {
        // The cut is a quarter of the smaller side: for 100 by 60 it is 15, and the upper right
        // cut runs from (50, 15) to (35, 30).
        const double c = smaller / 4.0;
        local = {{w, -h + c}, {w, h - c},   {w - c, h},   {-w + c, h},
                 {-w, h - c}, {-w, -h + c}, {-w + c, -h}, {w - c, -h}};
    } else if (radius <= 0.0) {
        local = {{-w, -h}, {w, -h}, {w, h}, {-w, h}};
    } else {
        // Each arc is centred one radius inside its corner and starts where the previous side
        // ends, so the straight sides arise from joining the arcs in this counter-clockwise order.
        AppendArc(local, {w - radius, h - radius}, radius, 0.0, 90.0);
        AppendArc(local, {-w + radius, h - radius}, radius, 90.0, 90.0);
        AppendArc(local, {-w + radius, -h + radius}, radius, 180.0, 90.0);
        AppendArc(local, {w - radius, -h + radius}, radius, 270.0, 90.0);
    }
    std::vector<Point> points;
    for (const Point point : local) {
        // The offset is added before the turn, so it rotates with the pad instead of staying fixed
        // to the board axes.
        const Vec turned = Turned({point.x + copper.offset.X, point.y + copper.offset.Y}, rotation);
        points.push_back({centre.x + turned.x, centre.y + turned.y});
    }
    return points;
}

std::vector<Point> RingPoints(const Ring& ring, Point offset) {
    std::vector<Point> points;
    for (const TCoordPoint point : ring) {
        points.push_back({point.X + offset.x, point.Y + offset.y});
    }
    return points;
}

// The shoelace formula: positive for a counter-clockwise ring, negative for a clockwise one, 0 for
// an empty one. For (0, 0), (4, 0), (4, 3), (0, 3) the terms are 0, 12, 12 and 0, which gives 12.
// The modulo supplies the closing edge.
double SignedArea(const std::vector<Point>& ring) {
    double twice = 0.0;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const Point a = ring[i];
        const Point b = ring[(i + 1) % ring.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return twice / 2.0;
}

/// A contour that passes a point twice, as regions with cut-in voids do, as its simple loops.
std::vector<std::vector<Point>> SimpleLoops(const std::vector<Point>& ring) {
    std::vector<std::vector<Point>> loops;
    std::vector<Point> path;
    for (const Point point : ring) {
        const auto again = std::ranges::find(path, point);
        // Everything from the first visit of the point onwards is a finished loop. The point
        // itself stays on the path, so the rest continues from it: A B C D B E yields B C D and
        // then A B E. Points must be exactly equal to count as the same.
        if (again != path.end()) {
            loops.emplace_back(again, path.end());
            path.erase(again + 1, path.end());
        } else {
            path.push_back(point);
        }
    }
    loops.push_back(std::move(path));
    // Repeated neighbours leave loops of one point, and a cut walked out and straight back leaves
    // loops of two. Neither encloses an area.
    std::erase_if(loops, [](const auto& loop) { return loop.size() < 3; });
    return loops;
}

/// The loops that run as the whole contour does are solids, the others voids in the solid that holds them.
std::vector<BoostArea::Piece> RegionPieces(const std::vector<Point>& contour,
                                           const std::vector<std::vector<Point>>& holes) {
    // The direction of the whole contour sets what counts as solid, so a region drawn clockwise
    // gives the same pieces as one drawn counter-clockwise.
    const double sign = SignedArea(contour) < 0.0 ? -1.0 : 1.0;
    std::vector<BoostArea::Piece> pieces;
    std::vector<std::vector<Point>> voids = holes;
    for (std::vector<Point>& loop : SimpleLoops(contour)) {
        (sign * SignedArea(loop) > 0.0 ? pieces.emplace_back().outer : voids.emplace_back()) = std::move(loop);
    }
    for (std::vector<Point>& hole : voids) {
        const BPolygon inside = PolygonOf(hole);
        for (BoostArea::Piece& piece : pieces) {
            // Covered_by accepts a shared boundary, which a cut-in void can have with its solid. A
            // void that no solid covers is dropped.
            if (bg::covered_by(inside, PolygonOf(piece.outer))) {
                piece.holes.push_back(std::move(hole));
                // The hole has been moved from, so it must not be tested against further pieces.
                break;
            }
        }
    }
    return pieces;
}

// Gives the single piece of an object, or nullopt for a kind without a case here. Regions and
// stroke texts can yield several pieces, so BoardObjectsArea handles them before calling this.
std::optional<BoostArea::Piece> PieceOf(const PcbObject& object, TV7_Layer layer, Point o) {
    if (const auto* track = dynamic_cast<const PcbTrack*>(&object)) {
        const TrackData& t = track->Data();
        return BoostArea::Piece{Capsule({t.x1 + o.x, t.y1 + o.y}, {t.x2 + o.x, t.y2 + o.y}, t.width)};
    }
    if (const auto* arc = dynamic_cast<const PcbArc*>(&object)) {
        const ArcData& a = arc->Data();
        const double sweep = SweepOf(a);
        // A full turn has no ends to cap, so it becomes an outer circle with the inner circle as
        // its hole.
        if (sweep >= 360.0) {
            std::vector<Point> outer;
            std::vector<Point> inner;
            AppendArc(outer, {a.x + o.x, a.y + o.y}, a.radius + a.width / 2.0, 0.0, 360.0);
            AppendArc(inner, {a.x + o.x, a.y + o.y}, a.radius - a.width / 2.0, 0.0, 360.0);
            return BoostArea::Piece{outer, {inner}};
        }
        return BoostArea::Piece{ArcStroke({a.x + o.x, a.y + o.y}, a.radius, a.start, sweep, a.width)};
    }
    if (const auto* pad = dynamic_cast<const PcbPad*>(&object)) {
        const PadData& d = pad->Data();
        return BoostArea::Piece{PadOutline({d.x + o.x, d.y + o.y}, d.rotation, d.On(layer))};
    }
    if (const auto* via = dynamic_cast<const PcbVia*>(&object)) {
        const ViaData& v = via->Data();
        // An entry for the layer in `apart` replaces the via's general size there.
        const auto apart = v.apart.find(layer);
        std::vector<Point> outer;
        AppendArc(outer, {v.x + o.x, v.y + o.y}, (apart == v.apart.end() ? v.size : apart->second) / 2.0, 0.0, 360.0);
        return BoostArea::Piece{outer};
    }
    if (const auto* fill = dynamic_cast<const PcbFill*>(&object)) {
        const FillData& f = fill->Data();
        const TCoordPoint centre = CentreOf(f);
        // A fill is drawn as a rectangular pad about its centre; the absolute differences allow
        // its two corners to come in any order.
        return BoostArea::Piece{PadOutline({centre.X + o.x, centre.Y + o.y}, f.rotation,
                                           {eRectangular, std::abs(f.x2 - f.x1), std::abs(f.y2 - f.y1)})};
    }
    return std::nullopt;
}

// Merges neighbours in rounds, so five parts become three, then two, then one. This keeps the
// operands of similar size instead of adding every part to one growing shape.
BMulti UniteAll(std::vector<BMulti> parts) {
    // Without this, front() below would be called on an empty vector. The empty result has area 0.
    if (parts.empty()) {
        return {};
    }
    while (parts.size() > 1) {
        std::vector<BMulti> merged;
        for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
            BMulti both;
            bg::union_(parts[i], parts[i + 1], both);
            merged.push_back(std::move(both));
        }
        if (parts.size() % 2 == 1) {
            merged.push_back(std::move(parts.back()));
        }
        parts = std::move(merged);
    }
    return std::move(parts.front());
}

// Keeps each piece in a multi-polygon of its own, because Boost requires the polygons within one
// not to overlap, while pieces may.
std::vector<BMulti> MultisOf(const BoostArea& area) {
    std::vector<BMulti> parts;
    for (const BoostArea::Piece& piece : area.pieces) {
        parts.push_back(BMulti{PolygonOf(piece.outer, piece.holes)});
    }
    return parts;
}

}  // namespace

double BoostArea::UnitedArea() const {
    return bg::area(UniteAll(MultisOf(*this)));
}

double BoostArea::UnitedAreaGrownBy(double distance) const {
    namespace buffer = bg::strategy::buffer;
    BMulti grown;
    // Uniting first means that edges inside the copper do not grow on their own. Holes shrink by
    // the same distance, and 180 points per circle match the 2-degree chords used elsewhere.
    bg::buffer(UniteAll(MultisOf(*this)), grown, buffer::distance_symmetric<double>(distance), buffer::side_straight(),
               buffer::join_round(180), buffer::end_round(180), buffer::point_circle(180));
    return bg::area(grown);
}

// Overlaps count once per piece: two squares of area 10 that share 4 give 20 here and 16 in
// UnitedArea.
double BoostArea::SumOfAreas() const {
    double sum = 0.0;
    for (const BMulti& part : MultisOf(*this)) {
        sum += bg::area(part);
    }
    return sum;
}

// One-sided: 0 shows that this area lies within the other, not that the two are equal, which takes
// a call in each direction.
double BoostArea::AreaOutside(const BoostArea& other) const {
    BMulti outside;
    bg::difference(UniteAll(MultisOf(*this)), UniteAll(MultisOf(other)), outside);
    return bg::area(outside);
}

BoostArea BoardObjectsArea(const PcbBoard& board, TV7_Layer layer, Point offset,
                           const std::function<bool(const PcbObject&)>& wanted) {
    BoostArea area;
    for (const ObjectPtr& object : board.Objects().Items()) {
        // The layer merely selects the copper of pads and vias below; keeping objects of other
        // layers out is up to `wanted`.
        if (!wanted(*object)) {
            continue;
        }
        if (const auto* text = dynamic_cast<const PcbText*>(object.get()); text && !text->Data().trueType) {
            for (const TStrokeRecord& stroke : StrokesOf(text->Data())) {
                area.pieces.push_back({Capsule({stroke.X1 + offset.x, stroke.Y1 + offset.y},
                                               {stroke.X2 + offset.x, stroke.Y2 + offset.y}, text->Data().width)});
            }
        } else if (const auto* region = dynamic_cast<const PcbRegion*>(object.get())) {
            std::vector<std::vector<Point>> holes;
            for (const Ring& hole : region->Data().holes) {
                holes.push_back(RingPoints(hole, offset));
            }
            for (BoostArea::Piece& piece : RegionPieces(RingPoints(region->Data().contour, offset), holes)) {
                area.pieces.push_back(std::move(piece));
            }
        } else {
            if (std::optional<BoostArea::Piece> piece = PieceOf(*object, layer, offset)) {
                area.pieces.push_back(std::move(*piece));
            }
        }
    }
    return area;
}

std::vector<Point> RingOfList(const TBoardOutlineObjectList& list, double tolerance) {
    std::vector<Point> points;
    for (const TOutlineObject& element : list) {
        // An element must start where the points so far end. The first has nothing to meet, and a
        // circle has no start point to compare.
        if (!points.empty() && std::hypot(points.back().x - element.X1, points.back().y - element.Y1) > tolerance &&
            element.Element != etCircle) {
            throw std::runtime_error("The list does not chain");
        }
        if (element.Element == etLine) {
            points.push_back({element.X1, element.Y1});
        } else if (element.Element == etCircle) {
            AppendArc(points, element.Centre(), element.Rad, 0.0, 360.0);
        } else {
            const double way = element.IsCW ? -1.0 : 1.0;
            const double start =
                std::atan2(element.Y1 - element.yc, element.X1 - element.xc) * 180.0 / std::numbers::pi;
            const double end = std::atan2(element.Y2 - element.yc, element.X2 - element.xc) * 180.0 / std::numbers::pi;
            // Adding 720 keeps the operand positive, since fmod keeps the sign of its operand.
            // Counter-clockwise from 170 to -170 gives -340 + 720 = 380, hence 20; clockwise from
            // 90 to 0 gives 90 + 720 = 810, hence 90.
            double sweep = std::fmod(way * (end - start) + 720.0, 360.0);
            // Equal start and end angles mean a whole turn, not an empty arc.
            if (sweep < 1e-9) {
                sweep = 360.0;
            }
            AppendArc(points, element.Centre(), element.Rad, start, way * sweep);
            // Drops the calculated end, because the element's own end point is appended below and
            // carries no rounding from the sine and cosine.
            points.pop_back();
        }
        if (element.Element != etCircle) {
            points.push_back({element.X2, element.Y2});
        }
    }
    // Catches an empty list and a single line, which gives two points.
    if (points.size() < 3) {
        throw std::runtime_error("The list encloses nothing");
    }
    return points;
}

BoostArea ShapesArea(const TShapeList& shapes) {
    // Solids and holes are gathered first and matched afterwards, so a hole may come before its
    // solid in the group.
    std::vector<std::vector<Point>> solids;
    std::vector<std::vector<Point>> holes;
    for (const TBoardOutlineObjectList& list : shapes) {
        if (list.empty()) {
            continue;
        }
        std::vector<Point> ring = RingOfList(list);
        (list.fIsVudedoPolygonHole || SignedArea(ring) < 0.0 ? holes : solids).push_back(std::move(ring));
    }
    BoostArea area;
    for (std::vector<Point>& solid : solids) {
        for (BoostArea::Piece& piece : RegionPieces(solid, {})) {
            area.pieces.push_back(std::move(piece));
        }
    }
    for (std::vector<Point>& hole : holes) {
        // The hole's first point stands for all of it, which holds as long as the hole does not
        // cross the solid's edge. Within excludes the boundary, so touches is needed for a hole
        // that begins on it.
        const BPoint inside(hole.front().x, hole.front().y);
        for (BoostArea::Piece& piece : area.pieces) {
            if (bg::within(inside, PolygonOf(piece.outer)) || bg::touches(inside, PolygonOf(piece.outer))) {
                piece.holes.push_back(hole);
                break;
            }
        }
    }
    return area;
}

}  // namespace quorvel::test
