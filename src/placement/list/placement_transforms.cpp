#include "placement/list/placement_transforms.h"

#include "geometry/list/list_transforms.h"
#include "placement/list/placement_index.h"
#include "placement/record/record_transforms.h"

namespace quorvel {
namespace {

template <typename... Arguments>
void ForEachRecord(TIdfPartPlacementObjectList& list, void (*operation)(TIdfPartPlacementObject&, Arguments...),
                   Arguments... arguments) {
    for (TIdfPartPlacementObject& record : list) {
        operation(record, arguments...);
    }
}

}  // namespace

void ApplyFactor(TIdfPartPlacementObjectList& list, double factor) {
    ForEachRecord(list, ApplyScaleFactor, factor);
}

void ApplyScaleFactorToOutlines(TIdfPartPlacementObjectList& list, double factor) {
    ForEachRecord(list, ApplyScaleFactorToOutline, factor);
}

void ApplyFactorToObjects(TIdfPartPlacementObjectList& list, double factor) {
    ForEachRecord(list, ApplyScaleFactorToObject, factor);
}

void ApplyScaleFactorToStepModelOffsetsForList(TIdfPartPlacementObjectList& list, double factor) {
    ForEachRecord(list, ApplyScaleFactorToStepModelOffsets, factor);
}

void ApplyOffset(TIdfPartPlacementObjectList& list, Point offset) {
    ForEachRecord(list, OffsetToObject, offset);
}

void ApplyOffsetToOutlines(TIdfPartPlacementObjectList& list, Point offset) {
    ForEachRecord(list, OffsetToObjectOutlines, offset);
}

void NormaliseRotations(TIdfPartPlacementObjectList& list) {
    ForEachRecord(list, NormaliseRotation);
}

void UpdateForVudedoBottomPlacement(TIdfPartPlacementObjectList& list) {
    for (TIdfPartPlacementObject& record : list) {
        if (!record.Top) {
            UpdateRotationForVudedoBottomPlacement(record);
        }
    }
}

void ApplyScaleFactorToPartBodies(TIdfPartPlacementObjectList& list, double factor) {
    const PlacementIndex packages = PlacementIndex::ByPackageName(list);
    for (const std::vector<int>& package : packages.Groups()) {
        ApplyScaleFactorToBodies(list.GetPartRecord(package.front()), factor);
    }
}

void XformOutline(TIdfPartPlacementObjectList& list, int index, Point origin) {
    TIdfPartPlacementObject& record = list.GetPartRecord(index);
    if (!record.Top) {
        TransformFromBottom(record.OutlineList, -record.Rotation, origin);
    }
    RotateAroundPoint(record.OutlineList, -record.Rotation, origin);
}

}  // namespace quorvel
