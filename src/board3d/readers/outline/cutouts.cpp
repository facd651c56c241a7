#include "board3d/readers/outline/cutouts.h"

#include <utility>

#include "board/outline/profile.h"
#include "board3d/checks/shape_checks.h"
#include "board3d/readers/holes/board_holes.h"
#include "board3d/readers/outline/board_outline.h"
#include "geometry/assembly/loops.h"
#include "geometry/assembly/shapes.h"
#include "geometry/list/moving.h"

namespace quorvel {

void SetCutOutProperties(const BoardReader& reader, TBoardOutlineObjectList& list) {
    SetBoardBodyProperties(reader, "CutOuts", list);
}

bool GetCutOutsFromPcb(const BoardReader& reader, TBoardOutlineObjectList& list) {
    TBoardOutlineObjectList cutouts;
    const bool read =
        GetBoardCutoutsAsShapes(reader.Board(), kShapeTolerance, reader.settings.fCutOutlinesToArcs, cutouts);
    const TShapeList loops = SplitIntoLoops(cutouts);
    const bool sound = ReportShapeFaults(reader.reports, loops, ProfileShapeNames(loops, false)).empty();
    MoveObjectsFromList(list, cutouts);
    SetCutOutProperties(reader, list);
    return read && sound;
}

bool GetCutOutsFromPcbForIdf(const BoardReader& reader, TBoardOutlineObjectList& list) {
    TBoardOutlineObjectList outline;
    GetBoardOutlineDataForIdf(reader, true, outline);
    if (!IgnoreLoopZero(outline, list)) {
        return false;
    }
    SetCutOutProperties(reader, list);
    return true;
}

void GetSquareHoleAndSlotDataToLists(const BoardReader& reader, TShapeList& lists, bool mountingHoles) {
    const DrillWalk walk = WalkDrills(reader);
    TBoardOutlineObjectList holes;
    for (const bool plated : {true, false}) {
        if (mountingHoles) {
            GetMountingHolesFromVudedo(reader, walk, plated, holes);
        } else {
            GetPadHolesFromVudedo(reader, walk, plated, holes);
        }
    }
    holes.DeleteIf([](const TOutlineObject& element) { return !IsLineOrArc(element); });
    TBoardOutlineObjectList outlines;
    MoveObjectsFromList(outlines, holes);
    if (outlines.empty()) {
        return;
    }
    const int before = lists.Count();
    if (CreateShapesWithErrorList(std::move(outlines), kShapeTolerance, lists)) {
        for (int index = before; index < lists.Count(); ++index) {
            TraceClosedChainsBackwards(lists[index], kShapeTolerance);
        }
    }
}

void GetSquareHoleAndSlotData(const BoardReader& reader, TBoardOutlineObjectList& list, bool mountingHoles) {
    TShapeList shapes;
    GetSquareHoleAndSlotDataToLists(reader, shapes, mountingHoles);
    for (const TBoardOutlineObjectList& shape : shapes) {
        AddDataFromList(list, shape);
    }
}

bool GetBoardOutlineDataForIdf(const BoardReader& reader, bool doAllPadHoles, TBoardOutlineObjectList& list) {
    TBoardOutlineObjectList outline;
    GetBoardOutlineData(reader, outline);
    TBoardOutlineObjectList holes;
    if (doAllPadHoles) {
        GetSquareHoleAndSlotData(reader, holes, true);
        GetSquareHoleAndSlotData(reader, holes, false);
    }
    if (!holes.empty()) {
        MoveObjectsFromList(outline, holes);
        reader.reports.FStatusReportList.Add(
            "**** Warning - This PCB contains Slotted or Square holes which IDF does not support - these will be added "
            "to the Board Outline as cut-outs (without plating info)");
    }
    if (!MakeIdfShapes(outline, kShapeTolerance)) {
        return false;
    }
    AddListProperties(list, outline);
    MoveObjectsFromList(list, outline);
    if (TMultiLayerObjectList* stack = reader.Stack()) {
        stack->fPcbProfile.Clear();
        GetLoopByIndex(list, 0, stack->fPcbProfile);
    }
    return true;
}

}  // namespace quorvel
