// Moving, turning and scaling one placement record.
#pragma once

#include "placement/record/record.h"
#include "placement/record/step_pose.h"

namespace quorvel {

/// Exactly one turn, either way, becomes 0. Any other rotation stays.
void NormaliseRotation(TIdfPartPlacementObject& record);
/// The rotation becomes 180 less itself.
void UpdateRotationForVudedoBottomPlacement(TIdfPartPlacementObject& record);

/// Moves the position only.
void OffsetToObject(TIdfPartPlacementObject& record, Point offset);
/// Moves the outline only.
void OffsetToObjectOutlines(TIdfPartPlacementObject& record, Point offset);

/// The position, the height, the offset above the board and the model's three offsets.
void ApplyScaleFactor(TIdfPartPlacementObject& record, double factor);
/// The outline and both silkscreens.
void ApplyScaleFactorToOutline(TIdfPartPlacementObject& record, double factor);
/// Both of the above.
void ApplyScaleFactorToObject(TIdfPartPlacementObject& record, double factor);
void ApplyScaleFactorToBodies(TIdfPartPlacementObject& record, double factor);

/// Where the part stands: on the conductor, raised by its offset.
Xyz AssignPlacementCoords(const TIdfPartPlacementObject& record, double conductorThickness);
/// Stores the z of AssignPlacementCoords.
void AssignZVal(TIdfPartPlacementObject& record, double conductorThickness);

}  // namespace quorvel
