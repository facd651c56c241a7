/*
 * Reads a project's sheets and variants from JSON text straight into a Project. ParseProject
 * checks the kind, then hands each array element to ReadSheet or ReadVariant, which add to the
 * project as they go. A JsonError from any depth becomes a FileError that names the path. What was
 * added before the error stays in the project.
 */
#include "standin/client/project_file.h"

#include <fmt/format.h>

#include <array>
#include <utility>

#include "base/files.h"
#include "standin/file/json_reader.h"

namespace quorvel::standin {
namespace {

constexpr std::array<std::pair<std::string_view, TVariationKind>, 3> kVariationKinds = {
    {{"none", eVariation_None}, {"not-fitted", eVariation_NotFitted}, {"alternate", eVariation_Alternate}}};

// A missing key and an empty text give the same result, so keys read this way are optional.
std::string TextOf(const JsonNode& node, std::string_view key) {
    const auto value = node.Find(key);
    return value ? std::string(value->String()) : std::string();
}

/// Calls `read` for each element of the array under `key`, if there is one.
template <typename Read>
void ForEach(const JsonNode& node, std::string_view key, Read read) {
    if (const auto array = node.Find(key)) {
        for (std::size_t index = 0; index < array->Size(); ++index) {
            const JsonNode element = array->Element(index);
            read(element);
            // This comes after `read`, which looks up the keys that the element may have. A new
            // key must be looked up in there too.
            element.RefuseOtherKeys();
        }
    }
}

/// An object of name-value texts, in the file's order.
template <typename Add>
void ForEachParameter(const JsonNode& node, Add add) {
    if (const auto parameters = node.Find("parameters")) {
        for (const auto& [name, value] : parameters->Members()) {
            add(std::string(name), std::string(value.String()));
        }
    }
}

TVariationKind VariationKind(const JsonNode& node) {
    const auto kind = node.Find("kind");
    if (!kind) {
        // Without a kind, a variation means a part left out: one with only the designator R1
        // becomes eVariation_NotFitted, R1 and an empty library.
        return eVariation_NotFitted;
    }
    for (const auto& [name, value] : kVariationKinds) {
        if (kind->String() == name) {
            return value;
        }
    }
    // No return follows, so this relies on Fail never coming back, as does the use of `path` after
    // the check in ReadSheet.
    kind->Fail("is none of none, not-fitted and alternate");
}

void ReadSheet(const JsonNode& node, Project& project) {
    const auto path = node.Find("path");
    if (!path) {
        node.Fail("a sheet needs a path");
    }
    // The reference is used until the whole sheet is read, and only this sheet's own contents are
    // added meanwhile.
    ProjectDocument& sheet = project.AddDocument(std::string(path->String()));
    ForEachParameter(node, [&](std::string name, std::string value) { sheet.AddParameter(name, value); });
    ForEach(node, "sheet_symbols",
            [&](const JsonNode& symbol) { sheet.AddSheetSymbol(TextOf(symbol, "unique_id"), TextOf(symbol, "file")); });
    ForEach(node, "parts", [&](const JsonNode& element) {
        // The designator and id go in at creation, the sub-part and parameters through the
        // reference afterwards.
        SchPart& part = sheet.AddPart(TextOf(element, "unique_id"), TextOf(element, "designator"));
        part.subPart = TextOf(element, "sub_part");
        ForEachParameter(element, [&](std::string name, std::string value) { part.AddParameter(name, value); });
    });
}

void ReadVariant(const JsonNode& node, Project& project) {
    Variant& variant = project.AddVariant(TextOf(node, "description"));
    ForEach(node, "variations", [&](const JsonNode& variation) {
        variant.AddVariation(VariationKind(variation), TextOf(variation, "designator"), TextOf(variation, "library"));
    });
}

}  // namespace

// The file is read outside ParseProject's try block, so an error in reading it reaches the caller
// unchanged.
void LoadProject(const std::string& path, Project& project) {
    ParseProject(ReadFileText(path), project, path);
}

// `path` serves only the error message; the text may come from anywhere.
void ParseProject(std::string_view text, Project& project, const std::string& path) {
    try {
        JsonNode::Parse(text, [&](const JsonNode& root) {
            // Checked before anything is added, so a file of another kind leaves the project as it
            // was. A missing kind reads as empty text and fails too.
            if (TextOf(root, "kind") != "project") {
                root.Fail("the kind of a project file is \"project\"");
            }
            ForEach(root, "sheets", [&](const JsonNode& sheet) { ReadSheet(sheet, project); });
            ForEach(root, "variants", [&](const JsonNode& variant) { ReadVariant(variant, project); });
            root.RefuseOtherKeys();
        });
    } catch (const JsonError& error) {
        throw FileError(fmt::format("Cannot read project \"{}\": {}", path, error.what()));
    }
}

}  // namespace quorvel::standin
