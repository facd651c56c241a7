// Extents, centres, lengths and gaps of a list.
#pragma once

#include <optional>

#include "geometry/list/outline_list.h"

namespace quorvel {

/// The largest coordinate of the editor: longer than any element.
inline constexpr double kFarCoordinate = 2147483647.0;

/// The lowest start coordinates and the highest end coordinates: for a closed chain the box of its vertices, without
/// the bulges of arcs. All 0 for an empty list.
Box GetBoundingRectangle(const TBoardOutlineObjectList& list);

/// The union of the lists' GetBoundingRectangle; nothing when there is no list.
std::optional<Box> GetBoundingRect(const TShapeList& lists);

/// The union of the elements' own boxes. Kinds without a box are skipped; all 0 when none has one.
Box GetBoundingRectangleComplex(const TBoardOutlineObjectList& list);

/// The centre of a single circle, otherwise that of GetBoundingRectangle.
Point GetCentroid(const TBoardOutlineObjectList& list);

/// The centroid, measured from the low corner.
Point GetCentroidLocal(const TBoardOutlineObjectList& list);

/// From `point` to the centroid.
Point GetOffsetFromCentroid(const TBoardOutlineObjectList& list, Point point);

/// From the low corner to `point`.
Point GetOffsetFromBottomLeft(const TBoardOutlineObjectList& list, Point point);

/// For each of two elements: true for its end, false for its start.
struct ClosestEnds {
    bool firstIsEnd = false;
    bool secondIsEnd = false;

    bool operator==(const ClosestEnds&) const = default;
};

/// The ends that lie closest together; within 0.01 a start wins over an end.
ClosestEnds GetClosestEndPointsByIndex(const TBoardOutlineObjectList& list, int first, int second);

struct LengthAt {
    double length = 0.0;
    int index = kNotFound;

    bool operator==(const LengthAt&) const = default;
};

/// The first shortest line, or arc by its chord. Without either: kFarCoordinate and kNotFound.
LengthAt GetMinLengthLine(const TBoardOutlineObjectList& list);

/// The first widest gap from an element to the next, the closing gap aside. 0 and kNotFound when there is none or the
/// list holds more than lines and arcs.
LengthAt GetMaxGap(const TBoardOutlineObjectList& list);

/// The lengths of the lines and of the arcs' chords, divided by the number of all elements.
double GetAverageLength(const TBoardOutlineObjectList& list);

/// The largest fBodyHeight, and at least 0.
double HeightFromLists(const TShapeList& lists);

/// 1 to 4, counter-clockwise. The positive axes belong to 1; the negative axes and the centre to 3.
int GetQuadrant(Point point, Point centre);

}  // namespace quorvel
