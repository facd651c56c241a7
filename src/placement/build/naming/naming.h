// The part that stands for a component in the mechanical model, named by one of six rules.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "placement/build/name_index.h"
#include "placement/build/placement_build.h"

namespace quorvel {

/// The rules of FPartSelectionIndex.
enum PartNamingRule : int {
    kNameFromFootprint = 0,
    kNameFromXrefByFootprint = 1,
    kNameFromLibReference = 2,
    kNameFromModelField = 3,
    kNameFromXrefByComment = 4,
    kNameFromSchParameters = 5,
};

/// A part file as a cross-reference entry or a model field names it. A folder ends in a delimiter or is empty, and
/// an extension has its dot.
struct PartFileName {
    std::string folder;
    std::string name;
    std::string ext;
    std::string config;

    bool operator==(const PartFileName&) const = default;
};

/// The lines of the cross-reference file by key, ignoring case; the first line of a key is the one that counts.
class XrefTable {
public:
    explicit XrefTable(const TStringList& lines) : values_(lines) {}

    /// The text after the first "=" of the key's line; empty when there is none.
    std::string ValueFor(std::string_view key) const { return values_.ValueOf(key); }

private:
    NameValueIndex values_;
};

/// The entry for `key` as a part file. Nothing when there is no entry, its value is empty, or its path is; nor, with
/// `usePartConfigs`, when the value is only a configuration ("|Alt").
std::optional<PartFileName> GetPartNameFromXrefFile(const XrefTable& xref, bool usePartConfigs, std::string_view key);

/// Only for rules 1 and 4: loads the file named by FPartXrefFilename into FPartXrefList. Without the file, the list
/// keeps its lines and FUseFootprintXref is cleared.
void GetFpXrefList(Board3DSettings& settings, PlacementState& placement);

/// No folder or extension, the configuration "Default", and MakeLegalName of `text` as the name.
void AssignDefaultPartName(TIdfPartPlacementObject& record, std::string_view text);

/// Sets the part fields of a record whose component is fComp, by the rule. Another rule changes nothing.
void AssignPartInformationInPartObject(const Board3DSettings& settings, const XrefTable& xref,
                                       TPartPlacementObject& record);

}  // namespace quorvel
