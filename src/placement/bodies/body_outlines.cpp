/*
 * Turns the 3D bodies of a board component into outline lists in the component's own coordinates,
 * and passes STEP model names on to placement records. GetComponentBodyData leads:
 * BodiesToOutlineList converts each contour according to its model's kind, then the lists are
 * moved and turned back to the component's origin, the largest goes first and like bodies are
 * merged. Converting can also write to the board, since a cylinder or sphere body without an
 * identifier is given one.
 */
#include "placement/bodies/body_outlines.h"
#include "host/pcb/pcb.h"

#include <cmath>

#include "base/paths.h"
#include "board/access/gather.h"
#include "board/bodies/body_outlines.h"
#include "board/capture/contours.h"
#include "geometry/bodies/body_data.h"
#include "geometry/list/list_measures.h"
#include "geometry/list/list_transforms.h"
#include "geometry/shapes/recognition.h"
#include "host/pcb/layers.h"
#include "shell/file_names.h"

namespace quorvel {
namespace {

constexpr double kShapeTolerance = 10000.0;
// In degrees; kLikeTolerance below is for heights and offsets instead.
constexpr double kAngleTolerance = 0.2;
constexpr double kLikeTolerance = 100.0;

bool Near(double value, double target) {
    return std::abs(value - target) <= kAngleTolerance;
}

// Near does not wrap around, so a turn of 359.9 would match none of 0, 90, 180 and 270. Here it
// becomes 0, while 359.7 lies outside the tolerance and stays.
double WithoutFullTurn(double degrees) {
    return Near(degrees, 360.0) ? 0.0 : degrees;
}

bool IsOneOf(double value, double a, double b) {
    return Near(value, a) || Near(value, b);
}

/// Radius and length of a cylinder over its rectangle, by its orientation.
std::pair<double, double> CylinderSize(const Box& box, double rx, double ry, double standing,
                                       const std::string& footprint, TStringList& errors) {
    // Upright when turned by 0 or 180 about both x and y; lying along x when turned a quarter about y, along y when
    // turned a quarter about x. Every other turn is reported.
    if (IsOneOf(rx, 0.0, 180.0) && IsOneOf(ry, 0.0, 180.0)) {
        // Seen from above, an upright cylinder shows its diameter as the width: a box 40 wide with
        // a standing height of 100 gives radius 20 and length 100.
        return {box.Width() / 2, standing};
    }
    if (IsOneOf(rx, 0.0, 180.0) && IsOneOf(ry, 90.0, 270.0)) {
        // Lying along x, the box shows the length as its width and the diameter as its height: 100
        // by 40 gives radius 20 and length 100.
        return {box.Height() / 2, box.Width()};
    }
    if (IsOneOf(rx, 90.0, 270.0)) {
        return {box.Width() / 2, box.Height()};
    }
    // The turn is reported, yet the upright measures are still returned, so the caller goes on to
    // make a cylinder.
    errors.Add("Unsupported orientation for cylnder : " + footprint + " | " + "Convert the body to a step model");
    return {box.Width() / 2, standing};
}

/// True when the contour became a cylinder.
bool ToCylinder(const ComponentPtr& comp, IPCB_ComponentBody& body, int index, TBoardOutlineObjectList& list,
                TStringList& errors) {
    const ModelPtr model = body.Model();
    // On false the list is untouched, and ApplyModelKind goes on to treat the contour as an
    // extrusion.
    if (!model || !RectangleTest(list, kShapeTolerance)) {
        return false;
    }
    const ModelPlacement placement = model->GetState();
    const double rx = WithoutFullTurn(placement.RotX);
    const double ry = WithoutFullTurn(placement.RotY);
    // The box must be taken before the list is cleared, because the contour is the sole source of
    // the cylinder's centre and size.
    const Box box = GetBoundingRectangle(list);
    const double standing = body.GetOverallHeight() - body.GetStandoffHeight();
    const auto [radius, length] =
        CylinderSize(box, rx, ry, standing, comp ? comp->GetState_Pattern() : std::string(), errors);
    list.Clear();
    TOutlineObject cylinder(etCylinder, {}, {}, {(box.xl + box.xh) / 2, (box.yl + box.yh) / 2}, radius);
    cylinder.WidthOrHeight = length;
    list.Add(cylinder);
    // An existing identifier is kept. A new one is stored on the body itself, so a later run finds
    // it and uses the same name.
    if (body.GetState_Identifier().empty()) {
        body.SetState_Identifier("BodyCylinder_" + std::to_string(index));
    }
    list.fListName = body.GetState_Identifier();
    list.fCylRx = rx;
    list.fCylRy = ry;
    list.fCylRz = placement.RotZ;
    // Without a component the rotation counts as 0 and the side as not the bottom.
    SetVudedoBodyCylinderBasePlaneId(list, comp ? comp->GetState_Rotation() : 0.0,
                                     !comp || comp->GetState_V7Layer() != SignalLayer(kBottomSignalLayer));
    // The offset comes from the model. Returning true keeps BodiesToOutlineList from replacing it
    // with the standoff height.
    list.fOffSet = static_cast<double>(placement.Dz);
    return true;
}

bool ToSphere(IPCB_ComponentBody& body, int index, TBoardOutlineObjectList& list) {
    const ModelPtr model = body.Model();
    if (!model || !SquareTest(list, kShapeTolerance)) {
        return false;
    }
    const Box box = GetBoundingRectangle(list);
    list.Clear();
    // The contour passed the square test, so half the width serves as the radius.
    list.Add(TOutlineObject(etSphere, {}, {}, {(box.xl + box.xh) / 2, (box.yl + box.yh) / 2}, box.Width() / 2));
    if (body.GetState_Identifier().empty()) {
        body.SetState_Identifier("BodySphere_" + std::to_string(index));
    }
    list.fListName = body.GetState_Identifier();
    list.fOffSet = static_cast<double>(model->GetState().Dz);
    list.fReverseExtrudeDir = false;
    return true;
}

/// By the model's kind; true when a cylinder or sphere took its offset from the model.
bool ApplyModelKind(const ComponentPtr& comp, IPCB_ComponentBody& body, int index, TBoardOutlineObjectList& list,
                    std::string& stepFileName, TStringList& errors) {
    const ModelPtr model = body.Model();
    const T3DModelType kind = model ? model->GetState_ModelType() : e3DModelType_Extruded;
    switch (kind) {
    case e3DModelType_Generic:
        // Each generic body overwrites the name, so with several of them the caller is left with
        // the last one's file.
        stepFileName = model->GetFileName();
        list.fListName = "Generic_" + std::to_string(index) + "_" + ExtractFileName(ChangeFileExt(stepFileName, ""));
        list.fReverseExtrudeDir = false;
        return false;
    case e3DModelType_Cylinder:
        if (ToCylinder(comp, body, index, list, errors)) {
            return true;
        }
        // A contour that failed the shape test leaves the switch and is named as an extruded body,
        // as are the remaining kinds.
        break;
    case e3DModelType_Sphere:
        if (ToSphere(body, index, list)) {
            return true;
        }
        break;
    default: break;
    }
    SetExtrudedBodyIdentifier(body, index, list);
    return false;
}

// The first element decides the kind, and an empty list is of no kind.
bool IsKind(const TBoardOutlineObjectList& list, TElementType kind) {
    return !list.empty() && list[0].Element == kind;
}

bool Close(double a, double b) {
    return std::abs(a - b) <= kLikeTolerance;
}

bool CanJoin(const TBoardOutlineObjectList& first, const TBoardOutlineObjectList& other) {
    // Spheres stay alone, and a cylinder joins only another cylinder.
    if (IsKind(first, etSphere) || IsKind(other, etSphere) || IsKind(first, etCylinder) != IsKind(other, etCylinder)) {
        return false;
    }
    // Height and offset may differ by up to 100, so heights of 500 and 590 agree and 500 and 610
    // do not. Colour and opacity must be equal.
    const bool alike = Close(first.fBodyHeight, other.fBodyHeight) && Close(first.fOffSet, other.fOffSet) &&
                       first.fColour == other.fColour && first.fOpacity == other.fOpacity;
    // Turns are compared as angles: a length's tolerance of 100 would join cylinders that lie across each other.
    return alike &&
           (!IsKind(first, etCylinder) ||
            (Near(first.fCylRx, other.fCylRx) && Near(first.fCylRy, other.fCylRy) && Near(first.fCylRz, other.fCylRz)));
}

}  // namespace

void BodiesToOutlineList(const ComponentPtr& Comp, const List<ComponentBodyPtr>& List, TListOfOutlines& BodyList,
                         std::string& StepFileName, TStringList& errors) {
    // The index is the position in the incoming list, so names built from it have gaps where
    // bodies are skipped.
    for (int index = 0; index < List.Count(); ++index) {
        IPCB_ComponentBody& body = *List[index];
        if (!body.Model()) {
            continue;  // a body without a model has no shape to give
        }
        TBoardOutlineObjectList list;
        if (const ContourPtr contour = body.MainContour()) {
            AddContourToOutlineList(*contour, list);
        }
        // Covers both a body without a main contour and a contour that gave no elements.
        if (list.empty()) {
            continue;
        }
        list.fLayerName = LayerText(body.GetState_V7Layer());
        // Only a converted cylinder or sphere has set its offset already; the other bodies start
        // at their standoff height.
        if (!ApplyModelKind(Comp, body, index, list, StepFileName, errors)) {
            list.fOffSet = static_cast<double>(body.GetStandoffHeight());
        }
        // The height is the body's own thickness: an overall height of 1500 over a standoff of 200
        // gives 1300.
        list.fBodyHeight = static_cast<double>(body.GetOverallHeight() - body.GetStandoffHeight());
        list.fOpacity = body.GetBodyOpacity3D();
        list.fColour = body.GetBodyColor3D();
        BodyList.Add(std::move(list));
    }
}

// Each round takes the first remaining list, appends the elements of all lists that match it and
// keeps the others for the next round. Matching is against that first list, whose height and
// offset do not change as it grows. With offsets 0, 90 and 180 and all else equal, 0 takes in 90,
// but 180 starts a group of its own.
void MergeLikeBodies(TListOfOutlines& BodyList) {
    TListOfOutlines merged;
    while (!BodyList.empty()) {
        TBoardOutlineObjectList first = std::move(BodyList[0]);
        BodyList.Delete(0);
        TListOfOutlines rest;
        for (TBoardOutlineObjectList& other : BodyList) {
            if (CanJoin(first, other)) {
                // Only the elements are taken over; the name, layer and other attributes of the
                // joined list are dropped.
                for (const TOutlineObject& element : other) {
                    first.Add(element);
                }
            } else {
                rest.Add(std::move(other));
            }
        }
        // What is left here has been joined or moved from, so the list is emptied before the
        // unmatched ones return in their old order.
        BodyList.Clear();
        for (TBoardOutlineObjectList& other : rest) {
            BodyList.Add(std::move(other));
        }
        merged.Add(std::move(first));
    }
    BodyList.Clear();
    for (TBoardOutlineObjectList& list : merged) {
        BodyList.Add(std::move(list));
    }
}

// The component must not be null. New lists are collected apart, so entries already in BodyList
// are not moved or turned, though they do take part in the ordering and merging at the end.
void GetComponentBodyData(const ComponentPtr& Comp, TListOfOutlines& BodyList, std::string& StepFileName,
                          TStringList& errors) {
    const auto bodies = ObjectsAs<IPCB_ComponentBody>(GetComponentBodies(Comp));
    TListOfOutlines lists;
    BodiesToOutlineList(Comp, bodies, lists, StepFileName, errors);
    const TextPtr name = Comp->Name();
    const Point location{static_cast<double>(Comp->GetState_XLocation()),
                         static_cast<double>(Comp->GetState_YLocation())};
    const double rotation = Comp->GetState_Rotation();
    const bool bottom = Comp->GetState_V7Layer() == SignalLayer(kBottomSignalLayer);
    for (TBoardOutlineObjectList& list : lists) {
        list.fAttributeName = "Created from : " + (name ? name->GetState_Text() : std::string());
        // The shift must come before the turn, because the turn is about the origin. For a
        // component at (1000, 500), a point at (1000, 600) first becomes (0, 100) and is then
        // turned back by the component's rotation.
        AddOffsetToList(list, Point{} - location);
        if (bottom) {
            TransformFromBottom(list, rotation, {});
        } else {
            RotateAroundPoint(list, -rotation, {});
        }
        BodyList.Add(std::move(list));
    }
    // Done before merging, which keeps the order of first appearance, so the group that contains
    // the largest shape stays in front.
    MoveLargestShapeToStart(BodyList);
    if (!BodyList.empty()) {
        MergeLikeBodies(BodyList);
    }
}

void AddStepModelNameToPlacementList(TPartPlacementObjectList& list, int index) {
    const TPartPlacementObject& record = list.GetPartRecord(index);
    if (!record.fComp) {
        return;
    }
    const std::string footprint = record.Footprint;
    for (const ComponentBodyPtr& body : ObjectsAs<IPCB_ComponentBody>(GetComponentBodies(record.fComp))) {
        const ModelPtr model = body->Model();
        // Only generic bodies whose model names a file can supply a STEP name.
        if (!IsGenericModelBody(body) || !model || model->GetFileName().empty()) {
            continue;
        }
        // Starts at the record itself and leaves earlier ones alone. Footprints must match
        // exactly, and when several bodies qualify, the last one's file name stands.
        for (int later = index; later < list.Count(); ++later) {
            if (list.GetPartRecord(later).Footprint == footprint) {
                list.GetPartRecord(later).StepFileName = model->GetFileName();
            }
        }
    }
}

}  // namespace quorvel
