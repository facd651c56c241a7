#include "board3d/readers/outline/keepouts.h"

#include <utility>

#include "board/access/board_layers.h"
#include "board3d/readers/outline/layer_objects.h"
#include "geometry/list/moving.h"

namespace quorvel {
namespace {

constexpr double kKeepoutHeight = 10000.0;

TV7_Layer KeepoutLayer(bool top) {
    return SignalLayer(top ? 1 : kBottomSignalLayer);
}

}  // namespace

bool KeepoutsToObjectLists(const BoardReader& reader, bool top, TShapeList& lists) {
    const TV7_Layer layer = KeepoutLayer(top);
    TBoardOutlineObjectList keepouts;
    keepouts.fTop = top;
    GetShapeDataFromPcb(reader, keepouts, layer, true, false);
    if (keepouts.empty()) {
        return false;
    }
    const int before = lists.Count();
    if (!ClosedShapesOnly(reader, std::move(keepouts), GetLayerName(reader.Board(), layer), lists, false)) {
        return false;
    }
    for (int index = before; index < lists.Count(); ++index) {
        lists[index].fBodyHeight = kKeepoutHeight;
        lists[index].fColour = reader.colours.fKeepoutColour;
    }
    return true;
}

bool KeepoutsToList(const BoardReader& reader, bool top, TBoardOutlineObjectList& list) {
    TShapeList shapes;
    if (!KeepoutsToObjectLists(reader, top, shapes)) {
        return false;
    }
    MoveObjectsFromLists(list, shapes);
    list.fListName = top ? "TopKeepouts" : "BottomKeepouts";
    list.fOffSet = top ? 0.0 : reader.thicknesses.fBoardThicknessInPcbUnits;
    list.fBodyHeight = kKeepoutHeight;
    list.fColour = reader.colours.fKeepoutColour;
    list.fTop = top;
    list.fAttributeName = "KeepOutAttribute";
    list.fParameterValue = "Keepout";
    return true;
}

bool KeepoutsToMlList(const BoardReader& reader, TMultiLayerObjectList& stack) {
    if (stack.empty()) {
        return false;
    }
    bool found = false;
    for (const bool top : {true, false}) {
        TShapeList shapes;
        if (KeepoutsToObjectLists(reader, top, shapes)) {
            TMultiLayerObject& slot = top ? stack.First() : stack.Last();
            MoveObjectsFromListsToLists(shapes, top ? slot.fTopKeepOuts : slot.fBottomKeepOuts);
            found = true;
        }
    }
    return found;
}

}  // namespace quorvel
