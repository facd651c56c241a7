// Handing what was found for one record on to the later records that share exactly the same name with it.
#pragma once

#include <string>
#include <string_view>

#include "placement/list/placement_index.h"
#include "placement/list/placement_list.h"

namespace quorvel {

// From the record at `index`. Alone, a call scans the rest of the list. A loop that calls once for each name stays
// linear by passing `byName`, an index of the list by the text that is shared, with or without regard to case. One
// that does not have the record under that text throws std::invalid_argument.
void UpdateOtherPackageNamesWithHeight(TIdfPartPlacementObjectList& list, int index,
                                       const PlacementIndex* byName = nullptr);
void UpdateOtherCommentsWithHeight(TIdfPartPlacementObjectList& list, int index,
                                   const PlacementIndex* byName = nullptr);
/// Its model, when it has one, replaces theirs; its offsets and rotations always do.
void UpdateOtherPackageNamesWithStepData(TIdfPartPlacementObjectList& list, int index,
                                         const PlacementIndex* byName = nullptr);
/// To those with its PartName.
void UpdateOtherPartsWithSameParameterValueWithActualPart(TIdfPartPlacementObjectList& list, int index,
                                                          const PlacementIndex* byName = nullptr);
void UpdateOtherPartsWithSameFootprintsWithActualPart(TIdfPartPlacementObjectList& list, int index,
                                                      const PlacementIndex* byName = nullptr);
/// Its model's offsets and rotations, to those with its ActualPart.
void UpdateOtherPartsWithOriginAdjustment(TIdfPartPlacementObjectList& list, int index,
                                          const PlacementIndex* byName = nullptr);
/// Makes `actualPart` the part of this record and of the later ones with its footprint.
void PostStepModelSaveActions(TIdfPartPlacementObjectList& list, int index, std::string actualPart,
                              const PlacementIndex* byName = nullptr);

// From the first record of a name, which is found ignoring case.

/// Appends its outline's elements and its bodies to theirs.
void UpdateOtherEntriesWithOutlinesByPartName(TIdfPartPlacementObjectList& list);
// These append `elements` to its silkscreen and theirs, and give each the package's name as its attribute. For a
// loop, `byName` is PlacementIndex::ByPackageName.
void AddSilkScreenByPackageName(TIdfPartPlacementObjectList& list, std::string_view packageName,
                                const TBoardOutlineObjectList& elements, const PlacementIndex* byName = nullptr);
void AddBottomSilkScreenByPackageName(TIdfPartPlacementObjectList& list, std::string_view packageName,
                                      const TBoardOutlineObjectList& elements, const PlacementIndex* byName = nullptr);

}  // namespace quorvel
