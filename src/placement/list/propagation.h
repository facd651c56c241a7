// Handing what was found for one record on to the later records that share exactly the same name with it.
#pragma once

#include <string>
#include <string_view>

#include "placement/list/placement_list.h"

namespace quorvel {

// From the record at `index`.
void UpdateOtherPackageNamesWithHeight(TIdfPartPlacementObjectList& list, int index);
void UpdateOtherCommentsWithHeight(TIdfPartPlacementObjectList& list, int index);
/// Its model, when it has one, replaces theirs; its offsets and rotations always do.
void UpdateOtherPackageNamesWithStepData(TIdfPartPlacementObjectList& list, int index);
/// To those with its PartName.
void UpdateOtherPartsWithSameParameterValueWithActualPart(TIdfPartPlacementObjectList& list, int index);
void UpdateOtherPartsWithSameFootprintsWithActualPart(TIdfPartPlacementObjectList& list, int index);
/// Its model's offsets and rotations, to those with its ActualPart.
void UpdateOtherPartsWithOriginAdjustment(TIdfPartPlacementObjectList& list, int index);
/// Makes `actualPart` the part of this record and of the later ones with its footprint.
void PostStepModelSaveActions(TIdfPartPlacementObjectList& list, int index, std::string actualPart);

// From the first record of a name, which is found ignoring case.

/// Appends its outline's elements and its bodies to theirs.
void UpdateOtherEntriesWithOutlinesByPartName(TIdfPartPlacementObjectList& list);
// These append `elements` to its silkscreen and theirs, and give each the package's name as its attribute.
void AddSilkScreenByPackageName(TIdfPartPlacementObjectList& list, std::string_view packageName,
                                const TBoardOutlineObjectList& elements);
void AddBottomSilkScreenByPackageName(TIdfPartPlacementObjectList& list, std::string_view packageName,
                                      const TBoardOutlineObjectList& elements);

}  // namespace quorvel
