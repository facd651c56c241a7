/*
 * Picks the outer shape of an outline, turns the loops to a set direction and tells them apart by
 * the LoopLabel of their elements. Building has a fixed order: the outer shape goes to the front,
 * each loop is oriented by its position, then positions become labels and the elements are joined
 * into one list. After that only the labels separate the loops, and counting, copying, splitting
 * and deleting work from them. Reach serves the choice of the outer loop, the rougher ExtremePoint
 * the test of direction.
 */
#include "geometry/assembly/loops.h"

#include <algorithm>
#include <limits>
#include <ranges>
#include <utility>

#include "geometry/element/element_arc_data.h"
#include "geometry/element/element_transforms.h"
#include "geometry/list/moving.h"
#include "geometry/vector_math.h"

namespace quorvel {
namespace {

// Takes the larger x and the larger y separately, so the result may be neither point: (1, 5) and
// (4, 2) give (4, 5).
Point UpperRight(Point a, Point b) {
    return BoxAround(a, b).High();
}

/// A counter-clockwise arc is the part of its circle that lies to the right of its chord.
Point ReachOfArc(const TOutlineObject& arc) {
    Point reach = UpperRight(arc.Start(), arc.End());
    for (const Point apex : {arc.Centre() + Point{arc.Rad, 0.0}, arc.Centre() + Point{0.0, arc.Rad}}) {
        // The rightmost or topmost point of the circle counts only when the arc passes through it.
        // Counter-clockwise from (0, -1) to (0, 1) about the origin, the product for (1, 0) is 1 *
        // 2 - 1 * 0 = 2, so the reach grows from (0, 1) to (1, 1). An apex that is itself an end
        // gives 0, but the ends are counted already.
        if (CrossProduct(apex - arc.Start(), arc.End() - arc.Start()) * arc.SwArcDir() > 0.0) {
            reach = UpperRight(reach, apex);
        }
    }
    return reach;
}

/// The largest x and y of an element. A pad or a text counts by its centre. An arc counts by its true bulge, and a
/// hole or round pad by centre plus radius, as its (X1, Y1) need not lie on it: so a round cut-out or an arc's
/// corner box never reaches past the outline that really holds it, and the outer loop is the right one.
Point Reach(const TOutlineObject& element) {
    switch (element.Element) {
    case etArc: return ReachOfArc(element);
    case etLine:
    case etRectangle:
    case etSquare: return UpperRight(element.Start(), element.End());
    default: return IsCircleTest(element) ? element.Centre() + Point{element.Rad, element.Rad} : element.Centre();
    }
}

Point Reach(const TBoardOutlineObjectList& shape) {
    // Starting below every coordinate lets shapes with only negative coordinates work. An empty
    // shape keeps this value, so it never displaces an earlier shape and gives way to any later
    // one with a finite reach.
    constexpr double kNowhere = -std::numeric_limits<double>::infinity();
    Point reach{kNowhere, kNowhere};
    for (const TOutlineObject& element : shape) {
        reach = UpperRight(reach, Reach(element));
    }
    return reach;
}

Point RightEnd(const TOutlineObject& element) {
    return element.X2 > element.X1 ? element.End() : element.Start();
}

Point ExtremePointOfArc(const TOutlineObject& arc) {
    const Point corner = arc.Centre() + Point{arc.Rad, arc.Rad};
    if (arc.X1 == arc.X2) {
        return {corner.x, std::max(arc.Y1, arc.Y2)};
    }
    if (arc.Y1 == arc.Y2) {
        return {std::max(arc.X1, arc.X2), corner.y};
    }
    const bool startsOnAxis = arc.X1 == arc.xc || arc.Y1 == arc.yc;
    const bool startsUpperRight = arc.X1 > arc.xc && arc.Y1 > arc.yc;
    // The corner stands for a start in the upper right quadrant that runs clockwise, or a start
    // elsewhere, off the axes, that runs counter-clockwise. With centre (0, 0) and radius 5, an
    // arc from (3, 4) to (4, -3) gives (5, 5) when clockwise and its right end (4, -3) otherwise.
    return !startsOnAxis && startsUpperRight == arc.IsCW ? corner : RightEnd(arc);
}

/// The rough form of Reach by which the direction test picks its element.
Point ExtremePoint(const TOutlineObject& element) {
    if (element.Element == etCircle) {
        return element.Centre() + Point{element.Rad, element.Rad};
    }
    if (element.Element == etArc) {
        return ExtremePointOfArc(element);
    }
    if (element.X1 == element.X2) {
        return element.Y2 > element.Y1 ? element.End() : element.Start();
    }
    return element.Y1 == element.Y2 ? element.End() : RightEnd(element);
}

// Needs at least one element; both callers check that first.
const TOutlineObject& ExtremeElement(const TBoardOutlineObjectList& shape) {
    const TOutlineObject* chosen = &shape.First();
    Point extreme = ExtremePoint(*chosen);
    for (const TOutlineObject& element : shape) {
        // One larger coordinate is enough here, unlike in GetOuterLoopIndex, and the other may
        // shrink. The choice therefore depends on the order of the elements, while an equal point
        // keeps the earlier one.
        if (const Point point = ExtremePoint(element); point.x > extreme.x || point.y > extreme.y) {
            chosen = &element;
            extreme = point;
        }
    }
    return *chosen;
}

// Not the sign of the area: callers rely on the answers of this rule.
bool RunsClockwise(const TOutlineObject& extreme) {
    if (extreme.Element == etArc) {
        return extreme.IsCW;
    }
    // Down a vertical line or rightwards along a horizontal one is clockwise, as on the right and
    // top edges of a shape: (4, 3) to (4, 0) passes the first test. A line that passes neither is
    // still judged by whether its start lies further from the origin than its end.
    return (extreme.X1 == extreme.X2 && extreme.Y1 > extreme.Y2) ||
           (extreme.Y1 == extreme.Y2 && extreme.X2 > extreme.X1) ||
           PointDistance({}, extreme.Start()) > PointDistance({}, extreme.End());
}

/// Only lines and arcs have a direction; reversing a pad would overwrite its rotation.
void Orient(TBoardOutlineObjectList& loop, bool clockwise) {
    if (loop.empty()) {
        return;
    }
    const TOutlineObject& extreme = ExtremeElement(loop);
    // The direction is read before the reversal, because afterwards the reference `extreme` may
    // stand for another element. Reversal needs both steps below: the new order alone would leave
    // each element running against the chain.
    if (IsLineOrArc(extreme) && RunsClockwise(extreme) != clockwise) {
        std::ranges::reverse(loop);
        std::ranges::for_each(loop, SwapPoints);
    }
}

void MoveToFront(TShapeList& shapes, int index) {
    if (index != kNotFound) {
        shapes.Move(index, 0);
    }
}

void AddToLoop(TBoardOutlineObjectList& loop, const TOutlineObject& element) {
    loop[loop.AddFromRecord(element)].LoopLabel = 0;
}

}  // namespace

int GetOuterLoopIndex(const TShapeList& shapes) {
    int outer = kNotFound;
    Point extreme;
    for (int i = 0; i < shapes.Count(); ++i) {
        const Point point = Reach(shapes[i]);
        // Both coordinates must grow, so a shape that is only wider does not win. For reaches (10,
        // 10), (12, 8) and (11, 11) the second is passed over and the third is chosen.
        if (outer == kNotFound || (point.x > extreme.x && point.y > extreme.y)) {
            outer = i;
            extreme = point;
        }
    }
    return outer;
}

void MoveLargestShapeToTopOfList(TShapeList& shapes) {
    MoveToFront(shapes, GetOuterLoopIndex(shapes));
}

int GetLargestShapeIndexUsingArea(const TShapeList& shapes) {
    // Reads the stored fArea and computes nothing, so the areas must be filled in beforehand. For
    // an empty collection `largest` is the end iterator, which the check below keeps from becoming
    // an index.
    const auto largest = std::ranges::max_element(shapes, {}, &OutlineProperties::fArea);
    return shapes.empty() ? kNotFound : static_cast<int>(largest - shapes.begin());
}

void MoveLargestShapeToTopOfListUsingAreaProperty(TShapeList& shapes) {
    MoveToFront(shapes, GetLargestShapeIndexUsingArea(shapes));
}

bool ShapeIsClockwiseTest(const TBoardOutlineObjectList& shape) {
    return shape.Count() > 1 && RunsClockwise(ExtremeElement(shape));
}

void OrderLoopsIntoList(TBoardOutlineObjectList& list, TShapeList loops) {
    // Must come before the loop, which takes index 0 for the outer shape and turns all others
    // clockwise.
    OuterShapeToStartOfList(loops);
    for (int i = 0; i < loops.Count(); ++i) {
        Orient(loops[i], i > 0);
    }
    AssignLoopLabels(list, std::move(loops));
}

void SortShapes(TBoardOutlineObjectList& list, TShapeList shapes) {
    list.Clear();
    OrderLoopsIntoList(list, std::move(shapes));
}

int CountLoops(TBoardOutlineObjectList& list) {
    if (list.empty()) {
        return 0;
    }
    list.fNumLoops = LoopCount(list);
    return list.fNumLoops;
}

int LoopCount(const TBoardOutlineObjectList& list) {
    // The highest label decides, not the number of different ones: labels 0 and 2 give 3.
    return list.empty() ? 0 : std::ranges::max_element(list, {}, &TOutlineObject::LoopLabel)->LoopLabel + 1;
}

void SetLoopLabelsToZero(TBoardOutlineObjectList& list) {
    AssignLoopLabelForList(list, 0);
    list.fNumLoops = 1;
}

void AssignLoopLabelForList(TBoardOutlineObjectList& list, int label) {
    for (TOutlineObject& element : list) {
        element.LoopLabel = label;
    }
}

void AssignLoopLabels(TBoardOutlineObjectList& list, TShapeList loops) {
    // Labels go on first, since the joined list no longer shows which loop an element came from.
    AssignLoopLabelsExt(loops);
    ExtractObjectListsToList(list, loops);
}

void AssignLoopLabelsExt(TShapeList& lists) {
    for (int i = 0; i < lists.Count(); ++i) {
        AssignLoopLabelForList(lists[i], i);
    }
}

int GetStartIndexOfLoop(const TBoardOutlineObjectList& list, int label) {
    return list.IndexWhere([=](const TOutlineObject& element) { return element.LoopLabel == label; });
}

int GetLoopPointCount(const TBoardOutlineObjectList& list, int label) {
    return static_cast<int>(std::ranges::count(list, label, &TOutlineObject::LoopLabel));
}

void AddLoopProperties(OutlineProperties& loop, const OutlineProperties& source) {
    loop.fBodyHeight = source.fBodyHeight;
    loop.fColour = source.fColour;
    loop.fOffSet = source.fOffSet;
    loop.fBodyBasePlaneId = source.fBodyBasePlaneId;
    loop.fOpacity = source.fOpacity;
    loop.fTop = source.fTop;
}

bool GetLoopByIndex(const TBoardOutlineObjectList& list, int label, TBoardOutlineObjectList& loop) {
    const int countBefore = loop.Count();
    for (const TOutlineObject& element : list) {
        // Relies on ascending labels: asked for 0 in a list labelled 0, 1, 0, it finds only the
        // first element. SplitIntoLoops has no such need.
        if (element.LoopLabel > label) {
            break;
        }
        if (element.LoopLabel == label) {
            AddToLoop(loop, element);
        }
    }
    AddLoopProperties(loop, list);
    return loop.Count() > countBefore;
}

bool GetLoopZero(const TBoardOutlineObjectList& list, TBoardOutlineObjectList& loop) {
    return GetLoopByIndex(list, 0, loop);
}

TShapeList SplitIntoLoops(const TBoardOutlineObjectList& list) {
    TBoardOutlineObjectList empty;
    AddLoopProperties(empty, list);
    // Each label starts with a copy of `empty`, so every loop has the inherited properties even
    // when no element follows. The lower bound of 0 matters when all labels are below -1: the
    // count is then negative and would turn into a huge size.
    TShapeList loops(std::vector(static_cast<std::size_t>(std::max(LoopCount(list), 0)), empty));
    for (const TOutlineObject& element : list) {
        if (element.LoopLabel >= 0) {
            AddToLoop(loops[element.LoopLabel], element);
        }
    }
    return loops;
}

bool IgnoreLoopZero(const TBoardOutlineObjectList& list, TBoardOutlineObjectList& holes) {
    const int countBefore = holes.Count();
    for (const TOutlineObject& element : list) {
        if (element.LoopLabel > 0) {
            holes.AddFromRecord(element);
        }
    }
    return holes.Count() > countBefore;
}

void DeleteLoopByIndex(TBoardOutlineObjectList& list, int label) {
    list.DeleteIf([=](const TOutlineObject& element) { return element.LoopLabel == label; });
    CompleteElements(list);
    // Properties not named here go back to their defaults, fArea and fColour among them. The
    // argument is built in full before the call, so the list can be both source and target.
    // fNumLoops is carried over rather than recounted; CountLoops does that.
    AddListProperties(list, {.FLineCount = list.FLineCount,
                             .FArcCount = list.FArcCount,
                             .fNumLoops = list.fNumLoops,
                             .fListName = list.fListName,
                             .fAttributeName = list.fAttributeName,
                             .fTop = list.fTop,
                             .fOffSet = list.fOffSet,
                             .fBodyHeight = list.fBodyHeight});
}

void DeleteLoopZero(TBoardOutlineObjectList& list) {
    DeleteLoopByIndex(list, 0);
}

void ReverseDirectionOfShape(TBoardOutlineObjectList& shape) {
    std::ranges::reverse(shape);
    std::ranges::for_each(shape, ReversePoints);
    CompleteElements(shape);
    AddListProperties(shape, {});
}

void ReverseDirectionOfList(TBoardOutlineObjectList& list) {
    ReverseDirectionOfShape(list);
    // Reversing the whole list also reverses the order of the loops: labels 0, 0, 1, 1 become 1,
    // 1, 0, 0. The sort puts the loops back, and has to be stable to keep the new order inside
    // each one.
    std::ranges::stable_sort(list, {}, &TOutlineObject::LoopLabel);
}

namespace {

bool IsPath(const TOutlineObject& element) {
    return element.Element == etLine || element.Element == etArc;
}

/// One past the last element of the closed chain of lines and arcs that starts at `first`; `first` when the chain
/// does not close.
int EndOfClosedChain(const TBoardOutlineObjectList& list, int first, double tolerance) {
    const Point start = list[first].Start();
    for (int last = first; last < list.Count(); ++last) {
        if (!IsPath(list[last]) || (last > first && !SamePoint(list[last - 1].End(), list[last].Start(), tolerance))) {
            break;
        }
        // A single line never closes, even one shorter than `tolerance`, while a single arc may be
        // a whole turn. The chain ends at the first element that returns to the start.
        if ((last > first || list[first].Element == etArc) && SamePoint(list[last].End(), start, tolerance)) {
            return last + 1;
        }
    }
    return first;
}

}  // namespace

void TraceClosedChainsBackwards(TBoardOutlineObjectList& list, double tolerance) {
    for (int first = 0; first < list.Count();) {
        const int end = EndOfClosedChain(list, first, tolerance);
        if (end == first) {
            // Only one element is skipped, because a closed chain may begin at the next one. With
            // a pad at 0 and a square at 1 to 4, index 0 fails, then the chain from 1 ends at 5.
            ++first;
            continue;
        }
        if (end == first + 1) {
            // A whole turn: swapping its ends would leave it no sweep.
            list[first].IsCW = !list[first].IsCW;
        } else {
            const auto chain = std::ranges::subrange(list.begin() + first, list.begin() + end);
            std::ranges::reverse(chain);
            std::ranges::for_each(chain, ReversePoints);
        }
        first = end;
    }
}

}  // namespace quorvel
