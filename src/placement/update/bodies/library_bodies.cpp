/*
 * Carries body outlines between a part record and a footprint of the current library, in three
 * ways: reading the current footprint into the record, building a new footprint from the record,
 * and refreshing bodies that already exist. Reading moves the lists from board coordinates to the
 * library's origin, and building moves them to the new footprint's location. When writing, the
 * first element of a list decides whether it stands for a cylinder, a sphere or an extruded
 * outline. Bodies and lists are matched by name when refreshing.
 */
#include "placement/update/bodies/library_bodies.h"

#include "board/access/changes.h"
#include "board/access/current.h"
#include "board/access/gather.h"
#include "board/bodies/library_bodies.h"
#include "geometry/list/contents.h"
#include "host/pcb/board.h"
#include "host/pcb/components.h"
#include "placement/bodies/body_outlines.h"

namespace quorvel {
namespace {

// The check for an empty list comes first, because the first element is read right after it.
bool Starts(const TBoardOutlineObjectList& list, TElementType kind) {
    return !list.empty() && list[0].Element == kind;
}

// Without a board the origin is zero, and the lists keep their coordinates.
Point OriginOf(const BoardPtr& board) {
    return board ? Point{static_cast<double>(board->GetState_XOrigin()), static_cast<double>(board->GetState_YOrigin())}
                 : Point{};
}

// Any list that starts with neither a cylinder nor a sphere is taken as an extruded outline, so
// callers must sort out empty lists beforehand. The result can be null.
ComponentBodyPtr AddBody(const LibComponentPtr& footprint, const TBoardOutlineObjectList& list) {
    if (Starts(list, etCylinder)) {
        return AddCylinderBodyToLibComponent(footprint, list);
    }
    if (Starts(list, etSphere)) {
        return AddSphereBodyToLibComponent(footprint, list);
    }
    return AddExtrudedBodyToLibComponent(footprint, list);
}

}  // namespace

void GetPcbLibComponentBodyData(Board3DReports& reports, TPartPlacementObject& aPartObject) {
    const LibraryPtr library = GetCurrentLibrary();
    // A missing library and a library without a current footprint end in the same null, so one
    // check covers both.
    const LibComponentPtr footprint = library ? library->GetState_CurrentComponent() : nullptr;
    if (!footprint) {
        return;
    }
    aPartObject.PackageName = footprint->GetState_Pattern();
    TListOfOutlines lists;
    std::string stepFileName;
    BodiesToOutlineList(nullptr, ObjectsAs<IPCB_ComponentBody>(GetLibComponentBodies(footprint)), lists, stepFileName,
                        reports.FErrorReportList);
    aPartObject.fBodyOutlines.AddFromList(lists);
    const Point origin = OriginOf(library->Board());
    // The origin is subtracted: with an origin at x = 1000, a point at x = 1500 ends at x = 500.
    ApplyOffset(aPartObject.fBodyOutlines, {-origin.x, -origin.y});
    if (!aPartObject.fBodyOutlines.empty()) {
        MoveLargestShapeToStart(aPartObject.fBodyOutlines);
        MergeLikeBodies(aPartObject.fBodyOutlines);
    }
}

void AddBodiesFromPartObject(Board3DReports& reports, const TPartPlacementObject& aPartObject,
                             const LibComponentPtr& aLibComp) {
    for (const TBoardOutlineObjectList& list : aPartObject.fBodyOutlines) {
        if (list.empty()) {
            continue;
        }
        // Only a body that was really made is reported; a failed one leaves no line here and does
        // not stop the rest.
        if (const ComponentBodyPtr body = AddBody(aLibComp, list)) {
            ReportAddingBody(reports, *body);
        }
    }
}

// The order matters: the footprint must exist before its location can be read, and the lists must
// be shifted before bodies are made from them. The shift is written to the record itself, so its
// lists stay at the footprint's location afterwards: with the footprint at x = 2000, a point at x
// = 500 is left at x = 2500.
void BodiesToCurrentLibComponent(Board3DReports& reports, TPartPlacementObject& aPartObject) {
    const LibraryPtr library = GetCurrentLibrary();
    const LibComponentPtr footprint = library ? CreateLibComponent() : nullptr;
    if (!footprint) {
        return;
    }
    footprint->SetState_Pattern(aPartObject.Footprint);
    library->RegisterComponent(footprint);
    ApplyOffset(aPartObject.fBodyOutlines, {static_cast<double>(footprint->GetState_XLocation()),
                                            static_cast<double>(footprint->GetState_YLocation())});
    {
        // The inner block ends the bracket before the view is refreshed, so the refresh comes
        // after the finished change.
        const ChangeBracket bracket;
        AddBodiesFromPartObject(reports, aPartObject, footprint);
    }
    if (const BoardPtr board = library->Board()) {
        board->ViewManager_FullUpdate();
    }
}

// Goes through the bodies of the footprint and not through the lists, so a list without a matching
// body is ignored and no body is added or removed.
void UpdateBodiesInCurrentLibComponent(const TPartPlacementObject& aPartObject) {
    const LibraryPtr library = GetCurrentLibrary();
    const LibComponentPtr footprint = library ? library->GetState_CurrentComponent() : nullptr;
    for (const ComponentBodyPtr& body : ObjectsAs<IPCB_ComponentBody>(GetLibComponentBodies(footprint))) {
        const int index = GetIndexOfListByName(aPartObject.fBodyOutlines, body->GetState_Identifier());
        if (index == kNotFound || aPartObject.fBodyOutlines[index].empty()) {
            continue;
        }
        const TBoardOutlineObjectList& list = aPartObject.fBodyOutlines[index];
        // The kind is read from the list, not from the body's model.
        if (Starts(list, etCylinder)) {
            UpdateCylinderBodyColour(body, list);
        } else if (Starts(list, etSphere)) {
            UpdateSphereBodyColour(body, list);
        } else {
            UpdateExtrudedBodyFromOutlineList(body, list);
        }
    }
}

void ReportAddingBody(Board3DReports& reports, const IPCB_ComponentBody& b) {
    const ModelPtr model = b.Model();
    std::string kind;
    // A body without a model is reported as extruded.
    switch (model ? model->GetState_ModelType() : e3DModelType_Extruded) {
    case e3DModelType_Extruded: kind = "Extruded"; break;
    case e3DModelType_Cylinder: kind = "Cylinder"; break;
    case e3DModelType_Sphere: kind = "Sphere"; break;
    // The kind stays empty, and the line then starts with " Body added".
    default: break;
    }
    reports.FStatusReportList.Add(kind + " Body" + " added : " + "Id : " + b.GetState_Identifier());
}

void ReportException(Board3DReports& reports, const std::string& aComment, const std::string& aExceptionMessage) {
    reports.FErrorReportList.Add(" Exception : " + aComment + " | " + aExceptionMessage);
}

}  // namespace quorvel
