// The packages of a placement list: their names and flags. Package names are compared ignoring case.
#pragma once

#include <string>
#include <string_view>

#include "base/text/string_list.h"
#include "placement/list/placement_list.h"

namespace quorvel {

void AssignAllAsAutoParts(TIdfPartPlacementObjectList& list);
/// Makes the records of this package mechanical. It scans the list: for many packages, use PlacementIndex::FindAll.
void SetAsMechPart(TIdfPartPlacementObjectList& list, std::string_view packageName);
void ExchangePackageNameAndPartNumbers(TIdfPartPlacementObjectList& list);

/// Replaces a leading "#", which would start a comment in an IDF file, by "_". Appends a line to `log` for each.
void CheckPackagesNamesForCommentCharAndFix(TIdfPartPlacementObjectList& list, TStringList& log);

/// Sets UniquePackageName to the package's name with "_0", "_1" and so on, counted for each package.
void AssignUniquePackageNames(TIdfPartPlacementObjectList& list);

struct PackageEntry {
    std::string packageName;
    int firstRecord = kNotFound;

    bool operator==(const PackageEntry&) const = default;
};

/// Appends the packages that `packages` does not hold yet.
void GetPlaceListOfParts(const TIdfPartPlacementObjectList& list, List<PackageEntry>& packages);

}  // namespace quorvel
