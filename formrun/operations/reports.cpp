// Colours, the status reports and their flush into the Messages panel, and the small text operations beside them.
#include "base/text/fields.h"
#include "board3d/report/colours.h"
#include "board3d/report/fixed_reports.h"
#include "board3d/report/model_queries.h"
#include "board3d/report/report_flush.h"
#include "formrun/operations/families.h"

namespace quorvel::formrun {
namespace {

/// A row whose call reads and writes only the form.
FormOperation FormRow(std::string_view name, void (*call)(TCommonPcb3DFormAdV8&), std::string_view summary) {
    // Builds a row without parameters around a plain function pointer, captured by value so that
    // it outlives this call. Only a lambda without captures converts to that pointer, so an
    // operation that needs arguments or gives a result is written out as a full row instead.
    return {name,
            {},
            [call](FormRun& run, const Arguments&) -> Result {
                call(run.form);
                // An empty Result prints as the bare operation name. It is never False either, so
                // such a row can fail a run only by an Error entry, by record faults with no
                // record done, or by throwing.
                return {};
            },
            summary};
}

// The rows share form.colours, which lives as long as the run: the first two fill it and
// ReportPcbColours turns what it then holds into status lines. The order on the command line
// therefore decides which colours are reported.
std::vector<FormOperation> Colours() {
    return {
        FormRow(
            "GetPcbOutlineColours",
            [](TCommonPcb3DFormAdV8& form) {
                GetPcbOutlineColours(form.context, form.colours, form.reports.FStatusReportList);
            },
            "reads the ten colour settings"),
        FormRow(
            "GetColoursFromViewConfig",
            [](TCommonPcb3DFormAdV8& form) {
                GetColoursFromViewConfig(form.context, form.colours, form.reports.FStatusReportList);
            },
            "takes five colours and the mask's opacity from the board's 3-D view"),
        FormRow(
            "ReportPcbColours",
            [](TCommonPcb3DFormAdV8& form) { ReportPcbColours(form.colours, form.reports.FStatusReportList); },
            "status lines of the colours"),
        {"GetColourList",
         {},
         [](FormRun& run, const Arguments&) -> Result {
             TStringList lines;
             GetColourList(run.form.context.FBoard, lines);
             // The list becomes the list form of Result, printed as "GetColourList:" with each
             // line below it indented by two blanks.
             return lines;
         },
         "the 3-D view's colours as name=value lines"},
        {"ColourFromString",
         {{"aText", ArgKind::kText}},
         [](FormRun&, const Arguments& arguments) -> Result { return double(ColourFromString(arguments.Text(0))); },
         "the colour of a colour text, red for any other text"},
        {"GetDefaultColourString",
         {{"Id", ArgKind::kText}},
         [](FormRun&, const Arguments& arguments) -> Result { return GetDefaultColourString(arguments.Text(0)); },
         "the default colour text of a setting name or designator letter"},
        {"GetColourFromReg",
         {{"aColourStr", ArgKind::kText}},
         [](FormRun& run, const Arguments& arguments) -> Result {
             // FReg is a pointer and the callee takes a reference, so the test must come before
             // the dereference. Without a settings store the answer is red, the same fallback that
             // ColourFromString gives.
             const TColor colour =
                 run.form.context.FReg ? GetColourFromReg(*run.form.context.FReg, arguments.Text(0)) : kClRed;
             // Result has no integer form, so the cast selects its number form; the colour prints
             // as a number, not as a colour text.
             return double(colour);
         },
         "the colour that the ColourList setting gives an identifier"},
    };
}

// Lines travel in two stages: from the status and error lists into the waiting panel entries, and
// from there into the panel. The runner looks for waiting errors in both places before and after
// each call, so an error line that an earlier operation left is not counted against the flush that
// moves or shows it.
std::vector<FormOperation> Flush() {
    return {
        {"DisplayReportsInMessagesPanel",
         {{"aProduct", ArgKind::kText}},
         [](FormRun& run, const Arguments& arguments) -> Result {
             TCommonPcb3DFormAdV8& form = run.form;
             DisplayReportsInMessagesPanel(form.context.FBoard, form.reports, arguments.Text(0));
             return {};
         },
         "writes the status and error lines into the Messages panel"},
        {"StatusReportToMessagesPanelList",
         {{"aProduct", ArgKind::kText}, {"aSourceFileName", ArgKind::kText}},
         [](FormRun& run, const Arguments& arguments) -> Result {
             StatusReportToMessagesPanelList(run.form.reports, arguments.Text(0), arguments.Text(1));
             return {};
         },
         "moves the status lines into the waiting panel entries"},
        {"ErrorReportToMessagesPanelList",
         {{"aProduct", ArgKind::kText}, {"aSourceFileName", ArgKind::kText}, {"aDisplay", ArgKind::kFlag}},
         [](FormRun& run, const Arguments& arguments) -> Result {
             // The indexes follow the parameter list above, and each accessor must match the
             // declared kind: 0 and 1 are texts, 2 is the flag.
             ErrorReportToMessagesPanelList(run.form.reports, arguments.Text(0), arguments.Text(1), arguments.Flag(2));
             return {};
         },
         "moves the error lines into the waiting panel entries, and writes them at once if asked"},
        {"SaveMessagePanelReport",
         {},
         [](FormRun& run, const Arguments&) -> Result {
             // Only the board and the settings are handed over, not form.reports. Lines still
             // queued there need a flush before this operation if they are to be in the saved
             // file.
             return SaveMessagePanelReport(run.form.context.FBoard, run.form.settings);
         },
         "saves the Messages panel as tab-separated text; gives the file's name"},
    };
}

// What a row passes shows how far it reaches: those given only FStatusReportList add to the queue
// of status lines, while those given the whole of form.reports can also touch the error lines and
// the waiting panel entries.
std::vector<FormOperation> FixedReports() {
    return {
        FormRow(
            "ReportPrefSettings",
            [](TCommonPcb3DFormAdV8& form) {
                ReportPrefSettings(form.context, form.settings, form.stacks, form.reports);
            },
            "status lines of the settings"),
        FormRow(
            "ReportServerDetails", [](TCommonPcb3DFormAdV8& form) { ReportServerDetails(form.reports); },
            "status lines of the editor and the plug-in"),
        FormRow(
            "ReportPcbFeaturesSettings",
            [](TCommonPcb3DFormAdV8& form) {
                ReportPcbFeaturesSettings(form.settings, form.reports.FStatusReportList);
            },
            "status lines of the switched-on features"),
        FormRow(
            "LayerStackToMessagesPanel",
            [](TCommonPcb3DFormAdV8& form) {
                LayerStackToMessagesPanel(form.context, form.stacks, form.reports.FStatusReportList);
            },
            "status lines of the layer stack"),
        FormRow(
            "LayerObjectListToMessagePanel",
            [](TCommonPcb3DFormAdV8& form) {
                // No context is passed, so this reports what earlier operations left in
                // form.stacks and cannot read the board itself.
                LayerObjectListToMessagePanel(form.stacks, form.reports.FStatusReportList);
            },
            "status lines of the layer stack's summary"),
        FormRow(
            "ReportLayerObjectListToMessagePanel",
            [](TCommonPcb3DFormAdV8& form) {
                // The whole of the reports is needed here because this row writes to the panel and
                // does not merely queue lines.
                ReportLayerObjectListToMessagePanel(form.context, form.stacks, form.reports);
            },
            "the layer stack's summary, written into the Messages panel"),
        {"GetSelectedDocParameterValues",
         {},
         [](FormRun& run, const Arguments&) -> Result {
             // An empty list is still a result: only the heading "GetSelectedDocParameterValues:"
             // is printed then.
             TStringList lines;
             GetSelectedDocParameterValues(run.form.context, lines);
             return lines;
         },
         "the project parameters that the SelectedDocParameters setting names"},
        {"FormatDistanceForReport",
         {{"aBoardThickness", ArgKind::kNumber}, {"aCopperThickness", ArgKind::kNumber}},
         [](FormRun& run, const Arguments& arguments) -> Result {
             // Both arguments are numbers, so swapping them would still compile; the board's
             // thickness comes first, the copper's second.
             return FormatDistanceForReport(run.form.context.FBoard, arguments.Number(0), arguments.Number(1));
         },
         "the thickness line, in the board's unit"},
        {"GetBuildDateText",
         {},
         [](FormRun& run, const Arguments&) -> Result { return GetBuildDateText(run.form.reports); },
         "the plug-in's build date"},
        {"GetPlugInVersionText",
         {},
         [](FormRun& run, const Arguments&) -> Result { return GetPlugInVersionText(run.form.reports); },
         "the plug-in's version"},
        {"GetHostVersionText",
         {},
         [](FormRun&, const Arguments&) -> Result { return GetHostVersionText(); },
         "the editor's version"},
    };
}

// These rows ignore the run and work on their arguments alone, so they can stand anywhere among
// the operations. ModelFileIsStep is marked kAnswer because its False is an ordinary reply, as for
// "part.wrl"; as a failure it would end the run and leave the board unsaved.
std::vector<FormOperation> Texts() {
    return {
        {"ModelFileIsStep",
         {{"aFileName", ArgKind::kText}},
         [](FormRun&, const Arguments& arguments) -> Result { return ModelFileIsStep(arguments.Text(0)); },
         "whether a model file's extension holds ST",
         FalseMeans::kAnswer},
        {"GetDataFromNameValueDelimitedString",
         {{"NameValueStr", ArgKind::kText}, {"Delim", ArgKind::kText}, {"Name", ArgKind::kFlag}},
         [](FormRun&, const Arguments& arguments) -> Result {
             return GetDataFromNameValueDelimitedString(arguments.Text(0), arguments.Text(1), arguments.Flag(2));
         },
         "the name or the value of a name-value text"},
        {"AddQuotesIfNeeded",
         {{"Text", ArgKind::kText}},
         [](FormRun&, const Arguments& arguments) -> Result { return AddQuotesIfNeeded(arguments.Text(0)); },
         "the text in double quotes when it holds a blank"},
    };
}

}  // namespace

// Joins the four groups in a fixed order, colours first, which is also the order in which --list
// prints them.
std::vector<FormOperation> ReportOperations() {
    std::vector<FormOperation> rows = Colours();
    // The braced list deduces one function pointer type, so a group added here must have the same
    // signature.
    for (auto family : {Flush, FixedReports, Texts}) {
        // family() returns a temporary that lives to the end of this statement, so its rows can be
        // moved out instead of copied.
        std::ranges::move(family(), std::back_inserter(rows));
    }
    return rows;
}

}  // namespace quorvel::formrun
