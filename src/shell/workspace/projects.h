// The focused project's documents, schematic parts and parameters.
// Missing objects are skipped; without a workspace or a focused project a result is empty.
#pragma once

#include <string>
#include <string_view>

#include "base/text/string_list.h"
#include "host/client/workspace.h"

namespace quorvel {

ProjectPtr GetFocusedProject();
bool IsFreeDocumentsProject();

void AddProjectLogicalDocuments(const ProjectPtr& project, List<DocumentPtr>& documents);
void AddProjectGeneratedDocuments(const ProjectPtr& project, List<DocumentPtr>& documents);
List<DocumentPtr> GetProjectLogicalDocuments();
/// The kind ignores case.
List<DocumentPtr> GetProjectDocumentsOfKind(std::string_view kind);
TStringList GetProjectGeneratedDocPaths();

void AddDocumentParts(const DocumentPtr& document, List<PartPtr>& parts);
void AddDocumentSheetSymbols(const DocumentPtr& document, List<SheetSymbolPtr>& symbols);
// These two compile the project first.
/// Without the variants' copies of parts.
List<PartPtr> GetProjectSchParts();
List<SheetSymbolPtr> GetProjectSheetSymbols();

/// The schematic sheet of a file name, with or without its extension, ignoring case; else the first whose name
/// contains it ("Power" is not "AuxPower"). Null for an empty name or none.
DocumentPtr FindProjectSheet(const std::string& fileName);

/// The part for a board component's path, `\part` or `\...\sheet symbol\part`. The first form is looked up in
/// `parts`; the second on the sheet that `sheetMap` (lines of symbol id=file name) names. Null when there is none.
PartPtr FindSchPartByUniqueIdPath(std::string_view uniqueIdPath, const TStringList& sheetMap,
                                  const List<PartPtr>& parts);

std::string GetParameterName(const ParameterPtr& parameter);
std::string GetParameterValue(const ParameterPtr& parameter);
/// True for the parameters that every part has, such as "Comment" and "Footprint".
bool IsSystemParameterName(std::string_view name);

// Parameter names ignore case.
ParameterPtr FindPartParameter(const PartPtr& part, std::string_view name);
/// Empty for a missing or a built-in parameter.
std::string GetPartParameterValue(const PartPtr& part, std::string_view name);

struct ParameterListOptions {
    bool includeSystem = false;
    /// name=value lines instead of names.
    bool withValues = false;
    bool upperCase = false;
};

/// Appends the part's parameters. Without values, a name that `lines` holds already is left out.
void GetPartParameterList(const PartPtr& part, ParameterListOptions options, TStringList& lines);

/// Appends the parameters of the schematic sheets whose names `lines` does not hold yet; compiles the project first.
/// A failure ends the collection quietly.
void GetProjectSchDocParameters(bool withValues, TStringList& lines);

}  // namespace quorvel
