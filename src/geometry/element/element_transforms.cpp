/*
 * Changes one element in place by passing its points, and for some methods its lengths, through a
 * mapping. An arc's angles follow from its ends and centre, so reversing, turning and mirroring
 * finish by working them out again, while moving and length changes leave them as stored. The
 * shorter forms hand over to the fuller ones with a tolerance of 0 or with the pivot added back.
 */
#include "geometry/element/element_transforms.h"

#include <cmath>
#include <utility>

#include "base/text/number_text.h"
#include "geometry/element/element_arc_data.h"
#include "geometry/vector_math.h"

namespace quorvel {
namespace {

/// A turn about a pivot, with its sine and cosine worked out once for all the points of an element.
class Rotation {
public:
    Rotation(Point pivot, double radians, bool offset)
        : pivot_(pivot), cos_(std::cos(radians)), sin_(std::sin(radians)), offset_(offset) {}

    // A quarter turn of (3, 1) about (1, 1) has the spoke (2, 0), which turns to (0, 2); adding
    // the pivot back gives (1, 3).
    Point operator()(Point point) const {
        const Point spoke = point - pivot_;
        const Point turned{spoke.x * cos_ - spoke.y * sin_, spoke.x * sin_ + spoke.y * cos_};
        return offset_ ? turned + pivot_ : turned;
    }

private:
    Point pivot_;
    double cos_;
    double sin_;
    bool offset_;
};

// `mapping` sees one number at a time, x and y apart, so it suits scaling and rounding but not a
// turn, which needs both.
template <typename Mapping>
void MapLengths(TOutlineObject& element, const Mapping& mapping) {
    MapPoints(element, [&](Point point) { return Point{mapping(point.x), mapping(point.y)}; });
    for (double* length : {&element.Rad, &element.WidthOrHeight, &element.HoleSize, &element.TextHeight}) {
        *length = mapping(*length);
    }
}

// Other kinds are passed over because their StartAngle can hold a rotation of their own, which the
// ends would overwrite.
void RefreshArcAngles(TOutlineObject& element, double tolerance) {
    if (element.Element == etArc) {
        CalculateArcAnglesUsingEndPointsWithTolerance(element, tolerance);
    }
}

}  // namespace

// Ends and direction must change together: with the ends alone exchanged, an arc would cover the
// rest of its circle instead.
void ReversePointsWithTolerance(TOutlineObject& element, double tolerance) {
    std::swap(element.X1, element.X2);
    std::swap(element.Y1, element.Y2);
    element.IsCW = !element.IsCW;
    RefreshArcAngles(element, tolerance);
}

void ReversePoints(TOutlineObject& element) {
    ReversePointsWithTolerance(element, 0.0);
}

void SwapPoints(TOutlineObject& element) {
    ReversePoints(element);
    // An arc already has its new angles from ReversePoints.
    if (element.Element != etArc) {
        CalculateArcAnglesUsingEndPoints(element);
    }
}

Point RotatePoint(Point point, Point pivot, double radians, bool offset) {
    return Rotation(pivot, radians, offset)(point);
}

void RotateObjectWithToleranceExt(TOutlineObject& element, Point pivot, double degrees, double tolerance, bool offset) {
    MapPoints(element, Rotation(pivot, DegToRad(degrees), offset));
    RefreshArcAngles(element, tolerance);
}

void RotateObjectWithTolerance(TOutlineObject& element, Point pivot, double degrees, double tolerance) {
    RotateObjectWithToleranceExt(element, pivot, degrees, tolerance, true);
}

void RotateObject(TOutlineObject& element, Point pivot, double degrees) {
    RotateObjectWithTolerance(element, pivot, degrees, 0.0);
}

// Ends and centre move alike, so an arc's angles still hold.
void OffsetObject(TOutlineObject& element, Point offset) {
    MapPoints(element, [&](Point point) { return point + offset; });
}

void MirrorObject(TOutlineObject& element, Mirroring mirroring) {
    // Leaving here also keeps IsCW as it is when only `reverseArcs` is set.
    if (!mirroring.aroundX && !mirroring.aroundY) {
        return;
    }
    MapPoints(element, [&](Point point) {
        return Point{mirroring.aroundX ? -point.x : point.x, mirroring.aroundY ? -point.y : point.y};
    });
    // Negating one axis turns clockwise into counter-clockwise. Negating both is a half turn,
    // which keeps the direction.
    if (element.Element == etArc && mirroring.reverseArcs) {
        element.IsCW = !element.IsCW;
    }
    RefreshArcAngles(element, 0.0);
}

void ScaleObject(TOutlineObject& element, double factor) {
    MapLengths(element, [&](double length) { return length * factor; });
}

void ScaleObjectExtended(TOutlineObject& element, double factor) {
    ScaleObject(element, factor);
}

// Each length is rounded by itself: 2.5 becomes 2 and 3.5 becomes 4.
void ApplyRoundingToObject(TOutlineObject& element) {
    MapLengths(element, RoundHalfEven);
}

void ApplyPrecisionToObject(TOutlineObject& element, std::string_view pattern) {
    MapLengths(element, [&](double length) { return RoundToPattern(pattern, length); });
}

void ExpandCircularHole(TOutlineObject& element, double expansion) {
    if (element.Element == etCircle || element.Element == etSquare) {
        element.Rad += expansion;
    }
}

void ExpandPadsRectangularPadPad(TOutlineObject& element, double gap) {
    if (element.Element == etRectangle || element.Element == etRectangularPad) {
        element.Rad += 2 * gap;
    }
}

void ExpandPadsOvalPad(TOutlineObject& element, double gap) {
    if (element.Element == etOval) {
        element.Rad += 2 * gap;
    }
}

void ExpandPadsCircularCopperPad(TOutlineObject& element, double gap) {
    if (element.Element == etCircle || element.Element == etCircularPad) {
        element.Rad += gap;
    }
}

void PadsLineToCircle(TOutlineObject& element, Point opposite) {
    if (element.Element == etLine) {
        const Point diameter = opposite - element.Start();
        element.Element = etCircle;
        // The x difference counts unless it is exactly 0. From (0, 0) to (0, 4) the radius is 2
        // and the centre (0, 2).
        element.Rad = std::abs(diameter.x == 0.0 ? diameter.y : diameter.x) / 2;
        element.SetCentre(MidPoint(element.Start(), opposite));
    }
}

}  // namespace quorvel
