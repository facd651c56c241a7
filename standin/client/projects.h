// The stand-in's projects: documents, schematic parts, parameters and variants as open data.
// A null entry in a list stands for an object that the editor fails to give.
#pragma once

#include <memory>
#include <source_location>
#include <string>

#include "base/list.h"
#include "host/client/workspace.h"
#include "standin/board/faults.h"

namespace quorvel::standin {

/// What an interface method gives: `value`, unless a Fault strikes the method.
template <typename T>
T Served(T value, std::source_location method = std::source_location::current()) {
    // As a default argument, the source location is taken where Served is called, so the fault is
    // matched against the calling DM_ method and not against Served. A struck method gives T(): an
    // empty string, 0 or a null handle. The value is worked out before this call, so an index must
    // suit its list even when a fault strikes.
    return Fault::Strikes(method) ? T() : value;
}

// Here as in the types below, the DM_ getters pass through Served, while code that holds the
// struct itself reads and writes the fields with no fault in the way.
struct Parameter final : IParameter {
    Parameter(std::string newName, std::string newValue) : name(std::move(newName)), value(std::move(newValue)) {}

    std::string DM_Name() const override { return Served(name); }
    std::string DM_Value() const override { return Served(value); }

    std::string name;
    std::string value;
};

struct SchPart final : IPart {
    SchPart& AddParameter(std::string name, std::string value);

    std::string DM_UniqueId() const override { return Served(uniqueId); }
    std::string DM_UniqueIdName() const override { return Served(uniqueIdName); }
    std::string DM_PhysicalDesignator() const override { return Served(designator); }
    // With designator "U1" and subPart "A" this gives "U1A"; with an empty subPart it equals the
    // physical designator.
    std::string DM_FullPhysicalDesignator() const override { return Served(designator + subPart); }
    int DM_ParameterCount() const override { return Served(parameters.Count()); }
    ParameterPtr DM_Parameters(int index) const override { return Served(parameters[index]); }

    std::string uniqueId;
    // Set once by ProjectDocument::AddPart; a later change to uniqueId does not carry over to it.
    std::string uniqueIdName;
    std::string designator;
    /// The "A" of "U1A".
    std::string subPart;
    // Holds interface handles, so an entry can be null or another kind of IParameter.
    // DM_ParameterCount counts null entries too.
    List<ParameterPtr> parameters;
};

// The file name is kept as given; nothing here ties it to a document of the project.
struct SheetSymbol final : ISheetSymbol {
    std::string DM_UniqueId() const override { return Served(uniqueId); }
    std::string DM_SheetSymbolFileName() const override { return Served(fileName); }

    std::string uniqueId;
    std::string fileName;
};

// One type serves every kind of document. The Add methods do not look at `kind`, so a document of
// any kind can be given parts and sheet symbols.
struct ProjectDocument final : IDocument {
    /// The part's unique-id name is the last identifier of `uniqueId`.
    SchPart& AddPart(const std::string& uniqueId, std::string designator);
    void AddSheetSymbol(std::string uniqueId, std::string fileName);
    void AddParameter(std::string name, std::string value);

    std::string DM_DocumentKind() const override { return Served(kind); }
    std::string DM_FullPath() const override { return Served(path); }
    // Cut from `path` at each call, so it follows a changed path, whereas `kind` keeps what was
    // found when the document was added.
    std::string DM_FileName() const override;
    // Null as well, without any fault, once the project is gone.
    ProjectPtr DM_Project() const override { return Served(project.lock()); }
    int DM_PartCount() const override { return Served(parts.Count()); }
    PartPtr DM_Parts(int index) const override { return Served(parts[index]); }
    int DM_SheetSymbolCount() const override { return Served(sheetSymbols.Count()); }
    SheetSymbolPtr DM_SheetSymbols(int index) const override { return Served(sheetSymbols[index]); }
    int DM_ParameterCount() const override { return Served(parameters.Count()); }
    ParameterPtr DM_Parameters(int index) const override { return Served(parameters[index]); }

    std::string kind;
    std::string path;
    // Weak because the project's own lists hold this document.
    std::weak_ptr<IProject> project;
    List<PartPtr> parts;
    List<SheetSymbolPtr> sheetSymbols;
    List<ParameterPtr> parameters;
};

struct LibraryLink final : IComponentLibraryLink {
    explicit LibraryLink(std::string newIdentifier) : identifier(std::move(newIdentifier)) {}

    std::string DM_LibraryIdentifier() const override { return Served(identifier); }

    std::string identifier;
};

// DM_AlternateLibraryLink gives null for a variation that is not an alternate, which a caller
// cannot tell from a struck fault by the value alone.
struct Variation final : IComponentVariation {
    TVariationKind DM_VariationKind() const override { return Served(kind); }
    std::string DM_PhysicalDesignator() const override { return Served(designator); }
    ComponentLibraryLinkPtr DM_AlternateLibraryLink() const override { return Served(alternate); }

    TVariationKind kind = eVariation_None;
    std::string designator;
    // Set by Variant::AddVariation for eVariation_Alternate alone.
    ComponentLibraryLinkPtr alternate;
};

// AddVariation returns the variant and not the new variation, so calls can be chained; to change a
// variation afterwards, go through `variations`.
struct Variant final : IProjectVariant {
    /// An alternate gets a link to `libraryIdentifier`.
    Variant& AddVariation(TVariationKind kind, std::string designator, std::string libraryIdentifier = {});

    std::string DM_Description() const override { return Served(description); }
    int DM_VariationCount() const override { return Served(variations.Count()); }
    ComponentVariationPtr DM_Variations(int index) const override { return Served(variations[index]); }

    std::string description;
    List<ComponentVariationPtr> variations;
};

// Create it with std::make_shared. Documents take their link back through weak_from_this, which is
// empty for a project that no shared_ptr owns, and their DM_Project would then give null.
struct Project final : IProject, std::enable_shared_from_this<Project> {
    explicit Project(std::string newFileName) : fileName(std::move(newFileName)) {}

    /// The kind follows from the extension: "SCH" for .SchDoc, "PCB" for .PcbDoc, "PCBLIB" for .PcbLib, else "TEXT".
    ProjectDocument& AddDocument(const std::string& path);
    ProjectDocument& AddGeneratedDocument(const std::string& path);
    /// Null when the project has no such logical document.
    ProjectDocument* FindDocument(const std::string& path) const;
    // Removes from the logical documents only; generated ones stay.
    void RemoveDocument(const std::string& path);
    Variant& AddVariant(std::string description);

    std::string DM_ProjectFileName() const override { return Served(fileName); }
    void DM_Compile() override;
    void DM_AddSourceDocument(const std::string& path) override;
    void DM_RemoveSourceDocument(const std::string& path) override;
    // Null entries count, so that indexes from 0 up to this count reach each of them through
    // DM_LogicalDocuments.
    int DM_LogicalDocumentCount() const override { return Served(documents.Count()); }
    DocumentPtr DM_LogicalDocuments(int index) const override { return Served(documents[index]); }
    int DM_GeneratedDocumentCount() const override { return Served(generatedDocuments.Count()); }
    DocumentPtr DM_GeneratedDocuments(int index) const override { return Served(generatedDocuments[index]); }
    int DM_ProjectVariantCount() const override { return Served(variants.Count()); }
    ProjectVariantPtr DM_ProjectVariants(int index) const override { return Served(variants[index]); }

    std::string fileName;
    // These two lists hold the concrete type, unlike `variants`, so FindDocument can read `path`
    // without a cast.
    List<std::shared_ptr<ProjectDocument>> documents;
    List<std::shared_ptr<ProjectDocument>> generatedDocuments;
    List<ProjectVariantPtr> variants;
    // Raised by DM_Compile, which does nothing else to the project; a caller can compare it before
    // and after to see whether a compile was asked for.
    int compileCount = 0;
};

}  // namespace quorvel::standin
