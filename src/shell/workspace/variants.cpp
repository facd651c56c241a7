/*
 * Reads the variants of the focused project and sorts out what they change. Their descriptions
 * serve as marks by which RemoveVariantParts recognises parts to drop from a list, while
 * GetVariantComponentLists works on the one variant it is handed and needs no focused project.
 */
#include "shell/workspace/variants.h"

#include <algorithm>

#include "base/text/text.h"
#include "host/client/indexed.h"
#include "host/client/status_bar.h"
#include "shell/workspace/projects.h"

namespace quorvel {
namespace {

// A variation without a library link, or with an empty identifier in it, names no replacement.
bool NamesAnAlternatePart(const IComponentVariation& variation) {
    const ComponentLibraryLinkPtr link = variation.DM_AlternateLibraryLink();
    return link && !link->DM_LibraryIdentifier().empty();
}

}  // namespace

List<ProjectVariantPtr> GetProjectVariants() {
    return Collect(GetFocusedProject(), &IProject::DM_ProjectVariantCount, &IProject::DM_ProjectVariants);
}

bool HasProjectVariants() {
    return !GetProjectVariants().empty();
}

TStringList GetProjectVariantDescriptions() {
    TStringList descriptions;
    for (const ProjectVariantPtr& variant : GetProjectVariants()) {
        descriptions.Add(variant->DM_Description());
    }
    return descriptions;
}

void RemoveVariantParts(List<PartPtr>& parts) {
    const TStringList descriptions = GetProjectVariantDescriptions();
    parts.DeleteIf([&](const PartPtr& part) {
        // For a variant described as "Lite", a part whose unique-id name contains "@Lite" goes.
        // Null entries fail the first test and stay in the list, so callers must still expect
        // them.
        return part && std::ranges::any_of(descriptions, [&](const std::string& description) {
                   return Contains(part->DM_UniqueIdName(), '@' + description);
               });
    });
}

void GetVariantComponentLists(const IProjectVariant& variant, List<ComponentVariationPtr>& notFitted,
                              List<ComponentVariationPtr>& alternates) {
    const int count = variant.DM_VariationCount();
    const ProgressScope progress("Getting Variant data for " + variant.DM_Description(), count);
    for (int index = 0; index < count; ++index) {
        const ComponentVariationPtr variation = variant.DM_Variations(index);
        // A missing variation counts as no variation and so falls into neither list.
        const TVariationKind kind = variation ? variation->DM_VariationKind() : eVariation_None;
        if (kind == eVariation_NotFitted) {
            notFitted.Add(variation);
        } else if (kind == eVariation_Alternate && NamesAnAlternatePart(*variation)) {
            alternates.Add(variation);
        }
        // Steps for skipped variations too, so the progress reaches the count it was given.
        progress.Step();
    }
}

}  // namespace quorvel
