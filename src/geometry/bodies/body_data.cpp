/*
 * Readies cylinders, spheres and drilled holes by changing their lists in place. For a cylinder
 * the base plane has to be chosen before the centre is moved, because
 * SetCylinderCenterHeightAndPlaneOffset branches on the fBodyBasePlaneId that
 * SetVudedoBodyCylinderBasePlaneId writes. The plane's offset is returned and not stored, so the
 * caller has to keep it. Spheres and holes take paths of their own.
 */
#include "geometry/bodies/body_data.h"

#include "geometry/element/element_arc_data.h"
#include "geometry/element/element_transforms.h"
#include "geometry/vector_math.h"

namespace quorvel {
namespace {

bool LiesOnItsSide(double degrees) {
    constexpr double kAngleTolerance = 0.1;
    return SameValue(degrees, kQuarterTurn, kAngleTolerance) || SameValue(degrees, kThreeQuarterTurn, kAngleTolerance);
}

void SetBasePlane(TBoardOutlineObjectList& body, const char* plane, bool reversed) {
    body.fBodyBasePlaneId = plane;
    body.fReverseExtrudeDir = reversed;
}

// Each moves the cylinder into the frame of one plane and gives the plane's offset.

double MoveIntoXy(TOutlineObject& cylinder, double offset, bool front) {
    constexpr double kNoOffset = 1e-6;
    // With front false, a cylinder whose offset is not within 1e-6 of zero is mirrored about both
    // axes; one without an offset stays where it is.
    if (!front && !SameValue(offset, 0.0, kNoOffset)) {
        MirrorObject(cylinder, {.aroundX = true, .aroundY = true});
    }
    return front ? offset : -offset;
}

double MoveIntoXz(TOutlineObject& cylinder, double offset, bool front) {
    // Taken before SetCentre replaces yc: a centre at 10 and a length of 4 give an end of 12.
    const double end = cylinder.yc + cylinder.WidthOrHeight / 2;
    cylinder.SetCentre({front ? -cylinder.xc : cylinder.xc, offset});
    return end;
}

double MoveIntoYz(TOutlineObject& cylinder, double offset, bool front) {
    const double end = cylinder.xc + cylinder.WidthOrHeight / 2;
    cylinder.SetCentre(front ? Point{-offset, cylinder.yc} : Point{cylinder.yc, offset});
    return front ? end : -end;
}

}  // namespace

void SetVudedoBodyCylinderOrigin(TBoardOutlineObjectList& body) {
    TOutlineObject& cylinder = body.First();
    if (LiesOnItsSide(body.fCylRx)) {
        cylinder.yc += cylinder.WidthOrHeight / 2;
    } else if (LiesOnItsSide(body.fCylRy)) {
        cylinder.xc += cylinder.WidthOrHeight / 2;
    }
}

void SetVudedoBodyCylinderBasePlaneId(TBoardOutlineObjectList& body, double componentDegrees, bool top) {
    const double rotation = componentDegrees == kFullTurn ? 0.0 : componentDegrees;
    // On the bottom this adds 180 less the rotation: an fCylRz of 0 with a rotation of 90 becomes
    // 90, where the top gives -90.
    body.fCylRz -= top ? rotation : rotation - kHalfTurn;
    if (body.fCylRz == -kHalfTurn) {
        body.fCylRz = kHalfTurn;
    }

    // Rounded copies let the exact comparisons below take 89.7 as 90, while the fields keep their
    // fractions.
    const double rx = RoundHalfEven(body.fCylRx);
    const double ry = RoundHalfEven(body.fCylRy);
    const double rz = RoundHalfEven(body.fCylRz);
    if (rx == kQuarterTurn && rz == kQuarterTurn) {
        SetBasePlane(body, "yz", false);
    } else if (rx == kQuarterTurn) {
        SetBasePlane(body, "xz", true);
    } else if (rx == 0.0 && ry == kQuarterTurn) {
        SetBasePlane(body, LiesOnItsSide(rz) ? "xz" : "yz", true);
    } else {
        SetBasePlane(body, "xy", false);
    }
}

std::optional<double> SetCylinderCenterHeightAndPlaneOffset(TBoardOutlineObjectList& body, bool orientationIsFront) {
    TOutlineObject& cylinder = body.First();
    // Set before the plane is looked at, so the height changes even when nothing is returned.
    body.fBodyHeight = cylinder.WidthOrHeight;
    if (body.fBodyBasePlaneId == "xy") {
        return MoveIntoXy(cylinder, body.fOffSet, orientationIsFront);
    }
    if (body.fBodyBasePlaneId == "xz") {
        return MoveIntoXz(cylinder, body.fOffSet, orientationIsFront);
    }
    if (body.fBodyBasePlaneId == "yz") {
        return MoveIntoYz(cylinder, body.fOffSet, orientationIsFront);
    }
    return std::nullopt;
}

bool ConvertSphereToElements(TBoardOutlineObjectList& body) {
    TOutlineObject& sphere = body.First();
    sphere.Element = etArc;
    sphere.StartAngle = 0.0;
    sphere.EndAngle = kHalfTurn;
    // The end points follow from the angles just set. Centre (5, 5) and Rad 2 give an arc from (7,
    // 5) to (3, 5), which the added line closes by running back.
    CalculateArcEndPointsUsingAngles(sphere);
    return body.AddLine({sphere.xc - sphere.Rad, sphere.yc}, {sphere.xc + sphere.Rad, sphere.yc}) == 1;
}

void UpdateIdfDrilledHoleData(TBoardOutlineObjectList& holes) {
    for (TOutlineObject& hole : holes) {
        // Tested first, so a hole flagged both as mounting and as via counts as mounting.
        if (hole.IsMountingHole) {
            hole.IdfHoleType = htIdfMounting;
        } else {
            hole.IdfHoleType = hole.IsVia ? htIdfVia : htIdfPin;
        }
    }
}

}  // namespace quorvel
