#include "geometry/clipping/simple_polygons.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <map>
#include <optional>
#include <span>
#include <unordered_map>
#include <utility>

#include "geometry/clipping/edge_grid.h"
#include "geometry/spatial/box_index.h"
#include "geometry/vector_math.h"

namespace quorvel {
namespace {

__extension__ using Int128 = __int128;

/// Two triangles, one with a vertex on an edge of the other.
constexpr std::size_t kFewestVerticesToTouch = 5;

Int128 Turn(ClipperPoint a, ClipperPoint b, ClipperPoint c) {
    return Int128{b.X - a.X} * (c.Y - a.Y) - Int128{b.Y - a.Y} * (c.X - a.X);
}

bool LiesBetween(ClipperPoint vertex, ClipperPoint from, ClipperPoint to) {
    return std::min(from, to) < vertex && vertex < std::max(from, to) && Turn(from, to, vertex) == 0;
}

/// Rounding the library's crossings to whole units moves a vertex this far across another edge's line at most, so
/// boundaries that come this close are judged to touch, not cross.
constexpr double kFoldWidth = 1.0;

/// Whether `vertex` can go from between `before` and `after` without changing what the polygon covers: it lies on the
/// line through them, inside the edge from one to the other or at the tip of a spike that runs out and back along
/// that line. A spike or a sliver that turns back at any angle, however thin, covers ground and stays.
bool IsNeedless(ClipperPoint vertex, ClipperPoint before, ClipperPoint after) {
    return Turn(before, vertex, after) == 0 && vertex != before && vertex != after;
}

/// A vertex of a polygon that lies inside one of its edges: the edge's index and the vertex.
struct VertexOnEdge {
    std::uint32_t edge;
    ClipperPoint vertex;
};

/// The vertices that lie inside an edge of the polygon, and whether a vertex comes twice; found in the cells of a grid,
/// so that only vertices and edges near each other are compared.
struct SelfTouches {
    std::vector<VertexOnEdge> onEdges;
    bool repeats = false;
};

/// What one look at every cell of a grid finds among the polygons; pairs of edges and a vertex with the edges it may
/// lie on are compared only where they share a cell.
struct CellFindings {
    /// For each polygon, where it touches itself.
    std::vector<SelfTouches> touches;
    /// For each polygon, whether one of its vertices is a vertex of another or comes twice in its own.
    std::vector<bool> sharesVertex;
    /// The pairs of edges of one polygon that cross each other exactly, in order, each once.
    std::vector<std::pair<PolygonEdge, PolygonEdge>> selfCrossings;
    /// Whether two boundaries cross beyond rounding, as AnyPolygonsCross judges.
    bool crossing = false;
    /// Whether any two edges cross, exactly, or a vertex lies on another edge or vertex.
    bool meet = false;
    /// Whether two edges lie on one line and share a stretch of it.
    bool runTogether = false;
};

/// With `untilTheyMeet`, the look stops where two edges or vertices first meet.
CellFindings LookAtCells(std::span<const ClipperPolygon> polygons, const EdgeGrid& grid, bool untilTheyMeet = false);

/// The polygon with each vertex that lies inside an edge repeated there, in order along the edge.
ClipperPolygon WithTouchingVertices(const ClipperPolygon& polygon, std::vector<VertexOnEdge> onEdges) {
    std::ranges::sort(onEdges, [&](const VertexOnEdge& a, const VertexOnEdge& b) {
        if (a.edge != b.edge) {
            return a.edge < b.edge;
        }
        const ClipperPoint from = polygon[a.edge];
        const ClipperPoint to = polygon[(a.edge + 1) % polygon.size()];
        return from < to ? a.vertex < b.vertex : b.vertex < a.vertex;
    });
    ClipperPolygon result;
    result.reserve(polygon.size() + onEdges.size());
    auto next = onEdges.begin();
    for (std::uint32_t i = 0; i < polygon.size(); ++i) {
        result.push_back(polygon[i]);
        for (; next != onEdges.end() && next->edge == i; ++next) {
            result.push_back(next->vertex);
        }
    }
    return result;
}

void AppendUnlessFlat(ClipperPolygon loop, ClipperPolygons& loops) {
    for (std::size_t i = 2; i < loop.size(); ++i) {
        if (Turn(loop[0], loop[1], loop[i]) != 0) {
            loops.push_back(std::move(loop));
            return;
        }
    }
}

Int128 TwiceArea(const ClipperPolygon& polygon) {
    Int128 twice = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const ClipperPoint a = polygon[i];
        const ClipperPoint b = polygon[(i + 1) % polygon.size()];
        twice += Int128{a.X} * b.Y - Int128{b.X} * a.Y;
    }
    return twice;
}

struct PointHash {
    std::size_t operator()(ClipperPoint point) const {
        return std::hash<std::int64_t>()(point.X) ^ (std::hash<std::int64_t>()(point.Y) * 0x9E3779B97F4A7C15ULL);
    }
};

/// For each polygon, whether one of its vertices is a vertex of another polygon or comes twice in its own.
std::vector<bool> TouchingPolygons(const ClipperPolygons& polygons) {
    std::unordered_map<ClipperPoint, std::size_t, PointHash> owner;
    std::size_t vertices = 0;
    for (const ClipperPolygon& polygon : polygons) {
        vertices += polygon.size();
    }
    owner.reserve(vertices);
    std::vector<bool> touching(polygons.size(), false);
    for (std::size_t i = 0; i < polygons.size(); ++i) {
        for (const ClipperPoint vertex : polygons[i]) {
            const auto [entry, isNew] = owner.try_emplace(vertex, i);
            if (!isNew) {
                touching[i] = true;
                touching[entry->second] = true;
            }
        }
    }
    return touching;
}

/// Doubled coordinates within this leave the turns of three points well inside 128 bits.
constexpr std::int64_t kNestingLimit = std::int64_t{1} << 60;

Int128 TwiceAreaOf(const ClipperPolygons& polygons) {
    Int128 twice = 0;
    for (const ClipperPolygon& polygon : polygons) {
        twice += TwiceArea(polygon);
    }
    return twice;
}

bool IsWithinNestingLimit(const ClipperPolygons& polygons) {
    for (const ClipperPolygon& polygon : polygons) {
        for (const ClipperPoint vertex : polygon) {
            if (std::max(std::abs(vertex.X), std::abs(vertex.Y)) >= kNestingLimit) {
                return false;
            }
        }
    }
    return true;
}

/// Rounding leaves twins this far apart at most.
constexpr double kTwinMargin = 2.0;

/// A span of a level line narrower than this, in doubled coordinates, is too thin to choose a point well inside.
constexpr double kThinnestSpan = 4.0;

/// In coordinates doubled, so that a point halfway between two vertices is a whole point too.
ClipperPoint Doubled(ClipperPoint point) {
    return {2 * point.X, 2 * point.Y};
}

bool LiesOnEdge(ClipperPoint point, ClipperPoint from, ClipperPoint to) {
    return std::min(from.X, to.X) <= point.X && point.X <= std::max(from.X, to.X) &&
           std::min(from.Y, to.Y) <= point.Y && point.Y <= std::max(from.Y, to.Y) && Turn(from, to, point) == 0;
}

/// Whether the ray to the right of `point` crosses the edge, or nothing when the point lies on it; all in doubled
/// coordinates.
std::optional<bool> RayCrosses(ClipperPoint from, ClipperPoint to, ClipperPoint point) {
    if (LiesOnEdge(point, from, to)) {
        return std::nullopt;
    }
    return (from.Y > point.Y) != (to.Y > point.Y) && (Turn(from, to, point) > 0) == (to.Y > from.Y);
}

/// Whether points, in doubled coordinates, lie on the boundary of `polygon` (nothing) or inside it, by the crossings of
/// a ray to the right, so whichever way the polygon runs. A polygon that is asked often keeps its edges in an index,
/// so that only those that the ray can meet are looked at.
class InsideTest {
public:
    InsideTest(const ClipperPolygon& polygon, bool indexed) : polygon_(&polygon) {
        if (!indexed) {
            return;
        }
        std::vector<Box> boxes;
        boxes.reserve(polygon.size());
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            boxes.push_back(BoxAround(polygon[i].ToPoint(), polygon[(i + 1) % polygon.size()].ToPoint()));
            right_ = std::max(right_, boxes.back().xh);
        }
        edges_.emplace(boxes);
    }

    std::optional<bool> operator()(ClipperPoint point) const {
        const ClipperPolygon& polygon = *polygon_;
        bool inside = false;
        const auto cross = [&](std::size_t i) {
            const std::optional<bool> crosses =
                RayCrosses(Doubled(polygon[i]), Doubled(polygon[(i + 1) % polygon.size()]), point);
            if (crosses && *crosses) {
                inside = !inside;
            }
            return crosses.has_value();
        };
        if (!edges_) {
            for (std::size_t i = 0; i < polygon.size(); ++i) {
                if (!cross(i)) {
                    return std::nullopt;
                }
            }
            return inside;
        }
        // Halving rounds, so the ray's box reaches a little further than the ray.
        const Point start{static_cast<double>(point.X) / 2, static_cast<double>(point.Y) / 2};
        for (const int i : edges_->Overlapping(BoxAround(start, {std::max(right_, start.x), start.y}))) {
            if (!cross(static_cast<std::size_t>(i))) {
                return std::nullopt;
            }
        }
        return inside;
    }

private:
    const ClipperPolygon* polygon_;
    std::optional<BoxIndex> edges_;
    double right_ = -std::numeric_limits<double>::infinity();
};

/// A point well inside a polygon that does not cross itself, in doubled coordinates: the middle of the widest span
/// that the polygon covers on a level line halfway up its vertices, where no vertex lies. Its holes lie inside the
/// polygon's box, so no polygon that encloses that box can be one of them, unless the two boxes are one. Nothing for a
/// polygon too thin to tell.
std::optional<ClipperPoint> PointWellInside(const ClipperPolygon& polygon) {
    std::vector<std::int64_t> levels;
    for (const ClipperPoint vertex : polygon) {
        levels.push_back(2 * vertex.Y);
    }
    std::ranges::sort(levels);
    levels.erase(std::unique(levels.begin(), levels.end()), levels.end());
    // A polygon no higher than the thinnest span has no point further than half of it from its boundary above or
    // below, which rounding the library's crossings can move across.
    if (levels.size() < 2 || static_cast<double>(levels.back() - levels.front()) <= kThinnestSpan) {
        return std::nullopt;
    }
    const std::size_t middle = levels.size() / 2;
    const std::int64_t level = (levels[middle - 1] + levels[middle]) / 2;
    std::vector<double> crossings;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const ClipperPoint from = Doubled(polygon[i]);
        const ClipperPoint to = Doubled(polygon[(i + 1) % polygon.size()]);
        if ((from.Y < level) != (to.Y < level)) {
            crossings.push_back(static_cast<double>(from.X) + static_cast<double>(level - from.Y) *
                                                                  static_cast<double>(to.X - from.X) /
                                                                  static_cast<double>(to.Y - from.Y));
        }
    }
    std::ranges::sort(crossings);
    std::optional<ClipperPoint> best;
    double widest = kThinnestSpan;
    for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
        if (crossings[i + 1] - crossings[i] > widest) {
            widest = crossings[i + 1] - crossings[i];
            best = ClipperPoint{static_cast<std::int64_t>(std::round((crossings[i] + crossings[i + 1]) / 2)), level};
        }
    }
    return best;
}

/// The others whose boxes enclose polygon `i`'s box less `kTwinMargin`: only they can enclose its point well inside.
std::vector<int> CandidateEnclosers(const BoxIndex& index, const std::vector<Box>& boxes, std::size_t i) {
    const Box& box = boxes[i];
    const bool roomy = box.Width() > 2 * kTwinMargin && box.Height() > 2 * kTwinMargin;
    std::vector<int> candidates = index.Enclosing(roomy ? Grown(box, -kTwinMargin) : box);
    std::erase(candidates, static_cast<int>(i));
    return candidates;
}

/// Polygons that are asked this often, and have this many vertices, get an index of their edges.
constexpr int kQueriesForIndex = 8;
constexpr std::size_t kVerticesForIndex = 64;

double Perimeter(const ClipperPolygon& polygon) {
    double length = 0.0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        length += PointDistance(polygon[i].ToPoint(), polygon[(i + 1) % polygon.size()].ToPoint());
    }
    return length;
}

Box BoxOf(const ClipperPolygon& polygon) {
    if (polygon.empty()) {
        return {};
    }
    Box box = BoxAround(polygon.front().ToPoint(), polygon.front().ToPoint());
    for (const ClipperPoint vertex : polygon) {
        box = United(box, BoxAround(vertex.ToPoint(), vertex.ToPoint()));
    }
    return box;
}

/// For each polygon, the others whose boundaries hold its point well inside; nothing when that point lies on one of
/// their boundaries, or it has none.
std::vector<std::optional<std::vector<int>>> EnclosersOfEach(const ClipperPolygons& polygons) {
    std::vector<Box> boxes;
    boxes.reserve(polygons.size());
    for (const ClipperPolygon& polygon : polygons) {
        boxes.push_back(BoxOf(polygon));
    }
    const BoxIndex index(boxes);
    std::vector<std::optional<ClipperPoint>> points;
    std::vector<std::vector<int>> candidates;
    std::vector<int> queries(polygons.size(), 0);
    for (std::size_t i = 0; i < polygons.size(); ++i) {
        points.push_back(PointWellInside(polygons[i]));
        candidates.push_back(points.back() ? CandidateEnclosers(index, boxes, i) : std::vector<int>{});
        for (const int other : candidates.back()) {
            ++queries[other];
        }
    }
    std::vector<InsideTest> tests;
    tests.reserve(polygons.size());
    for (std::size_t i = 0; i < polygons.size(); ++i) {
        tests.emplace_back(polygons[i], queries[i] >= kQueriesForIndex && polygons[i].size() >= kVerticesForIndex);
    }
    std::vector<std::optional<std::vector<int>>> enclosers(polygons.size());
    for (std::size_t i = 0; i < polygons.size(); ++i) {
        if (!points[i]) {
            continue;
        }
        std::vector<int>& found = enclosers[i].emplace();
        for (const int other : candidates[i]) {
            const std::optional<bool> inside = tests[other](*points[i]);
            if (!inside) {
                enclosers[i].reset();
                break;
            }
            if (*inside) {
                found.push_back(other);
            }
        }
    }
    return enclosers;
}

/// The size of each polygon's area, whichever way it runs.
std::vector<double> AreaOfEach(const ClipperPolygons& polygons) {
    std::vector<double> areas;
    areas.reserve(polygons.size());
    for (const ClipperPolygon& polygon : polygons) {
        areas.push_back(std::abs(static_cast<double>(TwiceArea(polygon))) / 2);
    }
    return areas;
}

/// Removes each pair of polygons of which each encloses the other's point well inside: they have one boundary, to
/// rounding, and whichever their directions the inside of both is filled as the outside around them is. Then turns
/// each of the others the way the number of others that enclose it says, as SettleTouchingPolygons tells.
void OrientPolygonsByNesting(ClipperPolygons& polygons) {
    if (!IsWithinNestingLimit(polygons)) {
        return;
    }
    const std::vector<std::optional<std::vector<int>>> enclosers = EnclosersOfEach(polygons);
    const std::vector<double> areas = AreaOfEach(polygons);
    std::vector<double> perimeters;
    for (const ClipperPolygon& polygon : polygons) {
        perimeters.push_back(Perimeter(polygon));
    }
    // A polygon's point well inside can lie in a hole of its own, which encloses its box all but the margin too, but
    // the hole is the smaller. Twins differ in area by no more than the margin along their boundary.
    const auto areTwins = [&](std::size_t a, std::size_t b) {
        return std::abs(areas[a] - areas[b]) <= kTwinMargin * std::max(perimeters[a], perimeters[b]);
    };
    const auto encloses = [&](std::size_t outer, std::size_t inner) {
        return enclosers[inner] &&
               std::ranges::find(*enclosers[inner], static_cast<int>(outer)) != enclosers[inner]->end();
    };
    std::vector<bool> twin(polygons.size(), false);
    for (std::size_t i = 0; i < polygons.size(); ++i) {
        for (const int other : enclosers[i].value_or(std::vector<int>{})) {
            if (!twin[i] && !twin[other] && encloses(i, other) && areTwins(i, other)) {
                twin[i] = twin[other] = true;
            }
        }
    }
    for (std::size_t i = 0; i < polygons.size(); ++i) {
        if (twin[i] || !enclosers[i]) {
            continue;
        }
        const auto enclosing =
            std::ranges::count_if(*enclosers[i], [&](int other) { return !twin[other] && areas[other] > areas[i]; });
        if ((TwiceArea(polygons[i]) > 0) != (enclosing % 2 == 0)) {
            std::ranges::reverse(polygons[i]);
        }
    }
    std::size_t kept = 0;
    for (std::size_t i = 0; i < polygons.size(); ++i) {
        if (!twin[i]) {
            if (kept != i) {
                polygons[kept] = std::move(polygons[i]);
            }
            ++kept;
        }
    }
    polygons.resize(kept);
}

}  // namespace

ClipperPolygon WithoutStraightVertices(const ClipperPolygon& polygon) {
    ClipperPolygon kept;
    kept.reserve(polygon.size());
    for (const ClipperPoint vertex : polygon) {
        while (kept.size() >= 2 && IsNeedless(kept.back(), kept[kept.size() - 2], vertex)) {
            kept.pop_back();
        }
        kept.push_back(vertex);
    }
    for (bool removed = true; removed && kept.size() > 2;) {
        removed = IsNeedless(kept.back(), kept[kept.size() - 2], kept.front());
        if (removed) {
            kept.pop_back();
        } else if ((removed = IsNeedless(kept.front(), kept.back(), kept[1]))) {
            kept.erase(kept.begin());
        }
    }
    return kept;
}

namespace {

/// AppendSimplePolygons, with where the polygon touches itself already found.
void AppendLoops(ClipperPolygon polygon, SelfTouches touches, ClipperPolygons& loops) {
    if (polygon.size() < kFewestVerticesToTouch) {
        loops.push_back(std::move(polygon));
        return;
    }
    if (touches.onEdges.empty() && !touches.repeats) {
        AppendUnlessFlat(std::move(polygon), loops);
        return;
    }
    const ClipperPolygon touching = WithTouchingVertices(polygon, std::move(touches.onEdges));
    ClipperPolygon path;
    std::map<ClipperPoint, std::ptrdiff_t> placeInPath;
    for (const ClipperPoint vertex : touching) {
        const auto [entry, isNew] = placeInPath.try_emplace(vertex, std::ssize(path));
        if (isNew) {
            path.push_back(vertex);
            continue;
        }
        AppendUnlessFlat({path.begin() + entry->second, path.end()}, loops);
        for (; path.back() != vertex; path.pop_back()) {
            placeInPath.erase(path.back());
        }
    }
    AppendUnlessFlat(std::move(path), loops);
}

}  // namespace

void AppendSimplePolygons(ClipperPolygon polygon, ClipperPolygons& loops) {
    const std::span<const ClipperPolygon> one(&polygon, 1);
    SelfTouches touches =
        polygon.size() < kFewestVerticesToTouch ? SelfTouches{} : std::move(LookAtCells(one, EdgeGrid(one)).touches[0]);
    AppendLoops(std::move(polygon), std::move(touches), loops);
}

namespace {

/// DirectionsFollowNesting; with `everyOne`, false where a polygon cannot be judged.
bool FollowNesting(const ClipperPolygons& polygons, bool everyOne) {
    const std::vector<std::optional<std::vector<int>>> enclosers = EnclosersOfEach(polygons);
    const std::vector<double> areas = AreaOfEach(polygons);
    for (std::size_t i = 0; i < polygons.size(); ++i) {
        if (!enclosers[i] && everyOne) {
            return false;
        }
        if (enclosers[i]) {
            const auto larger =
                std::ranges::count_if(*enclosers[i], [&](int other) { return areas[other] > areas[i]; });
            if ((TwiceArea(polygons[i]) > 0) != (larger % 2 == 0)) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace

bool DirectionsFollowNesting(const ClipperPolygons& polygons) {
    return !IsWithinNestingLimit(polygons) || FollowNesting(polygons, false);
}

bool CoverEachPointOnce(const ClipperPolygons& polygons) {
    if (!IsWithinNestingLimit(polygons) ||
        std::ranges::any_of(polygons, [](const ClipperPolygon& polygon) { return polygon.size() < 3; })) {
        return false;
    }
    const CellFindings found = LookAtCells(polygons, EdgeGrid(polygons), /*untilTheyMeet=*/true);
    return !found.meet && found.selfCrossings.empty() && FollowNesting(polygons, true);
}

namespace {

Int128 Cross(ClipperPoint u, ClipperPoint w) {
    return Int128{u.X} * w.Y - Int128{u.Y} * w.X;
}

Int128 Dot(ClipperPoint u, ClipperPoint w) {
    return Int128{u.X} * w.X + Int128{u.Y} * w.Y;
}

/// Whether two directions from one point are one, but for the rounding of the library's crossings: the end of the
/// shorter lies within kFoldWidth of the longer's line.
bool SameDirection(ClipperPoint u, ClipperPoint w) {
    const double longer = std::max(std::hypot(static_cast<double>(u.X), static_cast<double>(u.Y)),
                                   std::hypot(static_cast<double>(w.X), static_cast<double>(w.Y)));
    return Dot(u, w) > 0 && std::abs(static_cast<double>(Cross(u, w))) <= kFoldWidth * longer;
}

/// Whether direction `x` lies strictly inside the turn counter-clockwise from direction `from` to direction `to`.
bool WithinTurn(ClipperPoint from, ClipperPoint to, ClipperPoint x) {
    if (SameDirection(from, x)) {
        return false;
    }
    // 0 within the first half turn from `from`, `from` itself included; 1 within the second.
    const auto half = [from](ClipperPoint w) {
        const Int128 across = Cross(from, w);
        return across > 0 || (across == 0 && Dot(from, w) > 0) ? 0 : 1;
    };
    return half(x) != half(to) ? half(x) < half(to) : Cross(x, to) > 0;
}

/// A boundary passing through a point: the directions back to where it comes from and on to where it goes.
struct Pass {
    ClipperPoint back;
    ClipperPoint on;
};

ClipperPoint Towards(ClipperPoint from, ClipperPoint to) {
    return {to.X - from.X, to.Y - from.Y};
}

/// Whether two boundaries that pass through one point cross there: one passes from one side of the other to its
/// other side. Boundaries that run on together along a direction only touch.
bool PassesCross(const Pass& one, const Pass& other) {
    for (const ClipperPoint mine : {one.back, one.on}) {
        for (const ClipperPoint theirs : {other.back, other.on}) {
            if (SameDirection(mine, theirs)) {
                return false;
            }
        }
    }
    return WithinTurn(one.back, one.on, other.back) != WithinTurn(one.back, one.on, other.on);
}

/// Whether the end of edge `other` lie on opposite sides of the line of `edge`, each beyond `reach` times the length
/// of `edge`.
bool EndsLieApart(ClipperPoint from, ClipperPoint to, ClipperPoint otherFrom, ClipperPoint otherTo, double reach) {
    const double within = reach * PointDistance(from.ToPoint(), to.ToPoint());
    const double first = static_cast<double>(Turn(from, to, otherFrom));
    const double second = static_cast<double>(Turn(from, to, otherTo));
    return (first < -within && second > within) || (first > within && second < -within);
}

/// Whether two edges of one ring that do not follow each other cross at a point inside both, exactly.
bool CrossExactly(ClipperPoint a, ClipperPoint b, ClipperPoint c, ClipperPoint d) {
    const auto sign = [](Int128 turn) { return (turn > 0) - (turn < 0); };
    return sign(Turn(a, b, c)) * sign(Turn(a, b, d)) < 0 && sign(Turn(c, d, a)) * sign(Turn(c, d, b)) < 0;
}

/// Whether edges a-b and c-d lie on one line and share more than a point of it.
bool RunTogether(ClipperPoint a, ClipperPoint b, ClipperPoint c, ClipperPoint d) {
    if (a == b || Turn(a, b, c) != 0 || Turn(a, b, d) != 0) {
        return false;
    }
    // Along the line, by the coordinate in which the edge a-b moves.
    const bool alongX = a.X != b.X;
    const auto at = [alongX](ClipperPoint point) { return alongX ? point.X : point.Y; };
    const std::int64_t low = std::max(std::min(at(a), at(b)), std::min(at(c), at(d)));
    const std::int64_t high = std::min(std::max(at(a), at(b)), std::max(at(c), at(d)));
    return low < high;
}

/// A boundary passing through a point, as seen from there.
struct PassAt {
    ClipperPoint point;
    Pass pass;
};

/// Whether two of the boundaries that pass one point cross there.
bool AnyPassesCross(std::vector<PassAt>& passes) {
    std::ranges::sort(passes, {}, &PassAt::point);
    for (std::size_t first = 0; first < passes.size();) {
        std::size_t last = first + 1;
        for (; last < passes.size() && passes[last].point == passes[first].point; ++last) {
            for (std::size_t other = first; other < last; ++other) {
                if (PassesCross(passes[other].pass, passes[last].pass)) {
                    return true;
                }
            }
        }
        first = last;
    }
    return false;
}

/// Pairs of edges: the exact crossings of edges of one polygon, and whether any two cross beyond rounding (an end
/// within kFoldWidth of the other edge's line lies on it, since rounding the library's crossings to whole units leaves
/// such ends on either side).
/// An edge with its box.
struct Span {
    ClipperPoint from;
    ClipperPoint to;
    std::int64_t left, right, low, high;
};

/// What the comparisons in one cell use, kept from cell to cell.
struct CellScratch {
    std::vector<Span> spans;
    std::vector<PassAt> passes;
    std::vector<PolygonEdge> byPoint;
};

void CompareEdges(std::span<const ClipperPolygon> polygons, std::span<const PolygonEdge> edges,
                  std::vector<Span>& spans, CellFindings& found) {
    spans.clear();
    for (const PolygonEdge edge : edges) {
        const ClipperPoint from = edge.From(polygons);
        const ClipperPoint to = edge.To(polygons);
        spans.push_back(
            {from, to, std::min(from.X, to.X), std::max(from.X, to.X), std::min(from.Y, to.Y), std::max(from.Y, to.Y)});
    }
    for (std::size_t i = 0; i < spans.size(); ++i) {
        const Span& one = spans[i];
        for (std::size_t j = i + 1; j < spans.size(); ++j) {
            const Span& other = spans[j];
            // Edges whose boxes do not overlap cannot meet.
            if (one.right < other.left || other.right < one.left || one.high < other.low || other.high < one.low) {
                continue;
            }
            // Edges that do not cross exactly do not cross beyond rounding either.
            if (!CrossExactly(one.from, one.to, other.from, other.to)) {
                found.runTogether = found.runTogether || RunTogether(one.from, one.to, other.from, other.to);
                continue;
            }
            found.meet = true;
            if (edges[i].polygon == edges[j].polygon) {
                found.selfCrossings.push_back(std::minmax(edges[i], edges[j]));
            }
            found.crossing = found.crossing || (EndsLieApart(one.from, one.to, other.from, other.to, kFoldWidth) &&
                                                EndsLieApart(other.from, other.to, one.from, one.to, kFoldWidth));
        }
    }
}

/// Vertices: those inside edges and those that come twice, and whether two boundaries cross there. Every vertex lies
/// in one cell, so all that passes through a vertex is seen in its cell.
void CompareVertices(std::span<const ClipperPolygon> polygons, std::span<const PolygonEdge> edges,
                     std::span<const PolygonEdge> vertices, CellScratch& scratch, CellFindings& found) {
    std::vector<PassAt>& passes = scratch.passes;
    passes.clear();
    bool meet = false;
    for (const PolygonEdge vertex : vertices) {
        const ClipperPolygon& polygon = polygons[vertex.polygon];
        const ClipperPoint point = polygon[vertex.index];
        const ClipperPoint before = polygon[vertex.index == 0 ? polygon.size() - 1 : vertex.index - 1];
        passes.push_back({point, {Towards(point, before), Towards(point, vertex.To(polygons))}});
        for (const PolygonEdge edge : edges) {
            const ClipperPoint from = edge.From(polygons);
            const ClipperPoint to = edge.To(polygons);
            const bool withinBox = std::min(from.X, to.X) <= point.X && point.X <= std::max(from.X, to.X) &&
                                   std::min(from.Y, to.Y) <= point.Y && point.Y <= std::max(from.Y, to.Y);
            if (withinBox && LiesBetween(point, from, to)) {
                meet = true;
                passes.push_back({point, {Towards(point, from), Towards(point, to)}});
                if (edge.polygon == vertex.polygon) {
                    found.touches[edge.polygon].onEdges.push_back({edge.index, point});
                }
            }
        }
    }
    std::vector<PolygonEdge>& byPoint = scratch.byPoint;
    byPoint.assign(vertices.begin(), vertices.end());
    const auto key = [&](PolygonEdge vertex) { return std::pair(vertex.From(polygons), vertex.polygon); };
    std::ranges::sort(byPoint, {}, key);
    for (std::size_t i = 1; i < byPoint.size(); ++i) {
        const PolygonEdge one = byPoint[i - 1];
        const PolygonEdge other = byPoint[i];
        if (one.From(polygons) == other.From(polygons)) {
            meet = true;
            found.sharesVertex[one.polygon] = found.sharesVertex[other.polygon] = true;
            if (one.polygon == other.polygon) {
                found.touches[one.polygon].repeats = true;
            }
        }
    }
    found.crossing = found.crossing || (meet && AnyPassesCross(passes));
    found.meet = found.meet || meet;
}

CellFindings LookAtCells(std::span<const ClipperPolygon> polygons, const EdgeGrid& grid, bool untilTheyMeet) {
    CellFindings found;
    found.touches.resize(polygons.size());
    found.sharesVertex.assign(polygons.size(), false);
    CellScratch scratch;
    grid.ForEachCell([&](std::span<const PolygonEdge> edges, std::span<const PolygonEdge> vertices) {
        CompareEdges(polygons, edges, scratch.spans, found);
        CompareVertices(polygons, edges, vertices, scratch, found);
        return !(untilTheyMeet && found.meet);
    });
    std::ranges::sort(found.selfCrossings);
    found.selfCrossings.erase(std::unique(found.selfCrossings.begin(), found.selfCrossings.end()),
                              found.selfCrossings.end());
    return found;
}

/// Where two edges cross, to the nearest whole point.
ClipperPoint Crossing(ClipperPoint a, ClipperPoint b, ClipperPoint c, ClipperPoint d) {
    const ClipperPoint along = Towards(a, b);
    const ClipperPoint other = Towards(c, d);
    const long double t =
        static_cast<long double>(Cross(Towards(a, c), other)) / static_cast<long double>(Cross(along, other));
    return {a.X + std::llround(t * along.X), a.Y + std::llround(t * along.Y)};
}

/// Each polygon with the crossing points of its edges put into both edges, in order along each, so that the polygon
/// passes each crossing twice.
void PutCrossingsIntoEdges(ClipperPolygons& polygons,
                           const std::vector<std::pair<PolygonEdge, PolygonEdge>>& crossings) {
    std::map<PolygonEdge, std::vector<ClipperPoint>> inserted;
    for (const auto& [one, other] : crossings) {
        const ClipperPoint point =
            Crossing(one.From(polygons), one.To(polygons), other.From(polygons), other.To(polygons));
        inserted[one].push_back(point);
        inserted[other].push_back(point);
    }
    for (auto& [edge, points] : inserted) {
        const ClipperPoint from = edge.From(polygons);
        std::ranges::sort(points, {}, [from](ClipperPoint point) {
            return std::max(std::abs(point.X - from.X), std::abs(point.Y - from.Y));
        });
    }
    for (auto entry = inserted.begin(); entry != inserted.end();) {
        const std::uint32_t p = entry->first.polygon;
        ClipperPolygon polygon;
        for (std::uint32_t i = 0; i < polygons[p].size(); ++i) {
            polygon.push_back(polygons[p][i]);
            if (entry != inserted.end() && entry->first == PolygonEdge{p, i}) {
                polygon.insert(polygon.end(), entry->second.begin(), entry->second.end());
                ++entry;
            }
        }
        polygons[p] = std::move(polygon);
    }
}

}  // namespace

namespace {

/// The loops of each polygon, without their needless vertices; whether that changed anything.
bool PartAndStraighten(ClipperPolygons& polygons, std::vector<SelfTouches> touches) {
    ClipperPolygons loops;
    loops.reserve(polygons.size());
    bool changed = false;
    for (std::size_t i = 0; i < polygons.size(); ++i) {
        const std::size_t first = loops.size();
        const std::size_t size = polygons[i].size();
        AppendLoops(std::move(polygons[i]), std::move(touches[i]), loops);
        changed = changed || loops.size() != first + 1 || loops.back().size() != size;
        for (std::size_t loop = first; loop < loops.size();) {
            ClipperPolygon straight = WithoutStraightVertices(loops[loop]);
            changed = changed || straight.size() != loops[loop].size();
            if (straight.size() >= 3) {
                loops[loop++] = std::move(straight);
            } else {
                loops.erase(loops.begin() + static_cast<std::ptrdiff_t>(loop));
            }
        }
    }
    polygons = std::move(loops);
    return changed;
}

}  // namespace

std::optional<SimplePieces> SimplePiecesOf(ClipperPolygons polygons) {
    SimplePieces pieces;
    if (!IsWithinNestingLimit(polygons)) {
        // Nothing beyond the limit is judged, as AnyPolygonsCross says.
        for (ClipperPolygon& polygon : polygons) {
            AppendSimplePolygons(std::move(polygon), pieces.polygons);
        }
        std::erase_if(pieces.polygons,
                      [](ClipperPolygon& loop) { return (loop = WithoutStraightVertices(loop)).size() < 3; });
        pieces.touching = SettleTouchingPolygons(pieces.polygons);
        return pieces;
    }
    // Cutting where a polygon crosses itself makes it touch itself there, parting it can leave needless vertices, and
    // dropping those can make it touch itself again, each seldom and by rounding: so each is done until none is left,
    // looking anew after each change.
    constexpr int kRounds = 8;
    std::optional<EdgeGrid> grid(std::in_place, polygons);
    CellFindings found = LookAtCells(polygons, *grid);
    for (int round = 0;; ++round) {
        bool changed = !found.selfCrossings.empty();
        if (changed) {
            PutCrossingsIntoEdges(polygons, found.selfCrossings);
        } else {
            changed = PartAndStraighten(polygons, std::move(found.touches));
        }
        if (!changed) {
            break;
        }
        if (round == kRounds) {
            return std::nullopt;
        }
        grid.emplace(polygons);
        found = LookAtCells(polygons, *grid);
    }
    // Crossings do not depend on the directions that settling turns, and twins that it removes only make fewer.
    pieces.crossing = found.crossing;
    pieces.touching = std::ranges::find(found.sharesVertex, true) != found.sharesVertex.end();
    if (pieces.touching) {
        // Turning a piece that the nesting says runs the wrong way changes the area covered. Where boundaries run
        // together the nesting cannot be told from one point of each piece, and a changed area is no longer sure.
        const Int128 before = TwiceAreaOf(polygons);
        OrientPolygonsByNesting(polygons);
        pieces.nestingUnsure = found.runTogether && TwiceAreaOf(polygons) != before;
    }
    pieces.polygons = std::move(polygons);
    return pieces;
}

bool AnyPolygonsCross(const ClipperPolygons& polygons) {
    // Beyond the limit the directions between vertices leave 64 bits.
    return IsWithinNestingLimit(polygons) && LookAtCells(polygons, EdgeGrid(polygons)).crossing;
}

double PolygonsArea(const ClipperPolygons& polygons) {
    return static_cast<double>(TwiceAreaOf(polygons)) / 2;
}

double PolygonsPerimeter(const ClipperPolygons& polygons) {
    double length = 0.0;
    for (const ClipperPolygon& polygon : polygons) {
        length += Perimeter(polygon);
    }
    return length;
}

void SettleNesting(ClipperPolygons& polygons) {
    OrientPolygonsByNesting(polygons);
}

bool SettleTouchingPolygons(ClipperPolygons& polygons) {
    if (!std::ranges::any_of(TouchingPolygons(polygons), std::identity{})) {
        return false;
    }
    OrientPolygonsByNesting(polygons);
    return true;
}

}  // namespace quorvel
