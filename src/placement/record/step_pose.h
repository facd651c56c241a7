// The three offsets and three rotations that put a record's STEP model onto its footprint.
#pragma once

#include <optional>

#include "placement/record/record.h"

namespace quorvel {

/// One value for each axis.
struct Xyz {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;

    bool operator==(const Xyz&) const = default;
};

// These two leave HasRotationsOrOffsets as it is.
void AddOffsetData(TIdfPartPlacementObject& record, Xyz offsets, Xyz rotations);
void ApplyScaleFactorToStepModelOffsets(TIdfPartPlacementObject& record, double factor);

// These three keep it in step.
void ResetRotationsAndOffsets(TIdfPartPlacementObject& record);
void UpdateRotationsAndOffsetsFromObject(TIdfPartPlacementObject& record, const TIdfPartPlacementObject& source);
/// Also appends the lines of the source's model.
void UpdateStepDataFromObject(TIdfPartPlacementObject& record, const TIdfPartPlacementObject& source);

/// True for any rotation that is not exactly 0.
bool CheckForStepModelRotations(const TIdfPartPlacementObject& record);
/// True for any offset beyond 0.0001.
bool CheckForStepModelOffsets(const TIdfPartPlacementObject& record);
bool CheckStepModelForOffsetsAndRotations(const TIdfPartPlacementObject& record);
/// True when every rotation lies within 0.1 of a multiple of 90, up to one turn either way.
bool CheckFor90DegreeIncrementRotations(const TIdfPartPlacementObject& record);

struct PartAdjustment {
    bool needed = false;
    bool noOffsets = true;
    std::optional<bool> noRotations;  ///< Only looked at when there are no offsets.

    bool operator==(const PartAdjustment&) const = default;
};

/// Whether the part must be moved, by more than `tolerance`, or turned, by more than 0.1, to match the footprint.
PartAdjustment Adjust3dPartToMatchEcadOriginAndOrientation(const TIdfPartPlacementObject& record, double tolerance);

}  // namespace quorvel
