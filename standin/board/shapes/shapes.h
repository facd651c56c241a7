// The geometry that follows from an object's state.
#pragma once

#include <vector>

#include "standin/board/objects/data.h"

namespace quorvel::standin {

inline constexpr double kQuarterTurn = 90.0;
inline constexpr double kHalfTurn = 180.0;
inline constexpr double kFullTurn = 360.0;

/// A point or direction that is not rounded yet.
struct Vec {
    double x = 0.0;
    double y = 0.0;

    bool operator==(const Vec&) const = default;
    friend Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }
};

inline Vec ToVec(TCoordPoint point) {
    return {static_cast<double>(point.X), static_cast<double>(point.Y)};
}

/// Throws std::range_error beyond the range of coordinates.
inline TCoordPoint Rounded(Vec point) {
    return {RoundToCoord(point.x), RoundToCoord(point.y)};
}

double Distance(TCoordPoint a, TCoordPoint b);
/// Counter-clockwise about (0, 0); exact for quarter turns.
Vec Turned(Vec point, double degrees);
/// The vector's angle, from 0 up to, but without, 360.
double Direction(Vec vector);
/// The same angle from 0 up to, but without, 360.
double NormalAngle(double degrees);

/// How far an arc runs, from 0 to 360; angles that differ by whole turns make a circle.
double SweepOf(const ArcData& arc);
Vec PointAt(const ArcData& arc, double degrees);
TCoordPoint StartOf(const ArcData& arc);
TCoordPoint EndOf(const ArcData& arc);

/// An arc segment as an arc without width.
ArcData ArcOf(const TPolySegment& segment);
/// True when an arc segment's vertex is at the end of its counter-clockwise arc.
bool RunsClockwise(const TPolySegment& segment);
/// The arc from `from` to `to`; a circle when they are one point.
TPolySegment ArcSegment(TCoordPoint from, TCoordPoint to, TCoordPoint centre, bool clockwise);
Segments LineSegments(const Ring& vertices);

TCoordPoint CentreOf(const FillData& fill);
/// 0 unless the copper is a rounded rectangle.
TCoord CornerRadius(const PadCopper& copper);

/// All that lies within `radius` of a convex polygon, which may have shrunk to a line or a point.
struct RoundedShape {
    std::vector<Vec> corners;  ///< Counter-clockwise; none for no shape.
    double radius = 0.0;
};

RoundedShape ShapeOf(const FillData& fill);
RoundedShape CopperShape(const PadData& pad, const PadCopper& copper);
RoundedShape HoleShape(const PadData& pad);

}  // namespace quorvel::standin
