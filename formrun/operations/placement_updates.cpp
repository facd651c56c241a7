// Writing an assembly's placement, models and bodies back into the board, and what the update reports.
#include <stdexcept>

#include "board/access/current.h"
#include "formrun/enum_names.h"
#include "formrun/operations/families.h"
#include "host/pcb/components.h"
#include "placement/compare/comparisons.h"
#include "placement/compare/record_pairs.h"
#include "placement/update/bodies/library_bodies.h"
#include "placement/update/models/library_models.h"
#include "placement/update/models/step_attach.h"
#include "placement/update/placement/assignment_report.h"
#include "placement/update/placement/placement_update.h"

namespace quorvel::formrun {
namespace {

// Gathers the parts of the form that the placement writers work on. The members are filled by
// position, so their order here must follow the declaration of PlacementUpdate; the same holds for
// BuildOf and ReaderOf below.
PlacementUpdate UpdateOf(TCommonPcb3DFormAdV8& form) {
    return {form.context, form.reports, form.placement};
}

// Adds settings, names and the board thickness to what UpdateOf gives. The thickness is taken from
// the form at each call, so a row that runs after the thicknesses have changed passes on the new
// value.
PlacementBuild BuildOf(TCommonPcb3DFormAdV8& form) {
    return {form.context, form.settings,  form.names,
            form.reports, form.placement, form.thicknesses.fBoardThicknessInPcbUnits};
}

// The order differs from the ExportState in WithModels: here colours come third and stacks fifth,
// there stacks come fourth and colours sixth. Copying one list over the other would pair members
// with the wrong parts.
BoardReader ReaderOf(TCommonPcb3DFormAdV8& form) {
    return {form.context, form.settings, form.colours, form.thicknesses, form.stacks, form.reports};
}

/// A row that applies one record by its index.
FormOperation IndexRow(std::string_view name, void (*apply)(const PlacementUpdate&, int), std::string_view summary) {
    // The lambda captures `apply`, a plain function pointer, by value, so it stays valid after
    // IndexRow has returned. The single parameter aIndex is what Integer(0) reads when the row
    // runs.
    return {name,
            {{"aIndex", ArgKind::kInteger}},
            [apply](FormRun& run, const Arguments& arguments) -> Result {
                apply(UpdateOf(run.form), arguments.Integer(0));
                return {};
            },
            summary};
}

// The rows that decide what is to happen to each record. They work on the form's own placement
// list, and the actions they leave there are what ApplyUpdatePlacementFromAssembly goes by later,
// so one of these has to run before it in the same form.
std::vector<FormOperation> ComparisonOperations() {
    // Building a vector from a braced list copies its elements, so a FormOperation and the
    // callable in it must be copyable. A lambda that captured a move-only object would not compile
    // as a row.
    return {
        {"ComparePlacementListsForVudedo",
         {{.name = "aAssemblyFile", .kind = ArgKind::kText, .use = FileUse::kReads},
          {"aUpdatePcbFromAssembly", ArgKind::kFlag},
          {"aByDesignator", ArgKind::kFlag},
          {"aTolerance", ArgKind::kNumber}},
         [](FormRun& run, const Arguments& arguments) -> Result {
             // The assembly's list is local and ends with the row; what lasts is what the
             // comparison does to the form's list, its first argument. The options are named in
             // the order of their struct, as C++ demands, and not in the order of the row's
             // parameters: the tolerance is argument 3, the update flag argument 1, and
             // aByDesignator, argument 2, goes into forAdIdf.
             const TIdfPartPlacementObjectList assembly =
                 ReadAssemblyPlacement(arguments.Text(0), run.form.reports.FStatusReportList);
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
             // Is given only the placement list, with no context or reports. The row marks
             // records; bringing the components to their places is left to the rows that take an
             // UpdateOf.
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

// The rows that carry the records over to the board, with the reports and file deletions around
// them. Where a row goes on past records, FalseMeans::kFailure is written out because the members
// are filled by position and kGoesOnPastRecords comes after it.
std::vector<FormOperation> PlacementOperations() {
    return {
        {"ApplyUpdatePlacementFromAssembly",
         {},
         [](FormRun& run, const Arguments&) -> Result {
             ApplyUpdatePlacementFromAssembly(UpdateOf(run.form));
             return {};
         },
         "moves, creates and re-footprints the board's components as the records' actions say",
         FalseMeans::kFailure,
         kGoesOnPastRecords},
        IndexRow("MoveComponentByPlaceIndex", MoveComponentByPlaceIndex,
                 "moves, turns and flips the record's component to the record's place"),
        IndexRow("CreateComponentByPlaceIndex", CreateComponentByPlaceIndex,
                 "adds a component for a record that only the assembly has"),
        {"ChangeFootprintByPlaceIndex",
         {{"aIndex", ArgKind::kInteger}},
         [](FormRun& run, const Arguments& arguments) -> Result {
             // Written out and not made with IndexRow, because IndexRow takes a function that
             // returns nothing and always ends with an empty Result. This function has a result of
             // its own, which has to reach the caller.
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
             // The stacks go in beside the build, since PlacementBuild as filled by BuildOf has no
             // member for them.
             Show3dPartAssignment(BuildOf(run.form), run.form.stacks, arguments.Flag(0));
             return {};
         },
         "lists the kind of 3-D model of each component, or the automatic parts",
         FalseMeans::kFailure,
         kGoesOnPastRecords},
        {"AddHolesToBoss",
         {{"aAction", ArgKind::kEnum, kOutliningActionNames}},
         [](FormRun& run, const Arguments& arguments) -> Result {
             // Starts empty on each run, so holes from an earlier run are not mixed with the new
             // ones.
             TBoardOutlineObjectList holes;
             AddHolesToBoss(ReaderOf(run.form), arguments.Choice<TOutliningAction>(0), holes);
             // Has to come after the fill, as the move gives the list's content away. The list is
             // kept even when no hole was found, so an empty entry means that the feature had
             // none.
             run.kept.Keep("AddHolesToBoss", std::move(holes));
             return {};
         },
         "the holes of the pads, vias or tracks of a feature"},
        {"DeleteExistingPart",
         {{"aName", ArgKind::kText}, {"aByPassDelete", ArgKind::kFlag}},
         [](FormRun& run, const Arguments& arguments) -> Result {
             // Needs neither the board nor the placement, just settings and reports. The bypass
             // flag is handed on as it is; the choice between deleting and keeping the file is
             // made in the function.
             DeleteExistingPart(run.form.settings, run.form.reports, arguments.Text(0), arguments.Flag(1));
             return {};
         },
         "deletes a created part's file unless it is to be used again"},
        {"DeleteFileWithErrorLogReport",
         {{"aFileName", ArgKind::kText}},
         [](FormRun& run, const Arguments& arguments) -> Result {
             // The row ends with an empty Result either way, so a file that could not be deleted
             // shows up in the reports and not in the row's result.
             DeleteFileWithErrorLogReport(run.form.reports, arguments.Text(0));
             return {};
         },
         "deletes a file; a failure becomes an error line"},
    };
}

/// Runs `call` on the form's model writers.
template <typename Call>
Result WithModels(FormRun& run, Call call) {
    // Builds the state anew for each call, from the form as it is at that moment. The ModelUpdate
    // and the state live until `call` returns, so a callable must not hold on to the update it is
    // given.
    TCommonPcb3DFormAdV8& form = run.form;
    const ExportState state{form.context,     form.settings, form.names,  form.stacks,
                            form.thicknesses, form.colours,  form.reports};
    // `call` runs here, before WithModels returns. That is why the rows below may capture their
    // arguments by reference in the inner lambda.
    return call(ModelUpdate{state, form.placement});
}

// The rows that attach, list or remove 3-D models. Each one goes through WithModels and does its
// work in an inner lambda, whose Result becomes the row's Result.
std::vector<FormOperation> ModelOperations() {
    using Args = const Arguments&;
    return {
        {"Add3dFilesToCurrentPcb",
         {{"aClassicOrientation", ArgKind::kFlag}, {"aFileExt", ArgKind::kText}},
         [](FormRun& run, Args a) -> Result {
             return WithModels(run, [&](const ModelUpdate& update) -> Result {
                 Add3dFilesToCurrentPcb(update, a.Flag(0), a.Text(1));
                 return {};
             });
         },
         "attaches the STEP file of each component's footprint in the model folder",
         FalseMeans::kFailure,
         kGoesOnPastRecords},
        {"UpdateFootprintsWithStepModelAndInitRotationsAndOffsets",
         {{"aIndex", ArgKind::kInteger}, {.name = "aNewStepFileName", .kind = ArgKind::kText, .use = FileUse::kReads}},
         [](FormRun& run, Args a) -> Result {
             return WithModels(run, [&](const ModelUpdate& update) -> Result {
                 const TPartPlacementObjectList& list = update.placement.FPartPlacementList;
                 const int index = a.Integer(0);
                 // The range is tested before the lookup, so GetPartRecord is reached just for an
                 // index that exists. With three records, 0 to 2 give the record's fComp, while -1
                 // and 3 give a null component. The function is then still called, with the index
                 // as given, and its own result decides; RecordAt, in contrast, throws.
                 const ComponentPtr component =
                     index >= 0 && index < list.Count() ? list.GetPartRecord(index).fComp : nullptr;
                 return UpdateFootprintsWithStepModelAndInitRotationsAndOffsets(update, index, component, a.Text(1));
             });
         },
         "gives the record's component the STEP file as its model"},
        {"DeleteBodiesFromCurrentPcb",
         {{"StepFiles", ArgKind::kFlag}},
         [](FormRun& run, Args a) -> Result {
             return WithModels(run, [&](const ModelUpdate& update) -> Result {
                 DeleteBodiesFromCurrentPcb(update, a.Flag(0));
                 return {};
             });
         },
         "removes one STEP model body of each component, or all its bodies"},
        {"StepModelsToMessagePanel",
         {},
         [](FormRun& run, Args) -> Result {
             return WithModels(run, [&](const ModelUpdate& update) -> Result {
                 StepModelsToMessagePanel(update);
                 return {};
             });
         },
         "lists the STEP file of each component",
         FalseMeans::kFailure,
         kGoesOnPastRecords},
        {"SetUpForStepToPart",
         {{"aTargetFolderForParts", ArgKind::kText}, {"aFolderForExistingStepParts", ArgKind::kText}},
         [](FormRun& run, Args a) -> Result {
             return WithModels(run, [&](const ModelUpdate& update) -> Result {
                 SetUpForStepToPart(update, a.Text(0));
                 return {};
             });
         },
         "the STEP files to turn into parts, one record each",
         FalseMeans::kFailure,
         kGoesOnPastRecords},
        {"GetStepPartList",
         {{"aTargetFolder", ArgKind::kText}},
         [](FormRun& run, Args a) -> Result {
             return WithModels(run, [&](const ModelUpdate& update) -> Result {
                 GetStepPartList(update, a.Text(0));
                 return {};
             });
         },
         "the STEP files to make of the part files",
         FalseMeans::kFailure,
         kGoesOnPastRecords},
    };
}

// Gives the record of the form's list by reference, not a copy, for the body rows that take an
// index.
TPartPlacementObject& RecordAt(FormRun& run, int index) {
    TPartPlacementObjectList& list = run.form.placement.FPartPlacementList;
    // With two records, 0 and 1 pass and -1 and 2 throw; with an empty list every index throws.
    // The message carries the index that was asked for.
    if (index < 0 || index >= list.Count()) {
        throw std::out_of_range("No placement record " + std::to_string(index));
    }
    return list.GetPartRecord(index);
}

// The rows between placement records and the footprints of a library. The index that
// GetPcbLibComponentBodyData returns can be handed as aIndex to the rows that add or update
// bodies, which is how bodies travel from one footprint to another.
std::vector<FormOperation> BodyOperations() {
    using Args = const Arguments&;
    return {
        {"GetPcbLibComponentBodyData",
         {},
         [](FormRun& run, Args) -> Result {
             TPartPlacementObject record;
             GetPcbLibComponentBodyData(run.form.reports, record);
             // Keeps a list made from the outlines before the next line moves the record away. In
             // the other order the outlines would be read from a record that has been moved from.
             run.kept.Keep("fBodyOutlines", TShapeList(record.fBodyOutlines));
             // The index is cast because the Result takes it as a number; an int fits into a
             // double exactly. If the list held four records before, the new one has index 4 and
             // the row gives 4.0.
             return static_cast<double>(run.form.placement.FPartPlacementList.Add(std::move(record)));
         },
         "appends a record with the current footprint's bodies as outline lists; its index"},
        {"AddBodiesFromPartObject",
         {{"aIndex", ArgKind::kInteger}},
         [](FormRun& run, Args a) -> Result {
             const LibraryPtr library = GetCurrentLibrary();
             // Without a current library the component is null, and the call is made all the same.
             // The test just keeps GetState_CurrentComponent from being called through a null
             // pointer.
             AddBodiesFromPartObject(run.form.reports, RecordAt(run, a.Integer(0)),
                                     library ? library->GetState_CurrentComponent() : nullptr);
             return {};
         },
         "adds the record's body outline lists to the current footprint as bodies"},
        {"BodiesToCurrentLibComponent",
         {{"aIndex", ArgKind::kInteger}},
         [](FormRun& run, Args a) -> Result {
             BodiesToCurrentLibComponent(run.form.reports, RecordAt(run, a.Integer(0)));
             return {};
         },
         "a new footprint in the current library with the record's bodies"},
        {"LoadStepFileIntoLibComponent",
         {{"StepFileName", ArgKind::kText}},
         [](FormRun& run, Args) -> Result {
             LoadStepFileIntoLibComponent(run.form.reports);
             return {};
         },
         "status lines of the current footprint's models and bodies (the file name is not used)"},
        {"GetActiveComponentInPcbLib",
         {},
         [](FormRun&, Args) -> Result { return GetActiveComponentInPcbLib(); },
         "the current library footprint's name"},
        {"GetRegionsFromSolidPolygons",
         {{"Layer", ArgKind::kLayer}},
         [](FormRun& run, Args a) -> Result {
             // Needs the board alone, so no reader is built. The regions are gathered in a fresh
             // list and then moved into the kept lists under the row's own name.
             TBoardOutlineObjectList list;
             GetRegionsFromSolidPolygons(run.form.context.FBoard, a.Layer(0), list);
             run.kept.Keep("GetRegionsFromSolidPolygons", std::move(list));
             return {};
         },
         "the boundaries of the layer's regions that belong to a polygon"},
        {"AddElapsedTimeToStatusReportExt",
         {{"aComment", ArgKind::kText}, {"aStartTime", ArgKind::kNumber}, {"aEndTime", ArgKind::kNumber}},
         [](FormRun& run, Args a) -> Result {
             // Both times count days, the start first. A start of 1.25 and an end of 1.5 lie a
             // quarter of a day apart, which is six hours.
             AddElapsedTimeToStatusReportExt(run.form.reports, a.Text(0), a.Number(1), a.Number(2));
             return {};
         },
         "a status line of the time between two moments, in days"},
        {"UpdateBodiesInCurrentLibComponent",
         {{"aIndex", ArgKind::kInteger}},
         [](FormRun& run, Args a) -> Result {
             // The record is all that is passed; the footprint to change is the library's current
             // one, so the right footprint has to be current before the row runs.
             UpdateBodiesInCurrentLibComponent(RecordAt(run, a.Integer(0)));
             return {};
         },
         "updates the current footprint's bodies that the record's lists name"},
    };
}

}  // namespace

// Joins the four families in a fixed order: comparison, placement, models, bodies. Each function
// returns a temporary vector that lives to the end of its statement, so its rows can be moved out
// and need not be copied again.
std::vector<FormOperation> PlacementUpdateOperations() {
    std::vector<FormOperation> rows = ComparisonOperations();
    std::ranges::move(PlacementOperations(), std::back_inserter(rows));
    std::ranges::move(ModelOperations(), std::back_inserter(rows));
    std::ranges::move(BodyOperations(), std::back_inserter(rows));
    return rows;
}

}  // namespace quorvel::formrun
