/*
 * Gives records flagged AutoPart their geometry, read from the host component behind the record.
 * Body outlines go to fBodyOutlines and drawn or default outlines to OutlineList, so a record that
 * got bodies still passes through the default step, which acts when OutlineList is empty. Drawn
 * primitives are gathered in board coordinates in a temporary list, brought into the component's
 * frame there and then appended, so elements the caller's list already held are not moved. One
 * AutoPartColours object serves the whole pass over the list.
 */
#include "placement/build/outlines/outlines.h"
#include "host/pcb/pcb.h"

#include <exception>

#include "board/access/gather.h"
#include "board/capture/contours.h"
#include "board/capture/footprints.h"
#include "board/capture/primitives.h"
#include "board3d/part_colours.h"
#include "geometry/assembly/shapes.h"
#include "geometry/list/list_transforms.h"
#include "geometry/list/moving.h"
#include "outlining/checks/enclosure.h"
#include "placement/bodies/body_outlines.h"

namespace quorvel {
namespace {

constexpr double kShapeTolerance = 1000.0;
constexpr TV6_Layer kTopOverlay = eV6_TopOverlay;
constexpr TV6_Layer kBottomOverlay = eV6_BottomOverlay;

/// The editor's rectangle round no members is a point: such a component has no outline.
bool HasMembers(const ComponentPtr& component) {
    return !GetComponentObjectsByObjectSetAllLayers(component, kAllObjects).empty();
}

bool IsOnBottom(const IPCB_Component& component) {
    return component.GetState_V7Layer() == SignalLayer(kBottomSignalLayer);
}

Point LocationOf(const IPCB_Component& component) {
    return {static_cast<double>(component.GetState_XLocation()), static_cast<double>(component.GetState_YLocation())};
}

// std::fmod keeps the sign of its first argument, hence the correction for negative results: 450
// gives 90, and -90 stays -90 and becomes 270.
double NormalisedDegrees(double degrees) {
    const double turned = std::fmod(degrees, 360.0);
    return turned < 0.0 ? turned + 360.0 : turned;
}

/// The half sizes of the rectangles, which the list's transforms would turn as points.
struct FillShape {
    int index;
    Point half;
    double angle;
};

// Has to run before the list is transformed, while the corners still describe the unturned
// rectangle: corners (100, 200) and (500, 300) give the half size (200, 50). The stored index is
// how RestoreFills finds the element again, so the list must not gain, lose or reorder elements in
// between.
List<FillShape> FillShapesOf(const TBoardOutlineObjectList& list) {
    List<FillShape> fills;
    for (int index = 0; index < list.Count(); ++index) {
        if (const TOutlineObject& element = list[index]; element.Element == etRectangle) {
            fills.Add({index, Point{(element.X2 - element.X1) / 2, (element.Y2 - element.Y1) / 2}, element.StartAngle});
        }
    }
    return fills;
}

/// Rebuilds each rectangle about its moved centre, turned with the component (mirrored on the bottom).
void RestoreFills(const List<FillShape>& fills, double rotation, bool bottom, TBoardOutlineObjectList& list) {
    for (const FillShape& fill : fills) {
        TOutlineObject& element = list[fill.index];
        const Point centre = element.Centre();
        element.SetStart(centre - fill.half);
        element.SetEnd(centre + fill.half);
        // On top the component's turn is taken off the fill's; mirroring reverses the sense, so
        // the bottom subtracts the other way round. With the component at 90 and the fill at 120,
        // the top gives 30 and the bottom -30, stored as 330.
        element.StartAngle = NormalisedDegrees(bottom ? rotation - fill.angle : fill.angle - rotation);
    }
}

void AddLayerObject(const PrimitivePtr& object, bool bottom, TBoardOutlineObjectList& list) {
    if (const auto arc = As<IPCB_Arc>(object)) {
        // Seen from below, an arc runs the other way round, so bottom arcs are flagged clockwise.
        // When no element was added there is no index to flag.
        if (const int added = AddArcToOutlineList(*arc, list); bottom && added != kNotFound) {
            list[added].IsCW = true;
        }
    } else if (const auto track = As<IPCB_Track>(object)) {
        AddTrackToOutlineList(*track, list);
    } else if (const auto fill = As<IPCB_Fill>(object)) {
        AddFillToOutlineList(*fill, true, list);
    } else if (const auto region = As<IPCB_Region>(object)) {
        AddRegionToOutlineList(*region, list);
    }
}

}  // namespace

void AddOutlinesToAutoPartsInNamedPlaceList(const PlacementBuild& build, TPartPlacementObjectList& aPlacementList) {
    AutoPartColours colours(build.context);
    for (TPartPlacementObject& record : aPlacementList) {
        if (!record.AutoPart) {
            continue;
        }
        // False means the bodies supplied nothing, whether through the settings, a missing
        // component or no body lists, and the drawn outline takes their place.
        if (!AddBodyDataToPartObjectExt(build, record)) {
            AddVudedoComponentOutlineToPlaceList(build, colours, record);
        }
        AddDefaultPartOutline(build, colours, record);
    }
}

bool AddBodyDataToPartObjectExt(const PlacementBuild& build, TPartPlacementObject& aObj) {
    // The null test comes first because the last condition reads the component's bodies.
    if (!aObj.fComp || !build.settings.fUseBodiesForAutoParts || GetComponentBodies(aObj.fComp).empty()) {
        return false;
    }
    TListOfOutlines bodies;
    std::string stepFileName;
    GetComponentBodyData(aObj.fComp, bodies, stepFileName, build.reports.FErrorReportList);
    if (bodies.empty()) {
        return false;
    }
    if (!stepFileName.empty()) {
        aObj.StepFileName = stepFileName;
    }
    // Empty lists are passed over, yet the result is decided by the number of lists, not by what
    // was copied. A component whose lists are all empty therefore still returns true and goes
    // straight to the default outline.
    for (const TBoardOutlineObjectList& body : bodies) {
        if (!body.empty()) {
            aObj.fBodyOutlines.AddSingleList(body);
        }
    }
    return true;
}

bool AddBodyDataToPartObject(const PlacementBuild& build, int aIndex) {
    return AddBodyDataToPartObjectExt(build, build.placement.FPartPlacementList.GetPartRecord(aIndex));
}

void AddVudedoComponentOutlineToPlaceList(const PlacementBuild& build, AutoPartColours& colours,
                                          TPartPlacementObject& aObj) {
    if (!aObj.fComp || !HasMembers(aObj.fComp)) {
        return;
    }
    TBoardOutlineObjectList outline;
    GetPartOutlineFromVudedoComponent(build, aObj.fComp, outline);
    // When the primitives cannot be made into shapes, the local list is dropped and OutlineList
    // stays as it was. If that is empty, AddDefaultPartOutline supplies the rectangle afterwards.
    if (MakeIdfShapes(outline, kShapeTolerance)) {
        AddFromList(aObj.OutlineList, outline);
        aObj.OutlineList.fColour = colours.For(aObj.Des, colours.fUnreported);
    }
}

void AddDefaultPartOutline(const PlacementBuild& build, AutoPartColours& colours, TPartPlacementObject& aObj) {
    if (!aObj.OutlineList.empty() || !aObj.fComp) {
        return;
    }
    TBoardOutlineObjectList outline;
    if (HasMembers(aObj.fComp)) {
        GetComponentOutline(aObj.fComp, outline);
    }
    // A component without members leaves the list empty and skips the name and colour, but the
    // height and attribute below are still set on the record.
    if (!outline.empty()) {
        AddFromList(aObj.OutlineList, outline);
        aObj.OutlineList.fListName = "PartOutline";
        aObj.OutlineList.fOffSet = 0.0;
        aObj.OutlineList.fReverseExtrudeDir = false;
        aObj.OutlineList.fColour = colours.For(aObj.Des, colours.fUnreported);
    }
    build.reports.Guarded("Exception assigning height value for : " + aObj.Des + " | ",
                          [&] { aObj.OutlineList.fBodyHeight = static_cast<double>(aObj.fComp->GetState_Height()); });
    // Kept apart from the height step, so trouble with the name does not undo the height already
    // stored. The error is reported and the pass goes on to the next record.
    try {
        if (const TextPtr name = aObj.fComp->Name()) {
            aObj.OutlineList.fAttributeName = "Created from : " + name->GetState_Text();
        }
    } catch (const std::exception& error) {
        build.reports.FErrorReportList.Add("Exception assigning attribute data for : " + aObj.Des + " | " +
                                           error.what() + " | " + aObj.OutlineList.fAttributeName.str());
    }
}

void GetPartOutlineFromVudedoComponent(const PlacementBuild& build, const ComponentPtr& Comp,
                                       TBoardOutlineObjectList& List) {
    // An outline layer that is not closed falls through to the overlay test, so the setting is a
    // preference and not a demand.
    if (build.settings.FDoCompOutlines && IsComponentOutlineClosed(Comp, build.settings.FCompOutLineLayer)) {
        GetOutlineFromVudedoComponent(Comp, build.settings.FCompOutLineLayer, List);
        return;
    }
    // The top overlay belongs to signal layer 1; a component on a different layer is matched
    // against the bottom overlay.
    const TV7_Layer overlay =
        Comp->GetState_V7Layer() == SignalLayer(1) ? TV7_Layer(kTopOverlay) : TV7_Layer(kBottomOverlay);
    if (IsComponentOutlineClosed(Comp, overlay)) {
        GetOutlineFromVudedoComponent(Comp, overlay, List);
        return;
    }
    GetComponentOutline(Comp, List);
}

void GetOutlineFromVudedoComponent(const ComponentPtr& Comp, TV7_Layer Layer, TBoardOutlineObjectList& List) {
    const bool bottom = IsOnBottom(*Comp);
    TBoardOutlineObjectList outline;
    for (const PrimitivePtr& object :
         GetComponentObjectsByObjectSetAllLayers(Comp, {eArcObject, eTrackObject, eFillObject, eRegionObject})) {
        if (object->GetState_V7Layer() == Layer) {
            AddLayerObject(object, bottom, outline);
        }
    }
    // Taken before the transforms, because turning the two corners of a rectangle as points
    // changes its width and height.
    const auto fills = FillShapesOf(outline);
    const double rotation = Comp->GetState_Rotation();
    const Point location = LocationOf(*Comp);
    if (bottom) {
        TransformFromBottom(outline, rotation, location);
    } else {
        // The turn is about the component's location, so it must come before the shift that makes
        // that location the origin. For a component at (1000, 500) turned by 90, the point (1000,
        // 700) goes to (1200, 500) and then to (200, 0).
        RotateAroundPoint(outline, -rotation, location);
        AddOffsetToList(outline, Point{} - location);
    }
    RestoreFills(fills, rotation, bottom, outline);
    for (const TOutlineObject& element : outline) {
        List.Add(element);
    }
}

// The lines run from the lower left corner through lower right, upper right and upper left back to
// the start, each beginning where the one before ended, so the loop is closed. A box from (100,
// 200) to (500, 400) about the location (300, 300) becomes (-200, -100) to (200, 100).
void GetBoundingRectangleFromComponentExt(const ComponentPtr& Comp, TBoardOutlineObjectList& List) {
    const TCoordRect box = GetComponentBoundingRectangle(Comp);
    const Point low{static_cast<double>(box.Left), static_cast<double>(box.Bottom)};
    const Point high{static_cast<double>(box.Right), static_cast<double>(box.Top)};
    TBoardOutlineObjectList lines;
    lines.AddLine(low, {high.x, low.y});
    lines.AddLine({high.x, low.y}, high);
    lines.AddLine(high, {low.x, high.y});
    lines.AddLine({low.x, high.y}, low);
    AddOffsetToList(lines, Point{} - LocationOf(*Comp));
    for (const TOutlineObject& element : lines) {
        List.Add(element);
    }
}

}  // namespace quorvel
