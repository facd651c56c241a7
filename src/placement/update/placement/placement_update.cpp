#include "placement/update/placement/placement_update.h"

#include <fmt/core.h>

#include <cmath>
#include <stdexcept>
#include <unordered_map>
#include <vector>

#include "base/text/string_list.h"
#include "board/access/changes.h"
#include "board/access/current.h"
#include "board/access/gather.h"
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

/// The board's components of each designator that more than one of them has: a record of such a designator cannot
/// say which of them it means, so it changes none.
using SharedDesignators = std::unordered_map<std::string, std::vector<ComponentPtr>>;

std::string DesignatorOf(const IPCB_Component& component) {
    const TextPtr name = component.Name();
    return name ? name->GetState_Text() : std::string();
}

/// Of the designators that `wanted` takes, those that more than one of the board's components has. The components
/// are gathered only for those, which are rare: most boards have none.
template <typename Wanted>
SharedDesignators FindSharedDesignators(const BoardPtr& board, Wanted wanted) {
    SharedDesignators shared;
    if (!board) {
        return shared;
    }
    const PrimitiveList components = GetBoardObjectsByObjectAndLayerSet(board, {eComponentObject}, kAllLayers);
    std::unordered_map<std::string, int> counts;
    counts.reserve(components.size());
    for (const ComponentPtr& component : ObjectsAs<IPCB_Component>(components)) {
        if (std::string designator = DesignatorOf(*component); wanted(designator) && ++counts[designator] == 2) {
            shared.try_emplace(std::move(designator));
        }
    }
    if (!shared.empty()) {
        for (const ComponentPtr& component : ObjectsAs<IPCB_Component>(components)) {
            if (const auto found = shared.find(DesignatorOf(*component)); found != shared.end()) {
                found->second.push_back(component);
            }
        }
    }
    return shared;
}

/// A record of this action changes its component.
bool ChangesComponent(TPlacementUpdateAction action) {
    return action == uaMOVE || action == uaCHANGEPART;
}

/// The error line for a designator that several components have, with their places from the origin in mils; the
/// fault of the designator's record in the reports' tally.
void ReportSharedDesignator(const PlacementUpdate& update, const std::string& designator,
                            const std::vector<ComponentPtr>& components) {
    const BoardPtr& board = update.context.FBoard;
    std::string places;
    for (std::size_t i = 0; i < components.size(); ++i) {
        places += i == 0 ? "" : i + 1 < components.size() ? ", " : " and ";
        places += fmt::format("({}, {})",
                              FloatToStr(CoordToMils(components[i]->GetState_XLocation() - board->GetState_XOrigin())),
                              FloatToStr(CoordToMils(components[i]->GetState_YLocation() - board->GetState_YOrigin())));
    }
    const std::string line = fmt::format(
        "Placement not applied : {} names {} components, at {} mil from the origin; none of them is changed",
        designator, components.size(), places);
    update.reports.FErrorReportList.Add(line);
    update.reports.RecordFault(designator, {line});
}

/// False, with an error line, when the record's designator names more than one component.
bool NamesOneComponent(const PlacementUpdate& update, const TIdfPartPlacementObject& record) {
    const SharedDesignators shared =
        FindSharedDesignators(update.context.FBoard, [&](const std::string& name) { return name == record.Des; });
    if (shared.empty()) {
        return true;
    }
    ReportSharedDesignator(update, record.Des, shared.begin()->second);
    return false;
}

/// Per record, whether the batch leaves it out because its designator names more than one component; an error line
/// for each such designator, in the order of the records.
std::vector<bool> RecordsOfSharedDesignators(const PlacementUpdate& update) {
    const TPartPlacementObjectList& list = update.placement.FPartPlacementList;
    std::vector<bool> refused(list.Count(), false);
    SharedDesignators shared = FindSharedDesignators(update.context.FBoard, [](const std::string&) { return true; });
    if (shared.empty()) {
        return refused;
    }
    for (int index = 0; index < list.Count(); ++index) {
        const TPartPlacementObject& record = list.GetPartRecord(index);
        if (!record.fComp || !ChangesComponent(record.UpdateAction)) {
            continue;
        }
        if (const auto found = shared.find(record.Des); found != shared.end()) {
            refused[index] = true;
            if (!found->second.empty()) {
                ReportSharedDesignator(update, record.Des, found->second);
                found->second.clear();  // Reported once.
            }
        }
    }
    return refused;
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

/// As MoveComponentByPlaceIndex, for a record with a component, without asking what else its designator names.
void MoveComponent(const PlacementUpdate& update, const TPartPlacementObject& record) {
    const ComponentPtr& component = record.fComp;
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

/// As ChangeFootprintByPlaceIndex, for a record with a component, without asking what else its designator names.
void ChangeFootprint(const PlacementUpdate& update, const TPartPlacementObject& record) {
    {
        const ModifyScope modify(record.fComp);
        record.fComp->SetState_Pattern(record.Footprint);
    }
    AddZoomLine(update, record.Des + " " + " Footprint Changed ", record.fComp);
}

/// Applies one record; true when it changed the board.
bool ApplyRecord(const PlacementUpdate& update, int index, std::vector<int>& missing) {
    const TPartPlacementObject& record = RecordAt(update, index);
    switch (record.UpdateAction) {
    case uaMOVE:
        if (record.fComp) {
            MoveComponent(update, record);
        }
        return record.fComp != nullptr;
    case uaCHANGEPART:
        if (record.fComp) {
            ChangeFootprint(update, record);
        }
        return record.fComp != nullptr;
    case uaPLACE: CreateComponentByPlaceIndex(update, index); return true;
    case uaDELETE: missing.push_back(index); return false;
    case uaCHANGESIDE:
        // Reported as the difference report says it, and left for the user to decide.
        if (record.fComp) {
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
    const std::vector<bool> refused = RecordsOfSharedDesignators(update);
    TPartPlacementObjectList& list = update.placement.FPartPlacementList;
    std::vector<int> missing;
    TStringList changed;
    int index = 0;
    try {
        const ProgressScope progress("Updating Components", list.Count());
        const ChangeBracket bracket;
        for (; index < list.Count(); ++index) {
            if (!refused[index] && ApplyRecord(update, index, missing)) {
                changed.Add(list.GetPartRecord(index).Des);
                update.reports.RecordDone();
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
    if (record.fComp && NamesOneComponent(update, record)) {
        MoveComponent(update, record);
    }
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
    if (!record.fComp || !NamesOneComponent(update, record)) {
        return false;
    }
    ChangeFootprint(update, record);
    return true;
}

}  // namespace quorvel
