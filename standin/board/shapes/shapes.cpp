/*
 * Works out outlines, arc ends and angles from the stored integers and degrees of board objects.
 * An outline is built around (0, 0) as a convex polygon plus a radius, then turned and only then
 * moved to its place. Calculation stays in unrounded Vec values; StartOf, EndOf and ArcSegment
 * round at the end. Arcs are kept counter-clockwise, so a clockwise segment is one whose vertex
 * lies at the arc's end. Angles are compared and turned only after NormalAngle has brought them
 * into one range.
 */
#include "standin/board/shapes/shapes.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace quorvel::standin {
namespace {

/// The corners of an octagonal pad are cut, and those of a rounded one curved, by this share of its smaller size.
constexpr double kCornerShare = 0.25;

// The corners are those of the inner rectangle that `radius` grows back to full size, so `radius`
// may be at most half the smaller side, or they would change places.
RoundedShape RoundedRectangle(double width, double height, double radius) {
    const double x = width / 2 - radius;
    const double y = height / 2 - radius;
    return {{{-x, -y}, {x, -y}, {x, y}, {-x, y}}, radius};
}

// The inner rectangle shrinks to a line: 60 by 20 gives radius 10 and corners at x = -20 and 20,
// all with y = 0. Equal sides leave a single point.
RoundedShape Oval(double width, double height) {
    return RoundedRectangle(width, height, std::min(width, height) / 2);
}

// A 100 by 60 pad has a cut of 15, so its lower edge runs from (-35, -30) to (35, -30) and its
// right edge from (50, -15) to (50, 15).
RoundedShape Octagon(double width, double height) {
    const double x = width / 2;
    const double y = height / 2;
    const double cut = kCornerShare * std::min(width, height);
    return {{{cut - x, -y},
             {x - cut, -y},
             {x, cut - y},
             {x, y - cut},
             {x - cut, y},
             {cut - x, y},
             {-x, y - cut},
             {-x, cut - y}}};
}

// Turning comes before adding the centre, as Turned works about (0, 0). Neither step changes the
// counter-clockwise order or the radius, and a shape without corners stays one.
RoundedShape Placed(RoundedShape shape, Vec centre, double rotation) {
    for (Vec& corner : shape.corners) {
        corner = centre + Turned(corner, rotation);
    }
    return shape;
}

RoundedShape CentredShape(const PadCopper& copper) {
    switch (copper.shape) {
    case eRounded: return Oval(copper.width, copper.height);
    case eRectangular:
    case eRoundedRectangular: return RoundedRectangle(copper.width, copper.height, CornerRadius(copper));
    case eOctagonal: return Octagon(copper.width, copper.height);
    // No corners, which Placed passes on as no shape.
    default: return {};
    }
}

}  // namespace

double Distance(TCoordPoint a, TCoordPoint b) {
    const Vec offset = ToVec(a) - ToVec(b);
    return std::hypot(offset.x, offset.y);
}

Vec Turned(Vec point, double degrees) {
    const double angle = NormalAngle(degrees);
    // The quarter turns are compared exactly and only swap or negate coordinates, since the cosine
    // of 90 degrees in floating point is not quite 0. A turn of -90 arrives here as 270 and takes
    // (3, 1) to (1, -3).
    if (angle == 0.0) {
        return point;
    }
    if (angle == kQuarterTurn) {
        return {-point.y, point.x};
    }
    if (angle == kHalfTurn) {
        return {-point.x, -point.y};
    }
    if (angle == kHalfTurn + kQuarterTurn) {
        return {point.y, -point.x};
    }
    const double cos = std::cos(DegToRad(angle));
    const double sin = std::sin(DegToRad(angle));
    return {point.x * cos - point.y * sin, point.x * sin + point.y * cos};
}

double Direction(Vec vector) {
    return NormalAngle(RadToDeg(std::atan2(vector.y, vector.x)));
}

double NormalAngle(double degrees) {
    if (degrees >= 0.0 && degrees < kFullTurn) {
        return degrees + 0.0;  // Not -0.
    }
    const double rest = std::fmod(degrees, kFullTurn);
    // fmod keeps the sign of its first operand, so -90 stays -90 and becomes 270 here. A rest of
    // 0, or one just below it, can give 360 itself, which the next line makes 0.
    const double angle = rest <= 0.0 ? rest + kFullTurn : rest;
    return angle == kFullTurn ? 0.0 : angle;
}

double SweepOf(const ArcData& arc) {
    const double sweep = NormalAngle(arc.end - arc.start);
    // From 350 to 10 the sweep is 20. From 0 to 360 it is 0 at first, and the differing angles
    // make that a circle; equal angles leave an empty arc.
    const bool wholeTurns = SameValue(sweep, 0.0) && !SameValue(arc.start, arc.end);
    return wholeTurns ? kFullTurn : sweep;
}

Vec PointAt(const ArcData& arc, double degrees) {
    return ToVec({arc.x, arc.y}) + Turned(ToVec({arc.radius, 0}), degrees);
}

TCoordPoint StartOf(const ArcData& arc) {
    return Rounded(PointAt(arc, arc.start));
}

TCoordPoint EndOf(const ArcData& arc) {
    return Rounded(PointAt(arc, arc.end));
}

ArcData ArcOf(const TPolySegment& segment) {
    return {segment.cx, segment.cy, segment.Radius, segment.Angle1, segment.Angle2, 0};
}

bool RunsClockwise(const TPolySegment& segment) {
    const ArcData arc = ArcOf(segment);
    const auto missBy = [&](double angle) {
        const Vec offset = PointAt(arc, angle) - ToVec({segment.vx, segment.vy});
        return std::hypot(offset.x, offset.y);
    };
    // The vertex is rounded, so it seldom lies exactly on the arc, and the nearer end decides. A
    // circle's ends coincide and say nothing, hence it counts as counter-clockwise.
    return SweepOf(arc) < kFullTurn && missBy(arc.end) < missBy(arc.start);
}

TPolySegment ArcSegment(TCoordPoint from, TCoordPoint to, TCoordPoint centre, bool clockwise) {
    const double start = Direction(ToVec(clockwise ? to : from) - ToVec(centre));
    double end = Direction(ToVec(clockwise ? from : to) - ToVec(centre));
    // An end of 0 is written as 360, so that it stays above the start. About (0, 0), going
    // clockwise from (10, 0) to (0, 10) stores 90 to 360. For a single point the added turn makes
    // the angles differ, which SweepOf needs to see a circle.
    if (from == to || end == 0.0) {
        end += kFullTurn;
    }
    return {ePolySegmentArc, from.X, from.Y, centre.X, centre.Y, RoundToCoord(Distance(centre, from)), start, end};
}

Segments LineSegments(const Ring& vertices) {
    Segments segments;
    for (const TCoordPoint vertex : vertices) {
        segments.push_back({.vx = vertex.X, .vy = vertex.Y});
    }
    return segments;
}

TCoordPoint CentreOf(const FillData& fill) {
    // Rounding towards the first corner makes the centre move exactly as the corners do.
    return {std::midpoint(fill.x1, fill.x2), std::midpoint(fill.y1, fill.y2)};
}

TCoord CornerRadius(const PadCopper& copper) {
    if (copper.shape != eRoundedRectangular) {
        return 0;
    }
    const TCoord smaller = std::min(copper.width, copper.height);
    // Half the smaller side is the most that RoundedRectangle can take. For 100 by 60, an unset
    // radius gives 15 and a set one of 40 becomes 30.
    return std::min(copper.cornerRadius.value_or(RoundToCoord(kCornerShare * smaller)), smaller / 2);
}

RoundedShape ShapeOf(const FillData& fill) {
    const Vec first = ToVec({fill.x1, fill.y1});
    const Vec size = ToVec({fill.x2, fill.y2}) - first;
    // The two corners may come in any order: the size loses its sign, but the centre needs it.
    // Corners (10, 0) and (0, 20) give the size (-10, 20) and the centre (5, 10).
    return Placed(RoundedRectangle(std::abs(size.x), std::abs(size.y), 0.0), first + Vec{size.x / 2, size.y / 2},
                  fill.rotation);
}

RoundedShape CopperShape(const PadData& pad, const PadCopper& copper) {
    // The offset turns with the pad: (10, 0) on a pad turned by 90 moves the copper to (0, 10).
    const Vec centre = ToVec({pad.x, pad.y}) + Turned(ToVec(copper.offset), pad.rotation);
    return Placed(CentredShape(copper), centre, pad.rotation);
}

RoundedShape HoleShape(const PadData& pad) {
    if (pad.hole <= 0) {
        return {};
    }
    const TCoord length = pad.HoleWidth();
    RoundedShape shape = pad.holeType == eSquareHole ? RoundedRectangle(length, pad.hole, 0.0) : Oval(length, pad.hole);
    // The hole's own rotation adds to the pad's, and the sum may pass 360, as Turned normalises
    // it.
    return Placed(std::move(shape), ToVec({pad.x, pad.y}), pad.rotation + pad.holeRotation);
}

}  // namespace quorvel::standin
