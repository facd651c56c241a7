// Settings, file names and the common start of the 3-D operations.
#include "board3d/preparation.h"
#include "board3d/folders.h"
#include "board3d/output_names.h"
#include "board3d/prepare/export_preparation.h"
#include "board3d/settings.h"
#include "formrun/operations/families.h"
#include "formrun/operations/form_parts.h"

namespace quorvel::formrun {
namespace {

// The texts accepted for aSource of SetupFileNames. They stand for DocumentNames::kFromBoard and
// DocumentNames::kAsConfigured, so a further text needs a value of that enum to go with it.
constexpr std::string_view kDocumentNames[] = {"FromBoard", "AsConfigured"};

/// The Boolean that the editor's scripts pass: whether the names may come from the project.
DocumentNames FromProjectEntry(bool checkForProjectEntry) {
    // True allows names from the project and gives kAsConfigured; false keeps to the board's file
    // and gives kFromBoard.
    return checkForProjectEntry ? DocumentNames::kAsConfigured : DocumentNames::kFromBoard;
}

// The rows work on the one form of the run, so what one of them writes into the settings or names
// is what the next one reads. The file names depend on the settings, which therefore have to be
// read first.
std::vector<FormOperation> SettingsAndNames() {
    return {
        {"GetRegSettings",
         {},
         [](FormRun& run, const Arguments&) -> Result {
             TCommonPcb3DFormAdV8& form = run.form;
             GetRegSettings(form.context, form.settings, form.reports);
             return {};
         },
         "reads the 3-D settings again (quorvel-form reads them once before the first operation)"},
        {"AssignIdfSettings",
         {},
         [](FormRun& run, const Arguments&) -> Result {
             TCommonPcb3DFormAdV8& form = run.form;
             // Does in one call what GetRegSettings and SetupFileNames do in two, and so needs
             // names and stacks besides the settings.
             AssignIdfSettings(form.context.FReg, form.context, form.settings, form.names, form.stacks, form.reports);
             return {};
         },
         "reads the settings and derives the file names from the board"},
        {"SetupFileNames",
         {{"aSource", ArgKind::kEnum, kDocumentNames}},
         [](FormRun& run, const Arguments& arguments) -> Result {
             TCommonPcb3DFormAdV8& form = run.form;
             // The source is argument 0 of the row but the second of the function, after the
             // context.
             SetupFileNames(form.context, arguments.Choice<DocumentNames>(0), form.settings, form.names, form.stacks,
                            form.reports);
             return {};
         },
         "derives every output name from the board's file"},
        {"CheckForSelectedComps",
         {},
         [](FormRun& run, const Arguments&) -> Result {
             CheckForSelectedComps(run.form.context);
             // The check returns nothing itself; it leaves its answer in the context, so the flag
             // has to be read after the call. False says that some component is selected, which is
             // an answer and no failure, hence kAnswer in this row.
             return run.form.context.FExportAllComponents;
         },
         "whether every component is exported, because none is selected",
         FalseMeans::kAnswer},
        {"ReUsePcbPartChecks",
         {},
         [](FormRun& run, const Arguments&) -> Result {
             TCommonPcb3DFormAdV8& form = run.form;
             // False means that the board part need not be made, a normal outcome, so this row too
             // is marked kAnswer.
             return ReUsePcbPartChecks(form.settings, form.names, form.reports);
         },
         "whether the board part is to be made",
         FalseMeans::kAnswer},
        {"BuildModelerFolderName",
         {{"aIdentifier", ArgKind::kText}},
         [](FormRun& run, const Arguments& arguments) -> Result {
             TCommonPcb3DFormAdV8& form = run.form;
             // Gives the folder name as the Result, and the row itself stores it nowhere.
             // AssignOrCreateOutputFolder is the one that sets the assembly folder.
             return BuildModelerFolderName(form.context.FBoard, form.settings, form.names, arguments.Text(0));
         },
         "the output folder for an identifier such as .STEP_MODELS"},
        {"AssignOrCreateOutputFolder",
         {{"aFolderId", ArgKind::kText}, {"aRegKey", ArgKind::kText}},
         [](FormRun& run, const Arguments& arguments) -> Result {
             TCommonPcb3DFormAdV8& form = run.form;
             AssignOrCreateOutputFolder(form.context, form.settings, arguments.Text(0), arguments.Text(1));
             // Read after the call, which sets this path; before it, the row would give the folder
             // of an earlier run.
             return form.settings.FLocalAsmPath;
         },
         "sets and creates the local assembly folder; gives it"},
        {"CheckIfFolderRelative",
         {{"aFolder", ArgKind::kText}},
         [](FormRun&, const Arguments& arguments) -> Result { return CheckIfFolderRelative(arguments.Text(0)); },
         "a folder that begins with \".\" joined to the board's folder"},
        {"CheckFolderSearchList",
         {},
         [](FormRun& run, const Arguments&) -> Result {
             // Changes the list of the settings in place, so later part searches see the
             // delimiters too, and the Result shows the list as it then stands.
             CheckFolderSearchList(run.form.settings.FPartLibSearchPathList);
             return run.form.settings.FPartLibSearchPathList;
         },
         "the part search folders, each with a trailing delimiter"},
        {"GetDocNamesFromUser",
         {},
         [](FormRun& run, const Arguments&) -> Result {
             // The names go straight into the form; the Result says only how the request ended.
             return GetDocNamesFromUser(run.form.settings, run.form.names);
         },
         "asks for the assembly's and the board part's names"},
        {"GetDocNamesFromProject",
         {},
         [](FormRun& run, const Arguments&) -> Result {
             TCommonPcb3DFormAdV8& form = run.form;
             return GetDocNamesFromProject(form.settings, form.names, form.reports);
         },
         "takes the assembly's and the board part's names from the focused project"},
    };
}

// The first row is the common start as a whole, and the others run single steps of it. Run singly,
// they have an order: PopulateMultiLayerObjectList fills the stacks from which
// AssignGlobalsFromLsm takes the thicknesses.
std::vector<FormOperation> ExportStart() {
    return {
        {"PrepareFor3dExport",
         {{"aCheckForProjectEntry", ArgKind::kFlag}},
         [](FormRun& run, const Arguments& arguments) -> Result {
             // The script's Boolean is translated first, as the function takes a DocumentNames.
             // The function's own result is passed on, so a start that fails is seen by the
             // caller.
             return PrepareFor3dExport(ExportOf(run.form), FromProjectEntry(arguments.Flag(0)));
         },
         "stacks, thicknesses, outline source, file names and colours, with a status header"},
        {"PopulateMultiLayerObjectList",
         {},
         [](FormRun& run, const Arguments&) -> Result {
             TCommonPcb3DFormAdV8& form = run.form;
             PopulateMultiLayerObjectList(form.context, form.settings, form.stacks, form.reports);
             return {};
         },
         "reads the board's layer stacks"},
        {"AssignGlobalsFromLsm",
         {},
         [](FormRun& run, const Arguments&) -> Result {
             TCommonPcb3DFormAdV8& form = run.form;
             // Reads settings and stacks and writes the form's thicknesses, which BoardReader and
             // ExportState carry on to the readers and the model writers.
             AssignGlobalsFromLsm(form.settings, form.stacks, form.thicknesses);
             return {};
         },
         "the four thicknesses of the extrusion, from the stack or the settings"},
        {"ReportBoardOutlineSource",
         {},
         [](FormRun& run, const Arguments&) -> Result {
             TCommonPcb3DFormAdV8& form = run.form;
             // Takes just the status list, not the whole of the reports.
             ReportBoardOutlineSource(form.context, form.settings, form.reports.FStatusReportList);
             // Read after the check, so the name given is the one that the check leaves in the
             // settings.
             return form.settings.FOutlineLayerName;
         },
         "checks the outline layer; gives the outline's source"},
    };
}

}  // namespace

// The rows for settings and names come first, then those that start an export.
std::vector<FormOperation> PreparationOperations() {
    std::vector<FormOperation> rows = SettingsAndNames();
    std::ranges::move(ExportStart(), std::back_inserter(rows));
    return rows;
}

}  // namespace quorvel::formrun
