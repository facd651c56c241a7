// Writing an assembly's placement, models and bodies back into the board, and what the update reports.
#include "formrun/enum_names.h"
#include "formrun/operations/families.h"
#include "placement/compare/comparisons.h"
#include "placement/compare/record_pairs.h"
#include "placement/update/placement/assignment_report.h"
#include "placement/update/placement/placement_update.h"

namespace quorvel::formrun {
namespace {

PlacementUpdate UpdateOf(TCommonPcb3DFormAdV8& form) {
    return {form.context, form.reports, form.placement};
}

PlacementBuild BuildOf(TCommonPcb3DFormAdV8& form) {
    return {form.context, form.settings,  form.names,
            form.reports, form.placement, form.thicknesses.fBoardThicknessInPcbUnits};
}

BoardReader ReaderOf(TCommonPcb3DFormAdV8& form) {
    return {form.context, form.settings, form.colours, form.thicknesses, form.stacks, form.reports};
}

/// A row that applies one record by its index.
FormOperation IndexRow(std::string_view name, void (*apply)(const PlacementUpdate&, int), std::string_view summary) {
    return {name,
            {{"aIndex", ArgKind::kInteger}},
            [apply](FormRun& run, const Arguments& arguments) -> Result {
                apply(UpdateOf(run.form), arguments.Integer(0));
                return {};
            },
            summary};
}

std::vector<FormOperation> ComparisonOperations() {
    return {
        {"ComparePlacementListsForVudedo",
         {{"aAssemblyFile", ArgKind::kText},
          {"aUpdatePcbFromAssembly", ArgKind::kFlag},
          {"aByDesignator", ArgKind::kFlag},
          {"aTolerance", ArgKind::kNumber}},
         [](FormRun& run, const Arguments& arguments) -> Result {
             const TIdfPartPlacementObjectList assembly = ReadAssemblyPlacement(arguments.Text(0));
             // Its result, that something differs, is no failure.
             ComparePlacementListsForVudedo(run.form.placement.FPartPlacementList, assembly,
                                            {.tolerance = arguments.Number(3),
                                             .updatePcbFromAssembly = arguments.Flag(1),
                                             .forAdIdf = arguments.Flag(2)});
             return {};
         },
         "compares the placement list with an assembly's placement list file, by designator when asked, and sets "
         "each record's action"},
        {"SetTopPartsToMove",
         {},
         [](FormRun& run, const Arguments&) -> Result {
             SetTopPartsToMove(run.form.placement.FPartPlacementList);
             return {};
         },
         "sets uaMOVE on every top-side record"},
        {"SetBottomPartsToMove",
         {},
         [](FormRun& run, const Arguments&) -> Result {
             SetBottomPartsToMove(run.form.placement.FPartPlacementList);
             return {};
         },
         "sets uaMOVE on every bottom-side record"},
    };
}

std::vector<FormOperation> PlacementOperations() {
    return {
        {"ApplyUpdatePlacementFromAssembly",
         {},
         [](FormRun& run, const Arguments&) -> Result {
             ApplyUpdatePlacementFromAssembly(UpdateOf(run.form));
             return {};
         },
         "moves, creates and re-footprints the board's components as the records' actions say"},
        IndexRow("MoveComponentByPlaceIndex", MoveComponentByPlaceIndex,
                 "moves, turns and flips the record's component to the record's place"),
        IndexRow("CreateComponentByPlaceIndex", CreateComponentByPlaceIndex,
                 "adds a component for a record that only the assembly has"),
        {"ChangeFootprintByPlaceIndex",
         {{"aIndex", ArgKind::kInteger}},
         [](FormRun& run, const Arguments& arguments) -> Result {
             return ChangeFootprintByPlaceIndex(UpdateOf(run.form), arguments.Integer(0));
         },
         "gives the record's component the record's footprint name"},
        {"ReportPlacementDifferences",
         {},
         [](FormRun& run, const Arguments&) -> Result {
             ReportPlacementDifferences(UpdateOf(run.form));
             return {};
         },
         "one Messages-panel line per difference from the assembly"},
        {"Show3dPartAssignment",
         {{"aListMissingParts", ArgKind::kFlag}},
         [](FormRun& run, const Arguments& arguments) -> Result {
             Show3dPartAssignment(BuildOf(run.form), run.form.stacks, arguments.Flag(0));
             return {};
         },
         "lists the kind of 3-D model of each component, or the automatic parts"},
        {"AddHolesToBoss",
         {{"aAction", ArgKind::kEnum, kOutliningActionNames}},
         [](FormRun& run, const Arguments& arguments) -> Result {
             TBoardOutlineObjectList holes;
             AddHolesToBoss(ReaderOf(run.form), arguments.Choice<TOutliningAction>(0), holes);
             run.kept.Keep("AddHolesToBoss", std::move(holes));
             return {};
         },
         "the holes of the pads, vias or tracks of a feature"},
        {"DeleteExistingPart",
         {{"aName", ArgKind::kText}, {"aByPassDelete", ArgKind::kFlag}},
         [](FormRun& run, const Arguments& arguments) -> Result {
             DeleteExistingPart(run.form.settings, run.form.reports, arguments.Text(0), arguments.Flag(1));
             return {};
         },
         "deletes a created part's file unless it is to be used again"},
        {"DeleteFileWithErrorLogReport",
         {{"aFileName", ArgKind::kText}},
         [](FormRun& run, const Arguments& arguments) -> Result {
             DeleteFileWithErrorLogReport(run.form.reports, arguments.Text(0));
             return {};
         },
         "deletes a file; a failure becomes an error line"},
    };
}

}  // namespace

std::vector<FormOperation> PlacementUpdateOperations() {
    std::vector<FormOperation> rows = ComparisonOperations();
    std::ranges::move(PlacementOperations(), std::back_inserter(rows));
    return rows;
}

}  // namespace quorvel::formrun
