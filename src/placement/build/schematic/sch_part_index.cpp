/*
 * Resolves unique-id paths to schematic parts through maps keyed by the last id of a part's path.
 * The map of the given parts is built at construction; a sheet's map is built at its first lookup
 * and kept in sheets_.
 */
#include "placement/build/schematic/sch_part_index.h"
#include "host/pcb/pcb.h"

#include "shell/workspace/projects.h"

namespace quorvel {
namespace {

constexpr char kIdDelimiter = '\\';

std::string LastId(std::string_view path) {
    // Without a delimiter rfind gives npos, and adding 1 wraps to 0, so the whole text is the id.
    return std::string(path.substr(path.rfind(kIdDelimiter) + 1));
}

}  // namespace

SchPartIndex::SchPartIndex(const TStringList& sheetMap, const List<PartPtr>& parts)
    : sheetMap_(sheetMap), parts_(IndexParts(parts)) {}

SchPartIndex::PartsById SchPartIndex::IndexParts(const List<PartPtr>& parts) {
    PartsById byId;
    for (const PartPtr& part : parts) {
        if (part) {
            // try_emplace keeps the first part when two share an id.
            byId.try_emplace(LastId(part->DM_UniqueId()), part);
        }
    }
    return byId;
}

const SchPartIndex::PartsById& SchPartIndex::PartsOfSheet(const std::string& fileName) {
    auto known = sheets_.find(fileName);
    if (known == sheets_.end()) {
        List<PartPtr> sheetParts;
        AddDocumentParts(FindProjectSheet(fileName), sheetParts);
        known = sheets_.emplace(fileName, IndexParts(sheetParts)).first;
    }
    return known->second;
}

PartPtr SchPartIndex::Find(std::string_view uniqueIdPath) {
    if (!uniqueIdPath.starts_with(kIdDelimiter)) {
        return nullptr;
    }
    const TStringList ids = Split(uniqueIdPath.substr(1), kIdDelimiter);
    if (ids.empty()) {
        return nullptr;
    }
    // "\P1" is looked up among the given parts; "\S1\P1" takes the sheet file mapped to "S1" and
    // looks for "P1" there.
    const PartsById& byId = ids.Count() < 2 ? parts_ : PartsOfSheet(sheetMap_.ValueOf(ids[ids.Count() - 2]));
    const auto found = byId.find(ids.Last());
    return found == byId.end() ? nullptr : found->second;
}

PartsByIdName::PartsByIdName(const List<PartPtr>& parts) : parts_(parts) {
    for (int index = 0; index < parts.Count(); ++index) {
        if (parts[index]) {
            // Stores the position in `parts`, so skipped null entries do not shift the result.
            names_.Add(parts[index]->DM_UniqueIdName(), index);
        }
    }
}

PartPtr PartsByIdName::Find(std::string_view id) const {
    const int index = names_.Find(id);
    return index == kNotFound ? nullptr : parts_[index];
}

}  // namespace quorvel
