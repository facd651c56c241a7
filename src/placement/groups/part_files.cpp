#include "placement/groups/part_files.h"

#include <map>
#include <set>

#include "base/files.h"
#include "base/paths.h"
#include "base/text/text.h"
#include "shell/file_names.h"

namespace quorvel {
namespace {

using Record = TIdfPartPlacementObject;

void AddMultiple(TIdfPartPlacementObjectList& multipleParts, const std::string& name, std::string actualPart) {
    Record& record = multipleParts.GetPartRecord(multipleParts.Add({}));
    record.PackageName = name;
    record.ActualPart = std::move(actualPart);
}

std::string EntryName(const std::string& entry) {
    return entry.substr(0, entry.find('='));
}

std::string EntryValue(const std::string& entry) {
    return entry.substr(entry.find('=') + 1);
}

std::vector<int> MissingParts(const TIdfPartPlacementObjectList& list) {
    std::vector<int> missing;
    for (int i = 0; i < list.Count(); ++i) {
        if (!FileExists(list.GetPartRecord(i).ActualPart)) {
            missing.push_back(i);
        }
    }
    return missing;
}

std::optional<FoundFile> FindInFolders(const std::string& name, const std::string& extension,
                                       const TStringList& folders) {
    if (const std::optional<std::string> folder = FindFileInFolderList(name, extension, folders)) {
        return FoundFile{*folder, extension};
    }
    return std::nullopt;
}

/// The record's own extension, in its own folder when it names one.
std::optional<FoundFile> FindByCrossReference(const Record& record, const TStringList& folders) {
    if (record.PartFolder.empty()) {
        return FindInFolders(record.PartName, record.PartExt, folders);
    }
    const std::string folder = IncludeTrailingPathDelimiter(record.PartFolder);
    if (FileExists(folder + record.PartName + record.PartExt)) {
        return FoundFile{folder, record.PartExt};
    }
    return std::nullopt;
}

}  // namespace

bool CheckForMultiplePartNames(const TIdfPartPlacementObjectList& list, const TStringList& allPartNames,
                               TIdfPartPlacementObjectList& multipleParts) {
    std::set<std::string> names;
    for (const Record& record : list) {
        names.insert(UpperCase(ExtractFileName(record.ActualPart)));
    }
    std::map<std::string, std::vector<int>> entriesByName;
    for (int i = 0; i < allPartNames.Count(); ++i) {
        if (allPartNames[i].find('=') != std::string::npos) {
            entriesByName[UpperCase(EntryName(allPartNames[i]))].push_back(i);
        }
    }
    const int countBefore = multipleParts.Count();
    for (const std::string& name : names) {
        const auto entries = entriesByName.find(name);
        if (entries == entriesByName.end() || entries->second.size() < 2) {
            continue;
        }
        for (std::size_t i = 1; i < entries->second.size(); ++i) {
            AddMultiple(multipleParts, name, EntryValue(allPartNames[entries->second[i]]));
        }
        AddMultiple(multipleParts, name, EntryValue(allPartNames[entries->second.front()]));
    }
    return multipleParts.Count() > countBefore;
}

bool RemoveObjectsWithNoActualPart(TIdfPartPlacementObjectList& list, TStringList& removedLog) {
    const std::vector<int> missing = MissingParts(list);
    for (auto index = missing.rbegin(); index != missing.rend(); ++index) {
        removedLog.Add(list.GetPartRecord(*index).ActualPart);
    }
    list.DeleteAll(missing);
    return MissingParts(list).empty();
}

std::optional<FoundFile> PartExistsCheck(const TIdfPartPlacementObjectList& list, int index, const TStringList& folders,
                                         const std::string& partExt, const std::string& assyExt, bool useXref,
                                         bool /*searchSubFolders*/) {
    if (useXref) {
        return PartExistsCheckAlt(list, index, folders, partExt, assyExt, true);
    }
    return FindFileWithTwoExtensions(list.GetPartRecord(index).PartName, partExt, assyExt, folders,
                                     {.useCrossReference = false, .recursive = false});
}

std::optional<FoundFile> PartExistsCheckAlt(const TIdfPartPlacementObjectList& list, int index,
                                            const TStringList& folders, const std::string& partExt,
                                            const std::string& assyExt, bool useXref) {
    const Record& record = list.GetPartRecord(index);
    if (useXref) {
        return FindByCrossReference(record, folders);
    }
    if (auto found = FindInFolders(record.PartName, partExt, folders)) {
        return found;
    }
    return FindInFolders(record.PartName, assyExt, folders);
}

bool CopyPartsAndReNameWithDes(TIdfPartPlacementObjectList& list, const std::string& folder, std::string& /*logStr*/) {
    bool allCopied = true;
    for (Record& record : list) {
        if (!FileExists(record.ActualPart)) {
            continue;
        }
        const std::string copy =
            IncludeTrailingPathDelimiter(folder) + SafeFileName(record.Des) + ExtractFileExt(record.ActualPart);
        if (CopyFileToPath(record.ActualPart, copy)) {
            record.ActualPart = copy;
        } else {
            allCopied = false;
        }
    }
    return allCopied;
}

}  // namespace quorvel
