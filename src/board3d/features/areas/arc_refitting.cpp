#include "board3d/features/areas/arc_refitting.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "geometry/arcs/fitting.h"
#include "geometry/clipping/clipper_bridge.h"
#include "geometry/list/contents.h"

namespace quorvel {
namespace {

constexpr double kFullTurn = 360.0;

double DegreesAround(Point centre, Point point) {
    const double degrees = std::atan2(point.y - centre.y, point.x - centre.x) * 180.0 / M_PI;
    return degrees < 0.0 ? degrees + kFullTurn : degrees;
}

double Turn(double degrees) {
    const double turned = std::fmod(degrees, kFullTurn);
    return turned < 0.0 ? turned + kFullTurn : turned;
}

/// The angles, from the arc's counter-clockwise start, of the vertices that lie on its circle and within its sweep.
std::vector<double> VerticesOnArc(const TOutlineObject& arc, const std::vector<Point>& vertices, double start,
                                  double sweep) {
    std::vector<double> angles;
    for (const Point vertex : vertices) {
        if (std::abs(std::hypot(vertex.x - arc.xc, vertex.y - arc.yc) - arc.Rad) > 2 * kClipTolerance) {
            continue;
        }
        const double along = Turn(DegreesAround(arc.Centre(), vertex) - start);
        if (along <= sweep + 1e-9) {
            angles.push_back(along);
        }
    }
    std::ranges::sort(angles);
    return angles;
}

double WidestGap(std::vector<double> angles, bool closed, double sweep) {
    if (angles.empty()) {
        return kFullTurn;
    }
    if (!closed) {
        angles.insert(angles.begin(), 0.0);
        angles.push_back(sweep);
    } else {
        angles.push_back(angles.front() + kFullTurn);
    }
    double widest = 0.0;
    for (std::size_t i = 1; i < angles.size(); ++i) {
        widest = std::max(widest, angles[i] - angles[i - 1]);
    }
    return widest;
}

bool FollowsChords(const TOutlineObject& arc, const std::vector<Point>& vertices) {
    if (arc.Element == etCircle) {
        return WidestGap(VerticesOnArc(arc, vertices, 0.0, kFullTurn), true, kFullTurn) <= kWidestRefittedChord;
    }
    double start = DegreesAround(arc.Centre(), arc.Start());
    double end = DegreesAround(arc.Centre(), arc.End());
    if (arc.IsCW) {
        std::swap(start, end);
    }
    const double sweep = Turn(end - start) == 0.0 ? kFullTurn : Turn(end - start);
    return WidestGap(VerticesOnArc(arc, vertices, start, sweep), false, sweep) <= kWidestRefittedChord;
}

/// The lines of `ring` from the one that starts at `from` up to the one that ends at `to`; nothing when `from` is none
/// of its starts.
std::optional<TBoardOutlineObjectList> LinesBetween(const TBoardOutlineObjectList& ring, Point from, Point to) {
    const int first = ring.IndexWhere([&](const TOutlineObject& line) { return line.Start() == from; });
    if (first == kNotFound) {
        return std::nullopt;
    }
    TBoardOutlineObjectList lines;
    for (int i = 0; i < ring.Count(); ++i) {
        const TOutlineObject& line = ring[(first + i) % ring.Count()];
        lines.Add(line);
        if (line.End() == to) {
            return lines;
        }
    }
    return std::nullopt;
}

/// The fitted ring with each arc that stands for corners put back as the lines it replaced.
std::optional<TBoardOutlineObjectList> WithoutFalseArcs(const TBoardOutlineObjectList& ring,
                                                        const TBoardOutlineObjectList& fitted) {
    std::vector<Point> vertices;
    vertices.reserve(ring.size());
    for (const TOutlineObject& line : ring) {
        vertices.push_back(line.Start());
    }
    TBoardOutlineObjectList result = EmptyListLike(fitted);
    for (const TOutlineObject& element : fitted) {
        if ((element.Element != etArc && element.Element != etCircle) || FollowsChords(element, vertices)) {
            result.Add(element);
            continue;
        }
        std::optional<TBoardOutlineObjectList> lines =
            element.Element == etArc ? LinesBetween(ring, element.Start(), element.End()) : std::nullopt;
        if (!lines) {
            return std::nullopt;
        }
        result.Append(std::move(*lines));
    }
    return result;
}

bool RefitOne(TBoardOutlineObjectList& list) {
    if (list.Count() < 3 || !ContainsLinesOnly(list)) {
        return true;
    }
    TBoardOutlineObjectList fitted = list;
    if (!LinesToArcs(fitted, kClipTolerance)) {
        return false;
    }
    if (std::optional<TBoardOutlineObjectList> sound = WithoutFalseArcs(list, fitted)) {
        sound->fClosed = list.fClosed;
        list = std::move(*sound);
    }
    return true;
}

}  // namespace

std::vector<int> RefitArcs(TShapeList& lists) {
    std::vector<int> failed;
    for (int i = 0; i < lists.Count(); ++i) {
        if (!RefitOne(lists[i])) {
            failed.push_back(i);
        }
    }
    return failed;
}

}  // namespace quorvel
