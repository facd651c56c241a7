#include "standin/pour/edges.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "standin/board/shapes/bounds.h"

namespace quorvel::standin {
namespace {

/// Points this close, in editor units, are one.
constexpr double kSlack = 0.25;
/// An arc of less length could not tell its start from its end on the board's grid.
constexpr double kShortestArc = 4.0;

double Dot(Vec a, Vec b) {
    return a.x * b.x + a.y * b.y;
}

double Length(Vec vector) {
    return std::sqrt(Dot(vector, vector));
}

Vec Scaled(Vec vector, double factor) {
    return {vector.x * factor, vector.y * factor};
}

/// The shorter turn about the centre, in degrees.
double Turn(const Circle& circle, Vec from, Vec to) {
    const Vec a = from - circle.centre;
    const Vec b = to - circle.centre;
    return RadToDeg(std::atan2(a.x * b.y - a.y * b.x, Dot(a, b)));
}

double Length(const Edge& edge) {
    return edge.circle ? DegToRad(std::abs(edge.sweep)) * edge.circle->radius : Length(edge.to - edge.from);
}

/// Negative outside the circle.
double DepthIn(const Circle& circle, Vec point) {
    return circle.radius - Length(point - circle.centre);
}

bool IsChordOf(const Circle& circle, Vec from, Vec to) {
    return std::ranges::all_of(std::array{from, to, Scaled(from + to, 0.5)}, [&](Vec point) {
        const double depth = DepthIn(circle, point);
        return -kSlack <= depth && depth <= kChordError + kSlack;
    });
}

/// The nearer to `near` of the two points at a distance of sqrt(`square`) from `middle`, along the unit vector `way`.
/// A miss within the slack counts as touching.
std::optional<Vec> NearerRoot(Vec middle, Vec way, double square, double radius, Vec near) {
    if (square < -2 * radius * kSlack) {
        return std::nullopt;
    }
    return middle + Scaled(way, std::copysign(std::sqrt(std::max(square, 0.0)), Dot(near - middle, way)));
}

/// Where the edge's whole line or circle crosses `circle`, nearest to `near`.
std::optional<Vec> Crossing(const Circle& circle, const Edge& edge, Vec near) {
    const double square = circle.radius * circle.radius;
    const Vec span = edge.circle ? edge.circle->centre - circle.centre : edge.to - edge.from;
    const double length = Length(span);
    if (length < kSlack) {
        return std::nullopt;
    }
    const Vec way = Scaled(span, 1.0 / length);
    if (!edge.circle) {
        const Vec foot = edge.from + Scaled(way, Dot(circle.centre - edge.from, way));
        return NearerRoot(foot, way, square - Dot(foot - circle.centre, foot - circle.centre), circle.radius, near);
    }
    const double along = (length + (square - edge.circle->radius * edge.circle->radius) / length) / 2;
    return NearerRoot(circle.centre + Scaled(way, along), {-way.y, way.x}, square - along * along, circle.radius, near);
}

/// The nearest point of an arc's circle; for a line, `point` itself.
Vec Onto(const Edge& edge, Vec point) {
    return edge.circle ? edge.circle->At(Direction(point - edge.circle->centre)) : point;
}

void MoveStart(Edge& edge, Vec point) {
    edge.sweep += edge.circle ? Turn(*edge.circle, point, edge.from) : 0.0;
    edge.from = point;
}

void MoveEnd(Edge& edge, Vec point) {
    edge.sweep += edge.circle ? Turn(*edge.circle, edge.to, point) : 0.0;
    edge.to = point;
}

/// Chords cross a little beside the curves that they stand for. Moves the shared vertex to the true crossing or,
/// where curves graze and have none nearby, each end onto its own curve.
void Join(Edge& before, Edge& after) {
    const Vec vertex = before.to;
    if (Length(Onto(before, vertex) - vertex) <= kSlack && Length(Onto(after, vertex) - vertex) <= kSlack) {
        return;
    }
    const std::optional<Vec> crossing =
        before.circle ? Crossing(*before.circle, after, vertex) : Crossing(*after.circle, before, vertex);
    const auto leavesSome = [&](const Edge& edge, Vec farEnd) {
        const bool grows = Length(*crossing - farEnd) > Length(vertex - farEnd);
        return Length(*crossing - vertex) < Length(edge) || (!edge.circle && grows);
    };
    if (crossing && leavesSome(before, before.from) && leavesSome(after, after.to) &&
        std::abs(Turn(before.circle ? *before.circle : *after.circle, vertex, *crossing)) <=
            WidestChord(before.circle ? before.circle->radius : after.circle->radius, kChordError)) {
        MoveEnd(before, *crossing);
        MoveStart(after, *crossing);
    } else {
        MoveEnd(before, Onto(before.circle ? before : after, vertex));
        MoveStart(after, Onto(after.circle ? after : before, vertex));
    }
}

/// Closed by a repeat of the first point. It starts with the longest edge, which is the least likely to be a chord.
std::vector<Vec> PointsOf(const Path& path) {
    std::vector<Vec> points;
    std::ptrdiff_t first = 0;
    double longest = 0.0;
    for (std::size_t i = 0; i < path.size(); ++i) {
        points.push_back(FromGrid(path[i]));
        if (const double length = Length(FromGrid(path[(i + 1) % path.size()]) - points.back()); length > longest) {
            longest = length;
            first = static_cast<std::ptrdiff_t>(i);
        }
    }
    std::ranges::rotate(points, points.begin() + first);
    points.push_back(points.front());
    return points;
}

std::vector<TCoordRect> BoundsOfEach(const std::vector<Circle>& circles) {
    std::vector<TCoordRect> bounds;
    for (const Circle& circle : circles) {
        bounds.push_back(Extent().Add(circle.centre, circle.radius + 1.0).Rectangle());
    }
    return bounds;
}

}  // namespace

EdgeTracer::EdgeTracer(std::vector<Circle> circles) : circles_(std::move(circles)), tree_(BoundsOfEach(circles_)) {}

std::vector<Edge> EdgeTracer::Runs(const std::vector<Vec>& points) const {
    std::vector<Edge> runs;
    for (std::size_t start = 0; start + 1 < points.size();) {
        Edge run = {.from = points[start]};
        std::size_t end = start;
        for (const int index : tree_.Search(Extent().Add(run.from).Rectangle())) {
            std::size_t reach = start;
            while (reach + 1 < points.size() && IsChordOf(circles_[index], points[reach], points[reach + 1])) {
                ++reach;
            }
            if (reach > end) {
                end = reach;
                run.circle = circles_[index];
            }
        }
        for (std::size_t i = start; i < end; ++i) {
            run.sweep += Turn(*run.circle, points[i], points[i + 1]);
        }
        start = std::max(end, start + 1);
        run.to = points[start];
        runs.push_back(run);
    }
    if (runs.size() > 1 && runs.front().circle && runs.front().circle == runs.back().circle) {
        runs.front().from = runs.back().from;
        runs.front().sweep += runs.back().sweep;
        runs.pop_back();
    }
    return runs;
}

std::vector<Edge> EdgeTracer::Trace(const Path& path) const {
    std::vector<Edge> runs = Runs(PointsOf(path));
    if (runs.size() == 1) {
        // A whole circle, or a sliver between two chords of one.
        Edge& only = runs.front();
        if (std::abs(only.sweep) < kHalfTurn) {
            return {};
        }
        only.from = only.to = only.circle->At(0.0);
        only.sweep = std::copysign(kFullTurn, only.sweep);
        return runs;
    }

    for (std::size_t i = 0; i < runs.size(); ++i) {
        Join(runs[i], runs[(i + 1) % runs.size()]);
    }
    std::vector<Edge> edges;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const Edge& run = runs[i];
        edges.push_back(Length(run) < kShortestArc ? Edge{run.from, run.to} : run);
        if (const Vec next = runs[(i + 1) % runs.size()].from; Length(next - run.to) > 1.0) {
            edges.push_back({run.to, next});
        }
    }
    return edges;
}

}  // namespace quorvel::standin
