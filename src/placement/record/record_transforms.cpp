/*
 * Changes the position, rotation and size of a placement record in place. Position and outline are
 * separate data, so each has its own move and scale functions, and a caller that wants both must
 * ask for both. The height above the board is worked out from the conductor thickness and
 * IdfOffset, then stored by AssignZVal.
 */
#include "placement/record/record_transforms.h"

#include <cmath>

#include "geometry/list/list_transforms.h"
#include "geometry/vector_math.h"

namespace quorvel {

void NormaliseRotation(TIdfPartPlacementObject& record) {
    if (std::abs(record.Rotation) == kFullTurn) {
        record.Rotation = 0.0;
    }
}

void UpdateRotationForVudedoBottomPlacement(TIdfPartPlacementObject& record) {
    // A rotation of 30 becomes 150 and one of 270 becomes -90, so the result can be negative. A
    // second call restores the first value.
    record.Rotation = kHalfTurn - record.Rotation;
}

void OffsetToObject(TIdfPartPlacementObject& record, Point offset) {
    record.X += offset.x;
    record.Y += offset.y;
}

void OffsetToObjectOutlines(TIdfPartPlacementObject& record, Point offset) {
    AddOffsetToList(record.OutlineList, offset);
}

void ApplyScaleFactor(TIdfPartPlacementObject& record, double factor) {
    // Only lengths are listed, since angles do not change with the unit.
    for (double* length : {&record.X, &record.Y, &record.Z, &record.Height, &record.IdfOffset}) {
        *length *= factor;
    }
    ApplyScaleFactorToStepModelOffsets(record, factor);
}

void ApplyScaleFactorToOutline(TIdfPartPlacementObject& record, double factor) {
    ApplyFactor(record.OutlineList, factor);
    ApplyFactor(record.SilkScreen, factor);
    ApplyFactor(record.SilkScreenBottom, factor);
}

// Bodies are not included; they need their own call to ApplyScaleFactorToBodies.
void ApplyScaleFactorToObject(TIdfPartPlacementObject& record, double factor) {
    ApplyScaleFactor(record, factor);
    ApplyScaleFactorToOutline(record, factor);
}

void ApplyScaleFactorToBodies(TIdfPartPlacementObject& record, double factor) {
    ApplyFactorToObjectLists(record.Bodies, factor);
}

// The stored Z is not read, so repeated calls do not add up. The thickness must be in the unit of
// IdfOffset: 0.035 with an offset of 0.5 gives 1 z of 0.535.
Xyz AssignPlacementCoords(const TIdfPartPlacementObject& record, double conductorThickness) {
    constexpr double kNoOffset = 0.000001;
    const double offset = SameValue(record.IdfOffset, 0.0, kNoOffset) ? 0.0 : record.IdfOffset;
    return {record.X, record.Y, conductorThickness + offset};
}

void AssignZVal(TIdfPartPlacementObject& record, double conductorThickness) {
    record.Z = AssignPlacementCoords(record, conductorThickness).z;
}

}  // namespace quorvel
