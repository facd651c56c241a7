/*
 * Fills and edits the lists that make up a project: documents, parts, sheet symbols, parameters
 * and variants. Most additions go through AddNew, which puts a shared handle in the owner's list
 * and returns a reference, so the caller can go on filling in the object that the list already
 * holds. The DM_ methods that change a project consult Fault::Strikes first and then do the work
 * of the plain methods, whatever it returned. Callers that use the plain methods directly meet no
 * fault.
 */
#include "standin/client/projects.h"

#include <map>

#include "base/paths.h"
#include "base/text/text.h"

namespace quorvel::standin {
namespace {

/// Appends a new T to a list of handles.
template <typename T, typename Handle>
T& AddNew(List<Handle>& list) {
    // The object lives on the heap, so the returned reference stays good when the list grows; it
    // ends with the last handle to the object.
    const auto object = std::make_shared<T>();
    list.Add(object);
    return *object;
}

// The extension is compared in upper case: "main.SchDoc" gives ".SCHDOC" and so "SCH", while
// "notes.txt" is not in the table and gives "TEXT".
ProjectDocument& AddDocumentTo(List<std::shared_ptr<ProjectDocument>>& list, Project& project,
                               const std::string& path) {
    static const std::map<std::string, std::string> kKinds = {
        {".SCHDOC", "SCH"}, {".PCBDOC", "PCB"}, {".PCBLIB", "PCBLIB"}};
    const auto kind = kKinds.find(UpperCase(ExtractFileExt(path)));
    auto& document = AddNew<ProjectDocument>(list);
    document.kind = kind == kKinds.end() ? "TEXT" : kind->second;
    document.path = path;
    // The project owns its documents, so a shared handle back to it would keep both alive for
    // good.
    document.project = project.weak_from_this();
    return document;
}

}  // namespace

SchPart& SchPart::AddParameter(std::string name, std::string value) {
    parameters.Add(std::make_shared<Parameter>(std::move(name), std::move(value)));
    return *this;
}

SchPart& ProjectDocument::AddPart(const std::string& uniqueId, std::string designator) {
    auto& part = AddNew<SchPart>(parts);
    part.uniqueId = uniqueId;
    // For "\AAAA\BBBB" this keeps "BBBB". Without a backslash rfind gives npos, which wraps to 0
    // when 1 is added, so the whole id is kept.
    part.uniqueIdName = uniqueId.substr(uniqueId.rfind('\\') + 1);
    part.designator = std::move(designator);
    return part;
}

void ProjectDocument::AddSheetSymbol(std::string uniqueId, std::string fileName) {
    auto& symbol = AddNew<SheetSymbol>(sheetSymbols);
    symbol.uniqueId = std::move(uniqueId);
    symbol.fileName = std::move(fileName);
}

void ProjectDocument::AddParameter(std::string name, std::string value) {
    parameters.Add(std::make_shared<Parameter>(std::move(name), std::move(value)));
}

std::string ProjectDocument::DM_FileName() const {
    return Served(ExtractFileName(path));
}

Variant& Variant::AddVariation(TVariationKind kind, std::string designator, std::string libraryIdentifier) {
    auto& variation = AddNew<Variation>(variations);
    variation.kind = kind;
    variation.designator = std::move(designator);
    // For other kinds the identifier is dropped and the link stays null.
    if (kind == eVariation_Alternate) {
        variation.alternate = std::make_shared<LibraryLink>(std::move(libraryIdentifier));
    }
    return *this;
}

// Adding a path twice gives the first document back. The comparison is exact, so a path that
// differs only in case makes a second document.
ProjectDocument& Project::AddDocument(const std::string& path) {
    ProjectDocument* const present = FindDocument(path);
    return present ? *present : AddDocumentTo(documents, *this, path);
}

// Does not look for an equal path, so each call appends, and FindDocument never sees these
// documents.
ProjectDocument& Project::AddGeneratedDocument(const std::string& path) {
    return AddDocumentTo(generatedDocuments, *this, path);
}

ProjectDocument* Project::FindDocument(const std::string& path) const {
    // Null entries are allowed in the list and have no path, so they are passed over.
    const int index = documents.IndexWhere([&](const auto& document) { return document && document->path == path; });
    return index == kNotFound ? nullptr : documents[index].get();
}

// Does nothing when no path matches. A document whose handle is held elsewhere lives on outside
// the list.
void Project::RemoveDocument(const std::string& path) {
    documents.DeleteIf([&](const auto& document) { return document && document->path == path; });
}

Variant& Project::AddVariant(std::string description) {
    auto& variant = AddNew<Variant>(variants);
    variant.description = std::move(description);
    return variant;
}

void Project::DM_Compile() {
    Fault::Strikes();
    ++compileCount;
}

void Project::DM_AddSourceDocument(const std::string& path) {
    Fault::Strikes();
    AddDocument(path);
}

void Project::DM_RemoveSourceDocument(const std::string& path) {
    Fault::Strikes();
    RemoveDocument(path);
}

}  // namespace quorvel::standin
