/*
 * Creates bodies in a library footprint from outline lists and later brings existing ones up to
 * date. The creators make a body, let it produce a model of the wanted kind, place that model and
 * add the body to the footprint; cylinders and spheres share AddSolid for the last part. The
 * updaters go through Matches before they open a ModifyScope, so a body of another kind or name is
 * not touched. Heights come from fOffSet and fBodyHeight of the list, rounded to board
 * coordinates.
 */
#include "board/bodies/library_bodies.h"

#include <cmath>
#include <exception>
#include <optional>

#include "base/scope_exit.h"
#include "board/access/changes.h"
#include "board/access/current.h"
#include "board/coordinates.h"
#include "board/create/regions.h"
#include "host/client/client.h"
#include "host/client/session.h"
#include "host/pcb/pcb.h"
#include "shell/messages/boxes.h"
#include "shell/messages/message_texts.h"

namespace quorvel {
namespace {

/// A cylinder's centre this close to (0, 0), in each coordinate, counts as lying there.
constexpr double kOriginTolerance = 1.0;

ComponentBodyPtr NewBody() {
    return As<IPCB_ComponentBody>(NewBoardObject(eComponentBodyObject));
}

TCoord StandoffHeight(const OutlineProperties& list) {
    return RoundToCoord(list.fOffSet);
}

// Measured from the board, not from the standoff: an offset of 100 and a body height of 300 give
// 400. The sum is rounded once, as a whole.
TCoord OverallHeight(const OutlineProperties& list) {
    return RoundToCoord(list.fOffSet + list.fBodyHeight);
}

// Colour and identifier are set before the body is added, so the footprint receives it complete.
void NameAndAdd(IPCB_LibComponent& footprint, const ComponentBodyPtr& body, const OutlineProperties& list) {
    body->SetBodyColor3D(list.fColour);
    body->SetState_Identifier(list.fListName.str());
    footprint.AddPCBObject(body);
}

// The body is in the footprint by now. An exception from the message is therefore only shown, and
// the document is still marked as modified.
void Announce(IPCB_Board& board, const LibComponentPtr& footprint, const ComponentBodyPtr& body) {
    try {
        board.DispatchMessage(footprint, nullptr, BoardMessage::Registration, body);
    } catch (const std::exception& error) {
        ShowMessage(std::string(msg::kExceptionAddingBody) + error.what());
    }
    if (const ServerDocumentPtr document = Client()->GetDocumentByPath(board.GetState_FileName())) {
        document->SetModified(true);
    }
}

/// The editor makes a cylinder or sphere at a fixed place, so it is the footprint that goes to `location` while the
/// body is added. Moving back then carries the body along.
ComponentBodyPtr AddSolid(IPCB_LibComponent& footprint, Point location, const ComponentBodyPtr& body,
                          const ModelPtr& model, const ModelPlacement& placement, const OutlineProperties& list) {
    // Leaves before the footprint is moved or anything is added.
    if (!model) {
        return nullptr;
    }
    const auto moveTo = [&](TCoordPoint target) {
        footprint.SetState_XLocation(target.X);
        footprint.SetState_YLocation(target.Y);
    };
    // `home` is read when the guard is built, so this line must stay above the first move. The
    // guard also runs when a later call throws, which keeps the footprint from being left at
    // `location`.
    const ScopeExit moveBack([&, home = ToCoordPoint(LocationOf(footprint))] { moveTo(home); });
    // With home (500, 0) and location (100, 40), the body is added while the footprint is at (100,
    // 40), and the move back shifts it by (400, -40).
    moveTo(ToCoordPoint(location));
    model->SetState(placement);
    body->SetModel(model);
    NameAndAdd(footprint, body, list);
    return body;
}

// Where the footprint has to stand while the cylinder is added, and the height for the model's Dz.
struct CylinderPlace {
    Point footprintLocation;
    double dz = 0.0;
};

/// Nothing for an unknown base plane.
std::optional<CylinderPlace> PlaceOfCylinder(const TBoardOutlineObjectList& list) {
    // Needs a list that is not empty. The caller sees to that: an empty list has length 0 there
    // and is turned away earlier.
    const TOutlineObject& cylinder = list.First();
    const double radius = cylinder.Rad;
    const double halfLength = cylinder.WidthOrHeight / 2;
    const bool atOrigin = std::abs(cylinder.xc) <= kOriginTolerance && std::abs(cylinder.yc) <= kOriginTolerance;
    // A centre such as (0.4, -0.7) is within the tolerance and is taken as exactly (0, 0).
    const auto [x, y] = atOrigin ? Point{} : cylinder.Centre();
    if (list.fBodyBasePlaneId == "xy") {
        // Radius 10 and centre (30, 5) give the location (40, 5); a centre at the origin gives
        // (10, 10).
        return CylinderPlace{{radius + x, radius - y}, list.fOffSet};
    }
    if (list.fBodyBasePlaneId == "xz") {
        // Radius 10, length 100 and centre (30, 5) give (10 - 30, 50 + 5) = (-20, 55).
        return CylinderPlace{{radius - x, halfLength + y}, list.fOffSet};
    }
    if (list.fBodyBasePlaneId == "yz") {
        return CylinderPlace{atOrigin ? Point{radius, halfLength} : Point{halfLength + x, radius - y}, -list.fOffSet};
    }
    return std::nullopt;
}

// False for a null body or one without a model, so the updaters can use the body freely once this
// holds.
bool Matches(const ComponentBodyPtr& body, T3DModelType type, const OutlineProperties& list) {
    const ModelPtr model = body ? body->Model() : nullptr;
    return model && model->GetState_ModelType() == type && list.fListName == body->GetState_Identifier();
}

void UpdateColour(IPCB_ComponentBody& body, TColor colour) {
    if (body.GetBodyColor3D() != colour) {
        body.SetBodyColor3D(colour);
    }
}

void UpdateSolidColour(const ComponentBodyPtr& body, T3DModelType type, TElementType kind,
                       const TBoardOutlineObjectList& list) {
    // The order matters: First() is asked for only when the list has an element.
    if (!list.empty() && list.First().Element == kind && Matches(body, type, list)) {
        const ModifyScope modifying(body);
        UpdateColour(*body, list.fColour);
    }
}

}  // namespace

LibComponentPtr GetCurrentLibComponent() {
    const LibraryPtr library = GetCurrentLibrary();
    return library ? library->GetState_CurrentComponent() : nullptr;
}

ComponentBodyPtr AddExtrudedBodyToLibComponent(const LibComponentPtr& footprint,
                                               const TBoardOutlineObjectList& outline) {
    const BoardPtr board = GetCurrentBoard();
    // One failed condition leaves `body` null, which leaves `model` null too, so the single test
    // below covers them all.
    ComponentBodyPtr body = footprint && board && !outline.empty() ? NewBody() : nullptr;
    const ModelPtr model = body ? body->ModelFactory_CreateExtruded(0, OverallHeight(outline), 0) : nullptr;
    if (!model) {
        return nullptr;
    }
    model->SetState({.Dz = StandoffHeight(outline)});
    FillContourFromOutlineList(outline, *body->MainContour());
    body->SetOverallHeight(OverallHeight(outline));
    body->SetModel(model);
    body->SetStandoffHeight(StandoffHeight(outline));
    NameAndAdd(*footprint, body, outline);
    Announce(*board, footprint, body);
    return body;
}

ComponentBodyPtr AddCylinderBodyToLibComponent(const LibComponentPtr& footprint, const TBoardOutlineObjectList& list) {
    // The rounded length is what counts: one that rounds to 0 gives no body, like an empty list.
    const TCoord length = list.empty() ? 0 : RoundToCoord(list.First().WidthOrHeight);
    const ComponentBodyPtr body = footprint && length > 0 ? NewBody() : nullptr;
    if (!body) {
        return nullptr;
    }
    // With an unknown base plane the footprint stays at its present location and Dz is 0, whatever
    // fOffSet says.
    const CylinderPlace place = PlaceOfCylinder(list).value_or(CylinderPlace{LocationOf(*footprint)});
    const ModelPtr model = body->ModelFactory_CreateCylinder(RoundToCoord(list.First().Rad), length, list.fColour);
    return AddSolid(*footprint, place.footprintLocation, body, model,
                    {list.fCylRx, list.fCylRy, list.fCylRz, RoundToCoord(place.dz)}, list);
}

ComponentBodyPtr AddSphereBodyToLibComponent(const LibComponentPtr& footprint, const TBoardOutlineObjectList& list) {
    const ComponentBodyPtr body = footprint && !list.empty() ? NewBody() : nullptr;
    if (!body) {
        return nullptr;
    }
    // The body's own heights stay 0; the sphere's standoff goes into the model's Dz instead.
    body->SetOverallHeight(0);
    body->SetStandoffHeight(0);
    const TOutlineObject& sphere = list.First();
    const Point location = {std::abs(sphere.xc - sphere.Rad), std::abs(sphere.yc - sphere.Rad)};
    const ModelPtr model = body->ModelFactory_CreateSphere(RoundToCoord(sphere.Rad), list.fColour);
    return AddSolid(*footprint, location, body, model, {.Dz = StandoffHeight(list)}, list);
}

void UpdateExtrudedBodyFromOutlineList(const ComponentBodyPtr& body, const TBoardOutlineObjectList& list) {
    if (!Matches(body, e3DModelType_Extruded, list)) {
        return;
    }
    // Opened only after the match. The setters below run just for values that differ, and the
    // contour is left as it is.
    const ModifyScope modifying(body);
    if (body->GetOverallHeight() != OverallHeight(list)) {
        body->SetOverallHeight(OverallHeight(list));
    }
    if (body->GetStandoffHeight() != StandoffHeight(list)) {
        body->SetStandoffHeight(StandoffHeight(list));
    }
    UpdateColour(*body, list.fColour);
}

void UpdateCylinderBodyColour(const ComponentBodyPtr& body, const TBoardOutlineObjectList& list) {
    UpdateSolidColour(body, e3DModelType_Cylinder, etCylinder, list);
}

void UpdateSphereBodyColour(const ComponentBodyPtr& body, const TBoardOutlineObjectList& list) {
    UpdateSolidColour(body, e3DModelType_Sphere, etSphere, list);
}

}  // namespace quorvel
