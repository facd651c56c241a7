/*
 * Turns elements that stand for points into chains by giving each one the start of its successor
 * as its end. The functions differ in what becomes of the last element, which has no successor: it
 * is dropped, joined to the first or left as it is, in two of them depending on whether it repeats
 * the first. The polygon conversion goes on to recalculate arc angles and to pass the chain
 * through shape assembly.
 */
#include "geometry/list/point_lists.h"

#include <vector>

#include "geometry/assembly/shapes.h"
#include "geometry/element/element_arc_data.h"
#include "geometry/list/deletion.h"

namespace quorvel {
namespace {

/// Ends every element but the last at the start of the next.
void LinkPoints(TBoardOutlineObjectList& list) {
    for (int i = 1; i < list.Count(); ++i) {
        list[i - 1].SetEnd(list[i].Start());
    }
}

void DeleteLast(TBoardOutlineObjectList& list) {
    list.Delete(list.Count() - 1);
}

Point Rounded(Point point) {
    return {RoundHalfEven(point.x), RoundHalfEven(point.y)};
}

}  // namespace

// Three points link as 0 to 1 and 1 to 2, and the third goes; a single point therefore leaves an
// empty list.
void PointsToLines(TBoardOutlineObjectList& list) {
    if (!list.empty()) {
        LinkPoints(list);
        DeleteLast(list);
    }
}

void IdxPointsToLines(TBoardOutlineObjectList& list) {
    for (int i = 0; i < list.Count(); ++i) {
        if (list[i].Element != etArc) {
            list[i].SetEnd(list[(i + 1) % list.Count()].Start());
        }
    }
}

bool StartAndEndPointsEqualTest(const TBoardOutlineObjectList& list, double tolerance) {
    return PointsEqualExt(list.First().Start(), list.Last().Start(), tolerance);
}

bool PolygonPointsToNormalList(TBoardOutlineObjectList& list, double tolerance) {
    if (list.empty()) {
        return false;
    }
    LinkPoints(list);
    if (StartAndEndPointsEqualTest(list, tolerance)) {
        DeleteLast(list);
    } else {
        list.Last().SetEnd(list.First().Start());
    }
    // Linking has moved the ends of the arcs, so their angles would otherwise still describe the
    // old ones.
    for (TOutlineObject& element : list) {
        if (element.Element == etArc) {
            CalculateArcAnglesUsingEndPoints(element);
        }
    }

    TShapeList shapes;
    if (!CreateShapesWithErrorList(list, tolerance, shapes)) {
        return false;
    }
    list.SetItems(shapes.First().TakeItems());
    DeleteZeroLengthLines(list, 0.0);
    return true;
}

void PadsPourPointsToNormalList(TBoardOutlineObjectList& list) {
    // Taken before the deletion, which removes element 0 when element 1 is an arc.
    const Point first = list.First().Start();
    std::vector<int> arcStarts;
    for (int i = 1; i < list.Count(); ++i) {
        if (list[i].Element == etArc) {
            arcStarts.push_back(i - 1);
        }
    }
    list.DeleteAll(arcStarts);
    LinkPoints(list);
    // Compared in whole units: 9.8 and 10.4 both become 10 and count as the same coordinate.
    if (Rounded(first) == Rounded(list.Last().Start())) {
        DeleteLast(list);
    }
}

}  // namespace quorvel
