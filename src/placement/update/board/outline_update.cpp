/*
 * Makes a set of loose outline elements the board's shape, with its cut-outs and a drawing on the
 * outline layer. UpdateBoardOutlineInVudedo runs the sequence: it checks coordinates, joins the
 * elements into closed shapes, tests those, and settles what may be removed from the layer. Only
 * then does it open the change bracket, set the outline, replace the cut-outs and redraw. The
 * steps share one list of shapes whose first entry is the outer one.
 */
#include "placement/update/board/outline_update.h"

#include <algorithm>
#include <optional>

#include "board/access/board_layers.h"
#include "board/access/changes.h"
#include "board/access/processes.h"
#include "board/access/removal.h"
#include "board/coordinates.h"
#include "board/create/placing.h"
#include "board/outline/board_shape.h"
#include "board3d/checks/outline_checks.h"
#include "board3d/checks/shape_checks.h"
#include "geometry/assembly/loops.h"
#include "geometry/assembly/shapes.h"
#include "geometry/list/list_transforms.h"
#include "geometry/list/moving.h"
#include "placement/update/board/placers.h"

namespace quorvel {
namespace {

/// The closed shapes of the elements, the outer one first; nothing when any chain stays open.
std::optional<TShapeList> JoinedShapes(const TBoardOutlineObjectList& list) {
    TShapeList shapes;
    CreateShapesWithErrorList(list, kShapeTolerance, shapes);
    // The empty case needs its own test, because all_of is true for a list without shapes.
    if (shapes.empty() || !std::ranges::all_of(shapes, [](const auto& shape) { return shape.fClosed; })) {
        return std::nullopt;
    }
    // Callers rely on this order: they treat entry 0 as the board's edge and the rest as cut-outs.
    MoveLargestShapeToTopOfList(shapes);
    return shapes;
}

/// The inner shapes in board coordinates, as the board's only cut-outs.
void ReplaceCutouts(const BoardWriter& writer, TShapeList innerShapes) {
    RemoveBoardCutoutRegions(writer.Board());
    AddOffsetToListsInObjectList(innerShapes, BoardOrigin(writer.Board()));
    // With no inner shapes there is nothing to create, so the outline is redefined instead. Either
    // way the status line is added only when the call reports success.
    if (innerShapes.empty() ? RedefineBoardOutline(writer.Board(), /*throughProcess=*/true)
                            : CreateCutoutRegionsFromShapes(writer.Board(), innerShapes)) {
        writer.reports.FStatusReportList.Add("Solder Mask layer updated");
    }
}

/// FOutlineLayer, which the question has made "Updated3DOutline" when the board has that layer; without an outline
/// layer that one all the same, shown; else none.
TV7_Layer TargetLayer(const BoardWriter& writer) {
    // TV7_Layer{} stands for no layer. A layer in the settings wins, and the lookup by name runs
    // only without one.
    if (writer.settings.FOutlineLayer != TV7_Layer{}) {
        return writer.settings.FOutlineLayer;
    }
    const std::optional<TV6_Layer> updated = ShowMechanicalLayerByName(writer.Board(), kUpdatedOutlineLayerName);
    return updated ? TV7_Layer(*updated) : TV7_Layer{};
}

// The old objects go first, so the new drawing is not among those removed. All shapes are merged
// into one list and placed together; they are still relative to the origin, hence addOrigin.
void DrawOnLayer(const BoardWriter& writer, TV7_Layer layer, const PrimitiveList& old, const TShapeList& shapes,
                 TCoord width) {
    RemoveObjectsFromBoard(writer.Board(), old);
    TBoardOutlineObjectList drawing;
    AddObjectListsToList(drawing, shapes);
    PlaceOutlineListOnBoard(writer.Board(), drawing, {.layer = layer, .width = width},
                            {.addOrigin = true, .showProgress = true});
}

}  // namespace

bool PrepareFor3dImport(const BoardWriter& writer, OutputNames& names, BoardStacks& stacks) {
    SetupFileNames(writer.context, DocumentNames::kFromBoard, writer.settings, names, stacks, writer.reports);
    return true;
}

bool UpdateBoardOutlineInVudedo(const BoardWriter& writer, const TBoardOutlineObjectList& list) {
    writer.reports.FStatusReportList.Add("Updating Board Outline");
    const BoardPtr& board = writer.Board();
    if (!board || !CheckListCoordinates(writer, list, BoardOrigin(board), "Board outline")) {
        return false;
    }
    // Joining works on the elements as given, before any shift to board coordinates.
    std::optional<TShapeList> shapes = JoinedShapes(list);
    if (!shapes) {
        writer.reports.FErrorReportList.Add("Failed to close the board Outline shape");
        return false;
    }
    if (!ReportShapeFaults(writer.reports, *shapes, ProfileShapeNames(*shapes, true),
                           ": the board outline and its cut-outs are unchanged")
             .empty()) {
        return false;
    }
    const TV7_Layer outlineLayer = writer.settings.FOutlineLayer;
    // The width is read while the layer still holds its old tracks, since DrawOnLayer removes them
    // later.
    const TCoord width =
        outlineLayer == TV7_Layer{} ? kDefaultOutlineWidth : GetWidthOfFirstTrackOrArcOnLayer(board, outlineLayer);
    // No value means stop, while an empty list means there is nothing to remove and the update
    // goes on. Asking before the bracket opens lets a refusal leave the board unchanged.
    const std::optional<PrimitiveList> old = ObjectsToReplaceOnOutlineLayer(writer.context, writer.settings);
    if (!old) {
        return false;
    }
    const ChangeBracket bracket;
    TBoardOutlineObjectList outline = list;
    // Cut-outs are turned off here because ReplaceCutouts writes them afterwards. This is the last
    // step that can fail the update, and it comes before anything is removed.
    if (!SetBoardShapeFromOutlineList(board, /*makeCutouts=*/false, outline)) {
        writer.reports.FErrorReportList.Add("Failed to set the board shape: its outline and cut-outs are unchanged");
        return false;
    }
    writer.reports.FStatusReportList.Add("Board Outline Updated");
    // A copy loses its outer shape and becomes the cut-outs; `shapes` stays whole because the
    // drawing below needs the outer shape too. An outline with two holes gives three shapes, of
    // which two are passed on.
    TShapeList inner = *shapes;
    inner.Delete(0);
    ReplaceCutouts(writer, std::move(inner));
    // Without a target layer the drawing is skipped, and the update still counts as done.
    if (const TV7_Layer target = TargetLayer(writer); target != TV7_Layer{}) {
        DrawOnLayer(writer, target, *old, *shapes, width);
    }
    RunZoomBoard();
    return true;
}

}  // namespace quorvel
