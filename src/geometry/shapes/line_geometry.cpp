/*
 * Works out gradients, lengths and crossings of lines, and can extend two lines to where they
 * meet. Crossings by index use the equation y = mx + c, with a special value for vertical
 * elements, while bisectors treat a vertical as a very steep line and need no special case.
 * ExtendTwoLinesToIntersectionPoint works with vectors instead, so vertical lines are like any
 * others there.
 */
#include "geometry/shapes/line_geometry.h"

#include <numbers>

#include "geometry/element/element_measures.h"
#include "geometry/element/element_transforms.h"
#include "geometry/vector_math.h"

namespace quorvel {
namespace {

double GradientOf(Point from, Point to) {
    return GradientBetween(from, to, kListVerticalGradient);
}

/// A vertical bisector is a very steep line like any other.
LineEquation BisectorOf(const TOutlineObject& element) {
    // Both ends are turned a quarter about the middle, in radians here. For a line from (0, 0) to
    // (2, 0) they land at x = 1, one above and one below, so the gradient is 1e8.
    const Point middle = CalcCenterPointOfLine(element);
    const Point from = RotatePoint(element.End(), middle, std::numbers::pi / 2);
    const double gradient = GradientOf(from, RotatePoint(element.Start(), middle, std::numbers::pi / 2));
    return {gradient, from.y - gradient * from.x};
}

Point CrossingOf(LineEquation a, LineEquation b) {
    // The gradients must differ. For y = x and y = -x + 2 this gives 2 / 2 = 1, and y is 1 too.
    const double x = (b.c - a.c) / (a.m - b.m);
    return {x, a.m * x + a.c};
}

/// `along` places `point` on the line: 0 is its start and 1 its end.
void MoveNearerEnd(TOutlineObject& line, double along, Point point) {
    constexpr double kMiddle = 0.5;
    if (along >= kMiddle) {
        line.SetEnd(point);
    } else {
        line.SetStart(point);
    }
}

}  // namespace

double CalcGradientOfLine(const TBoardOutlineObjectList& list, int index) {
    const TOutlineObject& element = list[index];
    return element.Element == etLine ? GradientOf(element.Start(), element.End()) : kListVerticalGradient;
}

double CalcLengthOfLine(const TBoardOutlineObjectList& list, int index) {
    return list[index].Element == etLine ? ChordLength(list[index]) : 0.0;
}

Point CalcIntersectionOfTwoLines(double m1, double c1, double x1, double m2, double c2, double x2) {
    // The test is exact, so a line with kListVerticalGradient counts as an ordinary steep one. For
    // a vertical line c is ignored, and x is used for no other.
    if (m1 == kVerticalGradient) {
        return {x1, m2 * x1 + c2};
    }
    if (m2 == kVerticalGradient) {
        return {x2, m1 * x2 + c1};
    }
    return CrossingOf({m1, c1}, {m2, c2});
}

std::optional<Point> GetIntersectionOfLinesByIndex(const TBoardOutlineObjectList& list, int first, int second) {
    const LineEquation a = CalcEquationOfLine(list[first]);
    const LineEquation b = CalcEquationOfLine(list[second]);
    // Two vertical lines share the same special gradient, so this catches them as well.
    if (a.m == b.m) {
        return std::nullopt;
    }
    return CalcIntersectionOfTwoLines(a.m, a.c, list[first].X1, b.m, b.c, list[second].X1);
}

std::optional<Point> GetIntersectionOfLineBiSectorsByIndex(const TBoardOutlineObjectList& list, int first, int second) {
    const LineEquation a = BisectorOf(list[first]);
    const LineEquation b = BisectorOf(list[second]);
    if (a.m == b.m) {
        return std::nullopt;
    }
    return CrossingOf(a, b);
}

bool ExtendTwoLinesToIntersectionPoint(TBoardOutlineObjectList& list) {
    if (list.Count() != 2 || CalcGradient(list[0]) == CalcGradient(list[1])) {
        return false;
    }
    const Point a = list[0].End() - list[0].Start();
    const Point b = list[1].End() - list[1].Start();
    const double turn = CrossProduct(a, b);
    // Guards the divisions below, also against a line without length.
    if (turn == 0.0) {
        return false;
    }
    const Point between = list[1].Start() - list[0].Start();
    // For (0, 0) to (2, 0) and (3, 1) to (3, 4), turn is 6 and alongA is 9 / 6 = 1.5, so the first
    // line's end moves to (3, 0). The second gives -2 / 6, so its start moves there.
    const double alongA = CrossProduct(between, b) / turn;
    const Point crossing = list[0].Start() + a * alongA;
    MoveNearerEnd(list[0], alongA, crossing);
    // `between` and `a` were taken before the first line was moved, so that move does not affect
    // this.
    MoveNearerEnd(list[1], CrossProduct(between, a) / turn, crossing);
    return true;
}

}  // namespace quorvel
