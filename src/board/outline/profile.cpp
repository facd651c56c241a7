/*
 * Reads the board's outline and cut-outs, apart or in one list, and makes them relative to the
 * board's origin.
 */
#include "board/outline/profile.h"

#include "board/capture/tags.h"
#include "board/coordinates.h"
#include "board/outline/board_outline.h"
#include "board/outline/cutouts.h"
#include "geometry/assembly/shapes.h"
#include "geometry/list/deletion.h"
#include "geometry/list/moving.h"
#include "geometry/repair/gaps.h"

namespace quorvel {

bool GetBoardOutlineAsShape(const BoardPtr& board, double tolerance, TBoardOutlineObjectList& list) {
    ConvertBoardOutlineCircles(board, list);
    // Dropping short lines leaves gaps, which the recalculated end points close before MakeShape
    // chains the elements; its result alone decides.
    DeleteZeroLengthLines(list, tolerance);
    ReCalculateEndPoints(list, tolerance);
    MakeRelativeToOrigin(board, list);
    return MakeShape(list, tolerance);
}

bool GetBoardCutoutsAsShapes(const BoardPtr& board, double tolerance, bool linesToArcs, TBoardOutlineObjectList& list) {
    TShapeList cutouts;
    const bool gathered = GetCleanedCutoutShapes(board, tolerance, linesToArcs, cutouts);
    MoveObjectsFromLists(list, cutouts);
    // The origin is taken off the whole list, so anything the caller had in it must be in board
    // coordinates.
    MakeRelativeToOrigin(board, list);
    return gathered;
}

bool GetBoardProfileLists(const BoardPtr& board, bool linesToArcs, TShapeList& shapes) {
    TBoardOutlineObjectList outline;
    const bool outlineIsShape = GetBoardOutlineAsShape(board, kProfileOutlineTolerance, outline);
    outline.fListName = tags::kBoardOutline;
    // Added even when it is no shape, so a list passed in empty starts with the outline whatever
    // the result.
    shapes.Add(std::move(outline));

    TShapeList cutouts;
    if (!outlineIsShape ||
        !GetBoardCutoutShapes(board, kShapeTolerance, {.linesToArcs = linesToArcs, .nameAndOffset = true}, cutouts)) {
        return false;
    }
    shapes.Append(std::move(cutouts));
    return true;
}

void GetBoardOutlineAndCutoutsInOne(const BoardPtr& board, TBoardOutlineObjectList& list) {
    ConvertBoardOutlineCircles(board, list);
    GetBoardCutoutOutlineList(board, list);
    MakeRelativeToOrigin(board, list);
}

bool GetBoardOutlineForCopy(const BoardPtr& board, bool linesToArcs, TBoardOutlineObjectList& list) {
    TBoardOutlineObjectList outline;
    // The results of both reads are passed over, since the MakeShape at the end judges the joined
    // list. Both parts already are relative to the origin, so no move is needed here.
    GetBoardOutlineAsShape(board, kShapeTolerance, outline);
    list.Append(std::move(outline));

    TBoardOutlineObjectList cutouts;
    GetBoardCutoutsAsShapes(board, kShapeTolerance, linesToArcs, cutouts);
    list.Append(std::move(cutouts));
    return MakeShape(list, kShapeTolerance);
}

}  // namespace quorvel
