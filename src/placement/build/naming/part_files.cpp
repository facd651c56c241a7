/*
 * Turns the folder and name of placement records into paths of part files. PartSearch tests a
 * given folder directly, and sends a bare name to the vault folder or to an index of the search
 * folders. AssignAutoPartsInNamedPlaceList marks the records for which no file is found. The two
 * functions that fill ActualPart then divide the list by that AutoPart mark, one naming new files
 * and the other looking up existing ones, so the marks must be set before either runs.
 */
#include "placement/build/naming/part_files.h"
#include "host/pcb/pcb.h"

#include <array>
#include <map>
#include <set>

#include "base/files.h"
#include "base/paths.h"
#include "base/text/text.h"
#include "board/capture/footprints.h"
#include "board3d/board_context.h"
#include "host/client/status_bar.h"
#include "placement/build/name_index.h"
#include "placement/build/naming/naming.h"
#include "placement/list/packages.h"

namespace quorvel {
namespace {

/// The single-part extension first.
std::array<const std::string*, 2> Extensions(const Board3DSettings& settings) {
    // These point at the strings inside the settings, so the array must not outlive them.
    return {&settings.FLibPartExt, &settings.FAssemblyExt};
}

// The reference or field is taken whole, with any configuration after "|". "RES|10K" and "RES|22K"
// therefore count as two names, although both records have the PartName "RES".
std::string AutomaticNameOf(const Board3DSettings& settings, const TPartPlacementObject& record) {
    std::string name;
    if (record.fComp && settings.FPartSelectionIndex == kNameFromLibReference) {
        name = record.fComp->GetState_SourceLibReference();
    } else if (record.fComp && settings.FPartSelectionIndex == kNameFromModelField) {
        name = record.fComp->GetState_DefaultPCB3DModel();
    }
    // Without a reference or field the record was named from its footprint, and so is its file.
    if (name.empty()) {
        name = record.PartName;
    }
    return settings.FPdmSupport ? GetDesPrefix(record.Des) + "=" + name : name;
}

/// One file name for each automatic name: distinct names never share one.
class AutomaticFileNames {
public:
    // Names are remembered by exact spelling, but files are compared ignoring case. If
    // SafeFileName leaves them as they are, "Res" gets "Res" and a later "RES" gets "RES_1".
    // Asking for "Res" again returns its first file. The returned reference stays valid while this
    // object lives, since a std::map does not move its entries.
    const std::string& For(const std::string& name) {
        if (const auto known = fileOfName_.find(name); known != fileOfName_.end()) {
            return known->second;
        }
        const std::string safe = SafeFileName(name);
        std::string file = safe;
        for (int suffix = 1; used_.contains(UpperCase(file)); ++suffix) {
            // The suffix goes on the safe name and not on the last attempt, so the third clash
            // gives "_3" and not "_1_2_3".
            file = safe + "_" + std::to_string(suffix);
        }
        used_.insert(UpperCase(file));
        return fileOfName_.emplace(name, file).first->second;
    }

private:
    /// Ignoring case, as the editor's file system does.
    std::set<std::string> used_;
    std::map<std::string, std::string> fileOfName_;
};

}  // namespace

std::optional<FoundPart> PartSearch::Find(const std::string& folder, const std::string& name) {
    if (settings_.FUsePdmVault) {
        reports_.fDebuglog.Add("PDM Vault turned on");
    }
    // A given folder is final: when neither extension exists there, the vault and the search
    // folders are not tried. The name is used as it stands, without SafeFileName.
    if (!folder.empty()) {
        for (const std::string* ext : Extensions(settings_)) {
            if (FileExists(folder + name + *ext)) {
                return FoundPart{folder, name, *ext};
            }
        }
        return std::nullopt;
    }
    const std::string fileName = SafeFileName(name);
    // With a vault folder set, a miss there ends the search. When the vault is on but its folder
    // is empty, the search folders are used instead.
    if (settings_.FUsePdmVault && !settings_.fPdmwFolder.empty()) {
        return InVault(fileName);
    }
    reports_.fDebuglog.Add("Checking for Part : " + fileName + settings_.FLibPartExt + "in main unit");
    return InSearchFolders(fileName);
}

// Asks the file system at each call, unlike the search folders, so a file added to the vault
// folder during the build can still be found. The folder is joined as it stands and must already
// end in its delimiter.
std::optional<FoundPart> PartSearch::InVault(const std::string& fileName) const {
    for (const std::string* ext : Extensions(settings_)) {
        if (FileExists(settings_.fPdmwFolder + fileName + *ext)) {
            return FoundPart{settings_.fPdmwFolder, fileName, *ext};
        }
    }
    return std::nullopt;
}

std::optional<FoundPart> PartSearch::InSearchFolders(const std::string& fileName) {
    // The index is a snapshot. Files, search paths or a recursion setting that change after the
    // first search have no effect on this PartSearch.
    if (!index_) {
        index_ = std::make_unique<FolderSearchIndex>(settings_.FPartLibSearchPathList, settings_.FRecurseDirs);
    }
    // The extension is the outer choice and the folder the inner one: a single part in the last
    // search folder wins over an assembly of the same name in the first.
    for (const std::string* ext : Extensions(settings_)) {
        reports_.fDebuglog.Add("Looking for : " + fileName + *ext);
        if (auto folder = index_->Find(fileName + *ext)) {
            reports_.fDebuglog.Add("Found File: " + *folder + fileName + *ext);
            // The folder is moved out here, so the trace line that reads it has to come before.
            return FoundPart{std::move(*folder), fileName, *ext};
        }
        reports_.fDebuglog.Add("Failed to find : " + fileName + *ext);
    }
    return std::nullopt;
}

bool PartExistsCheckWithOrder(PartSearch& search, const std::string& aPartName, std::string& path, std::string& ext) {
    const std::string folder = ExtractFilePath(aPartName);
    // The name must come without an extension, because Find appends its own to whatever it is
    // given.
    const auto found = search.Find(folder, folder.empty() ? aPartName : ExtractFileName(aPartName));
    // Set before the result is looked at, so that a failed search still reports the vault folder.
    // Without a vault folder, a failed search leaves the path as the caller had it.
    if (folder.empty() && !search.VaultFolder().empty()) {
        path = search.VaultFolder();
    }
    if (found) {
        path = found->folder;
        ext = found->ext;
    }
    return found.has_value();
}

void AssignAutoPartsInNamedPlaceList(PartSearch& search, TPartPlacementObjectList& aPlaceList, bool aUseAutoPartsOnly) {
    if (aUseAutoPartsOnly) {
        AssignAllAsAutoParts(aPlaceList);
        return;
    }
    // Known names, ignoring case: true for found, false for missing.
    std::map<std::string, bool> known;
    const ProgressScope progress("Getting Part Names", aPlaceList.Count());
    for (TPartPlacementObject& record : aPlaceList) {
        // Misses are remembered as well as hits, so a missing part used by fifty records costs one
        // search. The search uses the spelling of the first record that has the key.
        const std::string key = UpperCase(record.PartFolder + record.PartName);
        auto entry = known.find(key);
        if (entry == known.end()) {
            entry = known.emplace(key, search.Find(record.PartFolder, record.PartName).has_value()).first;
        }
        if (!entry->second) {
            record.AutoPart = true;
        }
        progress.Step();
    }
}

void AddAutoPartsToNamedPlacementList(const PlacementBuild& build, bool aForListParts,
                                      TPartPlacementObjectList& aPartPlacementList) {
    const std::string& folder = build.names.fAutoPartsFolder;
    // Lives for one call, so file names are distinct within this list; files already in the folder
    // are not considered.
    AutomaticFileNames files;
    bool anyAutomatic = false;
    for (TPartPlacementObject& record : aPartPlacementList) {
        if (record.AutoPart) {
            anyAutomatic = true;
            record.ActualPart =
                folder + files.For(AutomaticNameOf(build.settings, record)) + build.settings.FLibPartExt;
        }
    }
    // By now each automatic record has its path; these conditions hold back just the creation of
    // the folder.
    if (!anyAutomatic || build.settings.FIdf || build.settings.FPdmSupport || aForListParts || folder.empty()) {
        return;
    }
    try {
        ForceDirectories(folder);
    } catch (const std::exception&) {
    }
    // An exception from the creation is dropped, because this test decides: a folder that exists
    // raises no error, however the attempt ended.
    if (!DirectoryExists(folder)) {
        build.reports.FErrorReportList.Add("Failed to create directory " + folder);
    }
}

void AddExistingPartsToNamedPlacementListExt(PartSearch& search, TPartPlacementObjectList& aPartPlacementList) {
    // By folder and name, ignoring case: a same-named part of another folder is another file.
    NameIndex found;
    for (int index = 0; index < aPartPlacementList.Count(); ++index) {
        TPartPlacementObject& record = aPartPlacementList.GetPartRecord(index);
        if (record.AutoPart) {
            continue;
        }
        // Folder and name are joined without the extension, and NameIndex ignores case by default.
        const std::string key = record.PartFolder + record.PartName;
        if (const int finder = found.Find(key); finder != kNotFound) {
            record.ActualPart = aPartPlacementList.GetPartRecord(finder).ActualPart;
        } else if (const auto part = search.Find(record.PartFolder, record.PartName)) {
            record.ActualPart = part->Path();
            // Added after a successful search only, so an index found above leads to a record
            // whose ActualPart is set. A missing part is searched again for each record and leaves
            // ActualPart as it was.
            found.Add(key, index);
        }
    }
}

void AddExistingPartsToPlacementList(PartSearch& search, PlacementState& placement) {
    AddExistingPartsToNamedPlacementListExt(search, placement.FPartPlacementList);
}

std::string GetPartNameForFootprint(PartSearch& search, const Board3DSettings& settings,
                                    const PlacementState& placement, const std::string& aFootprintName) {
    const std::string name = NameValueToLegalName(aFootprintName, placement.FPartXrefList, settings.FUseFootprintXref);
    // The name may carry a folder, in which case the part is tested there alone; a bare name goes
    // through the vault or the search folders.
    const std::string folder = ExtractFilePath(name);
    const auto found = search.Find(folder, folder.empty() ? name : ExtractFileName(name));
    return found ? found->Path() : std::string();
}

}  // namespace quorvel
