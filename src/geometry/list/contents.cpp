/*
 * Answers what a list holds by scanning its elements in order, mostly by their kind. Many of the
 * yes-or-no tests rest on GetIndexOfFirstElementByType or ContainsElementOnlyTest. The searches
 * for an outermost element share IndexOfOutermost and differ in direction and in the predicate
 * they pass. CountElements and CountHoles are the ones that change the list, storing their counts
 * in its fields.
 */
#include "geometry/list/contents.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/text/text.h"
#include "geometry/element/element_arc_data.h"
#include "geometry/element/element_measures.h"

namespace quorvel {
namespace {

bool ContainsKind(const TBoardOutlineObjectList& list, TElementType kind) {
    return GetIndexOfFirstElementByType(list, kind) != kNotFound;
}

enum class Towards { kLowX, kHighX };

/// The first of the `wanted` elements that has an end furthest in that direction.
template <typename Predicate>
int IndexOfOutermost(const TBoardOutlineObjectList& list, Towards direction, Predicate wanted) {
    // The sign turns a search for the lowest x into one for a maximum. For ends at 2 and 5, kLowX
    // gives max(-2, -5) = -2, which stands for the end at 2.
    const double sign = direction == Towards::kHighX ? 1.0 : -1.0;
    // Starting at minus infinity lets the first wanted element win at any finite coordinate,
    // negative ones included.
    double furthest = -std::numeric_limits<double>::infinity();
    int index = kNotFound;
    for (int i = 0; i < list.Count(); ++i) {
        const double reach = std::max(sign * list[i].X1, sign * list[i].X2);
        // The strict comparison keeps the first of several elements that reach equally far. An
        // element that `wanted` turns down does not raise `furthest`, so it cannot hide a later
        // one.
        if (reach > furthest && wanted(list[i])) {
            furthest = reach;
            index = i;
        }
    }
    return index;
}

template <typename Predicate>
int IndexOfOutermostVertical(const TBoardOutlineObjectList& list, Towards direction, Predicate isVertical) {
    // An empty list passes this test but still ends in kNotFound, as the search has nothing to
    // visit.
    return ContainsLinesAndArcsOnly(list) ? IndexOfOutermost(list, direction, isVertical) : kNotFound;
}

// Arcs are judged by the line between their ends. The comparison is exact, so a chord that leans
// slightly does not count.
bool HasVerticalChord(const TOutlineObject& element) {
    return CalcGradient(element) == kVerticalGradient;
}

}  // namespace

bool ContainsArcs(const TBoardOutlineObjectList& list) {
    return ContainsKind(list, etArc);
}

// IsCircleTest accepts more than etCircle, so a list of nothing but holes passes here and fails
// ContainsCirclesOnly.
bool ContainsCircles(const TBoardOutlineObjectList& list) {
    return std::ranges::any_of(list, IsCircleTest);
}

bool ContainsRectangles(const TBoardOutlineObjectList& list) {
    return ContainsKind(list, etRectangle);
}

bool ContainsRoundedRectangles(const TBoardOutlineObjectList& list) {
    return ContainsKind(list, etRoundedRectangle);
}

bool ContainsChampheredRectangles(const TBoardOutlineObjectList& list) {
    return ContainsKind(list, etChampheredRectangle);
}

bool ContainsElementOnlyTest(const TBoardOutlineObjectList& list, TElementType kind) {
    // all_of is true for an empty list, so emptiness has to be ruled out separately.
    return !list.empty() &&
           std::ranges::all_of(list, [=](const TOutlineObject& element) { return element.Element == kind; });
}

bool ContainsLinesOnly(const TBoardOutlineObjectList& list) {
    return ContainsElementOnlyTest(list, etLine);
}

bool ContainsArcsOnly(const TBoardOutlineObjectList& list) {
    return ContainsElementOnlyTest(list, etArc);
}

bool ContainsCirclesOnly(const TBoardOutlineObjectList& list) {
    return ContainsElementOnlyTest(list, etCircle);
}

bool ContainsRectanglesOnly(const TBoardOutlineObjectList& list) {
    return ContainsElementOnlyTest(list, etRectangle);
}

bool ContainsLinesAndArcsOnly(const TBoardOutlineObjectList& list) {
    return std::ranges::all_of(list, IsLineOrArc);
}

bool ContainsDrilledHolesOnly(const TBoardOutlineObjectList& list) {
    return std::ranges::all_of(
        list, [](const TOutlineObject& element) { return element.Element == etHole || element.Element == etCircle; });
}

// Only kinds and numbers are checked. Four arcs pass wherever they lie, whether or not they join
// into a circle.
bool CircleTest(const TBoardOutlineObjectList& list) {
    return (list.Count() == 1 && ContainsCirclesOnly(list)) || (list.Count() == 4 && ContainsArcsOnly(list));
}

bool FirstArcIsClockwise(const TBoardOutlineObjectList& list) {
    const int arc = GetIndexOfFirstElementByType(list, etArc);
    return arc != kNotFound && list[arc].IsCW;
}

int CountOfKind(const TBoardOutlineObjectList& list, TElementType kind) {
    return static_cast<int>(std::ranges::count(list, kind, &TOutlineObject::Element));
}

void CountElements(TBoardOutlineObjectList& list) {
    list.FLineCount = CountOfKind(list, etLine);
    list.FArcCount = CountOfKind(list, etArc);
    list.fCircleCount = CountOfKind(list, etCircle);
}

void CountHoles(TBoardOutlineObjectList& list) {
    list.fNumLoops = CountOfKind(list, etHole);
}

void GetLayerList(const TBoardOutlineObjectList& list, TStringList& names) {
    for (const TOutlineObject& element : list) {
        // `names` is searched as it grows, so duplicates within the list are caught too, and the
        // first spelling stays: "Top" followed by "TOP" adds only "Top".
        if (IndexOfText(names, element.LayerName) == kNotFound) {
            names.Add(element.LayerName.str());
        }
    }
}

int GetIndexOfFirstElementByType(const TBoardOutlineObjectList& list, TElementType kind) {
    return list.IndexWhere([=](const TOutlineObject& element) { return element.Element == kind; });
}

int GetIndexOfFirstLine(const TBoardOutlineObjectList& list) {
    return GetIndexOfFirstElementByType(list, etLine);
}

int GetIndexOfComment(const TBoardOutlineObjectList& list, std::string_view comment) {
    return list.IndexWhere([=](const TOutlineObject& element) { return SameText(element.Comment, comment); });
}

int GetIndexOfListByName(const TShapeList& lists, std::string_view name) {
    return lists.IndexWhere([=](const TBoardOutlineObjectList& list) { return SameText(list.fListName, name); });
}

int CenterCoordExists(const TBoardOutlineObjectList& list, Point centre) {
    return list.IndexWhere(
        [=](const TOutlineObject& element) { return PointsEqualExt(element.Centre(), centre, 0.0); });
}

int GetIndexOfLongestLine(const TBoardOutlineObjectList& list, double tolerance) {
    // Starting from 0 means that a line no longer than `tolerance` is never chosen, and a list of
    // such lines gives kNotFound.
    double longest = 0.0;
    int index = kNotFound;
    for (int i = 0; i < list.Count(); ++i) {
        const double length = CalcLineLength(list[i]);
        // The rival is the line held so far, not the one just before. With a tolerance of 0.1 and
        // lengths 5.0, 5.08 and 5.16, the second loses to the first, but the third beats it by
        // 0.16.
        if (list[i].Element == etLine && CompareValue(length, longest, tolerance) > 0) {
            longest = length;
            index = i;
        }
    }
    return index;
}

int GetIndexOfElementWithHighestX(const TBoardOutlineObjectList& list) {
    // Only X1 and X2 count, so an arc that bulges beyond its ends gains nothing by it.
    return IndexOfOutermost(list, Towards::kHighX, [](const TOutlineObject&) { return true; });
}

int GetIndexOfVerticalLineWithLowestXVal(const TBoardOutlineObjectList& list) {
    // A gradient of 10 is about 84 degrees from the x axis, and the absolute value below admits
    // falling lines as well. A line that rises 20 over a width of 1 can be found here, but not by
    // GetIndexOfVerticalLineWithHighestXVal, which wants an exact vertical.
    constexpr double kSteepGradient = 10.0;
    return IndexOfOutermostVertical(list, Towards::kLowX, [](const TOutlineObject& element) {
        return element.Element == etLine && std::abs(CalcGradient(element)) >= kSteepGradient;
    });
}

int GetIndexOfVerticalLineWithHighestXVal(const TBoardOutlineObjectList& list) {
    return IndexOfOutermostVertical(list, Towards::kHighX, [](const TOutlineObject& element) {
        return element.Element == etLine && HasVerticalChord(element);
    });
}

int GetIndexOfVerticalArcWithLowestXVal(const TBoardOutlineObjectList& list) {
    return IndexOfOutermostVertical(list, Towards::kLowX, HasVerticalChord);
}

int GetIndexOfVerticalArcWithHighestXVal(const TBoardOutlineObjectList& list) {
    return IndexOfOutermostVertical(list, Towards::kHighX, HasVerticalChord);
}

}  // namespace quorvel
