// Areas as the clipper takes them: polygons on a fine grid, with short chords in the place of curves.
#pragma once

#include <clipper.hpp>
#include <vector>

#include "standin/board/shapes/shapes.h"

namespace quorvel::standin {

/// How far a chord may lie inside its circle, in editor units.
inline constexpr double kChordError = 20.0;

using Path = ClipperLib::Path;
/// Boundaries run counter-clockwise and holes clockwise.
using Area = ClipperLib::Paths;

struct Circle {
    Vec centre;
    double radius = 0.0;

    bool operator==(const Circle&) const = default;
    Vec At(double degrees) const { return centre + Turned({radius, 0.0}, degrees); }
};

/// A vertex of a path in editor units.
Vec FromGrid(ClipperLib::IntPoint point);
/// The widest angle, in degrees, of a chord that stays within `error` of its circle.
double WidestChord(double radius, double error);

/// Draws areas, and keeps the circles whose chords they hold.
class AreaMaker {
public:
    Area Inside(const Segments& outline);

    // The object and all within `gap` of it; corners are mitred.
    Area Around(const TrackData& track, double gap);
    Area Around(const ArcData& arc, double gap);
    Area Around(const RoundedShape& shape, double gap);
    static Area Around(const RegionData& region, double gap);

    const std::vector<Circle>& Circles() const { return circles_; }

private:
    /// A negative sweep is clockwise.
    void AddArc(Path& path, const Circle& circle, double start, double sweep);
    Path Disc(const Circle& circle, double start = 0.0);

    std::vector<Circle> circles_;
};

/// What is left of `area` without all the `cuts`.
Area Subtract(const Area& area, std::vector<Area> cuts);

/// The connected pieces, each as its boundary and then its holes.
std::vector<Area> PiecesOf(Area area);

}  // namespace quorvel::standin
