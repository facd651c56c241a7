#include "geometry/shapes/shape_faults.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>
#include <utility>
#include <vector>

#include "geometry/arcs/stroking.h"
#include "geometry/vector_math.h"

namespace quorvel {
namespace {

// Of the square of the shape's size, so that the unit does not matter: far below any area or turn that a board makes.
constexpr double kRelativeSlack = 1e-12;

struct Edge {
    Point start;
    Point end;
};

/// The shape's edges in the order of its ring, each arc as its chords, dropping edges of no length; nothing for an
/// element of another kind, or chords that do not chain within `tolerance`.
std::optional<std::vector<Edge>> ChordEdges(const TBoardOutlineObjectList& shape, double tolerance) {
    if (!std::ranges::all_of(shape, IsLineOrArc)) {
        return std::nullopt;
    }
    std::vector<Edge> edges;
    if (std::ranges::all_of(shape, [](const TOutlineObject& element) { return element.Element == etLine; })) {
        edges.reserve(shape.size());
        for (const TOutlineObject& element : shape) {
            if (element.Start() != element.End()) {
                edges.push_back({element.Start(), element.End()});
            }
        }
        return edges;
    }
    // An arc of no radius is a point, whose chords would not chain.
    TBoardOutlineObjectList chords = shape;
    chords.DeleteIf([](const TOutlineObject& element) { return element.Element == etArc && !(element.Rad > 0.0); });
    if (chords.empty()) {
        return std::vector<Edge>{};
    }
    if (!StrokeArcs(chords, tolerance)) {
        return std::nullopt;
    }
    for (const TOutlineObject& element : chords) {
        if (element.Element != etLine) {
            return std::nullopt;
        }
        if (element.Start() != element.End()) {
            edges.push_back({element.Start(), element.End()});
        }
    }
    return edges;
}

double SquaredExtent(const std::vector<Edge>& edges) {
    double left = edges.front().start.x;
    double right = left;
    double bottom = edges.front().start.y;
    double top = bottom;
    for (const Edge& edge : edges) {
        for (const Point point : {edge.start, edge.end}) {
            left = std::min(left, point.x);
            right = std::max(right, point.x);
            bottom = std::min(bottom, point.y);
            top = std::max(top, point.y);
        }
    }
    return (right - left) * (right - left) + (top - bottom) * (top - bottom);
}

/// Twice the area that the chain of edges encloses, with its sign. Taken about the first corner, so that a shape far
/// from the origin loses no digits.
double DoubleArea(const std::vector<Edge>& edges) {
    const Point about = edges.front().start;
    return std::accumulate(edges.begin(), edges.end(), 0.0, [about](double sum, const Edge& edge) {
        return sum + CrossProduct(edge.start - about, edge.end - about);
    });
}

/// The side of `point` from the line through `edge`: -1, 0 within `slack`, or 1.
int Side(const Edge& edge, Point point, double slack) {
    const double cross = CrossProduct(edge.end - edge.start, point - edge.start);
    return cross > slack ? 1 : (cross < -slack ? -1 : 0);
}

/// Each edge strictly crosses the other, away from their ends.
bool Cross(const Edge& a, const Edge& b, double slack) {
    return Side(a, b.start, slack) * Side(a, b.end, slack) < 0 && Side(b, a.start, slack) * Side(b, a.end, slack) < 0;
}

/// An edge's left and right ends.
struct Span {
    double left;
    double right;
    std::size_t index;
};

/// Puts the spans in order of their left ends; the order among equal ones is of no matter to the sweep. A ring's edges
/// run to the right and to the left in long stretches, as an outline's do, so their spans come in runs that rise or
/// fall: those are merged, in about linear time for a ring of few such stretches. Many short runs are sorted.
void SortByLeft(std::vector<Span>& spans) {
    constexpr std::size_t kRunsPerSort = 16;  // More runs than one in this many spans take a sort.
    const auto left = [](const Span& span) { return span.left; };
    std::vector<std::size_t> runStarts;
    for (std::size_t start = 0; start < spans.size();) {
        // Equal left ends begin a run of either kind.
        std::size_t end = start + 1;
        while (end < spans.size() && spans[end].left == spans[start].left) {
            ++end;
        }
        if (end < spans.size() && spans[end].left < spans[end - 1].left) {
            while (end < spans.size() && spans[end - 1].left >= spans[end].left) {
                ++end;
            }
            std::reverse(spans.begin() + static_cast<std::ptrdiff_t>(start),
                         spans.begin() + static_cast<std::ptrdiff_t>(end));
        } else {
            while (end < spans.size() && spans[end - 1].left <= spans[end].left) {
                ++end;
            }
        }
        runStarts.push_back(start);
        start = end;
        if (runStarts.size() * kRunsPerSort > spans.size()) {
            std::ranges::sort(spans, {}, left);
            return;
        }
    }
    // Neighbouring runs are merged pairwise until one is left.
    runStarts.push_back(spans.size());
    while (runStarts.size() > 2) {
        std::vector<std::size_t> merged;
        for (std::size_t i = 0; i + 2 < runStarts.size(); i += 2) {
            const auto at = [&](std::size_t run) {
                return spans.begin() + static_cast<std::ptrdiff_t>(runStarts[run]);
            };
            std::inplace_merge(at(i), at(i + 1), at(i + 2),
                               [](const Span& a, const Span& b) { return a.left < b.left; });
            merged.push_back(runStarts[i]);
        }
        if (runStarts.size() % 2 == 0) {
            merged.push_back(runStarts[runStarts.size() - 2]);
        }
        merged.push_back(spans.size());
        runStarts = std::move(merged);
    }
}

/// Edges that do not follow each other in the ring and cross; edges are swept from left to right, so only those
/// whose spans in x overlap are compared.
bool AnyEdgesCross(const std::vector<Edge>& edges, double slack) {
    const std::size_t count = edges.size();
    // A few edges, as most shapes have, are compared pair by pair.
    constexpr std::size_t kFewEdges = 16;
    if (count <= kFewEdges) {
        for (std::size_t a = 0; a < count; ++a) {
            for (std::size_t b = a + 2; b < count; ++b) {
                if ((b + 1) % count != a && Cross(edges[a], edges[b], slack)) {
                    return true;
                }
            }
        }
        return false;
    }
    std::vector<Span> spans;
    spans.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        spans.push_back({std::min(edges[i].start.x, edges[i].end.x), std::max(edges[i].start.x, edges[i].end.x), i});
    }
    SortByLeft(spans);
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t a = spans[i].index;
        for (std::size_t j = i + 1; j < count && spans[j].left <= spans[i].right; ++j) {
            const std::size_t b = spans[j].index;
            const bool neighbours = (a + 1) % count == b || (b + 1) % count == a;
            if (!neighbours && Cross(edges[a], edges[b], slack)) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

ShapeFault FindShapeFault(const TBoardOutlineObjectList& shape, double tolerance) {
    if (shape.Count() == 1 && shape.First().Element == etCircle) {
        const double radius = shape.First().Rad;
        return std::isfinite(radius) && radius > 0.0 ? ShapeFault::kNone : ShapeFault::kNoArea;
    }
    const std::optional<std::vector<Edge>> edges = ChordEdges(shape, tolerance);
    if (!edges) {
        return ShapeFault::kNone;
    }
    if (edges->size() < 3) {
        return ShapeFault::kNoArea;
    }
    const double slack = kRelativeSlack * SquaredExtent(*edges);
    if (AnyEdgesCross(*edges, slack)) {
        return ShapeFault::kCrossesItself;
    }
    return std::abs(DoubleArea(*edges)) <= slack ? ShapeFault::kNoArea : ShapeFault::kNone;
}

std::string_view ShapeFaultText(ShapeFault fault) {
    switch (fault) {
    case ShapeFault::kNone: return {};
    case ShapeFault::kNoArea: return "encloses no area";
    case ShapeFault::kCrossesItself: return "crosses itself";
    }
    return {};
}

}  // namespace quorvel
