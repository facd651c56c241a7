/*
 * Grows a box of doubles from points and discs and cuts it to the range of TCoord as the last
 * step. The BoundsOf functions feed an Extent and finish with Rectangle, while LetteringExtent
 * hands out the box uncut and BoundsOf for a text cuts it. In doubles, a width added near the end
 * of the range cannot overflow. A side that was cut lies exactly on the limit of TCoord, and
 * ReachesBeyondCoordinates looks for that.
 */
#include "standin/board/shapes/bounds.h"

#include <algorithm>
#include <optional>

#include "standin/board/shapes/lettering.h"

namespace quorvel::standin {
namespace {

// The cut comes before the rounding, so that RoundToCoord gets a value within the range.
TCoord Clamped(double value) {
    using Limits = std::numeric_limits<TCoord>;
    return RoundToCoord(std::clamp<double>(value, Limits::min(), Limits::max()));
}

/// The points at which the arc passes an axis direction.
void AddBulges(Extent& extent, const ArcData& arc) {
    const double sweep = SweepOf(arc);
    for (const double axis : {0.0, kQuarterTurn, kHalfTurn, kHalfTurn + kQuarterTurn}) {
        // The angle is measured on from the arc's start, so an arc across 0 needs no case of its
        // own. From 350 to 100 degrees the sweep is 110: axis 0 lies 10 on and axis 90 lies 100
        // on, so both count, but axis 180 lies 190 on and does not.
        if (NormalAngle(axis - arc.start) <= sweep) {
            extent.Add(PointAt(arc, axis), arc.width / 2.0);
        }
    }
}

/// A point of lettering where the board holds it: rounded to a coordinate, where there is one.
struct DrawnPoint {
    Vec point;
    bool isCoordinate = false;
};

DrawnPoint AsDrawn(Vec point) {
    using Limits = std::numeric_limits<TCoord>;
    const auto fits = [](double value) { return value >= Limits::min() && value <= Limits::max(); };
    // Adding 0 makes a rounded -0 the 0 that a coordinate is.
    const Vec rounded{RoundHalfEven(point.x) + 0.0, RoundHalfEven(point.y) + 0.0};
    if (fits(rounded.x) && fits(rounded.y)) {
        return {rounded, true};
    }
    // Kept unrounded, the point still carries the extent to the end of the range or past it.
    return {point, false};
}

void AddLine(Extent& extent, TCoord x1, TCoord y1, TCoord x2, TCoord y2, TCoord width) {
    extent.Add(ToVec({x1, y1}), width / 2.0).Add(ToVec({x2, y2}), width / 2.0);
}

}  // namespace

// The first point sets all four sides, because the box starts inside out with infinite sides.
Extent& Extent::Add(Vec point, double radius) {
    // A negative radius would put the low side above the high one, which IsEmpty reads as nothing
    // added.
    radius = std::max(radius, 0.0);
    low_ = {std::min(low_.x, point.x - radius), std::min(low_.y, point.y - radius)};
    high_ = {std::max(high_.x, point.x + radius), std::max(high_.y, point.y + radius)};
    return *this;
}

Extent& Extent::Add(const TCoordRect& rectangle) {
    // Add takes minima and maxima, so two opposite corners are enough, even if left and right are
    // exchanged.
    return Add(ToVec({rectangle.Left, rectangle.Bottom})).Add(ToVec({rectangle.Right, rectangle.Top}));
}

// A shape without corners adds nothing, and an empty extent stays empty.
Extent& Extent::Add(const RoundedShape& shape) {
    for (const Vec corner : shape.corners) {
        Add(corner, shape.radius);
    }
    return *this;
}

bool ReachesBeyondCoordinates(const TCoordRect& bounds) {
    using Limits = std::numeric_limits<TCoord>;
    return std::min(bounds.Left, bounds.Bottom) == Limits::min() || std::max(bounds.Right, bounds.Top) == Limits::max();
}

TCoordRect Extent::Rectangle(TCoordPoint fallback) const {
    // Without this case the infinite sides would be cut to a rectangle from the highest coordinate
    // back to the lowest.
    if (IsEmpty()) {
        return {fallback.X, fallback.Y, fallback.X, fallback.Y};
    }
    return {Clamped(low_.x), Clamped(low_.y), Clamped(high_.x), Clamped(high_.y)};
}

TCoordRect BoundsOf(const Ring& ring) {
    Extent extent;
    for (const TCoordPoint point : ring) {
        extent.Add(ToVec(point));
    }
    return extent.Rectangle();
}

TCoordRect BoundsOf(const Segments& segments) {
    Extent extent;
    for (const TPolySegment& segment : segments) {
        // An arc segment adds its own vertex and its bulges. Its other end comes in as a
        // neighbour's vertex, which takes a closed outline.
        extent.Add(ToVec({segment.vx, segment.vy}));
        if (segment.Kind == ePolySegmentArc) {
            AddBulges(extent, ArcOf(segment));
        }
    }
    return extent.Rectangle();
}

TCoordRect BoundsOf(const TrackData& track) {
    Extent extent;
    AddLine(extent, track.x1, track.y1, track.x2, track.y2, track.width);
    return extent.Rectangle();
}

TCoordRect BoundsOf(const ArcData& arc) {
    Extent extent;
    // The ends need adding too: an arc from 10 to 80 degrees passes no axis.
    extent.Add(PointAt(arc, arc.start), arc.width / 2.0).Add(PointAt(arc, arc.end), arc.width / 2.0);
    AddBulges(extent, arc);
    return extent.Rectangle();
}

TCoordRect BoundsOf(const FillData& fill) {
    return Extent().Add(ShapeOf(fill)).Rectangle();
}

Extent LetteringExtent(const TextData& text) {
    Extent extent;
    if (text.trueType) {
        const PlacedGlyphs glyphs = PlaceGlyphs(text);
        extent.Add(glyphs.frame);
        for (const PlacedGlyphs::Contour& contour : glyphs.contours) {
            for (const Vec point : contour.points) {
                extent.Add(AsDrawn(point).point);
            }
        }
    } else {
        // Past the first stroke beyond the range the text is known to pass it, which is all that its bounds tell. A
        // stroke that goes on from the one before starts where that one ended, which is in the extent already.
        const double radius = text.width / 2.0;
        std::optional<Vec> last;
        ForEachStroke(text, [&](Vec from, Vec to) {
            bool fits = true;
            // Comparing doubles exactly works here, since ForEachStroke hands on the very same
            // point. A start that is skipped is known to fit, or the visit before would have ended
            // the walk.
            if (last != from) {
                const DrawnPoint start = AsDrawn(from);
                extent.Add(start.point, radius);
                fits = start.isCoordinate;
            }
            const DrawnPoint end = AsDrawn(to);
            extent.Add(end.point, radius);
            last = to;
            return fits && end.isCoordinate;
        });
    }
    return extent;
}

TCoordRect BoundsOf(const TextData& text) {
    // A stroke text of blanks draws nothing, so its bounds are its location.
    return LetteringExtent(text).Rectangle({text.x, text.y});
}

TCoordRect BoundsOf(const PadData& pad) {
    Extent extent;
    // The hole is added as well, since it may reach past the copper.
    extent.Add(CopperShape(pad, pad.top)).Add(HoleShape(pad));
    for (const auto& [layer, copper] : pad.apart) {
        extent.Add(CopperShape(pad, copper));
    }
    return extent.Rectangle({pad.x, pad.y});
}

TCoordRect BoundsOf(const ViaData& via) {
    // The circles share one centre, so the largest decides: size 50, hole 28 and a layer of 70
    // give a radius of 35.
    TCoord diameter = std::max(via.size, via.hole);
    for (const auto& [layer, size] : via.apart) {
        diameter = std::max(diameter, size);
    }
    return Extent().Add(ToVec({via.x, via.y}), diameter / 2.0).Rectangle();
}

}  // namespace quorvel::standin
