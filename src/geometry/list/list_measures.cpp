#include "geometry/list/list_measures.h"

#include <algorithm>
#include <array>

#include "geometry/element/element_measures.h"
#include "geometry/list/contents.h"
#include "geometry/vector_math.h"

namespace quorvel {
namespace {

void Extend(std::optional<Box>& bounds, const Box& box) {
    bounds = bounds ? United(*bounds, box) : box;
}

}  // namespace

Box GetBoundingRectangle(const TBoardOutlineObjectList& list) {
    std::optional<Box> bounds;
    for (const TOutlineObject& element : list) {
        Extend(bounds, {element.X1, element.Y1, element.X2, element.Y2});
    }
    return bounds.value_or(Box{});
}

std::optional<Box> GetBoundingRect(const TShapeList& lists) {
    std::optional<Box> bounds;
    for (const TBoardOutlineObjectList& list : lists) {
        Extend(bounds, GetBoundingRectangle(list));
    }
    return bounds;
}

Box GetBoundingRectangleComplex(const TBoardOutlineObjectList& list) {
    std::optional<Box> bounds;
    for (const TOutlineObject& element : list) {
        if (const std::optional<Box> box = GetElementBoundingRectangle(element)) {
            Extend(bounds, *box);
        }
    }
    return bounds.value_or(Box{});
}

Point GetCentroid(const TBoardOutlineObjectList& list) {
    if (list.Count() == 1 && list.First().Element == etCircle) {
        return list.First().Centre();
    }
    return GetBoundingRectangle(list).Centre();
}

Point GetCentroidLocal(const TBoardOutlineObjectList& list) {
    return GetOffsetFromBottomLeft(list, GetCentroid(list));
}

Point GetOffsetFromCentroid(const TBoardOutlineObjectList& list, Point point) {
    return GetCentroid(list) - point;
}

Point GetOffsetFromBottomLeft(const TBoardOutlineObjectList& list, Point point) {
    return point - GetBoundingRectangle(list).Low();
}

ClosestEnds GetClosestEndPointsByIndex(const TBoardOutlineObjectList& list, int first, int second) {
    constexpr double kTieTolerance = 0.01;
    constexpr std::array<ClosestEnds, 4> kPairs{{{false, false}, {false, true}, {true, false}, {true, true}}};
    const auto distance = [&](ClosestEnds ends) {
        return PointDistance(ends.firstIsEnd ? list[first].End() : list[first].Start(),
                             ends.secondIsEnd ? list[second].End() : list[second].Start());
    };

    const double shortest = distance(std::ranges::min(kPairs, {}, distance));
    for (const ClosestEnds ends : kPairs) {
        if (SameValue(distance(ends), shortest, kTieTolerance)) {
            return ends;
        }
    }
    return {};
}

LengthAt GetMinLengthLine(const TBoardOutlineObjectList& list) {
    LengthAt shortest{kFarCoordinate};
    for (int i = 0; i < list.Count(); ++i) {
        if (const double length = ChordLength(list[i]); IsLineOrArc(list[i]) && length < shortest.length) {
            shortest = {length, i};
        }
    }
    return shortest;
}

LengthAt GetMaxGap(const TBoardOutlineObjectList& list) {
    LengthAt widest;
    if (!ContainsLinesAndArcsOnly(list)) {
        return widest;
    }
    for (int i = 0; i + 1 < list.Count(); ++i) {
        if (const double gap = PointDistance(list[i].End(), list[i + 1].Start()); gap > widest.length) {
            widest = {gap, i};
        }
    }
    return widest;
}

double GetAverageLength(const TBoardOutlineObjectList& list) {
    double total = 0.0;
    for (const TOutlineObject& element : list) {
        if (IsLineOrArc(element)) {
            total += ChordLength(element);
        }
    }
    return list.empty() ? 0.0 : total / list.Count();
}

double HeightFromLists(const TShapeList& lists) {
    double height = 0.0;
    for (const TBoardOutlineObjectList& list : lists) {
        height = std::max(height, list.fBodyHeight);
    }
    return height;
}

int GetQuadrant(Point point, Point centre) {
    const Point offset = point - centre;
    if (offset.x < 0.0 && offset.y > 0.0) {
        return 2;
    }
    if (offset.x <= 0.0 && offset.y <= 0.0) {
        return 3;
    }
    return offset.x > 0.0 && offset.y < 0.0 ? 4 : 1;
}

}  // namespace quorvel
