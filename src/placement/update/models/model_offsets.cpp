#include "placement/update/models/model_offsets.h"

#include <cmath>
#include <exception>
#include <map>
#include <optional>

#include "base/scope_exit.h"
#include "board/access/changes.h"
#include "board/access/current.h"
#include "board/capture/footprints.h"
#include "board/coordinates.h"
#include "board/create/components.h"
#include "geometry/list/list_measures.h"
#include "geometry/list/list_transforms.h"
#include "geometry/shapes/adders.h"
#include "host/client/status_bar.h"
#include "host/pcb/board.h"
#include "host/pcb/components.h"
#include "host/pcb/figures.h"
#include "placement/build/outlines/outlines.h"

namespace quorvel {
namespace {

constexpr double kCentreTolerance = 10.0;

Point LocationOf(const IPCB_Component& component) {
    return {static_cast<double>(component.GetState_XLocation()), static_cast<double>(component.GetState_YLocation())};
}

/// The model's origin less the temporary component's location; nothing when the file gives no model.
std::optional<Point> MeasureOne(const BoardPtr& board, const TPartPlacementObject& record, int index, bool classic,
                                PrimitiveList& temporary) {
    const ComponentPtr probe = As<IPCB_Component>(NewBoardObject(eComponentObject));
    if (!probe) {
        return std::nullopt;
    }
    const Point at = LocationOf(*record.fComp);
    probe->SetState_XLocation(RoundToCoord(at.x));
    probe->SetState_YLocation(RoundToCoord(at.y));
    if (const TextPtr name = probe->Name()) {
        name->SetState_Text(record.Des + "_" + std::to_string(index));
    }
    board->AddPCBObject(probe);
    temporary.Add(probe);
    ComponentBodyPtr body;
    try {
        body = classic ? AddModelFileBodyToComponentRotatedX90(probe, record.StepFileName)
                       : AddModelFileBodyToComponent(probe, record.StepFileName);
    } catch (const std::exception&) {
        return std::nullopt;  // attaching reports the file
    }
    const ModelPtr model = body ? body->Model() : nullptr;
    if (!model) {
        return std::nullopt;
    }
    temporary.Insert(0, body);
    const TCoordPoint origin = model->GetOrigin();
    return Point{origin.X - at.x, origin.Y - at.y};
}

/// The centre of the component's unturned members, from its location. A component with nothing to measure, neither
/// pads nor other members, stands where its model goes: no correction.
Point OffCentre(const IPCB_Component& component, const ComponentPtr& handle) {
    const Point location = LocationOf(component);
    const std::optional<TCoordRect> measured = MeasuredPadsRectangle(handle);
    if (!measured) {
        return {};
    }
    TBoardOutlineObjectList pads;
    AddRectangleAsLines(pads, ToBox(*measured));
    const Point centre = GetCentroid(pads);
    if (std::abs(centre.x - location.x) <= kCentreTolerance && std::abs(centre.y - location.y) <= kCentreTolerance) {
        return {};
    }
    TBoardOutlineObjectList box;
    GetBoundingRectangleFromComponentExt(handle, box);
    AddOffsetToList(box, location);
    RotateAroundPoint(box, -component.GetState_Rotation(), location);
    const Point middle = GetCentroid(box);
    return {middle.x - location.x, middle.y - location.y};
}

}  // namespace

void MeasureModelOrigins(const ModelUpdate& update, bool classic) {
    TPartPlacementObjectList& list = update.placement.FPartPlacementList;
    const BoardPtr& board = update.state.context.FBoard;
    const ProgressScope progress("Getting Step Model Offsets", list.Count());
    const ChangeBracket bracket;
    PrimitiveList temporary;
    const ScopeExit remove([&] { RemoveObjectsFromBoardNoBracket(board, temporary); });
    std::map<std::string, Point> measured;
    for (int index = 0; index < list.Count(); ++index) {
        TPartPlacementObject& record = list.GetPartRecord(index);
        progress.Step();
        if (record.StepFileName.empty() || !record.fComp) {
            continue;
        }
        auto known = measured.find(record.StepFileName);
        if (known == measured.end()) {
            const auto offset = MeasureOne(board, record, index, classic, temporary);
            if (!offset) {
                continue;
            }
            known = measured.emplace(record.StepFileName, *offset).first;
        }
        record.StepOriginOffsetX = known->second.x;
        record.StepOriginOffsetY = known->second.y;
    }
}

void CorrectOffCentreOrigins(const ModelUpdate& update) {
    TPartPlacementObjectList& list = update.placement.FPartPlacementList;
    const ProgressScope progress("Getting Step Model Offsets For Non Zero Origin Components", list.Count());
    std::map<std::string, Point> corrected;
    for (TPartPlacementObject& record : list) {
        progress.Step();
        if (record.StepFileName.empty() || !record.fComp) {
            continue;
        }
        auto known = corrected.find(record.StepFileName);
        if (known == corrected.end()) {
            const Point off = OffCentre(*record.fComp, record.fComp);
            known = corrected
                        .emplace(record.StepFileName,
                                 Point{record.StepOriginOffsetX - off.x, record.StepOriginOffsetY - off.y})
                        .first;
        }
        record.StepOriginOffsetX = known->second.x;
        record.StepOriginOffsetY = known->second.y;
    }
}

}  // namespace quorvel
