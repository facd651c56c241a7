// Finding one record of a placement list. A search for an index gives the first match or kNotFound.
// Each call scans the list, so a loop asks a PlacementIndex (placement_index.h) instead, made with the KeyMatch that is
// named below.
#pragma once

#include <string>
#include <string_view>

#include "placement/list/placement_list.h"

namespace quorvel {

// These match exactly: KeyMatch::kExact.
int GetIndexOfDes(const TIdfPartPlacementObjectList& list, std::string_view des);
bool AttributeNameExists(const TIdfPartPlacementObjectList& list, std::string_view attributeName);
bool DesPrefixInUse(const TIdfPartPlacementObjectList& list, char prefix);

/// Compares only the last identifier of each path: KeyMatch::kLastId.
int GetIndexOfSchUniqueId(const TIdfPartPlacementObjectList& list, std::string_view sourceUniqueId);

// These ignore case: KeyMatch::kIgnoringCase.
int GetIndexOfPackageName(const TIdfPartPlacementObjectList& list, std::string_view packageName);
int GetIndexOfDisplayName(const TIdfPartPlacementObjectList& list, std::string_view displayName);
int GetIndexOfFootprint(const TIdfPartPlacementObjectList& list, std::string_view footprint);
int GetIndexOfPartName(const TIdfPartPlacementObjectList& list, std::string_view partName);
int GetIndexOfUniqueId(const TIdfPartPlacementObjectList& list, std::string_view uniqueId);
int GetIndexOfComment(const TIdfPartPlacementObjectList& list, std::string_view comment);
int GetIndexOfActualPart(const TIdfPartPlacementObjectList& list, std::string_view actualPart);
int GetIndexOfActualPartNoExt(const TIdfPartPlacementObjectList& list, std::string_view pathWithoutExt);
int GetIndexOfPackageNameAndPartNumber(const TIdfPartPlacementObjectList& list, std::string_view packageName,
                                       std::string_view partNumber);
int GetIndexOfPartBySchParameterNameAndValue(const TIdfPartPlacementObjectList& list, std::string_view name,
                                             std::string_view value);

// Of the record that GetIndexOfDes finds; empty for an unknown designator.
std::string GetConfigForDes(const TIdfPartPlacementObjectList& list, std::string_view des);
std::string GetCommentForDes(const TIdfPartPlacementObjectList& list, std::string_view des);
std::string GetPackageNameForDes(const TIdfPartPlacementObjectList& list, std::string_view des);
std::string GetFootprintForDes(const TIdfPartPlacementObjectList& list, std::string_view des);

// Of the last record that matches, ignoring case, which is the last of FindAll; empty when none does.
std::string GetDesForPartName(const TIdfPartPlacementObjectList& list, std::string_view partName);
std::string GetDesForFootprint(const TIdfPartPlacementObjectList& list, std::string_view footprint);

}  // namespace quorvel
