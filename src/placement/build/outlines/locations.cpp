/*
 * Reads component positions, rotations and overlay texts from the board into lists for the
 * mechanical model. Both location functions build their entries with PartOf and append them, so
 * the caller's list keeps what it already held. They differ in which components they accept and in
 * what they adjust afterwards. UpdatePlaceListRotationsForIdf instead refreshes the records of an
 * existing placement list.
 */
#include "placement/build/outlines/locations.h"
#include "host/pcb/pcb.h"

#include "board/access/gather.h"
#include "placement/build/naming/part_reports.h"

namespace quorvel {
namespace {

List<ComponentPtr> BoardComponents(const BoardPtr& board) {
    return ObjectsAs<IPCB_Component>(GetBoardObjectsByObjectAndLayerSet(board, {eComponentObject}, kAllLayers));
}

// Positions are relative to the board's origin: a component at X 5000 with the origin at 2000
// gives 3000. A missing comment object gives an empty comment.
TPartObject PartOf(const IPCB_Board& board, const IPCB_Component& component) {
    const TextPtr comment = component.Comment();
    return {.fName = BuildFeatureTreeNameForComponents(component),
            .FFp = component.GetState_Pattern(),
            .FComment = comment ? comment->GetState_Text() : std::string(),
            .FX = static_cast<double>(component.GetState_XLocation() - board.GetState_XOrigin()),
            .FY = static_cast<double>(component.GetState_YLocation() - board.GetState_YOrigin()),
            .FAngle = component.GetState_Rotation(),
            .fTop = component.GetState_V7Layer() == SignalLayer(1)};
}

}  // namespace

void GetComponentDataFromVudedoExt(const BoardContext& context, TPartObjectList& List) {
    for (const ComponentPtr& component : BoardComponents(context.FBoard)) {
        // A component must be selected, unless all are exported, and must pass DoPlaceCheck in
        // both cases.
        if ((!component->GetState_Selected() && !context.FExportAllComponents) || !DoPlaceCheck(*component)) {
            continue;
        }
        TPartObject part = PartOf(*context.FBoard, *component);
        part.fAttributeName = component->GetState_SourceUniqueId();
        if (part.fAttributeName.empty()) {
            // Stands in for a missing unique id: "R1" gives "R1_R1". Components that share a
            // designator would share it too.
            part.fAttributeName = part.fName + "_" + part.fName;
        }
        List.Add(std::move(part));
    }
}

void GetComponentLocationsForSynchFromVudedo(BoardContext& context, TPartObjectList& List) {
    // Receives the context as modifiable, and the loop reads FExportAllComponents from that
    // context, so the call stays ahead of it.
    CheckForSelectedComps(context);
    for (const ComponentPtr& component : BoardComponents(context.FBoard)) {
        if (component->GetState_Selected() || context.FExportAllComponents) {
            TPartObject part = PartOf(*context.FBoard, *component);
            // A full turn is written as 0. The comparison is exact, so other angles pass
            // unchanged; DoPlaceCheck is not applied here.
            if (part.FAngle == 360.0) {
                part.FAngle = 0.0;
            }
            List.Add(std::move(part));
        }
    }
}

void UpdatePlaceListRotationsForIdf(TPartPlacementObjectList& list) {
    for (TPartPlacementObject& record : list) {
        // Without a component there is no rotation to read, and the record keeps the one it has.
        if (!record.fComp) {
            continue;
        }
        const double rotation = record.fComp->GetState_Rotation();
        // Full turns in either direction become 0, while an angle such as 450 or -90 is stored as
        // it is.
        record.Rotation = rotation == 360.0 || rotation == -360.0 ? 0.0 : rotation;
    }
}

void GetOverlayText(const BoardContext& context, bool Top, PrimitiveList& List) {
    const TV6_LayerSet layers{Top ? eV6_TopOverlay : eV6_BottomOverlay};
    List.Append(GetBoardObjectsByObjectAndLayerSet(context.FBoard, {eTextObject}, layers));
}

}  // namespace quorvel
