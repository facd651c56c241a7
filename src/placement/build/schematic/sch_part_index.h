// Schematic parts by the unique-id paths of board components, looked up many times in one build.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

#include "base/text/string_list.h"
#include "host/client/workspace.h"
#include "placement/build/name_index.h"

namespace quorvel {

/// Finds what FindSchPartByUniqueIdPath (shell/workspace/projects.h) finds for `sheetMap` and `parts`, which must
/// outlive it. It reads each sheet's parts once.
class SchPartIndex {
public:
    SchPartIndex(const TStringList& sheetMap, const List<PartPtr>& parts);

    PartPtr Find(std::string_view uniqueIdPath);

private:
    using PartsById = std::unordered_map<std::string, PartPtr>;

    static PartsById IndexParts(const List<PartPtr>& parts);
    const PartsById& PartsOfSheet(const std::string& fileName);

    NameValueIndex sheetMap_;
    PartsById parts_;
    std::map<std::string, PartsById> sheets_;
};

/// The first part whose unique-id name equals an id, ignoring case.
class PartsByIdName {
public:
    explicit PartsByIdName(const List<PartPtr>& parts);
    PartPtr Find(std::string_view id) const;

private:
    const List<PartPtr>& parts_;
    NameIndex names_;
};

}  // namespace quorvel
