/*
 * Gives a board a new outline in two ways: by writing segments into its outline object, or by
 * placing a temporary tracing that the editor turns into the outline. SetBoardShapeFromOutlineList
 * takes the first way for the outer of the chained shapes and can pass the rest on as cut-outs,
 * after which the second way runs once for all of them. UpdateBoardOutline expects board
 * coordinates, while shapes read from a profile are relative to the origin and need it added
 * first.
 */
#include "board/outline/board_shape.h"

#include <optional>
#include <utility>

#include "base/scope_exit.h"
#include "base/text/text.h"
#include "board/access/changes.h"
#include "board/access/current.h"
#include "board/access/gather.h"
#include "board/access/processes.h"
#include "board/coordinates.h"
#include "board/create/placing.h"
#include "board/create/regions.h"
#include "board/outline/board_outline.h"
#include "board/outline/cutouts.h"
#include "board/outline/profile.h"
#include "geometry/arcs/stroking.h"
#include "geometry/assembly/loops.h"
#include "geometry/assembly/shapes.h"
#include "geometry/list/extents.h"
#include "geometry/list/list_transforms.h"
#include "geometry/list/moving.h"
#include "host/client/session.h"
#include "host/pcb/pcb.h"

namespace quorvel {
namespace {

constexpr TV6_Layer kTracingLayer = eV6_TopSolder;
constexpr TCoord kTracingWidth = kCoordsPerMil / 2;

void WriteOutline(const BoardPtr& board, const TBoardOutlineObjectList& shape) {
    const ChangeBracket bracket;
    const BoardOutlinePtr outline = GetRebuiltBoardOutline(board);
    if (!outline) {
        return;
    }
    if (shape.Count() == 1 && shape.First().Element == etCircle) {
        SetBoardOutlineFromCircle(*outline, shape);
    } else {
        SetBoardOutlineFromOutlineList(*outline, shape);
    }
    board->UpdateBoardOutline();
}

/// False, with the outline as it was, when nothing could be traced.
bool RebuildOutlineFromTracing(const BoardPtr& board, bool throughProcess) {
    TBoardOutlineObjectList outline;
    GetBoardOutlineShape(board, outline);
    PrimitiveList tracing;
    // Declared before anything is placed and holding `tracing` by reference, so the objects go
    // away after either way of rebuilding and also when one throws. Both ways need them on the
    // board until then.
    const ScopeExit removeTracing([&] {
        if (!tracing.empty()) {
            RemoveObjectsFromBoard(board, tracing);
        }
    });
    PlaceOutlineListInBracket(board, outline, kTracingLayer, kTracingWidth, tracing);
    if (tracing.empty()) {
        return false;
    }
    if (throughProcess) {
        SelectAndPlaceBoardOutline(tracing);
    } else {
        board->RebuildBoardOutline(kTracingLayer);
    }
    return true;
}

/// OuterShapeToStartOfList only estimates how far arcs reach and can choose a hole; the shape around it then takes its
/// place.
void MoveOuterShapeToStart(TShapeList& shapes) {
    OuterShapeToStartOfList(shapes);
    int outer = 0;
    std::optional<Box> outerExtents;
    // Only a box that encloses the best so far replaces it; a shape beside it changes nothing.
    // With a hole from 10 to 20 first and the board from 0 to 100 second, `outer` goes from 0 to
    // 1. Equal boxes leave the earlier shape in place.
    for (int i = 0; i < shapes.Count(); ++i) {
        const std::optional<Box> extents = GetTrueExtents(shapes[i]);
        if (extents && (!outerExtents || (extents != outerExtents && Encloses(*extents, *outerExtents)))) {
            outer = i;
            outerExtents = extents;
        }
    }
    shapes.Move(outer, 0);
}

/// Assembly drops most open chains without a word, so it is the elements themselves that are measured.
bool LieWithinShapes(const TBoardOutlineObjectList& elements, const TShapeList& shapes) {
    // A gap in an outer chain from 0 to 100 leaves just a closed hole from 10 to 20, whose box
    // does not hold the elements, so the result is false. An open chain inside the closed shapes
    // passes and is lost. Without closed shapes there is no box, which is false too.
    TBoardOutlineObjectList closed;
    AddObjectListsToList(closed, shapes);
    const std::optional<Box> closedExtents = GetTrueExtents(closed);
    const std::optional<Box> extents = GetTrueExtents(elements);
    return closedExtents && extents && Encloses(Grown(*closedExtents, kShapeTolerance), *extents);
}

}  // namespace

void UpdateBoardOutline(const BoardPtr& board, const TBoardOutlineObjectList& shape) {
    if (!shape.empty() && PcbServer()) {
        WriteOutline(board, shape);
        RunZoomRedraw();
    }
}

bool CreateCutoutRegionsFromShapes(const BoardPtr& board, TShapeList& shapes) {
    bool redefined = false;
    {
        // Guards run in reverse order: the change bracket closes first, then the outline is
        // redefined with the new regions on the board. The inner block ends before the return,
        // which would otherwise read `redefined` before it is set.
        const ScopeExit redefine([&] { redefined = RedefineBoardOutline(board, /*throughProcess=*/true); });
        const ChangeBracket bracket;
        for (TBoardOutlineObjectList& shape : shapes) {
            StrokeArcs(shape, kShapeTolerance);
            shape.fOutlineType = otBoardCutOut;
            if (!MakeShape(shape, kShapeTolerance) || shape.Count() < kFewestCorners) {
                continue;
            }
            const RegionPtr region = CreateRegionOnBoard(board, shape, eV6_NoLayer);
            if (region && !shape.fListName.empty()) {
                const ModifyScope modify(region);
                region->SetState_Name(std::string(shape.fListName));
            }
        }
    }
    return redefined;
}

bool SetBoardShapeFromOutlineList(const BoardPtr& board, bool makeCutouts, TBoardOutlineObjectList& list) {
    AddOffsetToList(list, BoardOrigin(board));
    TShapeList shapes;
    CreateShapesWithErrorList(list, kShapeTolerance, shapes);
    shapes.DeleteIf([](const TBoardOutlineObjectList& shape) { return !shape.fClosed; });
    if (!board || !LieWithinShapes(list, shapes)) {
        return false;
    }
    MoveOuterShapeToStart(shapes);
    SetLoopLabelsToZero(shapes.First());  // Chaining keeps the caller's labels, and only loop 0 is written.
    UpdateBoardOutline(board, shapes.Extract(0));
    if (makeCutouts) {
        CreateCutoutRegionsFromShapes(board, shapes);
    }
    return true;
}

bool RedefineBoardOutline(const BoardPtr& board, bool throughProcess) {
    if (!board) {
        return false;
    }
    // The view is read now, before the switch to 2D changes it, and 3D comes back on each exit
    // from here on, the failing one included. RestoreViewAfterOutline further down is given the
    // view of that later moment instead.
    const ScopeExit backTo3D([leaves3D = throughProcess && board->GetState_ViewConfigIs3D()] {
        if (leaves3D) {
            RunSwitchTo3D();
        }
    });
    if (throughProcess) {
        RunSwitchTo2D();
    }
    if (!RebuildOutlineFromTracing(board, throughProcess)) {
        return false;
    }
    RestoreViewAfterOutline(board->GetState_ViewConfigIs3D());
    return true;
}

void SelectPrimitives(const PrimitiveList& objects) {
    for (const PrimitivePtr& object : objects) {
        if (object) {
            object->SetState_Selected(true);
        }
    }
}

void SelectAndPlaceBoardOutline(const PrimitiveList& objects) {
    // The process takes what is selected, so an earlier selection has to go first; it is not
    // brought back.
    RunDeselectAll();
    SelectPrimitives(objects);
    RunPlaceBoardOutlineFromSelection();
    RunDeselectAll();
}

void RestoreViewAfterOutline(bool viewIs3D) {
    RunSetViewModeEditOutline();
    if (viewIs3D) {
        RunSwitchTo3D();
    } else {
        RunSwitchTo2D();
    }
}

void RewriteBoardOutlineWithTolerance() {
    const BoardPtr board = GetCurrentBoard();
    if (!board) {
        return;
    }
    TBoardOutlineObjectList outline;
    ConvertBoardOutlineCircles(board, outline);
    if (MakeListWithTolerance(outline, outline, kShapeTolerance, kShapeTolerance)) {
        return;
    }
    TShapeList profile;
    // First() is the outline, which GetBoardProfileLists adds ahead of the cut-outs. Cut-outs that
    // cannot be cleaned make it false as well, and then nothing is written.
    if (GetBoardProfileLists(board, /*linesToArcs=*/true, profile)) {
        AddOffsetToList(profile.First(), BoardOrigin(board));
        UpdateBoardOutline(board, profile.First());
    }
}

bool SetBoardOriginAndOutline(const BoardPtr& source, const BoardPtr& target, bool makeCutouts) {
    if (!source || !target) {
        return false;
    }
    const ScopeExit zoom([] { RunZoomBoard(); });
    // The origin has to be set first, since the shape is carried over relative to it: with a
    // source origin of 1000, a corner at 1500 travels as 500 and lands at 1500 again.
    target->SetState_XOrigin(source->GetState_XOrigin());
    target->SetState_YOrigin(source->GetState_YOrigin());
    if (const BoardOutlinePtr outline = target->GetBoardOutline()) {
        outline->SetState_TrackSize(0);
    }
    target->UpdateBoardOutline();

    TBoardOutlineObjectList shape;
    return GetBoardOutlineAsShape(source, kProfileOutlineTolerance, shape) &&
           SetBoardShapeFromOutlineList(target, makeCutouts, shape);
}

bool SetRigidFlexRegionShapes(const BoardPtr& board, std::string_view regionName, TBoardOutlineObjectList& outline) {
    PrimitiveList parts;
    GetBoardRegionsWithLayerStack(board, parts);
    const List<RegionPtr> regions = ObjectsAs<IPCB_Region>(parts);
    const int index =
        regions.IndexWhere([&](const RegionPtr& part) { return SameText(part->GetState_Name(), regionName); });
    // Tested in this order, an unknown name leaves `outline` untouched. Each element gives one
    // corner, its start point, so the count of elements is that of corners.
    if (index == kNotFound || !MakeShapeExt(outline, kShapeTolerance) || outline.Count() < kFewestCorners) {
        return false;
    }
    const RegionPtr& region = regions[index];
    const ModifyScope modifying(region);
    SetRegionContourFromOutlineList(outline, *region);
    region->UpdateContours();
    return true;
}

}  // namespace quorvel
