#include "board3d/readers/outline/layer_objects.h"

#include <utility>

#include "board/access/board_layers.h"
#include "board/access/gather.h"
#include "board/capture/contours.h"
#include "board/capture/primitives.h"
#include "board3d/checks/shape_checks.h"
#include "geometry/assembly/gap_errors.h"
#include "geometry/assembly/loops.h"
#include "geometry/assembly/shapes.h"
#include "geometry/list/moving.h"
#include "geometry/shapes/conversion.h"
#include "host/client/status_bar.h"
#include "host/pcb/areas.h"

namespace quorvel {
namespace {

/// Keep-out shapes and the layer objects list are this high in the model.
constexpr double kLayerObjectsBodyHeight = 40000.0;

bool IsUprightRotation(double rotation) {
    return rotation == 0.0 || rotation == 90.0 || rotation == 180.0 || rotation == 270.0;
}

void AddArc(const IPCB_Arc& arc, TBoardOutlineObjectList& list) {
    if (arc.GetState_Radius() <= 0) {
        return;
    }
    TOutlineObject element = BareArcElement(arc);
    if (IsFullCircle(arc)) {
        element.Element = etCircle;
    }
    element.UniqueId = arc.GetState_UniqueId();
    list.Add(std::move(element));
}

void AddObject(const PrimitivePtr& object, bool fillsAsRectangles, TBoardOutlineObjectList& list) {
    if (const auto arc = As<IPCB_Arc>(object)) {
        AddArc(*arc, list);
    } else if (const auto track = As<IPCB_Track>(object)) {
        if (!track->Dimension()) {
            TOutlineObject element = BareTrackElement(*track);
            element.UniqueId = track->GetState_UniqueId();
            list.Add(std::move(element));
        }
    } else if (const auto fill = As<IPCB_Fill>(object)) {
        const int last =
            AddFillToOutlineList(*fill, fillsAsRectangles && IsUprightRotation(fill->GetState_Rotation()), list);
        list[last].UniqueId = fill->GetState_UniqueId();
    } else if (const auto region = As<IPCB_Region>(object)) {
        AddRegionToOutlineList(*region, list);
    }
}

}  // namespace

void PcbObjectsOnLayerToList(const BoardReader& reader, TV7_Layer layer, const std::string& statusMessage, bool keepout,
                             bool fillsAsRectangles, TBoardOutlineObjectList& list) {
    const PrimitiveList objects =
        GetBoardObjectsOnLayer(reader.Board(), {eArcObject, eTrackObject, eFillObject, eRegionObject}, layer);
    const ProgressScope progress(statusMessage, objects.Count());
    for (const PrimitivePtr& object : objects) {
        progress.Step();
        if (object && (!keepout || object->GetState_IsKeepout())) {
            AddObject(object, fillsAsRectangles, list);
        }
    }
}

void GetShapeDataFromPcb(const BoardReader& reader, TBoardOutlineObjectList& list, TV7_Layer layer, bool keepout,
                         bool fillsAsRectangles) {
    const std::string layerName = GetLayerName(reader.Board(), layer);
    TBoardOutlineObjectList added;
    PcbObjectsOnLayerToList(reader, layer, "Outline objects on " + layerName, keepout, fillsAsRectangles, added);
    ShiftByOrigin(reader, added);
    MoveObjectsFromList(list, added);
    if (keepout) {
        list.fListName = layerName + "_Keepouts";
        list.fColour = reader.colours.fKeepoutColour;
    }
    list.fBodyHeight = kLayerObjectsBodyHeight;
    list.fTop = layer != eV6_BottomLayer;
}

bool ClosedShapesOnly(const BoardReader& reader, TBoardOutlineObjectList elements, const std::string& layerName,
                      TShapeList& lists, bool largestFirst) {
    TShapeList shapes;
    if (!CreateShapesWithErrorList(std::move(elements), kShapeTolerance, shapes)) {
        return false;
    }
    TShapeList open;
    GetAndRemoveGapErrorLists(shapes, open);
    if (!open.empty()) {
        reader.reports.FErrorReportList.Add("Open outline left out (gap errors) on layer : " + layerName);
    }
    const std::vector<int> faulty = ReportShapeFaults(
        reader.reports, shapes,
        [&layerName](int index) { return "Outline " + std::to_string(index + 1) + " on layer " + layerName; },
        ": left out");
    for (auto index = faulty.rbegin(); index != faulty.rend(); ++index) {
        shapes.Delete(*index);
    }
    if (shapes.empty()) {
        return false;
    }
    if (largestFirst) {
        MoveLargestShapeToTopOfList(shapes);
    }
    MoveObjectsFromListsToLists(shapes, lists);
    return true;
}

bool GetBoardOutlineShapes(const BoardReader& reader, TV7_Layer layer, bool fillsAsRectangles, TShapeList& lists) {
    const std::string layerName = GetLayerName(reader.Board(), layer);
    TBoardOutlineObjectList elements;
    PcbObjectsOnLayerToList(reader, layer, "Outline objects on " + layerName, false, fillsAsRectangles, elements);
    ShiftByOrigin(reader, elements);
    return ClosedShapesOnly(reader, std::move(elements), layerName, lists);
}

bool GetBoardOutlineShapeFromBoardOutlineLayer(const BoardReader& reader, TBoardOutlineObjectList& list) {
    TShapeList shapes;
    if (!GetBoardOutlineShapes(reader, reader.settings.FOutlineLayer, false, shapes)) {
        return false;
    }
    AddFromList(list, shapes.First());
    return true;
}

bool GetCutOutShapesFromBoardOutlineLayer(const BoardReader& reader, TShapeList& lists) {
    TShapeList shapes;
    if (!GetBoardOutlineShapes(reader, reader.settings.FOutlineLayer, false, shapes)) {
        return false;
    }
    shapes.Delete(0);
    MoveObjectsFromListsToLists(shapes, lists);
    return true;
}

bool ProcessBoardOutlineAndCutOutsFromMechLayer(const BoardReader& reader, TV7_Layer layer,
                                                TBoardOutlineObjectList& list) {
    TBoardOutlineObjectList elements;
    GetShapeDataFromPcb(reader, elements, layer, false, false);
    if (elements.empty()) {
        return false;
    }
    TShapeList shapes;
    if (!ClosedShapesOnly(reader, std::move(elements), GetLayerName(reader.Board(), layer), shapes)) {
        return false;
    }
    return PopulateFromObjectLists(list, shapes, kShapeTolerance);
}

}  // namespace quorvel
