// Shapes in editor units for the clipping tests, and checks of their results.
#pragma once

#include <gmock/gmock.h>

#include <cmath>
#include <set>
#include <vector>

#include "geometry/list/outline_list.h"
#include "tests/support/outlines.h"

namespace quorvel::test {

inline constexpr double kMil = kCoordsPerMil;

inline TBoardOutlineObjectList BoxInMils(double xl, double yl, double xh, double yh, SharedText name = {}) {
    TBoardOutlineObjectList shape = RectangleOf({xl * kMil, yl * kMil, xh * kMil, yh * kMil});
    shape.fListName = std::move(name);
    return shape;
}

inline TBoardOutlineObjectList CircleInMils(Point centre, double radius) {
    TBoardOutlineObjectList shape;
    shape.AddCircle(centre * kMil, radius * kMil);
    return shape;
}

/// A list that no stroking turns into lines.
inline TBoardOutlineObjectList Unclippable() {
    TBoardOutlineObjectList text;
    text.AddText({}, 0.0, kMil, "Arial", "text", false, false, false);
    return text;
}

inline double AreaInMils(const TBoardOutlineObjectList& shape) {
    return SignedArea(shape) / (kMil * kMil);
}

/// Signed, so holes are negative.
inline std::vector<double> AreasInMils(const TShapeList& shapes) {
    std::vector<double> areas;
    for (const TBoardOutlineObjectList& shape : shapes) {
        areas.push_back(AreaInMils(shape));
    }
    return areas;
}

inline double TotalAreaInMils(const TShapeList& shapes) {
    double total = 0.0;
    for (const double area : AreasInMils(shapes)) {
        total += area;
    }
    return total;
}

/// For a closed chain of upright lines on a grid: true when it passes no grid point twice.
inline bool IsSimpleOnGrid(const TBoardOutlineObjectList& ring, double pitch) {
    std::set<std::pair<long, long>> passed;
    for (const TOutlineObject& line : ring) {
        const Point step = line.End() - line.Start();
        const long steps = std::lround((std::abs(step.x) + std::abs(step.y)) / pitch);
        for (long i = 0; i < steps; ++i) {
            const Point point = line.Start() + step * (static_cast<double>(i) / static_cast<double>(steps));
            if (!passed.emplace(std::lround(point.x / pitch), std::lround(point.y / pitch)).second) {
                return false;
            }
        }
    }
    return IsClosedChain(ring);
}

}  // namespace quorvel::test
