// The loops of an outline: which is the outer one, which way they run, and their labels.
#pragma once

#include "geometry/list/outline_list.h"

namespace quorvel {

/// The first shape, replaced by each later one that reaches further in both x and y, the bulges of arcs included;
/// kNotFound when there is none.
int GetOuterLoopIndex(const TShapeList& shapes);

/// Moves that shape to the front.
void MoveLargestShapeToTopOfList(TShapeList& shapes);

inline void OuterShapeToStartOfList(TShapeList& shapes) {
    MoveLargestShapeToTopOfList(shapes);
}

/// The first shape with the largest fArea, or kNotFound.
int GetLargestShapeIndexUsingArea(const TShapeList& shapes);
void MoveLargestShapeToTopOfListUsingAreaProperty(TShapeList& shapes);

/// Judged by the element that reaches furthest up or right, not by the area: a slanted line counts as clockwise when
/// it heads towards the origin. False for fewer than two elements.
bool ShapeIsClockwiseTest(const TBoardOutlineObjectList& shape);

/// Appends the outer loop, counter-clockwise by that test, with label 0, then the others, clockwise, with labels 1 up.
void OrderLoopsIntoList(TBoardOutlineObjectList& list, TShapeList loops);

/// The same in place of the list's elements.
void SortShapes(TBoardOutlineObjectList& list, TShapeList shapes);

/// Sets fNumLoops to the highest label plus 1 and gives it. An empty list gives 0 and keeps its fNumLoops.
int CountLoops(TBoardOutlineObjectList& list);

/// What CountLoops gives, without storing it.
int LoopCount(const TBoardOutlineObjectList& list);

/// Also sets fNumLoops to 1.
void SetLoopLabelsToZero(TBoardOutlineObjectList& list);
void AssignLoopLabelForList(TBoardOutlineObjectList& list, int label);

/// Appends the elements of loop i with label i.
void AssignLoopLabels(TBoardOutlineObjectList& list, TShapeList loops);

/// Gives the elements of list i the label i.
void AssignLoopLabelsExt(TShapeList& lists);

inline void AssignIdfLoopNumberToLists(TShapeList& lists) {
    AssignLoopLabelsExt(lists);
}

int GetStartIndexOfLoop(const TBoardOutlineObjectList& list, int label);
int GetLoopPointCount(const TBoardOutlineObjectList& list, int label);

/// Copies what a loop inherits: body height, colour, offset, base plane, opacity and side.
void AddLoopProperties(OutlineProperties& loop, const OutlineProperties& source);

/// Appends copies of one loop's elements, labelled 0, to `loop`; the first higher label ends the search. True when
/// there was one. AddLoopProperties applies in any case.
bool GetLoopByIndex(const TBoardOutlineObjectList& list, int label, TBoardOutlineObjectList& loop);
bool GetLoopZero(const TBoardOutlineObjectList& list, TBoardOutlineObjectList& loop);

/// GetLoopByIndex for every label below LoopCount, in one pass that also keeps elements which are out of order.
/// A label that is not used gives an empty list.
TShapeList SplitIntoLoops(const TBoardOutlineObjectList& list);

/// Appends copies of the holes' elements, labels kept, to `holes`. True when there is one.
bool IgnoreLoopZero(const TBoardOutlineObjectList& list, TBoardOutlineObjectList& holes);

/// The other loops keep their labels. Of the properties only the counts, body height, offset, name, attribute name and
/// side stay.
void DeleteLoopByIndex(TBoardOutlineObjectList& list, int label);
void DeleteLoopZero(TBoardOutlineObjectList& list);

/// Runs the chain the other way, and resets the list's properties.
void ReverseDirectionOfShape(TBoardOutlineObjectList& shape);

/// Runs each loop the other way, and resets the list's properties.
void ReverseDirectionOfList(TBoardOutlineObjectList& list);

/// Traces each closed chain of consecutive lines and arcs the other way, where it stands: the chain keeps its outline
/// and its place in the list, and each of its arcs runs the other way between swapped ends. This is how a hole is
/// turned round; toggling only the arcs' direction would give each arc the rest of its circle. Elements that close no
/// chain within `tolerance`, and single elements other than a closed arc, stay as they are; so do the list's
/// properties.
void TraceClosedChainsBackwards(TBoardOutlineObjectList& list, double tolerance);

}  // namespace quorvel
