// Loose lines and arcs into closed shapes.
#pragma once

#include "geometry/list/outline_list.h"

namespace quorvel {

// A chain starts with the first element left and always takes the first remaining element that meets its end,
// reversed if need be. A circle, hole or pad is a shape by itself. The builders that take `elements` by value give
// each shape its properties; pass it with std::move when it is not needed afterwards.

/// Appends each closed shape that `elements` form, marked fClosed, closing gaps up to `tolerance`. A last chain that
/// stays open follows as a "GapErrors" list, unless `shapes` is empty; earlier open chains are dropped. True when
/// there were elements and `shapes` is not empty afterwards.
bool CreateShapesWithErrorList(TBoardOutlineObjectList elements, double tolerance, TShapeList& shapes);

/// As CreateShapesWithErrorList, but appends every chain, closed or open, and marks none.
bool CreateListsOfEndMatchingElements(TBoardOutlineObjectList elements, double tolerance, TShapeList& chains);

/// Appends closed shapes without closing their gaps. Stops with false at the first chain that stays open.
bool CreateShapes(TBoardOutlineObjectList elements, double tolerance, double closeTolerance, TShapeList& shapes);

/// Appends every chain, closed or open, as a list with default properties. No gap is closed.
void CreateSilkScreenOutline(const TBoardOutlineObjectList& elements, TShapeList& shapes, double tolerance);

/// Moves the elements of `source` into closed `loops` without closing their gaps. At the first chain that stays open
/// the elements of `loops` and of that chain go to the front of `list`, which may be `source`, and the result is false.
bool CreateLoops(TBoardOutlineObjectList& list, TBoardOutlineObjectList& source, double tolerance,
                 double closeTolerance, TShapeList& loops);

/// Continues `shape` with elements moved from `candidates`, closing gaps up to `tolerance`.
/// True when it closed.
bool FindEndMatchedElements(TBoardOutlineObjectList& shape, TBoardOutlineObjectList& candidates, double tolerance);

// These replace the elements of `list` by what CreateShapesWithErrorList makes of them. On false it is unchanged.

/// Succeeds only when exactly one shape results and no gap-error list. A list that is one closed chain in its own
/// order already, each line or arc starting where the one before it ends, is that shape as it stands, however close to
/// its start the chain passes on its way round.
bool MakeShape(TBoardOutlineObjectList& list, double tolerance);

/// MakeShape on every list; true when all succeeded.
bool MakeShapeForLists(TShapeList& lists, double tolerance);

/// Keeps the first shape, as loop 0.
bool MakeShapeExt(TBoardOutlineObjectList& list, double tolerance);

/// Every shape becomes a loop, the gap-error list too.
bool MakeIdfShapes(TBoardOutlineObjectList& list, double tolerance);

/// MakeIdfShapes on every list; true when all succeeded.
bool MakeIdfShapesFromStringList(TShapeList& lists, double tolerance);

/// Every closed shape becomes a loop.
bool MakeListExt(TBoardOutlineObjectList& list, double tolerance);

/// As MakeIdfShapes, with the outer shape first.
bool MakeLargestShapeLoopZero(TBoardOutlineObjectList& list, double tolerance);

/// Every chain of CreateListsOfEndMatchingElements becomes a loop.
bool CloseGapsIgnoreShapes(TBoardOutlineObjectList& list, double tolerance);

// These order, orient and label the loops as OrderLoopsIntoList does.

/// Appends the loops that CreateLoops makes of `source` to `list`, which takes its name and may be the same list.
bool MakeListWithTolerance(TBoardOutlineObjectList& list, TBoardOutlineObjectList& source, double tolerance,
                           double closeTolerance);

/// Appends every chain of `elements`, closed or open, and gives the number that closed. All kinds are chained.
int MakeListForVudedoAscii(TBoardOutlineObjectList& list, List<TOutlineObject> elements, double tolerance);

/// Rebuilds the list as loops whose starts are moved onto the ends before them. False, with the list unchanged, when
/// CreateShapes fails. A list that starts with a text is left alone and gives true.
bool CloseGapsSimple(TBoardOutlineObjectList& list, double tolerance);

}  // namespace quorvel
