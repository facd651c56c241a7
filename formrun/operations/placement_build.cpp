// The build of the board's placement list and what belongs to it.
#include "board3d/part_colours.h"
#include "formrun/operations/families.h"
#include "placement/build/components.h"
#include "placement/build/models/step_models.h"
#include "placement/build/naming/part_files.h"
#include "placement/build/naming/part_reports.h"
#include "placement/build/outlines/locations.h"
#include "placement/build/outlines/outlines.h"
#include "placement/build/prepare.h"
#include "placement/build/rigidflex/rigid_flex.h"
#include "placement/build/schematic/schematic.h"
#include "placement/build/schematic/variants.h"

namespace quorvel::formrun {
namespace {

// Bundles the form's state for the functions that build the placement list. The values are matched
// by position, and of the thicknesses only the board's own, in PCB units, is handed over. The rows
// call this inside their lambdas, so a thickness changed between two calls is seen by the second.
PlacementBuild BuildOf(TCommonPcb3DFormAdV8& form) {
    return {form.context, form.settings,  form.names,
            form.reports, form.placement, form.thicknesses.fBoardThicknessInPcbUnits};
}

// The rigid-flex functions take the layer stacks where PlacementBuild has the placement data and
// the board thickness, so the two bundles cannot stand in for each other.
RigidFlexBuild RigidFlexOf(TCommonPcb3DFormAdV8& form) {
    return {form.context, form.settings, form.names, form.stacks, form.reports};
}

/// A row whose call works on the build and gives nothing back.
FormOperation BuildStep(std::string_view name, void (*step)(const PlacementBuild&), std::string_view summary,
                        bool goesOnPastRecords = false) {
    // The members are named so that the one for FalseMeans, which lies between the summary and the
    // last flag, can be left at its default. Rows written by position have to spell it out to
    // reach that flag. Named members must still follow the order of their declaration.
    return {.name = name,
            .parameters = {},
            .call = [step](FormRun& run, const Arguments&) -> Result {
                // The step is a plain function pointer copied into the lambda. The build is made
                // here, at the call, from the form of the run, so that one table can serve any
                // run.
                step(BuildOf(run.form));
                return {};
            },
            .summary = summary,
            .goesOnPastRecords = goesOnPastRecords};
}

// Writes one line for each part, in the order of the list. A part with fName U1 and FFp SO8 that
// lies on top starts with U1=SO8, goes on with its x, y and angle, and ends with Top, the items
// after the first set apart by a bar between blanks. An empty list gives no lines.
TStringList PartLines(const TPartObjectList& parts) {
    TStringList lines;
    for (const TPartObject& part : parts) {
        lines.Add(part.fName + "=" + part.FFp + " | " + std::to_string(part.FX) + " | " + std::to_string(part.FY) +
                  " | " + std::to_string(part.FAngle) + (part.fTop ? " | Top" : " | Bottom"));
    }
    return lines;
}

// Turns one of the variation lists into lines, so that the not-fitted and the alternate variations
// are kept in the same layout.
TStringList VariationLines(const VariantVariationLists& lists) {
    TStringList lines;
    BuildVariantDataList(lists, lines);
    return lines;
}

// The rows that build the placement list itself. PrepareGlobalPlacementList rebuilds it in one
// call; SetupPlacementList and PopulatePartPlacementList offer single steps, of which the first
// appends the records and the second fills in their parts, positions and models.
std::vector<FormOperation> ListOperations() {
    return {
        {"PrepareGlobalPlacementList",
         {{"aLightWeight", ArgKind::kFlag}},
         [](FormRun& run, const Arguments& arguments) -> Result {
             // FalseMeans::kFailure is written out below because kGoesOnPastRecords follows it by
             // position. The call itself returns nothing, so the result is empty.
             PrepareGlobalPlacementList(BuildOf(run.form), arguments.Flag(0));
             return {};
         },
         "rebuilds the placement list of the board's components",
         FalseMeans::kFailure,
         kGoesOnPastRecords},
        BuildStep("SetupPlacementList", SetupPlacementList, "appends a record for each component to process"),
        BuildStep("PopulatePartPlacementList", PopulatePartPlacementList,
                  "automatic parts, positions from the origin, part files, outlines and models", kGoesOnPastRecords),
        BuildStep("CopyPartsForPdmSupport", CopyPartsForPdmSupport, "copies the part files beside the assembly"),
        {"StopCheck",
         {},
         [](FormRun& run, const Arguments&) -> Result { return StopCheck(run.form.context); },
         "whether a stop was asked for",
         FalseMeans::kAnswer},
        {"GetAutoPartColourFromDes",
         {{"aDes", ArgKind::kText}},
         [](FormRun& run, const Arguments& arguments) -> Result {
             // The colour is returned as a double, which holds every 32-bit integer exactly, so
             // the number comes back unchanged. The call is also given the error list of the
             // form's reports.
             return static_cast<double>(
                 GetAutoPartColourFromDes(run.form.context, arguments.Text(0), run.form.reports.FErrorReportList));
         },
         "the colour of an automatic part by its designator"},
    };
}

// The rows that tie components and footprints to part files. They take only the parts of the form
// that their functions need, and none of them makes a PlacementBuild.
std::vector<FormOperation> NamingOperations() {
    return {
        {"GetPartNames",
         {},
         [](FormRun& run, const Arguments&) -> Result {
             TStringList lines;
             GetPartNames(run.form.context, lines);
             return lines;
         },
         "footprint=designator for each component"},
        {"GetPartNameForFootprint",
         {{"aFootprintName", ArgKind::kText}},
         [](FormRun& run, const Arguments& arguments) -> Result {
             // The search is made for this one call and ends with it, so a later call starts with
             // a new search object on the settings of that moment.
             PartSearch search(run.form.settings, run.form.reports);
             return GetPartNameForFootprint(search, run.form.settings, run.form.placement, arguments.Text(0));
         },
         "the part file of a footprint"},
        {"PartNameForSelectedComponent",
         {},
         [](FormRun& run, const Arguments&) -> Result {
             return PartNameForSelectedComponent(run.form.context, run.form.placement, run.form.reports);
         },
         "the part file of the first selected component"},
        {"CheckForMissingFootprints",
         {},
         [](FormRun& run, const Arguments&) -> Result {
             CheckForMissingFootprints(run.form.context, run.form.reports);
             return {};
         },
         "error lines for the components without a footprint"},
        {"Load3DModelFieldFromXrefFile",
         {},
         [](FormRun& run, const Arguments&) -> Result {
             Load3DModelFieldFromXrefFile(run.form.context);
             return {};
         },
         "writes the cross-reference's part files into the components' model fields"},
        {"DoAssignCheck",
         {},
         [](FormRun& run, const Arguments&) -> Result { return DoAssignCheck(run.form.settings); },
         "whether both part extensions are set"},
    };
}

// The rows for outlines, locations and models. Some work on the placement list of the form and
// change it there, while the two that read component locations fill a list of their own and leave
// the result as text.
std::vector<FormOperation> OutlineAndModelOperations() {
    return {
        {"AddOutlinesToAutoPartsInNamedPlaceList",
         {},
         [](FormRun& run, const Arguments&) -> Result {
             // The list is passed beside the build, although the build is also given the placement
             // data that holds it, because the function takes the list to work on as an argument.
             AddOutlinesToAutoPartsInNamedPlaceList(BuildOf(run.form), run.form.placement.FPartPlacementList);
             return {};
         },
         "the outlines of the automatic parts"},
        {"GetComponentDataFromVudedoExt",
         {},
         [](FormRun& run, const Arguments&) -> Result {
             // The parts are gathered in a local list that is dropped once PartLines has written
             // it out, so the row does not hand it to the form's placement list.
             TPartObjectList parts;
             GetComponentDataFromVudedoExt(run.form.context, parts);
             return PartLines(parts);
         },
         "the components to synchronise, relative to the origin"},
        {"GetComponentLocationsForSynchFromVudedo",
         {},
         [](FormRun& run, const Arguments&) -> Result {
             TPartObjectList parts;
             GetComponentLocationsForSynchFromVudedo(run.form.context, parts);
             return PartLines(parts);
         },
         "the selected components' locations"},
        {"UpdatePlaceListRotationsForIdf",
         {},
         [](FormRun& run, const Arguments&) -> Result {
             // Only the list is passed, without the board's context, so the rotations have to come
             // from what the records themselves lead to.
             UpdatePlaceListRotationsForIdf(run.form.placement.FPartPlacementList);
             return {};
         },
         "the records' rotations from their components"},
        BuildStep("AddStepModelsToPlaceList", AddStepModelsToPlaceList, "the embedded models of the automatic parts",
                  kGoesOnPastRecords),
        BuildStep("ReportStepModelsToStatusLog", ReportStepModelsToStatusLog, "a status line for each model"),
        BuildStep("GetStepModelsFromCurrentLib", GetStepModelsFromCurrentLib,
                  "a record for each footprint of the current library"),
        {"AddExistingStepModelsToPlaceList",
         {},
         [](FormRun& run, const Arguments&) -> Result {
             AddExistingStepModelsToPlaceList(run.form.placement.FPartPlacementList);
             return {};
         },
         "the records' model file names"},
    };
}

// The rows that bring data of the schematic and its variants into the records. Most go through
// BuildOf, whether directly or by way of BuildStep.
std::vector<FormOperation> SchematicOperations() {
    return {
        BuildStep("AssignPartNamesFromSchParameters", AssignPartNamesFromSchParameters,
                  "part names from the schematic parts"),
        {"AssignPartDataFromSchParameters",
         {{"aConfigOnly", ArgKind::kFlag}},
         [](FormRun& run, const Arguments& arguments) -> Result {
             AssignPartDataFromSchParameters(BuildOf(run.form), arguments.Flag(0));
             return {};
         },
         "part names or configurations matched by unique id"},
        BuildStep("GetParameterData", GetParameterData, "the selected parameters of each record"),
        {"GetVariantData",
         {},
         [](FormRun& run, const Arguments&) -> Result {
             TStringList lines;
             GetVariantData(BuildOf(run.form), lines);
             return lines;
         },
         "variant=designators for each variant"},
        {"GetVariantDataInterfaceLists",
         {},
         [](FormRun& run, const Arguments&) -> Result {
             // The two lists have the same type, so exchanging them in the call would still
             // compile and would only show as not-fitted variations kept under the name for the
             // alternates.
             VariantVariationLists notFitted;
             VariantVariationLists alternates;
             GetVariantDataInterfaceLists(BuildOf(run.form), notFitted, alternates);
             // One result cannot carry both lists, so each is kept under its own name and the row
             // itself returns an empty result.
             run.kept.Keep("NotFittedVariantInterfaceLists", VariationLines(notFitted));
             run.kept.Keep("AltPartVariantInterfaceLists", VariationLines(alternates));
             return {};
         },
         "the variants' summary, and their not-fitted and alternate variations"},
        {"AddDeslistsToPlaceListForVariant",
         {{"aVariantName", ArgKind::kText}, {"aNotFittedList", ArgKind::kText}},
         [](FormRun& run, const Arguments& arguments) -> Result {
             // The unfitted designators come as one text and are cut at the blanks: R1 R5 C3 gives
             // R1, R5 and C3. A designator that contains a blank would therefore be taken as two.
             AddDeslistsToPlaceListForVariant(BuildOf(run.form), arguments.Text(0), Split(arguments.Text(1), ' '));
             return {};
         },
         "designator lists by footprint; the unfitted designators separated by blanks"},
        {"AddDeslistsToPlaceListForVariantByParameter",
         {{"aVariantName", ArgKind::kText}, {"aNotFittedList", ArgKind::kText}},
         [](FormRun& run, const Arguments& arguments) -> Result {
             // The arguments are read as in the row above; only the grouping differs, by part
             // number instead of by footprint.
             AddDeslistsToPlaceListForVariantByParameter(BuildOf(run.form), arguments.Text(0),
                                                         Split(arguments.Text(1), ' '));
             return {};
         },
         "designator lists by part number; the unfitted designators separated by blanks"},
    };
}

// The rows for boards with several regions, both working on RigidFlexOf. The check of the names is
// marked kAnswer, since a false there says something about the board and does not mean that the
// call failed.
std::vector<FormOperation> RigidFlexOperations() {
    return {
        {"PopulateRigidFlexBoardStacks",
         {},
         [](FormRun& run, const Arguments&) -> Result {
             PopulateRigidFlexBoardStacks(RigidFlexOf(run.form));
             return {};
         },
         "a layer stack for each board region"},
        {"CheckRigidFlexRegionNames",
         {},
         [](FormRun& run, const Arguments&) -> Result { return CheckRigidFlexRegionNames(RigidFlexOf(run.form)); },
         "whether the regions' names are unique and one is a flex",
         FalseMeans::kAnswer},
    };
}

}  // namespace

// Joins the five families into one table in the order of the list below. A new family in this file
// has to be added to that list, or its rows are not part of the table.
std::vector<FormOperation> PlacementBuildOperations() {
    std::vector<FormOperation> table;
    for (auto family :
         {ListOperations, NamingOperations, OutlineAndModelOperations, SchematicOperations, RigidFlexOperations}) {
        // The vector that family returns lives until the end of this statement, so its rows can be
        // moved out instead of copied.
        std::ranges::move(family(), std::back_inserter(table));
    }
    return table;
}

}  // namespace quorvel::formrun
