/*
 * Recognises runs of short lines that approximate an arc and turns a chord into that arc. The idea
 * throughout is that the perpendicular bisectors of chords of one circle meet at its centre: two
 * neighbouring lines propose a centre, and further neighbours are accepted while their bisectors
 * cross within a tolerance of it. The tests take indexes into the outline list and do not wrap
 * round its end.
 */
#include "geometry/arcs/chords.h"

#include <cmath>

#include "geometry/assembly/gap_closing.h"
#include "geometry/element/element_measures.h"
#include "geometry/vector_math.h"

namespace quorvel {
namespace {

constexpr double kParallelGradientTolerance = 0.0001;

/// No arc starts at a corner of this many degrees or fewer.
constexpr double kSharpCorner = 60.0;
// Lets a corner of exactly 60 degrees that rounding puts slightly above still count as sharp.
constexpr double kCornerResolution = 1e-9;

bool AreLines(const TOutlineObject& first, const TOutlineObject& second) {
    return first.Element == etLine && second.Element == etLine;
}

/// `point1` and `point2` lie on the two lines, and give a vertical one its place.
std::optional<Point> Crossing(LineEquation line1, Point point1, LineEquation line2, Point point2) {
    return LocalCalcIntersectionPointOfLines(line1.m, line1.IsVertical() ? point1.x : line1.c, line2.m,
                                             line2.IsVertical() ? point2.x : line2.c);
}

/// Positive when `second` turns to the left of `first`.
double Turn(const TOutlineObject& first, const TOutlineObject& second) {
    return CrossProduct(first.End() - first.Start(), second.End() - second.Start());
}

}  // namespace

// For a vertical line, c is its x instead of its intercept. For y = 0.5x + 1 and y = 3x - 4, x is
// (-4 - 1) / (0.5 - 3) = 2, and the flatter first line gives y = 2. Nearly parallel lines have no
// crossing.
std::optional<Point> LocalCalcIntersectionPointOfLines(double m1, double c1, double m2, double c2) {
    if (SameValue(m1, m2, kParallelGradientTolerance)) {
        return std::nullopt;
    }
    if (m1 == kVerticalGradient) {
        return Point{c1, m2 * c1 + c2};
    }
    if (m2 == kVerticalGradient) {
        return Point{c2, m1 * c2 + c1};
    }
    const double x = (c2 - c1) / (m1 - m2);
    // The flatter line magnifies the rounding of x less.
    return Point{x, std::abs(m1) <= std::abs(m2) ? m1 * x + c1 : m2 * x + c2};
}

std::optional<Point> CalcInterSectionLinesByIndex(const TBoardOutlineObjectList& list, int index1, int index2) {
    const TOutlineObject& first = list[index1];
    const TOutlineObject& second = list[index2];
    if (!AreLines(first, second)) {
        return std::nullopt;
    }
    return Crossing(CalcEquationOfLine(first), first.Start(), CalcEquationOfLine(second), second.Start());
}

std::optional<Point> CalcInterSectionOfBiSectors(const TBoardOutlineObjectList& list, int index1, int index2) {
    const std::optional<LineEquation> first = CalcEquationOfBisector(list[index1]);
    const std::optional<LineEquation> second = CalcEquationOfBisector(list[index2]);
    if (!first || !second) {
        return std::nullopt;
    }
    return Crossing(*first, CalcCenterPointOfLine(list[index1]), *second, CalcCenterPointOfLine(list[index2]));
}

double CalcAngleBetweenLinesByIndex(const TBoardOutlineObjectList& list, int index1, int index2) {
    const TOutlineObject& first = list[index1];
    const TOutlineObject& second = list[index2];
    if (!AreLines(first, second)) {
        return 0.0;
    }
    const double along = DotProduct(first.End() - first.Start(), second.End() - second.Start());
    // The absolute values fold the angle into 0 to 90 degrees, as for lines without direction.
    // Directions (10, 0) and (-10, 10) have cross product 100 and dot product -100, which gives 45
    // and not 135.
    return RadToDeg(std::atan2(std::abs(Turn(first, second)), std::abs(along)));
}

// Reads the elements at index and index + 1 without a range check; the callers must ensure that
// both exist.
bool AreChordsAbout(const TBoardOutlineObjectList& list, int index, Point centre, double tolerance) {
    const std::optional<Point> crossing = CalcInterSectionOfBiSectors(list, index, index + 1);
    return crossing && PointsWithinTolerance(*crossing, centre, tolerance);
}

// Compares the two lines after index with each other; the line at index itself may have another
// length.
bool LinesEqualLengthTest(const TBoardOutlineObjectList& list, int index, double tolerance) {
    return index + 2 < list.Count() &&
           SameValue(CalcLineLength(list[index + 1]), CalcLineLength(list[index + 2]), tolerance);
}

std::optional<Point> NextTwoLinesArePartOfArcTest(const TBoardOutlineObjectList& list, int index, double tolerance) {
    if (index + 2 >= list.Count()) {
        return std::nullopt;
    }
    const std::optional<Point> centre = CalcInterSectionOfBiSectors(list, index, index + 1);
    // Lines index and index + 1 give the centre, and lines index + 1 and index + 2 must confirm
    // it. The first crossing is returned, not an average.
    return centre && AreChordsAbout(list, index + 1, *centre, tolerance) ? centre : std::nullopt;
}

std::optional<Point> StartOfArcTest(const TBoardOutlineObjectList& list, int index, double tolerance) {
    if (!LinesEqualLengthTest(list, index, tolerance)) {
        return std::nullopt;
    }
    return NextTwoLinesArePartOfArcTest(list, index, tolerance);
}

bool NextLineIsPartOfArcTest(const TBoardOutlineObjectList& list, int index, double tolerance, Point centre) {
    // Pairs the line at index with the one before it, so index must be at least 1.
    return index + 1 < list.Count() && AreChordsAbout(list, index - 1, centre, tolerance);
}

bool LastLineIsPartOfArcTest(const TBoardOutlineObjectList& list, double tolerance, Point centre) {
    // Needs at least two elements in the list.
    return AreChordsAbout(list, list.Count() - 2, centre, tolerance);
}

bool NextLineIsAtLessThanMinimumAngleForLinesToArcs(const TBoardOutlineObjectList& list, int index) {
    const TOutlineObject& line = list[index];
    const TOutlineObject& next = list[index + 1];
    // The true corner, not angles snapped to the tolerance: snapped, a nearly straight corner that dips a little
    // comes out at -180 and counts as sharp, and short clockwise chords would never be fitted while
    // counter-clockwise ones would.
    const double corner = AngleBetweenDirections(line.End(), line.Start(), next.Start(), next.End());
    // The first line is taken backwards, so the corner is 180 degrees for a straight run and 0 for
    // a fold back. A right-angled corner of 90 passes; one of 45 is refused. Lines with no turn at
    // all are refused too, having no centre.
    return Turn(line, next) == 0.0 || corner <= kSharpCorner + kCornerResolution;
}

bool StartArcIsClockWiseUsingLines(const TBoardOutlineObjectList& list, int index) {
    // No turn counts as clockwise.
    return Turn(list[index], list[index + 1]) <= 0.0;
}

TOutlineObject ArcFromChord(const TBoardOutlineObjectList& list, int index, Point centre) {
    // Starts from a copy, so the arc keeps the chord's end points. The radius is measured to the
    // start point only.
    TOutlineObject arc = list[index];
    arc.Element = etArc;
    arc.SetCentre(centre);
    arc.Rad = PointDistance(centre, arc.Start());
    arc.IsCW = StartArcIsClockWiseUsingLines(list, index);
    return arc;
}

}  // namespace quorvel
