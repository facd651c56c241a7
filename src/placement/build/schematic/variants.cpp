/*
 * Turns the project's assembly variants into designator texts, status lines and lists of fitted
 * designators on the placement records. Those lists sit in each record's fVariantDesLists under
 * "DesList_" plus the variant name, and are held by shared pointer, so adding through one holder
 * shows in every record that refers to the same list. Grouping by footprint puts a list on the
 * first record of a group only, while grouping by part number lets the whole group share it.
 * GetVariantDataInterfaceLists runs the part number grouping itself for each variant when PDM
 * support is on.
 */
#include "placement/build/schematic/variants.h"

#include <map>

#include "base/text/text.h"
#include "host/client/status_bar.h"
#include "placement/build/name_index.h"
#include "placement/list/placement_index.h"
#include "shell/workspace/variants.h"

namespace quorvel {
namespace {

constexpr char kPartNumber[] = "PN";

// Keeps the order and any duplicates. Null variations are dropped here, so VariationsOf can pass
// them on unchecked.
TStringList DesignatorsOf(const List<ComponentVariationPtr>& variations) {
    TStringList designators;
    for (const ComponentVariationPtr& variation : variations) {
        if (variation) {
            designators.Add(variation->DM_PhysicalDesignator());
        }
    }
    return designators;
}

List<ComponentVariationPtr> VariationsOf(const IProjectVariant& variant) {
    List<ComponentVariationPtr> variations;
    for (int index = 0; index < variant.DM_VariationCount(); ++index) {
        variations.Add(variant.DM_Variations(index));
    }
    return variations;
}

/// The record's one entry under `key` becomes `designators`.
void SetEntry(TPartPlacementObject& record, const std::string& key, std::shared_ptr<TStringList> designators) {
    const int index =
        record.fVariantDesLists.IndexWhere([&](const VariantDesList& entry) { return entry.name == key; });
    if (index == kNotFound) {
        record.fVariantDesLists.Add({key, std::move(designators)});
    } else {
        // Only this record's pointer changes. Records that share the old list go on seeing the old
        // one until their own entry is set.
        record.fVariantDesLists[index].designators = std::move(designators);
    }
}

// Returns the list itself, not a copy, so what a caller adds shows in the record. Null means that
// the record has no entry under the key.
std::shared_ptr<TStringList> EntryOf(const TPartPlacementObject& record, const std::string& key) {
    const int index =
        record.fVariantDesLists.IndexWhere([&](const VariantDesList& entry) { return entry.name == key; });
    return index == kNotFound ? nullptr : record.fVariantDesLists[index].designators;
}

/// Adds a fitted designator to the record's list under the key, with a status line.
void AddFitted(const PlacementBuild& build, const NameIndex& notFitted, const std::string& key,
               const std::string& designator, const TPartPlacementObject& holder) {
    // The holder is the first record of the part number group and may differ from the record that
    // the designator comes from.
    const std::shared_ptr<TStringList> list = EntryOf(holder, key);
    if (designator.empty() || notFitted.Contains(designator) || !list) {
        return;
    }
    list->Add(designator);
    // The number at the end is the zero-based place in the list: the first designator added
    // reports 0, the second 1.
    build.reports.FStatusReportList.Add(key + " | added : " + designator + ": " + key + " | " +
                                        std::to_string(list->Count() - 1));
}

}  // namespace

void BuildVariantDataList(const VariantVariationLists& aVariantLists, TStringList& aVariantData) {
    // Without variants not even the heading is written. With variants the heading comes even if
    // none of them has a designator.
    if (aVariantLists.empty()) {
        return;
    }
    aVariantData.Add("Variant_Data");
    const ProgressScope progress("Getting Variants", aVariantLists.Count());
    for (const VariantVariations& entry : aVariantLists) {
        if (const TStringList designators = DesignatorsOf(entry.variations); !designators.empty()) {
            aVariantData.Add(entry.name + "=" + ToCommaText(designators));
        }
        progress.Step();
    }
}

void GetVariantData(const PlacementBuild& build, TStringList& Lists) {
    build.reports.FStatusReportList.Add("Variants:");
    const List<ProjectVariantPtr> variants = GetProjectVariants();
    const ProgressScope progress("Getting Variant Data", variants.Count());
    for (const ProjectVariantPtr& variant : variants) {
        const std::string designators = ToCommaText(DesignatorsOf(VariationsOf(*variant)));
        build.reports.FStatusReportList.Add(variant->DM_Description() + " : " + designators);
        // A variant without designators still gives its "description=" line, unlike in
        // BuildVariantDataList, which leaves such a variant out.
        Lists.Add(variant->DM_Description() + "=" + designators);
        progress.Step();
    }
}

void GetVariantDataInterfaceLists(const PlacementBuild& build, VariantVariationLists& NotFittedVariantInterfaceLists,
                                  VariantVariationLists& AltPartVariantInterfaceLists) {
    const List<ProjectVariantPtr> variants = GetProjectVariants();
    TStringList& status = build.reports.FStatusReportList;
    if (variants.empty()) {
        status.Add("No Variants defined in the current Project");
        return;
    }
    status.Add("Variant Summary");
    for (const ProjectVariantPtr& variant : variants) {
        VariantVariations notFitted{variant->DM_Description(), {}};
        VariantVariations alternates{variant->DM_Description(), {}};
        GetVariantComponentLists(*variant, notFitted.variations, alternates.variations);
        TStringList notFittedDesignators;
        // The not-fitted designators are collected only with PDM support. Without it the "Not
        // Fitted" status line below is not written, though the variations themselves are still
        // handed to the caller.
        if (build.settings.FPdmSupport) {
            notFittedDesignators = DesignatorsOf(notFitted.variations);
            // Writes its own "added" status lines, which therefore come before the description
            // line of this variant.
            AddDeslistsToPlaceListForVariantByParameter(build, variant->DM_Description(), notFittedDesignators);
        }
        const TStringList alternateDesignators = DesignatorsOf(alternates.variations);
        status.Add(variant->DM_Description() + ":");
        if (!notFittedDesignators.empty()) {
            status.Add("Not Fitted : " + ToCommaText(notFittedDesignators));
        }
        if (!alternateDesignators.empty()) {
            status.Add("Alternate Part assigned : " + ToCommaText(alternateDesignators));
        }
        // The moves come last because the designators above are read from these variations. Every
        // variant adds one entry to both lists, even an empty one, so lists that start out empty
        // match position by position.
        NotFittedVariantInterfaceLists.Add(std::move(notFitted));
        AltPartVariantInterfaceLists.Add(std::move(alternates));
    }
}

void AddDeslistsToPlaceListForVariant(const PlacementBuild& build, const std::string& aVariantName,
                                      const TStringList& aNotFittedList) {
    const std::string key = "DesList_" + aVariantName;
    TPartPlacementObjectList& list = build.placement.FPartPlacementList;
    const PlacementIndex byFootprint(list, &TIdfPartPlacementObject::Footprint, KeyMatch::kIgnoringCase);
    const NameIndex notFitted = NameIndex::OfTexts(aNotFittedList);
    const ProgressScope progress("Getting Deslist Data for : " + aVariantName, list.Count());
    for (int index = 0; index < list.Count(); ++index) {
        TPartPlacementObject& record = list.GetPartRecord(index);
        const int first = byFootprint.Find(record.Footprint);
        // The grouping relies on Find giving the lowest index of a footprint, so that the holder
        // has its new list before later records add to it. With R1 on 0603, U1 on SOT23 and R2 on
        // 0603, record 0 holds R1 and R2, record 1 holds U1, and record 2 gets no entry.
        if (first == index) {
            SetEntry(record, key, std::make_shared<TStringList>());
        }
        const TPartPlacementObject& holder = list.GetPartRecord(first);
        // A holder that is itself not fitted still carries the list for the others of its
        // footprint.
        if (!record.Des.empty() && !notFitted.Contains(record.Des)) {
            if (const auto designators = EntryOf(holder, key)) {
                designators->Add(record.Des);
            }
        }
        progress.Step();
    }
}

// Works in two passes: the first collects each part number's fitted designators on its first
// record, the second hands that list to the other records of the group. Records without a part
// number take no part and get no entry.
void AddDeslistsToPlaceListForVariantByParameter(const PlacementBuild& build, const std::string& aVariantName,
                                                 const TStringList& aNotFittedList) {
    const std::string key = "DesList_" + aVariantName;
    TPartPlacementObjectList& list = build.placement.FPartPlacementList;
    const NameIndex notFitted = NameIndex::OfTexts(aNotFittedList);
    // The records of each part number, ignoring case, in order.
    std::map<std::string, std::vector<int>> byPartNumber;
    // The map sorts by part number, so this list keeps the order in which the numbers first
    // appear.
    List<std::string> order;
    {
        // The inner block ends this progress before the one for copying starts.
        const ProgressScope progress("Getting Deslist Data for : " + aVariantName, list.Count());
        for (int index = 0; index < list.Count(); ++index) {
            TPartPlacementObject& record = list.GetPartRecord(index);
            if (const std::string number = GetParamValue(record, kPartNumber); !number.empty()) {
                // Upper case makes "ab1" and "AB1" one group. If they are records 0 and 3, the
                // group is {0, 3}, and the designators of both go to the list on record 0.
                auto [group, isNew] = byPartNumber.try_emplace(UpperCase(number));
                if (isNew) {
                    // A new list is made once per group and call, so designators from an earlier
                    // run do not pile up.
                    SetEntry(record, key, std::make_shared<TStringList>());
                    order.Add(UpperCase(number));
                }
                group->second.push_back(index);
                AddFitted(build, notFitted, key, record.Des, list.GetPartRecord(group->second.front()));
            }
            progress.Step();
        }
    }
    const ProgressScope progress("Copying Deslist Data", list.Count());
    for (const std::string& number : order) {
        const std::vector<int>& group = byPartNumber[number];
        const std::shared_ptr<TStringList> shared = EntryOf(list.GetPartRecord(group.front()), key);
        // Starts at 1 because the first record already holds the list. The others get the same
        // pointer, not a copy.
        for (std::size_t later = 1; later < group.size(); ++later) {
            SetEntry(list.GetPartRecord(group[later]), key, shared);
        }
    }
    // The copying goes by group while the progress counts records, so the steps are made up here
    // in one go.
    for (int step = 0; step < list.Count(); ++step) {
        progress.Step();
    }
}

}  // namespace quorvel
