#include "placement/list/packages.h"

#include <fmt/core.h>

#include <map>
#include <set>

#include "base/text/text.h"

namespace quorvel {

void AssignAllAsAutoParts(TIdfPartPlacementObjectList& list) {
    for (TIdfPartPlacementObject& record : list) {
        record.AutoPart = true;
    }
}

void SetAsMechPart(TIdfPartPlacementObjectList& list, std::string_view packageName) {
    for (TIdfPartPlacementObject& record : list) {
        if (SameText(record.PackageName, packageName)) {
            record.IsElectrical = false;
        }
    }
}

void ExchangePackageNameAndPartNumbers(TIdfPartPlacementObjectList& list) {
    for (TIdfPartPlacementObject& record : list) {
        ExchangePackageNameAndPartNumber(record);
    }
}

void CheckPackagesNamesForCommentCharAndFix(TIdfPartPlacementObjectList& list, TStringList& log) {
    for (TIdfPartPlacementObject& record : list) {
        if (record.PackageName.starts_with('#')) {
            record.PackageName.front() = '_';
            log.Add(fmt::format("Re-named package name for {} to : {} | Starts with IDF comment Character - #",
                                record.Des, record.PackageName));
        }
    }
}

void AssignUniquePackageNames(TIdfPartPlacementObjectList& list) {
    std::map<std::string, int, TextLess> uses;
    for (TIdfPartPlacementObject& record : list) {
        record.UniquePackageName = fmt::format("{}_{}", record.PackageName, uses[record.PackageName]++);
    }
}

void GetPlaceListOfParts(const TIdfPartPlacementObjectList& list, List<PackageEntry>& packages) {
    std::set<std::string, TextLess> known;
    for (const PackageEntry& package : packages) {
        known.insert(package.packageName);
    }
    for (int i = 0; i < list.Count(); ++i) {
        if (const std::string& name = list.GetPartRecord(i).PackageName; known.insert(name).second) {
            packages.Add({name, i});
        }
    }
}

}  // namespace quorvel
