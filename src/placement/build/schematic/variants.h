// The project's assembly variants, and for each variant the designators that are fitted, by footprint or by part
// number.
#pragma once

#include <string>

#include "placement/build/placement_build.h"

namespace quorvel {

/// A variant's name with some of its variations.
struct VariantVariations {
    std::string name;
    List<ComponentVariationPtr> variations;
};
using VariantVariationLists = List<VariantVariations>;

/// Nothing for no variants. Else "Variant_Data", then name=comma text of the designators for each variant that has
/// variations.
void BuildVariantDataList(const VariantVariationLists& aVariantLists, TStringList& aVariantData);

/// "Variants:", then description : designators for each variant of the focused project; description=designators
/// lines go to `Lists`.
void GetVariantData(const PlacementBuild& build, TStringList& Lists);

/// A summary of each variant in the status lines, and its not-fitted and alternate-part variations appended to the
/// two lists. With PDM support, also the designator lists by part number for each variant.
void GetVariantDataInterfaceLists(const PlacementBuild& build, VariantVariationLists& NotFittedVariantInterfaceLists,
                                  VariantVariationLists& AltPartVariantInterfaceLists);

/// Under "DesList_" + the variant: the first record of each footprint (ignoring case) gets a new list of the
/// fitted designators of its footprint. An entry under that key is replaced, so a second run gives the same lists.
void AddDeslistsToPlaceListForVariant(const PlacementBuild& build, const std::string& aVariantName,
                                      const TStringList& aNotFittedList);

/// The same by the "PN" parameter, ignoring case; every record of one part number refers to one list.
void AddDeslistsToPlaceListForVariantByParameter(const PlacementBuild& build, const std::string& aVariantName,
                                                 const TStringList& aNotFittedList);

}  // namespace quorvel
