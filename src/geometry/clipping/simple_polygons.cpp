#include "geometry/clipping/simple_polygons.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <map>
#include <optional>
#include <unordered_map>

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

/// Rounding the library's crossings to whole units leaves a path that runs out and back along one line this far from
/// itself at most.
constexpr double kFoldWidth = 1.0;

/// Whether the path from `before` through `vertex` to `after` turns back along itself, the end of its shorter leg
/// within `kFoldWidth` of the longer: the thin spike that it makes covers nothing but rounding.
bool FoldsBack(ClipperPoint vertex, ClipperPoint before, ClipperPoint after) {
    const Point in = vertex.ToPoint() - before.ToPoint();
    const Point out = after.ToPoint() - vertex.ToPoint();
    if (DotProduct(in, out) >= 0.0) {
        return false;
    }
    const double longer =
        std::max(PointDistance(before.ToPoint(), vertex.ToPoint()), PointDistance(vertex.ToPoint(), after.ToPoint()));
    return std::abs(static_cast<double>(Turn(before, vertex, after))) <= kFoldWidth * longer;
}

/// Whether `vertex` can go from between `before` and `after` without changing what the polygon covers, but for
/// rounding.
bool IsNeedless(ClipperPoint vertex, ClipperPoint before, ClipperPoint after) {
    return LiesBetween(vertex, before, after) || FoldsBack(vertex, before, after);
}

bool ByY(ClipperPoint a, ClipperPoint b) {
    return a.Y != b.Y ? a.Y < b.Y : a.X < b.X;
}

/// A polygon's vertices in order of x and in order of y, to find those near an edge.
class VertexOrders {
public:
    explicit VertexOrders(const ClipperPolygon& polygon) : byX_(polygon), byY_(polygon) {
        std::ranges::sort(byX_);
        std::ranges::sort(byY_, ByY);
    }

    bool HasRepeats() const { return std::ranges::adjacent_find(byX_) != byX_.end(); }

    /// Each vertex within the edge's span along the axis on which it runs the shorter way.
    template <typename Visit>
    void ForEachNear(ClipperPoint from, ClipperPoint to, Visit visit) const {
        constexpr std::int64_t kLeast = std::numeric_limits<std::int64_t>::min();
        constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max();
        const auto [low, high] = std::minmax(from, to, ByY);
        const bool alongY = std::abs(to.X - from.X) <= std::abs(to.Y - from.Y);
        const auto first = alongY ? std::ranges::lower_bound(byX_, ClipperPoint{std::min(from.X, to.X), kLeast})
                                  : std::ranges::lower_bound(byY_, ClipperPoint{kLeast, low.Y}, ByY);
        const auto last = alongY ? std::ranges::upper_bound(byX_, ClipperPoint{std::max(from.X, to.X), kMost})
                                 : std::ranges::upper_bound(byY_, ClipperPoint{kMost, high.Y}, ByY);
        std::for_each(first, last, visit);
    }

private:
    std::vector<ClipperPoint> byX_;
    std::vector<ClipperPoint> byY_;
};

/// The polygon with each vertex that lies inside an edge repeated there.
ClipperPolygon WithTouchingVertices(const ClipperPolygon& polygon, const VertexOrders& vertices) {
    ClipperPolygon result;
    result.reserve(polygon.size());
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const ClipperPoint from = polygon[i];
        const ClipperPoint to = polygon[(i + 1) % polygon.size()];
        result.push_back(from);
        const auto firstInserted = std::ssize(result);
        vertices.ForEachNear(from, to, [&](ClipperPoint near) {
            if (LiesBetween(near, from, to)) {
                result.push_back(near);
            }
        });
        std::sort(result.begin() + firstInserted, result.end(),
                  [&](ClipperPoint a, ClipperPoint b) { return from < to ? a < b : b < a; });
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

/// Whether `point`, in doubled coordinates, lies on the boundary of `polygon` (nothing) or inside it, by the crossings
/// of a ray to the right, so whichever way the polygon runs.
std::optional<bool> Inside(const ClipperPolygon& polygon, ClipperPoint point) {
    bool inside = false;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const ClipperPoint from = Doubled(polygon[i]);
        const ClipperPoint to = Doubled(polygon[(i + 1) % polygon.size()]);
        if (LiesOnEdge(point, from, to)) {
            return std::nullopt;
        }
        if ((from.Y > point.Y) != (to.Y > point.Y) && (Turn(from, to, point) > 0) == (to.Y > from.Y)) {
            inside = !inside;
        }
    }
    return inside;
}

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
    if (levels.size() < 2) {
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

/// The others whose boundaries hold polygon `i`'s point well inside, among those whose boxes enclose its own box
/// less `kTwinMargin`; nothing when that point lies on one of their boundaries, or it has none.
std::optional<std::vector<int>> Enclosers(const ClipperPolygons& polygons, const BoxIndex& index,
                                          const std::vector<Box>& boxes, std::size_t i) {
    const std::optional<ClipperPoint> point = PointWellInside(polygons[i]);
    if (!point) {
        return std::nullopt;
    }
    const Box& box = boxes[i];
    const bool roomy = box.Width() > 2 * kTwinMargin && box.Height() > 2 * kTwinMargin;
    std::vector<int> enclosers;
    for (const int other : index.Enclosing(roomy ? Grown(box, -kTwinMargin) : box)) {
        if (static_cast<std::size_t>(other) == i) {
            continue;
        }
        const std::optional<bool> inside = Inside(polygons[other], *point);
        if (!inside) {
            return std::nullopt;
        }
        if (*inside) {
            enclosers.push_back(other);
        }
    }
    return enclosers;
}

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

/// For each polygon, its Enclosers.
std::vector<std::optional<std::vector<int>>> EnclosersOfEach(const ClipperPolygons& polygons) {
    std::vector<Box> boxes;
    boxes.reserve(polygons.size());
    for (const ClipperPolygon& polygon : polygons) {
        boxes.push_back(BoxOf(polygon));
    }
    const BoxIndex index(boxes);
    std::vector<std::optional<std::vector<int>>> enclosers;
    enclosers.reserve(polygons.size());
    for (std::size_t i = 0; i < polygons.size(); ++i) {
        enclosers.push_back(Enclosers(polygons, index, boxes, i));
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

void AppendSimplePolygons(ClipperPolygon polygon, ClipperPolygons& loops) {
    if (polygon.size() < kFewestVerticesToTouch) {
        loops.push_back(std::move(polygon));
        return;
    }
    const VertexOrders vertices(polygon);
    ClipperPolygon touching = WithTouchingVertices(polygon, vertices);
    if (touching.size() == polygon.size() && !vertices.HasRepeats()) {
        AppendUnlessFlat(std::move(polygon), loops);
        return;
    }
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

bool DirectionsFollowNesting(const ClipperPolygons& polygons) {
    if (!IsWithinNestingLimit(polygons)) {
        return true;
    }
    const std::vector<std::optional<std::vector<int>>> enclosers = EnclosersOfEach(polygons);
    const std::vector<double> areas = AreaOfEach(polygons);
    for (std::size_t i = 0; i < polygons.size(); ++i) {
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

/// Whether two boundaries cross where one's vertex is the other's too, or lies inside the other's edge.
bool AnyCrossAtVertices(const ClipperPolygons& polygons) {
    std::vector<ClipperPoint> vertices;
    for (const ClipperPolygon& polygon : polygons) {
        vertices.insert(vertices.end(), polygon.begin(), polygon.end());
    }
    std::vector<Box> vertexBoxes;
    vertexBoxes.reserve(vertices.size());
    for (const ClipperPoint vertex : vertices) {
        vertexBoxes.push_back(BoxAround(vertex.ToPoint(), vertex.ToPoint()));
    }
    const BoxIndex index(vertexBoxes);
    std::map<ClipperPoint, std::vector<Pass>> passes;
    for (const ClipperPolygon& polygon : polygons) {
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            const ClipperPoint before = polygon[(i + polygon.size() - 1) % polygon.size()];
            const ClipperPoint vertex = polygon[i];
            const ClipperPoint after = polygon[(i + 1) % polygon.size()];
            passes[vertex].push_back({Towards(vertex, before), Towards(vertex, after)});
            for (const int near : index.Overlapping(BoxAround(vertex.ToPoint(), after.ToPoint()))) {
                if (LiesBetween(vertices[near], vertex, after)) {
                    passes[vertices[near]].push_back({Towards(vertices[near], vertex), Towards(vertices[near], after)});
                }
            }
        }
    }
    for (const auto& [point, through] : passes) {
        for (std::size_t a = 0; a < through.size(); ++a) {
            for (std::size_t b = a + 1; b < through.size(); ++b) {
                if (PassesCross(through[a], through[b])) {
                    return true;
                }
            }
        }
    }
    return false;
}

/// Whether two edges cross at a point inside both, beyond rounding; swept from left to right, so that only edges whose
/// spans in x overlap are compared.
bool AnyEdgesCross(const ClipperPolygons& polygons) {
    struct Edge {
        ClipperPoint from;
        ClipperPoint to;
        std::int64_t Left() const { return std::min(from.X, to.X); }
        std::int64_t Right() const { return std::max(from.X, to.X); }
    };
    std::vector<Edge> edges;
    for (const ClipperPolygon& polygon : polygons) {
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            edges.push_back({polygon[i], polygon[(i + 1) % polygon.size()]});
        }
    }
    std::ranges::sort(edges, {}, &Edge::Left);
    // An end within kFoldWidth of the other edge's line lies on it: rounding the library's crossings to whole units
    // leaves such ends on either side.
    const auto sides = [](const Edge& edge, const Edge& other) {
        const double reach = kFoldWidth * PointDistance(edge.from.ToPoint(), edge.to.ToPoint());
        const double from = static_cast<double>(Turn(edge.from, edge.to, other.from));
        const double to = static_cast<double>(Turn(edge.from, edge.to, other.to));
        return (from < -reach && to > reach) || (from > reach && to < -reach);
    };
    for (std::size_t i = 0; i < edges.size(); ++i) {
        for (std::size_t j = i + 1; j < edges.size() && edges[j].Left() <= edges[i].Right(); ++j) {
            if (sides(edges[i], edges[j]) && sides(edges[j], edges[i])) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

bool AnyPolygonsCross(const ClipperPolygons& polygons) {
    // Beyond the limit the directions between vertices leave 64 bits.
    return IsWithinNestingLimit(polygons) && (AnyEdgesCross(polygons) || AnyCrossAtVertices(polygons));
}

double PolygonsArea(const ClipperPolygons& polygons) {
    Int128 twice = 0;
    for (const ClipperPolygon& polygon : polygons) {
        twice += TwiceArea(polygon);
    }
    return static_cast<double>(twice) / 2;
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
