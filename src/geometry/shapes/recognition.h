// Recognising rectangles, slots and circles in a list's elements, taken in list order.
#pragma once

#include <optional>

#include "geometry/list/outline_list.h"

namespace quorvel {

// One tolerance serves for gradients and lengths alike. Angles are degrees from -90 to 90.

/// Which of four lines lies opposite line 0.
enum class OppositeSides { kZeroAndTwo, kZeroAndOne };

struct RectangleDetails {
    Point centre;
    double length1 = 0.0;  ///< Of line 0, which lies at `angle`.
    double length2 = 0.0;
    double angle = 0.0;
};

struct SquareDetails {
    Point centre;
    double size = 0.0;
    double angle = 0.0;
};

struct SlotDetails {
    Point centre;
    double holeSize = 0.0;
    double holeLength = 0.0;  ///< From tip to tip.
    double angle = 0.0;
};

struct RoundedRectangleDetails {
    Point centre;
    double xSize = 0.0;
    double ySize = 0.0;
    double angle = 0.0;
    double cornerRadius = 0.0;
};

/// Four lines in two parallel pairs; the corners need not be square.
std::optional<OppositeSides> IsRect(const TBoardOutlineObjectList& list, double tolerance);

/// Four lines whose bisectors cross in one point.
bool IsRectExt(const TBoardOutlineObjectList& list, double tolerance);

RectangleDetails CalcRectangleDetails(const TBoardOutlineObjectList& list, OppositeSides sides);
std::optional<RectangleDetails> RectangleTest(const TBoardOutlineObjectList& list, double tolerance);
std::optional<SquareDetails> SquareTest(const TBoardOutlineObjectList& list, double tolerance);

/// Two parallel lines of one length and two arcs. Runs CountElements.
std::optional<SlotDetails> SlottedHoleTest(TBoardOutlineObjectList& list, double tolerance);

/// Four lines, the opposite ones parallel and of one length, and four arcs. Runs CountElements.
std::optional<RoundedRectangleDetails> RoundedRectangleTest(TBoardOutlineObjectList& list, double tolerance);

/// The mean of the start points. The list must not be empty.
Point CalcCentroidByAverage(const TBoardOutlineObjectList& list);

/// The mean distance from `centre` to the end points. The list must not be empty.
double CalcRadiusOfLinesMakingCircle(const TBoardOutlineObjectList& list, Point centre);

/// Twelve or more elements whose bisectors, at the start and half-way round, cross at the mean of the vertices.
bool IsCircleTestUsingAverageCenterPoint(const TBoardOutlineObjectList& list, double tolerance);

/// Lines in a square box, as long together as the circle in it.
bool IsCircleTestUsingCircumference(const TBoardOutlineObjectList& list, double tolerance);

/// Twelve or more elements of one length. From twelve up, each element's width is overwritten with its length.
bool IsCircleTestUsingLength(TBoardOutlineObjectList& list, double tolerance);

/// Exactly twelve lines whose bisectors cross in one point.
bool IsCircleMadeFromLines(const TBoardOutlineObjectList& list, double tolerance);

/// Replaces the elements by the circle that has the first two as chords. Without such a circle nothing changes.
void LinesToCircle(TBoardOutlineObjectList& list);

/// Replaces each loop of arcs with one centre and radius by a circle; true when there was one. Resets the properties,
/// except those that GetLoopByIndex hands on when another loop remains.
bool ConvertMultiArcShapesToCircles(TBoardOutlineObjectList& list);

}  // namespace quorvel
