// Finding the part files that stand for components, and naming the automatic parts of those that have none.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "placement/build/naming/folder_index.h"
#include "placement/build/placement_build.h"

namespace quorvel {

/// A part file that was found: its folder (with its delimiter), its name and the extension that exists.
struct FoundPart {
    std::string folder;
    std::string fileName;
    std::string ext;

    std::string Path() const { return folder + fileName + ext; }
    bool operator==(const FoundPart&) const = default;
};

/// The searches of one build. It reads the search folders once, at its first search, and writes its trace to
/// fDebuglog.
class PartSearch {
public:
    PartSearch(const Board3DSettings& settings, Board3DReports& reports) : settings_(settings), reports_(reports) {}

    /// A part with a folder (from a cross-reference or a model field) is tested where it stands. A bare name is one
    /// file name: it passes SafeFileName, then is looked for in the vault's folder when the vault is used and has
    /// one, else in the search folders. The single-part extension is tried before the assembly's.
    std::optional<FoundPart> Find(const std::string& folder, const std::string& name);
    /// The folder in which bare names are looked for alone; empty when the search folders are used.
    std::string VaultFolder() const { return settings_.FUsePdmVault ? settings_.fPdmwFolder : std::string(); }

private:
    std::optional<FoundPart> InVault(const std::string& fileName) const;
    std::optional<FoundPart> InSearchFolders(const std::string& fileName);

    const Board3DSettings& settings_;
    Board3DReports& reports_;
    std::unique_ptr<FolderSearchIndex> index_;
};

/// Find with the folder of `aPartName`. On success `path` is the folder and `ext` the extension; `ext` is unchanged
/// otherwise. With the vault in use and its folder set, `path` is that folder either way.
bool PartExistsCheckWithOrder(PartSearch& search, const std::string& aPartName, std::string& path, std::string& ext);

/// Marks the records whose part file is not found as automatic parts; with `aUseAutoPartsOnly`, every record. A
/// record is never unmarked. Each folder and name is searched once.
void AssignAutoPartsInNamedPlaceList(PartSearch& search, TPartPlacementObjectList& aPlaceList, bool aUseAutoPartsOnly);

/// Gives the automatic parts their files in fAutoPartsFolder, named by the rule (the library reference for rule 2,
/// the model field for rule 3, else the part name; "prefix=" before it with PDM support) through SafeFileName.
/// Distinct names that give one file name get "_1", "_2"... Unless `aForListParts`, FIdf or FPdmSupport, creates
/// the folder when there are automatic parts.
void AddAutoPartsToNamedPlacementList(const PlacementBuild& build, bool aForListParts,
                                      TPartPlacementObjectList& aPartPlacementList);

/// Gives the other records the path of their part file when it is found. A folder and name found once serves its
/// later records without a search.
void AddExistingPartsToNamedPlacementListExt(PartSearch& search, TPartPlacementObjectList& aPartPlacementList);
void AddExistingPartsToPlacementList(PartSearch& search, PlacementState& placement);

/// The path of the part file for a footprint, through the cross-reference when FUseFootprintXref; empty when none
/// is found.
std::string GetPartNameForFootprint(PartSearch& search, const Board3DSettings& settings,
                                    const PlacementState& placement, const std::string& aFootprintName);

}  // namespace quorvel
