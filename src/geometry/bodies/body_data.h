// Preparing cylinders, spheres and drilled holes for a three-dimensional model.
#pragma once

#include <optional>

#include "geometry/list/outline_list.h"

namespace quorvel {

// A cylinder's list starts with the cylinder, whose length is its WidthOrHeight.

/// Moves the centre of a cylinder that lies on its side by half its length.
void SetVudedoBodyCylinderOrigin(TBoardOutlineObjectList& body);

/// Takes the component's rotation out of fCylRz, then sets fBodyBasePlaneId and fReverseExtrudeDir from the rotations.
void SetVudedoBodyCylinderBasePlaneId(TBoardOutlineObjectList& body, double componentDegrees, bool top);

/// Moves the centre into the frame of the base plane and sets fBodyHeight to the length. Gives the plane's offset;
/// nothing for an unknown plane.
std::optional<double> SetCylinderCenterHeightAndPlaneOffset(TBoardOutlineObjectList& body, bool orientationIsFront);

/// Turns the first element into the upper half of its circle and appends the diameter. True when those two are all.
bool ConvertSphereToElements(TBoardOutlineObjectList& body);

/// Gives every element the hole type of a mounting hole, a via or else a pin.
void UpdateIdfDrilledHoleData(TBoardOutlineObjectList& holes);

}  // namespace quorvel
