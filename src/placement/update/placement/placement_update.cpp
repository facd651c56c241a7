#include "placement/update/placement/placement_update.h"

#include <cmath>
#include <stdexcept>

#include "base/text/string_list.h"
#include "board/access/changes.h"
#include "board/access/current.h"
#include "board/access/processes.h"
#include "board/create/components.h"
#include "board/create/from_elements.h"
#include "board/create/primitives.h"
#include "host/client/status_bar.h"
#include "host/pcb/board.h"
#include "host/pcb/figures.h"
#include "placement/file/placement_file.h"

namespace quorvel {
namespace {

constexpr TCoord kOutlineWidth = 10 * kCoordsPerMil;
constexpr TCoord kPadSize = 40 * kCoordsPerMil;
constexpr double kRotationTolerance = 0.001;
constexpr int kZoomImage = 12;
constexpr int kReportImage = 3;

const TPartPlacementObject& RecordAt(const PlacementUpdate& update, int index) {
    const TPartPlacementObjectList& list = update.placement.FPartPlacementList;
    if (index < 0 || index >= list.Count()) {
        throw std::out_of_range("No placement record " + std::to_string(index));
    }
    return list.GetPartRecord(index);
}

Point BoardOrigin(const BoardPtr& board) {
    return board ? Point{static_cast<double>(board->GetState_XOrigin()), static_cast<double>(board->GetState_YOrigin())}
                 : Point{};
}

/// Where the record puts its component on the board.
TCoordPoint PlaceOf(const PlacementUpdate& update, const TIdfPartPlacementObject& record) {
    const Point origin = BoardOrigin(update.context.FBoard);
    return {RoundToCoord(record.X + origin.x), RoundToCoord(record.Y + origin.y)};
}

bool Representable(double value) {
    try {
        RoundToCoord(value);
        return true;
    } catch (const std::range_error&) {
        return false;
    }
}

bool WritesPlace(TPlacementUpdateAction action) {
    return action == uaMOVE || action == uaPLACE;
}

/// True when every place that the batch writes can be written; error lines name those that cannot.
bool CheckPlaces(const PlacementUpdate& update) {
    const Point origin = BoardOrigin(update.context.FBoard);
    bool good = true;
    for (const TPartPlacementObject& record : update.placement.FPartPlacementList) {
        if (WritesPlace(record.UpdateAction) &&
            !(Representable(record.X + origin.x) && Representable(record.Y + origin.y) &&
              std::abs(record.Rotation) <= kLargestPlacementNumber)) {
            update.reports.FErrorReportList.Add("Placement not applied : " + record.Des +
                                                " has a coordinate that is not finite or out of range");
            good = false;
        }
    }
    return good;
}

bool OnOtherSide(const IPCB_Component& component, bool top) {
    const TV7_Layer layer = component.GetState_V7Layer();
    return (layer == eV6_TopLayer && !top) || (layer == eV6_BottomLayer && top);
}

void AddZoomLine(const PlacementUpdate& update, const std::string& text, const ComponentPtr& component) {
    update.reports.fMessagePanelMgr.AddWithPcbObjectZoom("Report", "", text, kZoomImage, component, kDefaultZoomBorder);
}

/// Those that the assembly lacks, listed and kept.
void ListMissingComponents(const PlacementUpdate& update, const std::vector<int>& missing) {
    if (missing.empty()) {
        return;
    }
    update.reports.fMessagePanelMgr.AddEntry("Report", "", kReportImage,
                                             "The following components do not exist in the Assembly:");
    for (const int index : missing) {
        const TPartPlacementObject& record = RecordAt(update, index);
        if (record.fComp) {
            AddZoomLine(update, record.Des, record.fComp);
        }
    }
}

/// The outline, relative to the component, as tracks and arcs.
void AddOutline(const ComponentPtr& component, const TBoardOutlineObjectList& outline, TV7_Layer layer) {
    for (const TOutlineObject& element : outline) {
        if (element.Element == etLine) {
            CreateComponentTrackFromOutlineObject(component, element, kOutlineWidth, layer);
        } else if (element.Element == etArc) {
            CreateComponentArcFromOutlineObject(component, element, kOutlineWidth, layer);
        } else if (element.Element == etCircle) {
            CreateComponentCircleFromOutlineObject(component, element, kOutlineWidth, layer);
        }
    }
}

void LabelComponent(IPCB_Component& component, const TIdfPartPlacementObject& record, TCoordPoint place) {
    const TextPtr name = component.Name();
    const TextPtr comment = component.Comment();
    if (name) {
        name->SetState_XLocation(place.X);
        name->SetState_YLocation(place.Y);
        name->SetState_Text(record.Des);
        component.SetState_NameOn(true);
    }
    if (comment) {
        comment->SetState_XLocation(place.X);
        comment->SetState_YLocation(place.Y - (name ? name->GetState_Size() : 0));
        comment->SetState_Text(record.Comment);
        component.SetState_CommentOn(true);
    }
}

/// A new component of the record, as on the top side; null when the editor makes none.
ComponentPtr BuildComponent(const PlacementUpdate& update, const TIdfPartPlacementObject& record) {
    ComponentPtr component = As<IPCB_Component>(NewBoardObject(eComponentObject));
    if (!component) {
        return nullptr;
    }
    const TCoordPoint place = PlaceOf(update, record);
    component->SetState_XLocation(place.X);
    component->SetState_YLocation(place.Y);
    AddOutline(component, record.OutlineList, eV6_TopOverlay);
    CreatePadInComponent(component, {.location = place,
                                     .xSize = kPadSize,
                                     .ySize = kPadSize,
                                     .holeSize = 0,
                                     .rotation = 0.0,
                                     .layer = eV6_TopLayer,
                                     .shape = eRectangular});
    component->SetState_ComponentKind(record.IsElectrical ? eComponentKind_Standard : eComponentKind_Mechanical);
    component->SetState_Pattern(record.Footprint);
    // Rotation and side come before the texts: the members turn and cross over with the component, and the texts,
    // turned and mirrored with it, are then put at its place and below it, not round it.
    component->SetState_Rotation(record.Rotation);
    if (!record.Top) {
        component->SetState_V7Layer(eV6_BottomLayer);
    }
    LabelComponent(*component, record, place);
    return component;
}

/// Applies one record; true when it changed the board.
bool ApplyRecord(const PlacementUpdate& update, int index, std::vector<int>& missing) {
    switch (RecordAt(update, index).UpdateAction) {
    case uaMOVE: MoveComponentByPlaceIndex(update, index); return RecordAt(update, index).fComp != nullptr;
    case uaPLACE: CreateComponentByPlaceIndex(update, index); return true;
    case uaDELETE: missing.push_back(index); return false;
    case uaCHANGEPART: return ChangeFootprintByPlaceIndex(update, index);
    case uaCHANGESIDE:
        // Reported as the difference report says it, and left for the user to decide.
        if (const TPartPlacementObject& record = RecordAt(update, index); record.fComp) {
            AddZoomLine(update, record.Des + " Changed Sides", record.fComp);
        }
        return false;
    default: return false;
    }
}

}  // namespace

TIdfPartPlacementObjectList ReadAssemblyPlacement(const std::string& fileName, TStringList& status) {
    TIdfPartPlacementObjectList assembly;
    PopulateFromCsvFile(assembly, fileName, status);
    for (TIdfPartPlacementObject& record : assembly) {
        if (record.Footprint.empty()) {
            record.Footprint = record.PackageName;
        }
    }
    return assembly;
}

void ApplyUpdatePlacementFromAssembly(const PlacementUpdate& update) {
    if (!CheckPlaces(update)) {
        return;
    }
    TPartPlacementObjectList& list = update.placement.FPartPlacementList;
    std::vector<int> missing;
    TStringList changed;
    int index = 0;
    try {
        const ProgressScope progress("Updating Components", list.Count());
        const ChangeBracket bracket;
        for (; index < list.Count(); ++index) {
            if (ApplyRecord(update, index, missing)) {
                changed.Add(list.GetPartRecord(index).Des);
            }
            progress.Step();
        }
    } catch (const std::exception& error) {
        const std::string at = index < list.Count() ? list.GetPartRecord(index).Des : std::string();
        update.reports.FErrorReportList.Add("Placement update failed at " + at + " : " + error.what());
        update.reports.FErrorReportList.Add("Components changed before the failure : " + ToCommaText(changed));
        return;
    }
    ListMissingComponents(update, missing);
    RunZoomBoard();
}

void MoveComponentByPlaceIndex(const PlacementUpdate& update, int aIndex) {
    const TPartPlacementObject& record = RecordAt(update, aIndex);
    const ComponentPtr& component = record.fComp;
    if (!component) {
        return;
    }
    const TCoordPoint place = PlaceOf(update, record);
    {
        const ModifyScope modify(component);
        component->SetState_XLocation(place.X);
        component->SetState_YLocation(place.Y);
        if (std::abs(component->GetState_Rotation() - record.Rotation) > kRotationTolerance) {
            component->SetState_Rotation(record.Rotation);
        }
    }
    if (OnOtherSide(*component, record.Top)) {
        FlipComponent(component);
    }
    AddZoomLine(update, record.Des + " " + " Moved ", component);
}

void CreateComponentByPlaceIndex(const PlacementUpdate& update, int aIndex) {
    const TPartPlacementObject& record = RecordAt(update, aIndex);
    const BoardPtr& board = update.context.FBoard;
    if (!board) {
        return;
    }
    const ChangeBracket bracket;
    if (const ComponentPtr component = BuildComponent(update, record)) {
        board->DispatchMessage(component, nullptr, BoardMessage::Registration, nullptr);
        board->AddPCBObject(component);
    }
}

bool ChangeFootprintByPlaceIndex(const PlacementUpdate& update, int aIndex) {
    const TPartPlacementObject& record = RecordAt(update, aIndex);
    if (!record.fComp) {
        return false;
    }
    {
        const ModifyScope modify(record.fComp);
        record.fComp->SetState_Pattern(record.Footprint);
    }
    AddZoomLine(update, record.Des + " " + " Footprint Changed ", record.fComp);
    return true;
}

}  // namespace quorvel
