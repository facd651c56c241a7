/*
 * Converts between a list of separate shapes and one list that holds several loops. Most functions
 * pool the elements in one list and let the assembly code chain them again within the tolerance,
 * and their result tells whether that worked. The two conversions of inner shapes share
 * TakeInnerShapes, which empties the list only once its shapes have been formed.
 */
#include "geometry/shapes/conversion.h"

#include <optional>

#include "geometry/assembly/loops.h"
#include "geometry/assembly/shapes.h"
#include "geometry/list/moving.h"
#include "geometry/report/list_reports.h"
#include "geometry/shapes/recognition.h"

namespace quorvel {
namespace {

// The list is both source and result, and one tolerance serves for both of the limits that
// MakeListWithTolerance takes.
bool RebuildLoops(TBoardOutlineObjectList& list, double tolerance) {
    return MakeListWithTolerance(list, list, tolerance, tolerance);
}

/// Empties `list` and gives the shapes that it formed but the first. Nothing, with `list` kept, when one stays open.
std::optional<TShapeList> TakeInnerShapes(TBoardOutlineObjectList& list, double tolerance) {
    TShapeList shapes;
    if (!CreateShapes(list, tolerance, tolerance, shapes)) {
        return std::nullopt;
    }
    list.Clear();
    // The first shape is taken to be the outline, so the result depends on the order in which
    // CreateShapes delivers them.
    shapes.Delete(0);
    return shapes;
}

}  // namespace

bool PopulateFromObjectLists(TBoardOutlineObjectList& list, const TShapeList& shapes, double tolerance) {
    // The copies go in before the rebuild, and nothing here takes them out again when it fails.
    for (const TBoardOutlineObjectList& shape : shapes) {
        AddDataFromList(list, shape);
    }
    return RebuildLoops(list, tolerance);
}

bool PopulateFromObjectListsExt(TBoardOutlineObjectList& list, TShapeList& shapes, double tolerance) {
    for (int i = 0; i < shapes.Count(); ++i) {
        if (!MakeShapeExt(shapes[i], tolerance)) {
            return false;
        }
        // Labels are given while each shape is still a list of its own; once moved together, the
        // elements could not be told apart by shape. A failure at a later shape leaves the earlier
        // ones chained and labelled.
        AssignLoopLabelForList(shapes[i], i);
    }
    // The count is read before the move, which empties `shapes`.
    list.fNumLoops = shapes.Count();
    MoveObjectsFromListsExt(list, shapes);
    return true;
}

void ExtractObjectsFromList(TBoardOutlineObjectList& list, TBoardOutlineObjectList& source) {
    MoveObjectsFromList(list, source);
}

bool ExtractObjectsFromObjectLists(TBoardOutlineObjectList& list, TShapeList& shapes, double tolerance) {
    ExtractObjectListsToList(list, shapes);
    return MakeIdfShapes(list, tolerance);
}

bool MoveCutOutsToBoardOrPanelOutline(TBoardOutlineObjectList& outline, TShapeList& cutOuts, double tolerance) {
    if (cutOuts.empty()) {
        return true;
    }
    // The work is done on a copy so that a failure can't disturb the outline. `cutOuts` has no
    // such copy and gives up its elements either way.
    TBoardOutlineObjectList merged = outline;
    if (!ExtractObjectsFromObjectLists(merged, cutOuts, tolerance)) {
        return false;
    }
    outline = std::move(merged);
    return true;
}

bool AppendFromList(TBoardOutlineObjectList& list, const TBoardOutlineObjectList& source, double tolerance) {
    if (list.empty()) {
        return false;
    }
    AddDataFromList(list, source);
    return RebuildLoops(list, tolerance);
}

void InsertList(TBoardOutlineObjectList& list, const TBoardOutlineObjectList& source) {
    // Elements are only ever appended, so the new order is built in a second list: with A, B in
    // `list` and C in `source` it becomes C, A, B.
    TBoardOutlineObjectList joined;
    AddDataFromList(joined, source);
    joined.Append(list.TakeItems());
    list.SetItems(joined.TakeItems());
}

bool ConvertShapesToDrilledHoleElements(TBoardOutlineObjectList& list, double tolerance) {
    std::optional<TShapeList> holes = TakeInnerShapes(list, tolerance);
    if (!holes) {
        return list.empty();
    }
    for (TBoardOutlineObjectList& hole : *holes) {
        if (hole.Count() > 1) {
            LinesToCircle(hole);
        }
        // A hole that still has several elements is not moved back, so it is gone from the list.
        if (hole.Count() == 1) {
            MoveObjectsFromList(list, hole);
        }
    }
    // Each converted hole adds one element to a list that started empty. With three holes of which
    // one stays a chain, 2 is compared with 3 and the result is false; an outline without holes
    // gives 0 and 0, which is true.
    return list.Count() == holes->Count();
}

bool ConvertShapesToCutOutElements(TBoardOutlineObjectList& list, double tolerance) {
    const std::optional<TShapeList> cutOuts = TakeInnerShapes(list, tolerance);
    if (!cutOuts) {
        return false;
    }
    AddObjectListsToList(list, *cutOuts);
    return RebuildLoops(list, tolerance);
}

void ShowShapes(const TShapeList& shapes, ReportSink& sink) {
    for (const TBoardOutlineObjectList& shape : shapes) {
        ShowOutlineObjects(shape, sink);
    }
}

}  // namespace quorvel
