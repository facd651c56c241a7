/*
 * Writes cut-outs and rigid-flex region shapes back to the board. Both entry points follow the
 * same path: they test the coordinates and the shapes first, and open a change bracket only when
 * everything has passed. A refused input therefore leaves the board's shapes alone. Incoming
 * shapes are relative to the board's origin, so a copy is shifted by that origin just before it is
 * written.
 */
#include "placement/update/board/cutout_update.h"

#include <algorithm>

#include "base/text/text.h"
#include "board/access/changes.h"
#include "board/coordinates.h"
#include "board/outline/board_shape.h"
#include "board/outline/cutouts.h"
#include "board3d/checks/shape_checks.h"
#include "geometry/arcs/stroking.h"
#include "geometry/assembly/loops.h"
#include "geometry/assembly/shapes.h"
#include "geometry/list/list_transforms.h"
#include "host/pcb/pcb.h"
#include "placement/build/rigidflex/rigid_flex.h"

namespace quorvel {
namespace {

/// True when every shape encloses an area, does not cross itself and closes; otherwise error lines name each that
/// bounds no area, or else the first that does not close.
bool SoundCutouts(const BoardWriter& writer, const TShapeList& shapes) {
    if (!ReportShapeFaults(writer.reports, shapes, ProfileShapeNames(shapes, false), ": the cut-outs are not written")
             .empty()) {
        return false;
    }
    for (int index = 0; index < shapes.Count(); ++index) {
        // A copy, because stroking replaces the arcs in the list and the caller's shapes must keep
        // theirs.
        TBoardOutlineObjectList ring = shapes[index];
        StrokeArcs(ring, kShapeTolerance);
        if (!MakeShape(ring, kShapeTolerance)) {
            // An unnamed list is named by its place counted from 1, so index 0 reads "number 1".
            const std::string name =
                ring.fListName.empty() ? "number " + std::to_string(index + 1) : std::string(ring.fListName);
            writer.reports.FErrorReportList.Add("Cut-outs not written: cut-out " + name + " does not close");
            return false;
        }
    }
    return true;
}

/// The cut-outs that go: all but the first whose name holds "DEFAULT".
PrimitiveList CutoutsToReplace(const BoardPtr& board) {
    PrimitiveList regions;
    GetBoardCutoutRegions(board, regions);
    // Anything that is not a region fails the cast and never matches. Only the first match is
    // spared; a second region with "DEFAULT" in its name is still replaced.
    const int kept = regions.IndexWhere([](const PrimitivePtr& region) {
        const auto named = As<IPCB_Region>(region);
        return named && UpperCase(named->GetState_Name()).find("DEFAULT") != std::string::npos;
    });
    if (kept != kNotFound) {
        // Takes the region off the list of those to remove, which is what keeps it on the board.
        regions.Delete(kept);
    }
    return regions;
}

/// The stack that `layerName` names: the same name wins, else the longest one within it.
const TMultiLayerObjectList* NamedStack(const List<TMultiLayerObjectList>& stacks, std::string_view layerName) {
    const std::string wanted = UpperCase(layerName);
    const TMultiLayerObjectList* best = nullptr;
    for (const TMultiLayerObjectList& stack : stacks) {
        const std::string name = UpperCase(stack.fName);
        // An empty name would be found within any layer name, so it is passed over.
        if (name.empty()) {
            continue;
        }
        if (name == wanted) {
            return &stack;
        }
        if (wanted.find(name) != std::string::npos && (!best || name.size() > best->fName.size())) {
            best = &stack;
        }
    }
    return best;
}

}  // namespace

bool UpdateCutOutsInVudedo(const BoardWriter& writer, const TShapeList& shapes) {
    if (!writer.Board()) {
        return false;
    }
    // This test is also true for a list with no shapes at all, so one check covers both cases.
    if (std::ranges::all_of(shapes, [](const TBoardOutlineObjectList& shape) { return shape.empty(); })) {
        writer.reports.FErrorReportList.Add("Cut-outs not written: there are none to write; the board keeps its own");
        return false;
    }
    const Point origin = BoardOrigin(writer.Board());
    // Both checks must come before the removal below, since the old cut-outs are gone after it.
    if (!CheckShapeCoordinates(writer, shapes, origin, "Cut-outs") || !SoundCutouts(writer, shapes)) {
        return false;
    }
    const ChangeBracket bracket;
    RemoveObjectsFromBoard(writer.Board(), CutoutsToReplace(writer.Board()));
    TShapeList placed = shapes;
    AddOffsetToListsInObjectList(placed, origin);
    CreateCutoutRegionsFromShapes(writer.Board(), placed);
    return true;
}

void UpdateRigidFlexRegionInVudedo(const BoardWriter& writer, OutputNames& names, BoardStacks& stacks,
                                   const TBoardOutlineObjectList& list) {
    // Has to run before NamedStack, whose result points into the list that is filled here.
    PopulateRigidFlexBoardStacks({writer.context, writer.settings, names, stacks, writer.reports});
    if (stacks.fRigidFlexBoardStacks.empty()) {
        writer.reports.FErrorReportList.Add("Not a Rigid/Flex PCB or no Rigid/Flex PCBs found");
        return;
    }
    const TMultiLayerObjectList* stack = NamedStack(stacks.fRigidFlexBoardStacks, list.fLayerName);
    const Point origin = BoardOrigin(writer.Board());
    const std::string what = "Rigid-flex region " + std::string(list.fLayerName);
    // Each loop of the list is checked on its own, but all are reported under the one region name.
    // Any failure leaves before the bracket opens.
    if (!stack || !CheckListCoordinates(writer, list, origin, what) ||
        !ReportShapeFaults(
             writer.reports, SplitIntoLoops(list), [&what](int) { return what; }, ": the region is unchanged")
             .empty()) {
        return;
    }
    TBoardOutlineObjectList shape = list;
    AddOffsetToList(shape, origin);
    const ChangeBracket bracket;
    // Passes the stack's own name, since the layer name may only contain it.
    SetRigidFlexRegionShapes(writer.Board(), stack->fName, shape);
}

}  // namespace quorvel
