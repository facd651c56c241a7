// The panel's tree lists, the temporary outline board's label and outline, and the small board operations of the 3-D
// data. The comparisons with an assembly take its lists, so they have no rows here.
#include "board3d/gapcheck/gap_check.h"
#include "board3d/gapcheck/outline_text.h"
#include "board3d/gapcheck/temp_outline.h"
#include "board3d/panel/board_lists.h"
#include "board3d/panel/library_lists.h"
#include "board3d/panel/tree_lists.h"
#include "board3d/small/library_references.h"
#include "board3d/small/step_copy.h"
#include "formrun/enum_names.h"
#include "formrun/operations/families.h"
#include "formrun/operations/form_parts.h"
#include "geometry/vector_math.h"
#include "placement/board_placement.h"

namespace quorvel::formrun {
namespace {

/// The form's state for one call; the panel's lists take the names that the export would use.
PanelState PanelOf(FormRun& run) {
    // The values are matched to PanelState by position, so their order must follow its own.
    // ExportOf and FeaturesOf pass the same seven parts of the form in other orders, so their
    // lists cannot be copied here.
    TCommonPcb3DFormAdV8& form = run.form;
    return {form.context, form.settings, form.colours, form.thicknesses, form.stacks, form.reports, form.names};
}

// Spells a flag for the label rows, which return several values as lines of text and so cannot
// return a bool itself.
std::string BoolText(bool value) {
    return value ? "True" : "False";
}

/// A row that appends to a list of lines, which is the result and which --lists keeps as "List".
template <typename Fill>
FormOperation LinesRow(std::string_view name, std::vector<Parameter> parameters, Fill fill, std::string_view summary) {
    // The lambda holds its own copy of fill, because the row is called long after LinesRow has
    // returned and a reference would dangle by then. The name and summary come in as views; the
    // callers here pass string literals, which last as long as the program.
    return {name, std::move(parameters),
            [fill](FormRun& run, const Arguments& arguments) -> Result {
                // Each call starts with an empty list, so lines of an earlier call are not
                // repeated in the result.
                TStringList list;
                fill(run, arguments, list);
                // The list is kept once fill has finished, so the kept list and the result hold
                // the same lines.
                run.kept.Keep("List", list);
                return list;
            },
            summary};
}

using CategoryReader = void (*)(const PanelState&, TStringList&);

// Adapts a reader that takes only the panel's state and a list, so the category rows need no
// lambda of their own. PanelOf is called inside the lambda, which bundles the form's state when
// the row runs and not when the table is built.
FormOperation CategoryRow(std::string_view name, CategoryReader read, std::string_view summary) {
    return LinesRow(
        name, {}, [read](FormRun& run, const Arguments&, TStringList& list) { read(PanelOf(run), list); }, summary);
}

/// Each category's name, then its lines indented by two blanks.
TStringList Flattened(const PanelCategoryList& categories) {
    // A category named Holes with the lines H1 and H2 gives three lines: Holes, then H1 and H2
    // with two blanks before each. A category without lines still gives its name, and the order of
    // the categories is kept.
    TStringList lines;
    for (const PanelCategoryLines& category : categories) {
        lines.Add(category.name);
        for (const std::string& line : category.lines) {
            lines.Add("  " + line);
        }
    }
    return lines;
}

// The rows of the panel's lists. Those that yield lines go through LinesRow or CategoryRow and so
// also keep their list; the first and the last are written out because they return something else.
std::vector<FormOperation> PanelRows() {
    return {
        {"InitForPopulateTreeViewList",
         {},
         [](FormRun& run, const Arguments&) -> Result {
             // This row belongs before the list rows. Every row makes its own PanelState, so what
             // is read here reaches the later ones through the form and not through this bundle.
             InitForPopulateTreeViewList(PanelOf(run));
             return {};
         },
         "reads the layer stacks and names the files, before the panel's lists"},
        LinesRow(
            "PopulateTreeViewList", {{"aIndex", ArgKind::kInteger}},
            [](FormRun& run, const Arguments& arguments, TStringList& list) {
                PopulateTreeViewList(PanelOf(run), arguments.Integer(0), list);
            },
            "the entries of one panel category: 0 outline, 1 cut-outs, 2 holes, 3 keep-outs, 4 height rules, "
            "5 layers, 6 components, 7 assembly layers"),
        CategoryRow("GetBoardOutlineDataForPanelTreeView", GetBoardOutlineDataForPanelTreeView, "the outline's source"),
        CategoryRow("GetCutOutListForPanelTreeView", GetCutOutListForPanelTreeView, "the names of the cut-outs"),
        CategoryRow("GetHoleListForPanelTreeView", GetHoleListForPanelTreeView, "an entry for each hole"),
        CategoryRow("GetKeepoutListForPanelTreeView", GetKeepoutListForPanelTreeView, "an entry for each keep-out"),
        CategoryRow("GetHeightRuleListForPanelTreeView", GetHeightRuleListForPanelTreeView,
                    "an entry for each height rule's room"),
        CategoryRow("GetLayerListForPanelTreeView", GetLayerListForPanelTreeView, "the layer stack's panel lines"),
        CategoryRow("GetComponentListForPanelTreeView", GetComponentListForPanelTreeView,
                    "designator=footprint for each component"),
        CategoryRow("GetAssemblyLayerForPanelTreeView", GetAssemblyLayerForPanelTreeView,
                    "what the assembly layers hold"),
        LinesRow(
            "PopulatePcbLibTreeViewLists", {{"aLayerName", ArgKind::kText}},
            [](FormRun& run, const Arguments& arguments, TStringList& list) {
                // The library call fills categories and not lines, so they are collected here
                // first and then flattened into the one list that LinesRow returns.
                PanelCategoryList categories;
                PopulatePcbLibTreeViewLists(PanelOf(run), arguments.Text(0), categories);
                list = Flattened(categories);
            },
            "the categories of a library layer, each followed by its entries"),
        {"GetCutOutsFromPcbAndScale",
         {{"aLinesToArcs", ArgKind::kFlag}, {"aScaleFactor", ArgKind::kNumber}},
         [](FormRun& run, const Arguments& arguments) -> Result {
             return GetCutOutsFromPcbAndScale(PanelOf(run), arguments.Flag(0), arguments.Number(1));
         },
         "refills the stack's cut-outs, scaled"},
    };
}

// The rows of the temporary outline boards: two draw and check a feature, one reads the outline
// back, and two take a label text apart without touching the form.
std::vector<FormOperation> OutlineBoardRows() {
    return {
        {"RunCheckForGaps",
         {{"aActionStr", ArgKind::kText}, {"aUpperLayer", ArgKind::kText}},
         [](FormRun& run, const Arguments& arguments) -> Result {
             RunCheckForGaps(ExportOf(run.form), arguments.Text(0), arguments.Text(1));
             return {};
         },
         "draws a feature (Pads, Vias, Traces, Polygons or Planes) of both sides of a slot, or of the whole board for "
         "an empty slot name, onto temporary outline boards and checks them for gaps"},
        {"CheckForGaps",
         {{"aAction", ArgKind::kEnum, kOutliningActionNames},
          {"aMlIndex", ArgKind::kInteger},
          {"aUpper", ArgKind::kFlag}},
         [](FormRun& run, const Arguments& arguments) -> Result {
             // The action was declared with kOutliningActionNames and is read as the enum, while
             // RunCheckForGaps above takes its feature and its slot as plain text.
             CheckForGaps(ExportOf(run.form), arguments.Choice<TOutliningAction>(0), arguments.Integer(1),
                          arguments.Flag(2));
             return {};
         },
         "the same for one side of one slot"},
        {"GetDataFromTempOutlinePcb",
         {},
         [](FormRun& run, const Arguments&) -> Result {
             TCommonPcb3DFormAdV8& form = run.form;
             // The outline itself is kept as LineList and only its size is returned, as a double:
             // an outline of four elements returns 4.
             TBoardOutlineObjectList lineList;
             GetDataFromTempOutlinePcb(form.settings, form.names, form.reports, lineList);
             run.kept.Keep("LineList", lineList);
             return static_cast<double>(lineList.Count());
         },
         "the outline of the current temporary outline board, relative to its origin; the number of elements"},
        {"GetNormalDataFromOutlineText",
         {{"aTextData", ArgKind::kText}},
         [](FormRun&, const Arguments& arguments) -> Result {
             // Both flags start as false, so the lines below have a defined value even where the
             // call leaves a flag alone.
             bool top = false;
             bool silkScreen = false;
             const std::string value = GetNormalDataFromOutlineText(arguments.Text(0), top, silkScreen);
             // One result has to carry three values, so each becomes a line with its key, such as
             // IsTop=True.
             return TStringList{"Result=" + value, "IsTop=" + BoolText(top), "IsSilkScreen=" + BoolText(silkScreen)};
         },
         "the feature that a label text names, and its side and kind"},
        {"GetMlDataFromOutlineText",
         {{"aTextData", ArgKind::kText}},
         [](FormRun&, const Arguments& arguments) -> Result {
             bool top = false;
             bool silkScreen = false;
             std::string core;
             const std::string value = GetMlDataFromOutlineText(arguments.Text(0), top, silkScreen, core);
             // The first three lines have the keys of the row above; the core's name follows as a
             // fourth.
             return TStringList{"Result=" + value, "IsTop=" + BoolText(top), "IsSilkScreen=" + BoolText(silkScreen),
                                "CoreName=" + core};
         },
         "the same in multi-layer mode, with the core's name"},
    };
}

std::vector<FormOperation> SmallRows() {
    return {
        {"MidPoint",
         {{"V1", ArgKind::kNumber}, {"V2", ArgKind::kNumber}},
         [](FormRun&, const Arguments& arguments) -> Result {
             return MidPoint(arguments.Number(0), arguments.Number(1));
         },
         "the middle of two values"},
        LinesRow(
            "GetLibRefVersesDesList", {},
            [](FormRun& run, const Arguments&, TStringList& list) { GetLibRefVersesDesList(run.form.context, list); },
            "reference=designators for the selected components, or all when FExportAllComponents is set"),
        {"SavePcbAsStepFile",
         {},
         [](FormRun& run, const Arguments&) -> Result {
             TCommonPcb3DFormAdV8& form = run.form;
             // The row is marked FalseMeans::kAnswer, so a false from this call counts as its
             // answer and not as a failure.
             return SavePcbAsStepFile(form.context, form.names, form.reports);
         },
         "copies the saved board file to the same name with the extension .Step, and reopens the board",
         FalseMeans::kAnswer},
        {"ScalePlacementList",
         {{"aFactor", ArgKind::kNumber}},
         [](FormRun& run, const Arguments& arguments) -> Result {
             // This changes the form's own list in place, so repeated runs add up: two runs with a
             // factor of 2 multiply by 4 in all.
             ScalePlacementList(run.form.placement.FPartPlacementList, arguments.Number(0));
             return {};
         },
         "multiplies the placement records and their body outlines"},
    };
}

}  // namespace

std::vector<FormOperation> PanelAndCompareOperations() {
    std::vector<FormOperation> rows = PanelRows();
    // The braces hold function pointers, so a family joins the table by being named here, provided
    // it has the same signature. The rows keep the order of this list, after those of PanelRows.
    for (auto family : {OutlineBoardRows, SmallRows}) {
        std::ranges::move(family(), std::back_inserter(rows));
    }
    return rows;
}

}  // namespace quorvel::formrun
