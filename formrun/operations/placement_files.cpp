// The placement list's files, its STEP models and its groupings, on the form's list of the board's components.
#include "formrun/operations/families.h"
#include "formrun/operations/form_parts.h"
#include "placement/archive/model_folder.h"
#include "placement/archive/step_data.h"
#include "placement/archive/step_export.h"
#include "placement/file/placement_file.h"
#include "placement/groups/designator_lists.h"
#include "placement/groups/list_displays.h"
#include "placement/groups/part_files.h"
#include "placement/groups/sub_assemblies.h"

namespace quorvel::formrun {
namespace {

// Returns a reference, so that rows which append, remove or renumber records change the form's own
// list. With a copy, their work would be lost at the end of the call.
TPartPlacementObjectList& ListOf(FormRun& run) {
    return run.form.placement.FPartPlacementList;
}

// The two rows for the list's text files. Their parameter names its members, because the list of
// enum names comes before the file use and would otherwise have to be filled in. The use tells
// whether the named file is written or read.
std::vector<FormOperation> FileOperations() {
    return {
        {"SavePlaceListToCsvFile",
         {{.name = "aFilename", .kind = ArgKind::kText, .use = FileUse::kWrites}},
         [](FormRun& run, const Arguments& arguments) -> Result {
             SavePlaceListToCsvFile(ListOf(run), arguments.Text(0));
             return {};
         },
         "writes the placement list as comma-separated lines of eleven items"},
        {"PopulateFromCsvFile",
         {{.name = "aFilename", .kind = ArgKind::kText, .use = FileUse::kReads}},
         [](FormRun& run, const Arguments& arguments) -> Result {
             // The records are appended to those already in the list, so reading the same file
             // twice gives its lines twice. The status list is passed along for the call's
             // messages.
             return PopulateFromCsvFile(ListOf(run), arguments.Text(0), run.form.reports.FStatusReportList);
         },
         "appends a record for each line of a placement list file"},
    };
}

// The rows for the STEP models. They differ in what they need beforehand: some prepare the export
// and build the list themselves, while others work on the list as it stands.
std::vector<FormOperation> StepOperations() {
    return {
        {"CreateStepModelZipFile",
         {{.name = "aFolder", .kind = ArgKind::kText, .use = FileUse::kArchiveIn}},
         [](FormRun& run, const Arguments& arguments) -> Result {
             // The folder is marked kArchiveIn, unlike the kWritesInto of the rows that put
             // separate files into a folder, since here the models end up in an archive.
             TCommonPcb3DFormAdV8& form = run.form;
             return CreateStepModelZipFile(form.context, form.placement, form.reports, arguments.Text(0));
         },
         "packs the list's STEP models, one to a package, with their index into the board's .EMZ archive"},
        {"PopulatePlaceListWithStepModels",
         {},
         [](FormRun& run, const Arguments&) -> Result {
             // The placement data goes in beside the export state, because the bundle that
             // ExportOf makes does not contain it.
             return PopulatePlaceListWithStepModels(ExportOf(run.form), run.form.placement);
         },
         "prepares the export and builds the placement list of the board's components with their STEP models",
         FalseMeans::kFailure,
         kGoesOnPastRecords},
        {"SaveStepModelsToFolder",
         {},
         [](FormRun& run, const Arguments&) -> Result {
             // The call takes the whole export state because it builds the list before it writes.
             // The number it returns is converted to a double, as are the counts of the two rows
             // that follow.
             return static_cast<double>(SaveStepModelsToFolder(ExportOf(run.form), run.form.placement));
         },
         "builds the list with its models and writes each selected component's model into the STEP model folder",
         FalseMeans::kFailure,
         kGoesOnPastRecords},
        {"SaveStepModelFiles",
         {},
         [](FormRun& run, const Arguments&) -> Result {
             TCommonPcb3DFormAdV8& form = run.form;
             // In contrast to the row above, this one is handed no layer stacks, thicknesses or
             // colours, and its summary speaks of writing only.
             return static_cast<double>(SaveStepModelFiles(form.context, form.placement, form.names, form.reports));
         },
         "writes the model of each selected component into the STEP model folder; the number of files",
         FalseMeans::kFailure,
         kGoesOnPastRecords},
        {"SaveStepModelsToFiles",
         {{.name = "aFolder", .kind = ArgKind::kText, .use = FileUse::kWritesInto}, {"aStepFileExt", ArgKind::kEnding}},
         [](FormRun& run, const Arguments& arguments) -> Result {
             // The second parameter is declared as kEnding, yet it is read with Text like the
             // folder. The row goes by package and not by selection, so it needs nothing but the
             // list.
             return static_cast<double>(SaveStepModelsToFiles(ListOf(run), arguments.Text(0), arguments.Text(1)));
         },
         "writes one model file for each package into the folder; the number of files"},
        {"ScaleStepModelOffsetDataToCurrentUnits",
         {},
         [](FormRun& run, const Arguments&) -> Result {
             // This alters the offsets held in the list, so it matters whether it runs before or
             // after a row that writes them out.
             ScaleStepModelOffsetDataToCurrentUnits(run.form.context, run.form.placement);
             return {};
         },
         "scales the list's STEP model offsets to the board's display unit"},
        {"ReportStepRotationsAndOffsets",
         {},
         [](FormRun& run, const Arguments&) -> Result {
             TStringList lines;
             ReportStepRotationsAndOffsets(ListOf(run), lines);
             return lines;
         },
         "the index line of each record with a STEP model"},
    };
}

// The rows that group, thin out and show the list. They take it through ListOf, so a removal or a
// new numbering is seen by the rows that are called later.
std::vector<FormOperation> GroupOperations() {
    return {
        {"PopulateDesListsByComment",
         {},
         [](FormRun& run, const Arguments&) -> Result {
             PopulateDesListsByComment(ListOf(run));
             return {};
         },
         "gives each record the designators of its part number"},
        {"PopulateDesListsByFootprint",
         {},
         [](FormRun& run, const Arguments&) -> Result {
             PopulateDesListsByFootprint(ListOf(run));
             return {};
         },
         "gives each record the designators of its footprint"},
        {"AssignObjectsToSubAssemblies",
         {{"aPartsPerSubAssembly", ArgKind::kInteger}},
         [](FormRun& run, const Arguments& arguments) -> Result {
             // The limit travels in the list, as the call below takes no other argument, so it has
             // to be set first. It stays there after the call.
             ListOf(run).fPartsPerSubAssembly = arguments.Integer(0);
             AssignObjectsToSubAssemblies(ListOf(run));
             // The names are read from the list after the numbering, so they are those of this
             // run.
             return ListOf(run).fSubAssemblyNameList;
         },
         "numbers the records into sub-assemblies of at most so many (0 for no limit); their names"},
        {"SubAssemblyPartLines",
         {},
         [](FormRun& run, const Arguments&) -> Result { return SubAssemblyPartLines(ListOf(run)); },
         "each sub-assembly's name and the actual parts of its records"},
        {"RemoveObjectsWithNoActualPart",
         {},
         [](FormRun& run, const Arguments&) -> Result {
             // The removed parts are collected for the result, as the records themselves are gone
             // from the form's list afterwards.
             TStringList removed;
             RemoveObjectsWithNoActualPart(ListOf(run), removed);
             return removed;
         },
         "removes the records whose part file is missing; their parts"},
        {"CopyPartsAndReNameWithDes",
         {{.name = "aFolder", .kind = ArgKind::kText, .use = FileUse::kWritesInto}},
         [](FormRun& run, const Arguments& arguments) -> Result {
             // The call needs a text for its log, which ends with this row; the result is the
             // call's return value alone.
             std::string log;
             return CopyPartsAndReNameWithDes(ListOf(run), arguments.Text(0), log);
         },
         "copies each record's part file into the folder under its designator"},
        {"PopulateOutlinesFromBodies",
         {},
         [](FormRun& run, const Arguments&) -> Result {
             PopulateOutlinesFromBodies(ListOf(run));
             return {};
         },
         "gives the first record of each package its bodies' outline"},
        {"ShowList",
         {{"Detail", ArgKind::kFlag}},
         [](FormRun& run, const Arguments& arguments) -> Result {
             TStringList lines;
             // The flag is the second argument and the lines the third, while the two rows below
             // have no flag and pass the lines directly after the list.
             ShowList(ListOf(run), arguments.Flag(0), lines);
             return lines;
         },
         "the placement list as text, with each record's shapes when detailed"},
        {"ShowAllOutlinesToList",
         {},
         [](FormRun& run, const Arguments&) -> Result {
             TStringList lines;
             ShowAllOutlinesToList(ListOf(run), lines);
             return lines;
         },
         "the shapes of the first record of each package"},
        {"ShowAssemblyDrawingData",
         {},
         [](FormRun& run, const Arguments&) -> Result {
             TStringList lines;
             ShowAssemblyDrawingData(ListOf(run), lines);
             return lines;
         },
         "the elements of each record's top assembly drawing"},
    };
}

}  // namespace

// Joins the three families, files first, then models, then groups. The rows of FileOperations
// start the table, and those of the other two are moved in behind them.
std::vector<FormOperation> PlacementFileOperations() {
    std::vector<FormOperation> rows = FileOperations();
    std::ranges::move(StepOperations(), std::back_inserter(rows));
    std::ranges::move(GroupOperations(), std::back_inserter(rows));
    return rows;
}

}  // namespace quorvel::formrun
