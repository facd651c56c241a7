// The editor's workspace: projects with their documents, schematic parts, parameters and variants.
// An indexed member counts from 0 and may give null.
#pragma once

#include <memory>
#include <string>

#include "host/client/messages.h"

namespace quorvel {

class IParameter {
public:
    virtual ~IParameter() = default;

    virtual std::string DM_Name() const = 0;
    virtual std::string DM_Value() const = 0;
};
using ParameterPtr = std::shared_ptr<IParameter>;

/// A part on a schematic sheet.
class IPart {
public:
    virtual ~IPart() = default;

    /// The backslash-separated path of identifiers that ends with the part's own.
    virtual std::string DM_UniqueId() const = 0;
    /// The part's own identifier; a variant's copy of the part adds "@" and the variant's description.
    virtual std::string DM_UniqueIdName() const = 0;
    virtual std::string DM_PhysicalDesignator() const = 0;
    virtual std::string DM_FullPhysicalDesignator() const = 0;
    virtual int DM_ParameterCount() const = 0;
    virtual ParameterPtr DM_Parameters(int index) const = 0;
};
using PartPtr = std::shared_ptr<IPart>;

class ISheetSymbol {
public:
    virtual ~ISheetSymbol() = default;

    virtual std::string DM_UniqueId() const = 0;
    virtual std::string DM_SheetSymbolFileName() const = 0;
};
using SheetSymbolPtr = std::shared_ptr<ISheetSymbol>;

class IProject;
using ProjectPtr = std::shared_ptr<IProject>;

/// A document as a member of a project, whether it is open or not.
class IDocument {
public:
    virtual ~IDocument() = default;

    /// "SCH", "PCB" and so on.
    virtual std::string DM_DocumentKind() const = 0;
    virtual std::string DM_FullPath() const = 0;
    /// Without its folder.
    virtual std::string DM_FileName() const = 0;
    virtual ProjectPtr DM_Project() const = 0;

    virtual int DM_PartCount() const = 0;
    virtual PartPtr DM_Parts(int index) const = 0;
    virtual int DM_SheetSymbolCount() const = 0;
    virtual SheetSymbolPtr DM_SheetSymbols(int index) const = 0;
    virtual int DM_ParameterCount() const = 0;
    virtual ParameterPtr DM_Parameters(int index) const = 0;
};
using DocumentPtr = std::shared_ptr<IDocument>;

class IComponentLibraryLink {
public:
    virtual ~IComponentLibraryLink() = default;

    virtual std::string DM_LibraryIdentifier() const = 0;
};
using ComponentLibraryLinkPtr = std::shared_ptr<IComponentLibraryLink>;

enum class TVariationKind { eVariation_None, eVariation_NotFitted, eVariation_Alternate };
using enum TVariationKind;

/// How a variant changes one component.
class IComponentVariation {
public:
    virtual ~IComponentVariation() = default;

    virtual TVariationKind DM_VariationKind() const = 0;
    virtual std::string DM_PhysicalDesignator() const = 0;
    /// Null without an alternate part.
    virtual ComponentLibraryLinkPtr DM_AlternateLibraryLink() const = 0;
};
using ComponentVariationPtr = std::shared_ptr<IComponentVariation>;

class IProjectVariant {
public:
    virtual ~IProjectVariant() = default;

    virtual std::string DM_Description() const = 0;
    virtual int DM_VariationCount() const = 0;
    virtual ComponentVariationPtr DM_Variations(int index) const = 0;
};
using ProjectVariantPtr = std::shared_ptr<IProjectVariant>;

class IProject {
public:
    virtual ~IProject() = default;

    /// Without its folder.
    virtual std::string DM_ProjectFileName() const = 0;
    /// Brings the documents' parts, sheet symbols and parameters up to date.
    virtual void DM_Compile() = 0;
    virtual void DM_AddSourceDocument(const std::string& fileName) = 0;
    virtual void DM_RemoveSourceDocument(const std::string& fileName) = 0;

    virtual int DM_LogicalDocumentCount() const = 0;
    virtual DocumentPtr DM_LogicalDocuments(int index) const = 0;
    virtual int DM_GeneratedDocumentCount() const = 0;
    virtual DocumentPtr DM_GeneratedDocuments(int index) const = 0;
    virtual int DM_ProjectVariantCount() const = 0;
    virtual ProjectVariantPtr DM_ProjectVariants(int index) const = 0;
};

/// Any of its objects may be missing.
class IWorkspace {
public:
    virtual ~IWorkspace() = default;

    virtual ProjectPtr DM_FocusedProject() const = 0;
    /// The project of the documents that belong to no other.
    virtual ProjectPtr DM_FreeDocumentsProject() const = 0;
    virtual MessagesManagerPtr DM_MessagesManager() const = 0;
    virtual void DM_ShowMessageView() = 0;
};
using WorkspacePtr = std::shared_ptr<IWorkspace>;

}  // namespace quorvel
