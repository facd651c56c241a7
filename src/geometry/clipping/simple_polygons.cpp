#include "geometry/clipping/simple_polygons.h"

#include <algorithm>
#include <map>

#include "geometry/spatial/box_index.h"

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

/// The polygon with each vertex that lies inside an edge repeated there.
ClipperPolygon WithTouchingVertices(const ClipperPolygon& polygon) {
    std::vector<Box> vertexBoxes;
    vertexBoxes.reserve(polygon.size());
    for (const ClipperPoint vertex : polygon) {
        vertexBoxes.push_back(BoxAround(vertex.ToPoint(), vertex.ToPoint()));
    }
    const BoxIndex vertices(vertexBoxes);

    ClipperPolygon result;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const ClipperPoint from = polygon[i];
        const ClipperPoint to = polygon[(i + 1) % polygon.size()];
        result.push_back(from);
        const auto firstInserted = std::ssize(result);
        for (const int near : vertices.Overlapping(BoxAround(from.ToPoint(), to.ToPoint()))) {
            if (LiesBetween(polygon[near], from, to)) {
                result.push_back(polygon[near]);
            }
        }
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

}  // namespace

void AppendSimplePolygons(ClipperPolygon polygon, ClipperPolygons& loops) {
    if (polygon.size() < kFewestVerticesToTouch) {
        loops.push_back(std::move(polygon));
        return;
    }
    ClipperPolygon path;
    std::map<ClipperPoint, std::ptrdiff_t> placeInPath;
    for (const ClipperPoint vertex : WithTouchingVertices(polygon)) {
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

}  // namespace quorvel
