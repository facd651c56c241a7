#include "geometry/list/extents.h"

#include <cmath>

#include "geometry/element/element_arc_data.h"
#include "geometry/element/element_measures.h"
#include "geometry/element/element_transforms.h"
#include "geometry/vector_math.h"

namespace quorvel {
namespace {

/// Whether an arc passes the direction `degrees`, seen from its centre.
bool Passes(const TOutlineObject& arc, double degrees) {
    if (std::abs(arc.EndAngle - arc.StartAngle) >= kFullTurn) {
        return true;
    }
    const double from = PointAngle(arc.IsCW ? arc.End() : arc.Start(), arc.Centre());
    const double to = PointAngle(arc.IsCW ? arc.Start() : arc.End(), arc.Centre());
    return NormalisedDegrees(degrees - from) <= NormalisedDegrees(to - from);
}

}  // namespace

std::optional<Box> GetTrueExtents(const TBoardOutlineObjectList& list, double degrees) {
    std::optional<Box> extents;
    const auto include = [&](Point point) {
        const Point turned = RotatePoint(point, {}, DegToRad(degrees));
        const Box spot = BoxAround(turned, turned);
        extents = United(extents.value_or(spot), spot);
    };
    for (const TOutlineObject& element : list) {
        if (IsLineOrArc(element)) {
            include(element.Start());
            include(element.End());
        } else if (element.Element == etRectangle) {
            std::ranges::for_each(GetRectangleVertices(element), include);
        }
        for (const double axis : {0.0, kQuarterTurn, kHalfTurn, kThreeQuarterTurn}) {
            if (IsCircleTest(element) || (element.Element == etArc && Passes(element, axis - degrees))) {
                include(PolarPoint(element.Centre(), element.Rad, axis - degrees));
            }
        }
    }
    return extents;
}

}  // namespace quorvel
