/*
 * Builds components out of outline data and attaches or removes the bodies that carry their
 * models. The creating functions share one template, which makes and places the component, lets a
 * callback fill it, and adds it to the board last. Regions are made on the board first and joined
 * to the component afterwards, while tracks, arcs and fills are created directly inside it. A
 * model body is loaded while it belongs to nothing, then given to the board and the component.
 */
#include "board/create/components.h"

#include <exception>

#include "base/files.h"
#include "board/access/changes.h"
#include "board/access/current.h"
#include "board/access/gather.h"
#include "board/create/from_elements.h"
#include "board/create/regions.h"
#include "geometry/vector_math.h"
#include "host/pcb/board.h"

namespace quorvel {
namespace {

// `addMembers` runs only for a component that exists. If it throws, AddPCBObject is not reached
// and the board never receives the component.
template <typename AddMembers>
ComponentPtr CreateComponent(const BoardPtr& board, TCoordPoint location, AddMembers addMembers) {
    ComponentPtr component = board ? As<IPCB_Component>(NewBoardObject(eComponentObject)) : nullptr;
    if (component) {
        // The location comes first: moving a component carries its members along.
        component->SetState_XLocation(location.X);
        component->SetState_YLocation(location.Y);
        addMembers(component);
        board->AddPCBObject(component);
    }
    return component;
}

// The elements are already in board coordinates, so the plain conversions are used;
// CreateComponentTrackFromOutlineObject and its kin would add the component's location a second
// time.
void AddElement(const ComponentPtr& component, const TOutlineObject& element, TV7_Layer layer) {
    switch (element.Element) {
    case etLine:
        CreateTrackInComponent(component, TrackFromElement(element, RoundToCoord(element.WidthOrHeight), layer));
        break;
    case etArc:
        CreateArcInComponent(component, ArcFromElement(element, RoundToCoord(element.WidthOrHeight), layer));
        break;
    case etRectangle: CreateFillInComponent(component, FillFromElement(element, layer)); break;
    default: break;
    }
}

/// A body that belongs to nothing yet; null when the editor makes no body or no model.
ComponentBodyPtr LoadBody(const std::string& path, const ModelPlacement& placement) {
    ComponentBodyPtr body = As<IPCB_ComponentBody>(NewBoardObject(eComponentBodyObject));
    // Without a body there is no model either, so the one test below covers both failures.
    const ModelPtr model = body ? body->ModelFactory_FromFilename(path, /*watchDirectory=*/false) : nullptr;
    if (!model) {
        return nullptr;
    }
    model->SetState(placement);
    body->SetModel(model);
    return body;
}

// Turns a std::exception from loading into null, which AddBody passes through untouched; anything
// thrown that is not derived from it still escapes.
ComponentBodyPtr TryLoadBody(const std::string& path) {
    try {
        return LoadBody(path, {});
    } catch (const std::exception&) {
        return nullptr;
    }
}

// Accepts null, so a loader's result can be handed in unchecked. A component without a board still
// gets the body as a member.
ComponentBodyPtr AddBody(IPCB_Component& component, ComponentBodyPtr body) {
    if (body) {
        if (const BoardPtr board = component.Board()) {
            board->AddPCBObject(body);
        }
        component.AddPCBObject(body);
    }
    return body;
}

}  // namespace

ComponentPtr CreateComponentOfRegions(const BoardPtr& board, TCoordPoint location, int count,
                                      const std::function<RegionPtr(int index)>& createRegion) {
    return CreateComponent(board, location, [&](const ComponentPtr& component) {
        // All are on the board before the first joins the component, so that an error on the way leaves none that
        // belongs to a component which the board does not have.
        PrimitiveList regions;
        // A null region is skipped: if the second of three fails, the component gets the other
        // two.
        for (int i = 0; i < count; ++i) {
            if (RegionPtr region = createRegion(i)) {
                regions.Add(std::move(region));
            }
        }
        for (const PrimitivePtr& region : regions) {
            component->AddPCBObject(region);
        }
    });
}

ComponentPtr CreateComponentFromRegionLists(const BoardPtr& board, const TShapeList& shapes, TCoordPoint location,
                                            TV7_Layer layer) {
    return CreateComponentOfRegions(board, location, shapes.Count(),
                                    [&](int i) { return CreateRegionOnBoard(board, shapes[i], layer); });
}

// Each list is moved out as its region is made. That relies on CreateComponentOfRegions asking for
// each index once, since a second request would find an emptied list.
ComponentPtr CreateComponentFromShapesWithHoles(const BoardPtr& board, TShapeList outlines, TCoordPoint location,
                                                TV7_Layer layer) {
    return CreateComponentOfRegions(board, location, outlines.Count(),
                                    [&](int i) { return CreateRegionFromLoops(board, std::move(outlines[i]), layer); });
}

ComponentPtr CreateComponentFromOutlineList(const BoardPtr& board, const TBoardOutlineObjectList& list,
                                            TCoordPoint location, TV7_Layer layer) {
    return CreateComponent(board, location, [&](const ComponentPtr& component) {
        for (const TOutlineObject& element : list) {
            AddElement(component, element, layer);
        }
    });
}

// Writes all the properties, so a field left at its default replaces what the component had;
// `nameOn`, for instance, becomes false.
void SetComponentProperties(IPCB_Component& component, const ComponentProperties& properties) {
    component.SetState_Pattern(properties.pattern);
    component.Comment()->SetState_Text(properties.comment);
    component.SetState_SourceDescription(properties.sourceDescription);
    component.SetState_NameOn(properties.nameOn);
    component.SetState_CommentOn(properties.commentOn);
    component.SetState_ComponentKind(properties.kind);
}

void FlipComponent(const ComponentPtr& component) {
    const ModifyScope modify(component);
    component->SetState_V7Layer(component->GetState_V7Layer() == eV6_BottomLayer ? eV6_TopLayer : eV6_BottomLayer);
}

// The component lets go of the primitive first, and then the component's own board does.
void RemovePrimitiveFromComponent(const ComponentPtr& component, const PrimitivePtr& primitive) {
    const ModifyScope modifying(component);
    if (component && primitive) {
        component->RemovePCBObject(primitive);
        if (const BoardPtr board = component->Board()) {
            board->RemovePCBObject(primitive);
        }
    }
}

// Removes at most one body per call. With none to begin with the result is true; with two it is
// false, and another call is needed.
bool RemoveGenericBodyFromComponent(const ComponentPtr& component) {
    const ModifyScope modifying(component);
    if (const ComponentBodyPtr body = GetGenericComponentBody(component)) {
        RemovePrimitiveFromComponent(component, body);
    }
    return !ComponentHasGenericBody(component);
}

ComponentBodyPtr AddModelFileBodyToComponent(const ComponentPtr& component, const std::string& path) {
    if (!component || !FileExists(path)) {
        return nullptr;
    }
    // Opened after the file test, so a missing file causes no messages, while a file that fails to
    // load still sends the pair around no change.
    const ModifyScope modifying(component);
    return AddBody(*component, TryLoadBody(path));
}

ComponentBodyPtr AddModelFileBodyToComponentRotatedX90(const ComponentPtr& component, const std::string& path) {
    if (!component || !FileExists(path)) {
        return nullptr;
    }
    // LoadBody finishes before AddBody starts, so a loading error leaves the component and the
    // board as they were.
    return AddBody(*component, LoadBody(path, {.RotX = kQuarterTurn}));
}

}  // namespace quorvel
