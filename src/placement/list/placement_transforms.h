// Moving, turning and scaling the records of a placement list.
#pragma once

#include "placement/list/placement_list.h"

namespace quorvel {

// These run an operation of placement/record/ on every record.

/// ApplyScaleFactor.
void ApplyFactor(TIdfPartPlacementObjectList& list, double factor);
/// ApplyScaleFactorToOutline.
void ApplyScaleFactorToOutlines(TIdfPartPlacementObjectList& list, double factor);
/// ApplyScaleFactorToObject.
void ApplyFactorToObjects(TIdfPartPlacementObjectList& list, double factor);
/// ApplyScaleFactorToStepModelOffsets.
void ApplyScaleFactorToStepModelOffsetsForList(TIdfPartPlacementObjectList& list, double factor);
/// OffsetToObject.
void ApplyOffset(TIdfPartPlacementObjectList& list, Point offset);
/// OffsetToObjectOutlines.
void ApplyOffsetToOutlines(TIdfPartPlacementObjectList& list, Point offset);
/// NormaliseRotation.
void NormaliseRotations(TIdfPartPlacementObjectList& list);

/// Turns the records on the bottom side only.
void UpdateForVudedoBottomPlacement(TIdfPartPlacementObjectList& list);

/// Scales the bodies of only the first record of each package, ignoring case: the one from which its part is made.
void ApplyScaleFactorToPartBodies(TIdfPartPlacementObjectList& list, double factor);

/// Turns one record's outline back by its rotation about `origin`. On the bottom side it first goes through
/// TransformFromBottom with the same angle and point.
void XformOutline(TIdfPartPlacementObjectList& list, int index, Point origin);

}  // namespace quorvel
