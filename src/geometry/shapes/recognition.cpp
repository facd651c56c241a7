#include "geometry/shapes/recognition.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <utility>
#include <vector>

#include "geometry/arcs/chords.h"
#include "geometry/assembly/gap_closing.h"
#include "geometry/assembly/loops.h"
#include "geometry/element/element_measures.h"
#include "geometry/list/contents.h"
#include "geometry/list/list_measures.h"
#include "geometry/shapes/line_geometry.h"
#include "geometry/vector_math.h"

namespace quorvel {
namespace {

constexpr int kRectangleSides = 4;
constexpr int kCircleChords = 12;

/// How far the centres and radii of one circle's arcs may differ, in editor units.
constexpr double kSameCircleTolerance = 1000.0;

bool IsFourLines(const TBoardOutlineObjectList& list) {
    return list.Count() == kRectangleSides && ContainsLinesOnly(list);
}

// Compares gradients, not angles, so one tolerance means less in degrees the steeper the lines
// are: gradients 0 and 1 are 45 degrees apart, 10 and 11 about half a degree.
bool AreParallel(const TBoardOutlineObjectList& list, int a, int b, double tolerance) {
    return SameValue(CalcGradientOfLine(list, a), CalcGradientOfLine(list, b), tolerance);
}

bool AreEquallyLong(const TBoardOutlineObjectList& list, int a, int b, double tolerance) {
    return SameValue(CalcLengthOfLine(list, a), CalcLengthOfLine(list, b), tolerance);
}

bool AreOppositeSides(const TBoardOutlineObjectList& list, int a, int b, double tolerance) {
    return AreParallel(list, a, b, tolerance) && AreEquallyLong(list, a, b, tolerance);
}

// The arctangent loses which way a line was drawn: one running at 135 degrees has gradient -1 and
// gives -45.
double SlopeInDegrees(const TBoardOutlineObjectList& list, int index) {
    return RadToDeg(std::atan(CalcGradientOfLine(list, index)));
}

// The indexes rise in list order, so in a chained outline entries 0 and 2 of four lines are
// opposite sides.
std::vector<int> IndexesOfKind(const TBoardOutlineObjectList& list, TElementType kind) {
    std::vector<int> indexes;
    for (int i = 0; i < list.Count(); ++i) {
        if (list[i].Element == kind) {
            indexes.push_back(i);
        }
    }
    return indexes;
}

/// True when the bisectors of lines 0 and 1, 2 and 3 and so on all cross in one point.
bool PairsShareCentre(const TBoardOutlineObjectList& list, double tolerance) {
    // Needs an even count of at least four: the loop reads i + 1, and a missing first crossing is
    // noticed only inside it. The callers ensure this by asking for 4 or 12 lines first.
    const std::optional<Point> centre = CalcInterSectionOfBiSectors(list, 0, 1);
    for (int i = 2; i < list.Count(); i += 2) {
        const std::optional<Point> other = CalcInterSectionOfBiSectors(list, i, i + 1);
        if (!centre || !other || !PointsWithinTolerance(*centre, *other, tolerance)) {
            return false;
        }
    }
    return true;
}

template <typename Measure>
double SumOver(const TBoardOutlineObjectList& list, Measure measure) {
    double sum = 0.0;
    for (const TOutlineObject& element : list) {
        // std::invoke lets a measure be a data member such as X1 as well as a function or lambda.
        sum += std::invoke(measure, element);
    }
    return sum;
}

template <typename Measure>
double MeanOver(const TBoardOutlineObjectList& list, Measure measure) {
    return SumOver(list, measure) / list.Count();
}

bool IsArcsOfOneCircle(const TBoardOutlineObjectList& loop) {
    // Each arc is compared with the first, not with its neighbour, so small differences cannot add
    // up round the loop.
    return ContainsArcsOnly(loop) && std::ranges::all_of(loop, [&first = loop.First()](const TOutlineObject& arc) {
               return PointsEqualExt(arc.Centre(), first.Centre(), kSameCircleTolerance) &&
                      SameValue(arc.Rad, first.Rad, kSameCircleTolerance);
           });
}

// Width and keepout type are carried over from the arc; the arc's end points and angles are not.
TOutlineObject CircleOf(const TOutlineObject& arc) {
    TOutlineObject circle(etCircle, {}, {}, arc.Centre(), arc.Rad);
    circle.WidthOrHeight = arc.WidthOrHeight;
    circle.KeepoutType = arc.KeepoutType;
    return circle;
}

}  // namespace

std::optional<OppositeSides> IsRect(const TBoardOutlineObjectList& list, double tolerance) {
    if (!IsFourLines(list)) {
        return std::nullopt;
    }
    // Lines in ring order have their opposite sides at 0 and 2, and this pairing wins if all four
    // are parallel. The second pairing serves lists that give opposite sides one after the other.
    if (AreParallel(list, 0, 2, tolerance) && AreParallel(list, 1, 3, tolerance)) {
        return OppositeSides::kZeroAndTwo;
    }
    if (AreParallel(list, 0, 1, tolerance) && AreParallel(list, 2, 3, tolerance)) {
        return OppositeSides::kZeroAndOne;
    }
    return std::nullopt;
}

bool IsRectExt(const TBoardOutlineObjectList& list, double tolerance) {
    return IsFourLines(list) && PairsShareCentre(list, tolerance);
}

RectangleDetails CalcRectangleDetails(const TBoardOutlineObjectList& list, OppositeSides sides) {
    const int adjacent = sides == OppositeSides::kZeroAndTwo ? 1 : 2;
    return {.centre = GetIntersectionOfLineBiSectorsByIndex(list, 0, adjacent).value_or(Point{}),
            .length1 = CalcLengthOfLine(list, 0),
            .length2 = CalcLengthOfLine(list, adjacent),
            .angle = SlopeInDegrees(list, 0)};
}

std::optional<RectangleDetails> RectangleTest(const TBoardOutlineObjectList& list, double tolerance) {
    const std::optional<OppositeSides> sides = IsRect(list, tolerance);
    if (!sides) {
        return std::nullopt;
    }
    return CalcRectangleDetails(list, *sides);
}

std::optional<SquareDetails> SquareTest(const TBoardOutlineObjectList& list, double tolerance) {
    const std::optional<RectangleDetails> rectangle = RectangleTest(list, tolerance);
    if (!rectangle) {
        return std::nullopt;
    }
    for (int side = 1; side < kRectangleSides; ++side) {
        if (!AreEquallyLong(list, 0, side, tolerance)) {
            return std::nullopt;
        }
    }
    return SquareDetails{rectangle->centre, rectangle->length1, rectangle->angle};
}

std::optional<SlotDetails> SlottedHoleTest(TBoardOutlineObjectList& list, double tolerance) {
    // Refreshes the line and arc counts read next, which is why the list is not const.
    CountElements(list);
    if (list.FLineCount != 2 || list.FArcCount != 2) {
        return std::nullopt;
    }
    const std::vector<int> lines = IndexesOfKind(list, etLine);
    const std::vector<int> arcs = IndexesOfKind(list, etArc);
    if (!AreOppositeSides(list, lines[0], lines[1], tolerance)) {
        return std::nullopt;
    }
    // The arcs add one radius at each end: lines of 30 with a radius of 10 make a hole of size 20
    // and length 50.
    const double holeSize = 2 * list[arcs[0]].Rad;
    return SlotDetails{.centre = MidPoint(list[arcs[0]].Centre(), list[arcs[1]].Centre()),
                       .holeSize = holeSize,
                       .holeLength = CalcLengthOfLine(list, lines[0]) + holeSize,
                       .angle = SlopeInDegrees(list, lines[0])};
}

std::optional<RoundedRectangleDetails> RoundedRectangleTest(TBoardOutlineObjectList& list, double tolerance) {
    CountElements(list);
    if (list.FLineCount != kRectangleSides || list.FArcCount != kRectangleSides) {
        return std::nullopt;
    }
    const std::vector<int> lines = IndexesOfKind(list, etLine);
    if (!AreOppositeSides(list, lines[0], lines[2], tolerance) ||
        !AreOppositeSides(list, lines[1], lines[3], tolerance)) {
        return std::nullopt;
    }
    // The first arc's radius stands for all four corners.
    const double radius = list[GetIndexOfFirstElementByType(list, etArc)].Rad;
    // The x side is the line that does not fall, so its angle comes out from 0 to 90 degrees
    // whichever side the list starts with. Straight parts of 80 and 40 with a radius of 10 give
    // sizes of 100 and 60.
    const bool firstRises = CalcGradientOfLine(list, lines[0]) >= 0.0;
    const int xSide = firstRises ? lines[0] : lines[1];
    const int ySide = firstRises ? lines[1] : lines[0];
    return RoundedRectangleDetails{
        .centre = MidPoint(CalcCenterPointOfLine(list[lines[0]]), CalcCenterPointOfLine(list[lines[2]])),
        .xSize = CalcLengthOfLine(list, xSide) + 2 * radius,
        .ySize = CalcLengthOfLine(list, ySide) + 2 * radius,
        .angle = SlopeInDegrees(list, xSide),
        .cornerRadius = radius};
}

// In a closed chain each corner is the start of one element, so every corner counts once, whatever
// the lengths of the elements.
Point CalcCentroidByAverage(const TBoardOutlineObjectList& list) {
    return {MeanOver(list, &TOutlineObject::X1), MeanOver(list, &TOutlineObject::Y1)};
}

double CalcRadiusOfLinesMakingCircle(const TBoardOutlineObjectList& list, Point centre) {
    return MeanOver(list, [=](const TOutlineObject& element) { return PointDistance(centre, element.End()); });
}

bool IsCircleTestUsingAverageCenterPoint(const TBoardOutlineObjectList& list, double tolerance) {
    if (list.Count() < kCircleChords) {
        return false;
    }
    const Point mean = CalcCentroidByAverage(list);
    // Looks at two neighbouring elements. The second call starts half-way round, at 6 for twelve
    // elements, and the minimum count keeps first + 1 inside the list.
    const auto crossesAtMean = [&](int first) {
        const std::optional<Point> crossing = GetIntersectionOfLineBiSectorsByIndex(list, first, first + 1);
        return crossing && PointsEqualExt(*crossing, mean, tolerance);
    };
    return crossesAtMean(0) && crossesAtMean(RoundToCoord(list.Count() / 2.0));
}

bool IsCircleTestUsingCircumference(const TBoardOutlineObjectList& list, double tolerance) {
    constexpr double kSquareToleranceFactor = 10.0;
    if (!ContainsLinesOnly(list)) {
        return false;
    }
    const Box box = GetBoundingRectangle(list);
    const double width = std::abs(box.Width());
    const double height = std::abs(box.Height());
    // The box may be off square by ten times the tolerance allowed for the perimeter. Chords are
    // shorter than their circle, and the tolerance must cover that: twelve equal chords with
    // corners on a circle of diameter 100 total about 310.6, against 314.2 for the circle.
    return SameValue(width, height, kSquareToleranceFactor * tolerance) &&
           SameValue(SumOver(list, CalcLineLength), std::numbers::pi * (width + height) / 2, tolerance);
}

bool IsCircleTestUsingLength(TBoardOutlineObjectList& list, double tolerance) {
    if (list.Count() < kCircleChords) {
        return false;
    }
    for (TOutlineObject& element : list) {
        element.WidthOrHeight = CalcLineLength(element);
    }
    const double mean = MeanOver(list, &TOutlineObject::WidthOrHeight);
    // Compares lengths alone, not where the elements lie.
    return std::ranges::all_of(
        list, [=](const TOutlineObject& element) { return SameValue(element.WidthOrHeight, mean, tolerance); });
}

bool IsCircleMadeFromLines(const TBoardOutlineObjectList& list, double tolerance) {
    // The count of twelve also gives PairsShareCentre its even number: pairs 0 and 1 up to 10 and
    // 11.
    return list.Count() == kCircleChords && ContainsLinesOnly(list) && PairsShareCentre(list, tolerance);
}

void LinesToCircle(TBoardOutlineObjectList& list) {
    if (list.Count() < 2) {
        return;
    }
    if (const std::optional<Point> centre = CalcInterSectionOfBiSectors(list, 0, 1)) {
        // The radius has to be taken before Clear, which removes the element it is measured from.
        // The other elements are not checked against this circle.
        const double radius = PointDistance(list.First().Start(), *centre);
        list.Clear();
        list.AddCircle(*centre, radius);
    }
}

bool ConvertMultiArcShapesToCircles(TBoardOutlineObjectList& list) {
    TShapeList loops = SplitIntoLoops(list);
    OutlineProperties properties;
    bool converted = false;
    for (TBoardOutlineObjectList& loop : loops) {
        if (IsArcsOfOneCircle(loop)) {
            // The circle is built from the first arc before the loop's elements are replaced by
            // it.
            loop.SetItems({CircleOf(loop.First())});
            converted = true;
        } else if (!loop.empty()) {
            // Properties are read from the whole list, so this must happen before it is cleared
            // below. If every loop becomes a circle, nothing is gathered and the defaults are
            // applied.
            AddLoopProperties(properties, list);
        }
    }
    list.Clear();
    // The loops go back in their order, converted or not, and are spent by the move.
    AssignLoopLabels(list, std::move(loops));
    AddListProperties(list, properties);
    return converted;
}

}  // namespace quorvel
