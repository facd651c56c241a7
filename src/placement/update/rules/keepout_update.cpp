/*
 * Compares a keep-out outline from the 3-D side with the board's lists of its name and, where
 * needed, replaces the keep-outs of a signal layer. UpdateVudedoKeepout decides,
 * KeepoutsToPcbForUpdate checks the list and clears the layer, and UpdateKeepouts places the new
 * objects. The order of check, removal and placing must stay, because the removal goes by layer
 * and not by name. UpdateKeepouts makes no checks and adds no report lines itself, so its caller
 * has to have made them.
 */
#include "placement/update/rules/keepout_update.h"

#include <algorithm>

#include "base/text/text.h"
#include "board/access/changes.h"
#include "board/access/removal.h"
#include "board/coordinates.h"
#include "board/create/regions.h"
#include "board3d/checks/shape_checks.h"
#include "board3d/compare/shape_compare.h"
#include "geometry/arcs/stroking.h"
#include "geometry/assembly/shapes.h"
#include "geometry/list/list_transforms.h"
#include "placement/update/board/placers.h"
#include "placement/update/rules/height_rule_update.h"

namespace quorvel {
namespace {

constexpr TCoord kKeepoutTrackWidth = 50000;

bool IsDrawable(const TOutlineObject& element) {
    return element.Element == etLine || element.Element == etArc || element.Element == etCircle;
}

}  // namespace

void UpdateKeepouts(const BoardWriter& writer, const TBoardOutlineObjectList& list, TV7_Layer layer) {
    TBoardOutlineObjectList placed = list;
    AddOffsetToList(placed, BoardOrigin(writer.Board()));
    TShapeList shapes;
    CreateShapesWithErrorList(placed, kShapeTolerance, shapes);
    // The fallback to tracks depends on what is left here. A list with one closed square and two
    // loose lines gives one region and no tracks; the two lines alone give tracks.
    shapes.DeleteIf([](const TBoardOutlineObjectList& shape) { return !shape.fClosed; });
    const ChangeBracket bracket;
    if (shapes.empty()) {
        // Takes the moved list and not the shapes, which are empty at this point.
        PlaceTracksAndArcsFromList(writer.Board(), placed,
                                   {.width = kKeepoutTrackWidth, .layer = layer, .keepout = true});
        return;
    }
    for (TBoardOutlineObjectList& shape : shapes) {
        StrokeArcs(shape, kShapeTolerance);
        shape.fOutlineType = otPlaceKeepout;
        if (const RegionPtr region = CreateRegionOnBoard(writer.Board(), shape, layer)) {
            const ModifyScope modify(region);
            region->SetState_IsKeepout(true);
        }
    }
}

void KeepoutsToPcbForUpdate(const BoardWriter& writer, const TBoardOutlineObjectList& list, TV7_Layer layer) {
    if (list.empty()) {
        return;
    }
    const std::string what = "Keepout " + std::string(list.fListName);
    // The layer is cleared before anything is placed, so a list with nothing to draw would
    // otherwise leave it empty.
    if (!std::ranges::any_of(list, IsDrawable)) {
        writer.reports.FErrorReportList.Add(what + " not written: it has no lines, arcs or circles");
        return;
    }
    if (!CheckListCoordinates(writer, list, BoardOrigin(writer.Board()), what)) {
        return;
    }
    TShapeList closed;
    // These shapes serve the fault check alone. UpdateKeepouts builds its own from the list after
    // moving it to board coordinates.
    CreateShapesWithErrorList(list, kShapeTolerance, closed);
    closed.DeleteIf([](const TBoardOutlineObjectList& shape) { return !shape.fClosed; });
    const auto nameOf = [&what](int index) { return what + " shape " + std::to_string(index + 1); };
    if (!ReportShapeFaults(writer.reports, closed, nameOf, ": the layer's keep-outs are unchanged").empty()) {
        return;
    }
    // Encloses the removal as well as the placing; the bracket that UpdateKeepouts opens is nested
    // in it.
    const ChangeBracket bracket;
    RemoveKeepoutObjectsOnLayer(writer.Board(), layer);
    UpdateKeepouts(writer, list, layer);
}

bool UpdateVudedoKeepout(const BoardWriter& writer, const TBoardOutlineObjectList& keepoutFrom3D,
                         const TShapeList& boardKeepouts, bool compareReport) {
    const std::string name(keepoutFrom3D.fListName);
    TStringList& status = writer.reports.FStatusReportList;
    bool write = false;
    for (const TBoardOutlineObjectList& board : boardKeepouts) {
        if (!SameText(board.fListName, name)) {
            continue;
        }
        bool changed = false;
        // A failed comparison counts as a difference. Outside a report it leads to the write
        // without a status line.
        if (!CompareListsInPcbUnits(keepoutFrom3D, board, changed)) {
            if (compareReport) {
                status.Add("Cannot compare : " + name);
            }
            write = true;
        } else if (changed) {
            status.Add("Keepout shape changed : " + name);
            write = true;
        } else {
            status.Add("No change to Keepout : " + name);
        }
    }
    if (write && !compareReport) {
        KeepoutsToPcbForUpdate(writer, keepoutFrom3D, SideLayerOf(keepoutFrom3D));
    }
    return write;
}

}  // namespace quorvel
