#include "placement/update/board/cutout_update.h"

#include "base/text/text.h"
#include "board/access/changes.h"
#include "board/coordinates.h"
#include "board/outline/board_shape.h"
#include "board/outline/cutouts.h"
#include "geometry/arcs/stroking.h"
#include "geometry/assembly/shapes.h"
#include "geometry/list/list_transforms.h"
#include "host/pcb/pcb.h"
#include "placement/build/rigidflex/rigid_flex.h"

namespace quorvel {
namespace {

bool Closes(TBoardOutlineObjectList shape) {
    StrokeArcs(shape, kShapeTolerance);
    return MakeShape(shape, kShapeTolerance) && shape.Count() >= kFewestCorners;
}

/// True when every shape closes; otherwise an error line names the first that does not.
bool AllClose(const BoardWriter& writer, const TShapeList& shapes) {
    for (int index = 0; index < shapes.Count(); ++index) {
        if (!Closes(shapes[index])) {
            const std::string name = shapes[index].fListName.empty() ? "number " + std::to_string(index + 1)
                                                                     : std::string(shapes[index].fListName);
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
    const int kept = regions.IndexWhere([](const PrimitivePtr& region) {
        const auto named = As<IPCB_Region>(region);
        return named && UpperCase(named->GetState_Name()).find("DEFAULT") != std::string::npos;
    });
    if (kept != kNotFound) {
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
    if (shapes.empty() || !writer.Board()) {
        return false;
    }
    const Point origin = BoardOrigin(writer.Board());
    if (!CheckShapeCoordinates(writer, shapes, origin, "Cut-outs") || !AllClose(writer, shapes)) {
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
    PopulateRigidFlexBoardStacks({writer.context, writer.settings, names, stacks, writer.reports});
    if (stacks.fRigidFlexBoardStacks.empty()) {
        writer.reports.FErrorReportList.Add("Not a Rigid/Flex PCB or no Rigid/Flex PCBs found");
        return;
    }
    const TMultiLayerObjectList* stack = NamedStack(stacks.fRigidFlexBoardStacks, list.fLayerName);
    const Point origin = BoardOrigin(writer.Board());
    if (!stack || !CheckListCoordinates(writer, list, origin, "Rigid-flex region " + std::string(list.fLayerName))) {
        return;
    }
    TBoardOutlineObjectList shape = list;
    AddOffsetToList(shape, origin);
    const ChangeBracket bracket;
    SetRigidFlexRegionShapes(writer.Board(), stack->fName, shape);
}

}  // namespace quorvel
