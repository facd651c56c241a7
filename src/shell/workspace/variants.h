// The focused project's assembly variants.
#pragma once

#include "base/text/string_list.h"
#include "host/client/workspace.h"

namespace quorvel {

// These are empty or false without a focused project.
List<ProjectVariantPtr> GetProjectVariants();
bool HasProjectVariants();
TStringList GetProjectVariantDescriptions();

/// Removes the variants' own copies of parts: those whose unique-id name holds "@" and a variant's description.
void RemoveVariantParts(List<PartPtr>& parts);

/// Appends the variations that leave a component unfitted, and those that replace it by a named library part.
void GetVariantComponentLists(const IProjectVariant& variant, List<ComponentVariationPtr>& notFitted,
                              List<ComponentVariationPtr>& alternates);

}  // namespace quorvel
