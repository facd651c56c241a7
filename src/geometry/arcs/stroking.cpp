#include "geometry/arcs/stroking.h"

#include "geometry/assembly/loops.h"
#include "geometry/assembly/shapes.h"
#include "geometry/element/element_arc_data.h"
#include "geometry/element/element_outlines.h"
#include "geometry/element/element_stroking.h"
#include "geometry/list/contents.h"
#include "geometry/list/moving.h"
#include "geometry/shapes/adders.h"
#include "geometry/vector_math.h"

namespace quorvel {
namespace {

/// Assembly cannot tell the two ends of a chord about as short as `tolerance` apart, and would lose its way in a run
/// of them that points backwards. So these are put in the direction of their arc.
TBoardOutlineObjectList ChainableChords(const TOutlineObject& arc, double tolerance, double sweep) {
    TBoardOutlineObjectList chords = StrokeElement(arc, tolerance, sweep);
    if (arc.IsCW && arc.Rad * DegToRad(sweep) < 2 * tolerance) {
        ReverseDirectionOfShape(chords);
    }
    return chords;
}

/// The lines that stand for one element; nothing when it cannot be stroked.
void AddStroked(TBoardOutlineObjectList& lines, TOutlineObject& element, double tolerance, double sweep) {
    if (IsCircleTest(element)) {
        element.StartAngle = 0.0;
        element.EndAngle = kFullTurn;
    }
    if (element.Element == etArc || IsCircleTest(element)) {
        lines.Append(ChainableChords(element, tolerance, sweep));
    } else if (element.Element == etOval) {
        TShapeList outlines;
        ElementToPolygon(element, tolerance, outlines);
        if (outlines.Count() == 1) {
            lines.Append(outlines.First().TakeItems());
        }
    } else {
        lines.AddFromRecord(element);
    }
}

void ConvertToSides(TBoardOutlineObjectList& list, TElementType kind) {
    for (TOutlineObject& element : list.TakeItems()) {
        if (element.Element == kind) {
            AddRectangleAsLines(list, {element.X1, element.Y1, element.X2, element.Y2}, element.StartAngle);
        } else {
            list.Add(std::move(element));
        }
    }
}

}  // namespace

bool StrokeArcsWithSweepAngle(TBoardOutlineObjectList& list, double tolerance, double sweep) {
    if (ContainsLinesOnly(list)) {
        return true;
    }
    // Chords of no sweep never reach an arc's end. The list stays whole and the caller learns that it was not
    // stroked, rather than getting lines that are not the shape.
    if (!(sweep > 0.0)) {
        return false;
    }
    TBoardOutlineObjectList lines = EmptyListLike(list);
    for (TOutlineObject& element : list) {
        AddStroked(lines, element, tolerance, sweep);
    }
    if (!MakeIdfShapes(lines, tolerance)) {
        return false;
    }
    AddListProperties(list, lines);
    list.SetItems(lines.TakeItems());
    return true;
}

bool StrokeArcs(TBoardOutlineObjectList& list, double tolerance) {
    return StrokeArcsWithSweepAngle(list, tolerance, kDefaultStrokeSweep);
}

void StrokeArcsOnly(TBoardOutlineObjectList& list, double sweep, double tolerance) {
    for (TOutlineObject& element : list.TakeItems()) {
        if (element.Element == etArc && sweep > 0.0) {
            list.Append(StrokeElement(element, tolerance, sweep));
        } else {
            list.Add(std::move(element));
        }
    }
}

bool StrokeObjectLists(TShapeList& lists, double tolerance) {
    bool allStroked = true;
    for (TBoardOutlineObjectList& list : lists) {
        allStroked &= StrokeArcs(list, tolerance);
    }
    return allStroked;
}

bool StrokeObjectListsWithErrorLists(TShapeList& lists, double tolerance, TShapeList& errors) {
    std::vector<int> failed;
    for (int i = 0; i < lists.Count(); ++i) {
        if (!StrokeArcs(lists[i], tolerance)) {
            failed.push_back(i);
        }
    }
    MoveListsByIndex(failed, lists, errors);
    return failed.empty();
}

void StrokeObjectListsWithSweepAngle(TShapeList& lists, double tolerance, double sweep) {
    for (TBoardOutlineObjectList& list : lists) {
        StrokeArcsWithSweepAngle(list, tolerance, sweep);
    }
}

void ConvertRectanglesToLines(TBoardOutlineObjectList& list) {
    ConvertToSides(list, etRectangle);
}

void ConvertRectanglesToLinesInLists(TShapeList& lists) {
    for (TBoardOutlineObjectList& list : lists) {
        ConvertRectanglesToLines(list);
    }
}

void ConvertRoundedRectanglesToLines(TBoardOutlineObjectList& list) {
    ConvertToSides(list, etRoundedRectangle);
}

}  // namespace quorvel
