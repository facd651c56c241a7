/*
 * Reads, writes and tests the pose of a record's STEP model, which is three offsets and three
 * rotations. SetPose does the writing for whole poses, and the callers decide which flags change
 * with it. The tests differ in strictness: some compare exactly, others allow a tolerance.
 */
#include "placement/record/step_pose.h"

#include <algorithm>
#include <cmath>

namespace quorvel {
namespace {

constexpr double kOffsetTolerance = 0.0001;
constexpr double kRotationTolerance = 0.1;

Xyz OffsetsOf(const TIdfPartPlacementObject& record) {
    return {record.XOffset, record.YOffset, record.ZOffset};
}

Xyz RotationsOf(const TIdfPartPlacementObject& record) {
    return {record.XRot, record.YRot, record.ZRot};
}

void SetPose(TIdfPartPlacementObject& record, Xyz offsets, Xyz rotations) {
    record.XOffset = offsets.x;
    record.YOffset = offsets.y;
    record.ZOffset = offsets.z;
    record.XRot = rotations.x;
    record.YRot = rotations.y;
    record.ZRot = rotations.z;
}

bool IsZero(Xyz values, double tolerance) {
    return SameValue(values.x, 0.0, tolerance) && SameValue(values.y, 0.0, tolerance) &&
           SameValue(values.z, 0.0, tolerance);
}

// The sign is dropped first, so -89.95 passes as 0.05 away from 90. An angle of 89.8 fails, and so
// does 450, which lies past the last entry.
bool IsWholeQuarterTurns(double degrees) {
    constexpr double kQuarterTurns[] = {0.0, 90.0, 180.0, 270.0, 360.0};
    return std::ranges::any_of(kQuarterTurns,
                               [&](double angle) { return SameValue(std::abs(degrees), angle, kRotationTolerance); });
}

}  // namespace

void AddOffsetData(TIdfPartPlacementObject& record, Xyz offsets, Xyz rotations) {
    record.IsOffset = true;
    SetPose(record, offsets, rotations);
}

void ApplyScaleFactorToStepModelOffsets(TIdfPartPlacementObject& record, double factor) {
    record.XOffset *= factor;
    record.YOffset *= factor;
    record.ZOffset *= factor;
}

void ResetRotationsAndOffsets(TIdfPartPlacementObject& record) {
    SetPose(record, {}, {});
    record.HasRotationsOrOffsets = false;
}

void UpdateRotationsAndOffsetsFromObject(TIdfPartPlacementObject& record, const TIdfPartPlacementObject& source) {
    SetPose(record, OffsetsOf(source), RotationsOf(source));
    // Must follow SetPose, because the test reads the pose just stored in the record.
    record.HasRotationsOrOffsets = CheckStepModelForOffsetsAndRotations(record);
}

void UpdateStepDataFromObject(TIdfPartPlacementObject& record, const TIdfPartPlacementObject& source) {
    // The model is added to what the record holds while the pose is replaced, so a second call
    // doubles the model but leaves the pose the same.
    record.StepModel.Append(source.StepModel);
    UpdateRotationsAndOffsetsFromObject(record, source);
}

bool CheckForStepModelRotations(const TIdfPartPlacementObject& record) {
    // An exact comparison: a rotation of 0.05 counts here, although
    // Adjust3dPartToMatchEcadOriginAndOrientation treats it as none.
    return RotationsOf(record) != Xyz{};
}

bool CheckForStepModelOffsets(const TIdfPartPlacementObject& record) {
    return !IsZero(OffsetsOf(record), kOffsetTolerance);
}

bool CheckStepModelForOffsetsAndRotations(const TIdfPartPlacementObject& record) {
    return CheckForStepModelRotations(record) || CheckForStepModelOffsets(record);
}

bool CheckFor90DegreeIncrementRotations(const TIdfPartPlacementObject& record) {
    return IsWholeQuarterTurns(record.XRot) && IsWholeQuarterTurns(record.YRot) && IsWholeQuarterTurns(record.ZRot);
}

PartAdjustment Adjust3dPartToMatchEcadOriginAndOrientation(const TIdfPartPlacementObject& record, double tolerance) {
    // Offsets settle the answer first. With a tolerance of 0.01, an offset of 0.02 returns at once
    // and noRotations stays without a value. With no offsets and a ZRot of 90, needed is true and
    // noRotations is false.
    if (!IsZero(OffsetsOf(record), tolerance)) {
        return {.needed = true, .noOffsets = false};
    }
    const bool noRotations = IsZero(RotationsOf(record), kRotationTolerance);
    return {.needed = !noRotations, .noOffsets = true, .noRotations = noRotations};
}

}  // namespace quorvel
