/*
 * Walks from the workspace to its focused project, and from there to documents, parts and
 * parameters, copying each indexed host collection into a list. The Add functions append to the
 * caller's list, so results of several documents can be gathered in one. Part, sheet symbol and
 * sheet parameter collection starts from CompiledSchematics, which compiles before the sheets are
 * read. Part lookup by path combines the sheet search with a search by the last piece of a unique
 * id.
 */
#include "shell/workspace/projects.h"

#include <algorithm>
#include <array>
#include <exception>

#include "base/text/text.h"
#include "host/client/indexed.h"
#include "host/client/session.h"
#include "shell/file_names.h"
#include "shell/workspace/variants.h"

namespace quorvel {
namespace {

constexpr std::string_view kSchematicKind = "SCH";
constexpr char kIdDelimiter = '\\';

// The eighth is spelled as the editor spells it.
constexpr std::array<std::string_view, 9> kSystemParameterNames = {
    "COMMENT",           "COMPONENT KIND", "DESCRIPTION",       "FOOTPRINT", "LIBRARY NAME",
    "LIBRARY REFERENCE", "PCB3D",          "SIGNAL INTERGRITY", "SIMULATION"};

// Compiles through the first sheet's project, which is enough because the sheets all come from the
// focused project. Without a schematic sheet nothing is compiled.
List<DocumentPtr> CompiledSchematics() {
    List<DocumentPtr> sheets = GetProjectDocumentsOfKind(kSchematicKind);
    if (const ProjectPtr project = sheets.empty() ? nullptr : sheets.First()->DM_Project()) {
        project->DM_Compile();
    }
    return sheets;
}

List<ParameterPtr> ParametersOf(const PartPtr& part) {
    return Collect(part, &IPart::DM_ParameterCount, &IPart::DM_Parameters);
}

PartPtr FindPartById(const List<PartPtr>& parts, std::string_view id) {
    const int index = parts.IndexWhere([id](const PartPtr& part) {
        if (!part) {
            return false;
        }
        const std::string path = part->DM_UniqueId();
        // Compares only what follows the last delimiter: for `\AB\CD` that is "CD". Without a
        // delimiter rfind gives npos, and npos + 1 wraps to 0, so the whole id is compared. The
        // match is exact in case, and the first part that fits wins.
        return path.substr(path.rfind(kIdDelimiter) + 1) == id;
    });
    return index == kNotFound ? nullptr : parts[index];
}

}  // namespace

ProjectPtr GetFocusedProject() {
    const WorkspacePtr workspace = GetWorkspace();
    return workspace ? workspace->DM_FocusedProject() : nullptr;
}

bool IsFreeDocumentsProject() {
    const ProjectPtr project = GetFocusedProject();
    // Recognised by text in the project's file name, not by comparing it with the workspace's free
    // documents project.
    return project && ContainsText(project->DM_ProjectFileName(), "FREE DOCUMENTS");
}

void AddProjectLogicalDocuments(const ProjectPtr& project, List<DocumentPtr>& documents) {
    documents.Append(Collect(project, &IProject::DM_LogicalDocumentCount, &IProject::DM_LogicalDocuments));
}

void AddProjectGeneratedDocuments(const ProjectPtr& project, List<DocumentPtr>& documents) {
    documents.Append(Collect(project, &IProject::DM_GeneratedDocumentCount, &IProject::DM_GeneratedDocuments));
}

List<DocumentPtr> GetProjectLogicalDocuments() {
    List<DocumentPtr> documents;
    AddProjectLogicalDocuments(GetFocusedProject(), documents);
    return documents;
}

List<DocumentPtr> GetProjectDocumentsOfKind(std::string_view kind) {
    List<DocumentPtr> documents = GetProjectLogicalDocuments();
    documents.DeleteIf([kind](const DocumentPtr& document) { return !SameText(document->DM_DocumentKind(), kind); });
    return documents;
}

TStringList GetProjectGeneratedDocPaths() {
    List<DocumentPtr> documents;
    AddProjectGeneratedDocuments(GetFocusedProject(), documents);
    TStringList paths;
    for (const DocumentPtr& document : documents) {
        paths.Add(document->DM_FullPath());
    }
    return paths;
}

void AddDocumentParts(const DocumentPtr& document, List<PartPtr>& parts) {
    parts.Append(Collect(document, &IDocument::DM_PartCount, &IDocument::DM_Parts));
}

void AddDocumentSheetSymbols(const DocumentPtr& document, List<SheetSymbolPtr>& symbols) {
    symbols.Append(Collect(document, &IDocument::DM_SheetSymbolCount, &IDocument::DM_SheetSymbols));
}

List<PartPtr> GetProjectSchParts() {
    List<PartPtr> parts;
    for (const DocumentPtr& sheet : CompiledSchematics()) {
        AddDocumentParts(sheet, parts);
    }
    // Done once, after the parts of all sheets are together, because the filter fetches the
    // variant descriptions anew on each call.
    RemoveVariantParts(parts);
    return parts;
}

List<SheetSymbolPtr> GetProjectSheetSymbols() {
    List<SheetSymbolPtr> symbols;
    for (const DocumentPtr& sheet : CompiledSchematics()) {
        AddDocumentSheetSymbols(sheet, symbols);
    }
    return symbols;
}

DocumentPtr FindProjectSheet(const std::string& fileName) {
    // An empty text is contained in every name, so without this test the second search would give
    // the first sheet.
    if (fileName.empty()) {
        return nullptr;
    }
    const List<DocumentPtr> sheets = GetProjectDocumentsOfKind(kSchematicKind);
    // The whole list is searched for an equal name before a partial one may count. With sheets
    // "PowerIn.SchDoc" and "Power.SchDoc", the name "Power" gives the second, although the first
    // contains it too.
    int index = sheets.IndexWhere([&](const DocumentPtr& sheet) {
        const std::string name = sheet->DM_FileName();
        return SameText(name, fileName) || SameText(RemoveFileExt(name), fileName);
    });
    if (index == kNotFound) {
        index = sheets.IndexWhere([&](const DocumentPtr& sheet) { return Contains(sheet->DM_FileName(), fileName); });
    }
    return index == kNotFound ? nullptr : sheets[index];
}

PartPtr FindSchPartByUniqueIdPath(std::string_view uniqueIdPath, const TStringList& sheetMap,
                                  const List<PartPtr>& parts) {
    // Also turns away an empty path, for which substr(1) below would throw.
    if (!uniqueIdPath.starts_with(kIdDelimiter)) {
        return nullptr;
    }
    const TStringList ids = Split(uniqueIdPath.substr(1), kIdDelimiter);
    // A path such as `\C` names no sheet symbol, so the caller's own list is searched.
    if (ids.Count() < 2) {
        return ids.empty() ? nullptr : FindPartById(parts, ids.Last());
    }
    List<PartPtr> sheetParts;
    // For `\A\B\C` the ids are A, B and C: B is looked up in the map for a file name, and C is
    // then sought on that sheet alone. Earlier ids such as A play no part. If no sheet is found,
    // no parts are added and the result is null. Unlike GetProjectSchParts, this neither compiles
    // the project nor removes the variants' parts.
    AddDocumentParts(FindProjectSheet(ValueOf(sheetMap, ids[ids.Count() - 2])), sheetParts);
    return FindPartById(sheetParts, ids.Last());
}

std::string GetParameterName(const ParameterPtr& parameter) {
    return parameter ? parameter->DM_Name() : std::string();
}

std::string GetParameterValue(const ParameterPtr& parameter) {
    return parameter ? parameter->DM_Value() : std::string();
}

bool IsSystemParameterName(std::string_view name) {
    return std::ranges::any_of(kSystemParameterNames, [name](std::string_view known) { return SameText(name, known); });
}

ParameterPtr FindPartParameter(const PartPtr& part, std::string_view name) {
    for (const ParameterPtr& parameter : ParametersOf(part)) {
        if (SameText(parameter->DM_Name(), name)) {
            return parameter;
        }
    }
    return nullptr;
}

std::string GetPartParameterValue(const PartPtr& part, std::string_view name) {
    // A system name is answered before the part is searched, so a parameter of that name on the
    // part is not read.
    return IsSystemParameterName(name) ? std::string() : GetParameterValue(FindPartParameter(part, name));
}

void GetPartParameterList(const PartPtr& part, ParameterListOptions options, TStringList& lines) {
    for (const ParameterPtr& parameter : ParametersOf(part)) {
        // Upper case is applied before the duplicate test, so a name is compared in the form in
        // which it would be listed. It does not affect the system test, which ignores case.
        const std::string name = options.upperCase ? UpperCase(parameter->DM_Name()) : parameter->DM_Name();
        if (!options.includeSystem && IsSystemParameterName(name)) {
            continue;
        }
        if (options.withValues) {
            // With values there is no duplicate test: two parameters of one name give two lines.
            lines.Add(name + '=' + parameter->DM_Value());
        } else if (IndexOfText(lines, name) == kNotFound) {
            lines.Add(name);
        }
    }
}

void GetProjectSchDocParameters(bool withValues, TStringList& lines) {
    try {
        for (const DocumentPtr& sheet : CompiledSchematics()) {
            for (const auto& parameter : Collect(sheet, &IDocument::DM_ParameterCount, &IDocument::DM_Parameters)) {
                const std::string name = parameter->DM_Name();
                // A line such as "Rev=A" never equals "Rev", so with values only the part before
                // the equals sign is searched. Either way the first sheet that has a name settles
                // it: a later "Rev=B" is passed over.
                if ((withValues ? IndexOfName(lines, name) : IndexOfText(lines, name)) == kNotFound) {
                    lines.Add(withValues ? name + '=' + parameter->DM_Value() : name);
                }
            }
        }
    } catch (const std::exception&) {
        // The parameters only decorate a report, which can go on with those found so far.
    }
}

}  // namespace quorvel
