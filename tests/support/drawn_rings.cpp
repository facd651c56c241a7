/*
 * Traces the closed rings drawn by a layer's tracks and arcs and measures what they enclose.
 * DrawnRings turns each object into a path of points, then starts a ring with the first remaining
 * path and lets ExtendFrom attach others until the ends meet. EnclosedArea hands the finished
 * rings to Boost.Geometry and uses their nesting to choose between adding and subtracting.
 */
#include "tests/support/drawn_rings.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "tests/support/boards.h"
#include "tests/support/boost_geometry.h"

namespace quorvel::test {
namespace {

namespace bg = boost::geometry;
using BPoint = bg::model::d2::point_xy<double>;
using BRing = bg::model::ring<BPoint>;

constexpr double kChordDegrees = 1.0;

/// A track, or an arc counter-clockwise from its start angle to its end angle.
std::vector<Point> PathOf(const IPCB_Primitive& object) {
    if (const auto* track = dynamic_cast<const IPCB_Track*>(&object)) {
        return {{static_cast<double>(track->GetState_X1()), static_cast<double>(track->GetState_Y1())},
                {static_cast<double>(track->GetState_X2()), static_cast<double>(track->GetState_Y2())}};
    }
    // The cast to a reference throws for any other kind of object, so callers must filter first,
    // as DrawnRings does.
    const auto& arc = dynamic_cast<const IPCB_Arc&>(object);
    // Adding 360 carries an arc across the zero angle: from 350 to 10 gives -340 + 360 = 20. Equal
    // angles give 0, which the next line takes as a full circle.
    double sweep = std::fmod(arc.GetState_EndAngle() - arc.GetState_StartAngle() + 360.0, 360.0);
    sweep = sweep == 0.0 ? 360.0 : sweep;
    const int steps = std::max(1, static_cast<int>(std::ceil(sweep / kChordDegrees)));
    std::vector<Point> points;
    for (int i = 0; i <= steps; ++i) {
        const double angle = (arc.GetState_StartAngle() + sweep * i / steps) * std::numbers::pi / 180.0;
        points.push_back({arc.GetState_CenterX() + arc.GetState_Radius() * std::cos(angle),
                          arc.GetState_CenterY() + arc.GetState_Radius() * std::sin(angle)});
    }
    return points;
}

bool Meet(Point a, Point b, double tolerance) {
    return std::hypot(a.x - b.x, a.y - b.y) <= tolerance;
}

/// Takes from `paths` one that meets `end` and appends it, turned round when it meets with its last point.
bool ExtendFrom(std::vector<std::vector<Point>>& paths, DrawnRing& ring, double tolerance) {
    for (auto path = paths.begin(); path != paths.end(); ++path) {
        // Turns the path round only if its first point does not meet the ring, so a path with both
        // ends in reach keeps its direction.
        if (!Meet(path->front(), ring.back(), tolerance) && Meet(path->back(), ring.back(), tolerance)) {
            std::ranges::reverse(*path);
        }
        if (Meet(path->front(), ring.back(), tolerance)) {
            // Skips the path's first point, since the ring already has its own point at that
            // joint.
            ring.insert(ring.end(), path->begin() + 1, path->end());
            // Erasing invalidates the iterator, so the function returns at once and the caller
            // starts a new search.
            paths.erase(path);
            return true;
        }
    }
    return false;
}

BRing BoostRing(const DrawnRing& ring) {
    BRing boost;
    for (const Point point : ring) {
        bg::append(boost, BPoint(point.x, point.y));
    }
    // Closes the ring and gives it Boost's default direction, so its area is positive whichever
    // way it was traced.
    bg::correct(boost);
    return boost;
}

}  // namespace

std::vector<DrawnRing> DrawnRings(const BoardPtr& board, TV7_Layer layer, double tolerance) {
    std::vector<std::vector<Point>> paths;
    for (const auto& object : ObjectsOf(board)) {
        if (object->GetState_V7Layer() == layer &&
            (As<IPCB_Track>(object) != nullptr || As<IPCB_Arc>(object) != nullptr)) {
            paths.push_back(PathOf(*object));
        }
    }
    std::vector<DrawnRing> rings;
    while (!paths.empty()) {
        DrawnRing ring = std::move(paths.front());
        paths.erase(paths.begin());
        // The size test matters for a track no longer than the tolerance, whose two ends already
        // meet although it encloses nothing. Every extension removes a path, so the loop ends in a
        // closed ring or the exception.
        while (!Meet(ring.front(), ring.back(), tolerance) || ring.size() < 3) {
            if (!ExtendFrom(paths, ring, tolerance)) {
                throw std::runtime_error("A chain of tracks and arcs stays open");
            }
        }
        // The last point meets the first within the tolerance and would repeat it.
        ring.pop_back();
        rings.push_back(std::move(ring));
    }
    return rings;
}

double EnclosedArea(const std::vector<DrawnRing>& rings) {
    std::vector<BRing> boost;
    for (const DrawnRing& ring : rings) {
        boost.push_back(BoostRing(ring));
    }
    double area = 0.0;
    for (std::size_t i = 0; i < boost.size(); ++i) {
        int around = 0;
        for (std::size_t j = 0; j < boost.size(); ++j) {
            // One point stands for the whole ring, so rings must not cross. A ring of area 50
            // inside one of 200 has one around it and is subtracted, leaving 150.
            around += j != i && bg::within(boost[i].front(), boost[j]) ? 1 : 0;
        }
        area += (around % 2 == 0 ? 1.0 : -1.0) * bg::area(boost[i]);
    }
    return area;
}

}  // namespace quorvel::test
