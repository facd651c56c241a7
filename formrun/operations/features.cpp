// The feature groups of the 3-D data: the pipeline's entries, its tables and its check board.
#include "base/text/number_text.h"
#include "board3d/features/boardclip/board_clipping.h"
#include "board3d/features/checkboard/check_board.h"
#include "board3d/features/pipeline/action_data.h"
#include "board3d/features/pipeline/action_tables.h"
#include "board3d/features/pipeline/height_rules.h"
#include "board3d/features/planes/plane_outlines.h"
#include "formrun/enum_names.h"
#include "formrun/operations/families.h"

namespace quorvel::formrun {
namespace {

/// The main stack; without one an error line, for the stack is read by PrepareFor3dExport.
const TMultiLayerObjectList* StackOf(TCommonPcb3DFormAdV8& form) {
    if (!form.stacks.fMultiLayerObjectList) {
        form.reports.FErrorReportList.Add("No layer stack: run PrepareFor3dExport first");
        return nullptr;
    }
    return &*form.stacks.fMultiLayerObjectList;
}

std::string BoolText(bool value) {
    return value ? "True" : "False";
}

std::vector<FormOperation> Tables() {
    return {
        {"GetDataFromOutliningAction",
         {{"Action", ArgKind::kEnum, kOutliningActionNames}},
         [](FormRun& run, const Arguments& arguments) -> Result {
             TOutliningAction action = arguments.Choice<TOutliningAction>(0);
             OutliningActionData data;
             GetDataFromOutliningAction(run.form.colours, run.form.thicknesses, action, data);
             return TStringList{"Action=" + std::string(NameOf(kOutliningActionNames, action)),
                                "Top=" + BoolText(data.Top),
                                "Dir=" + BoolText(data.Dir),
                                "Layer=" + std::to_string(data.Layer.ID),
                                "FeatureName=" + data.FeatureName,
                                "MpId=" + data.MpId,
                                "Thickness=" + FloatToStr(data.Thickness),
                                "Offset=" + FloatToStr(data.Offset),
                                "aColour=" + std::to_string(data.aColour)};
         },
         "the layer, name, side, extrusion and colour of a sided action, and its base action"},
        {"InternalPlaneActionTest",
         {{"aIndex", ArgKind::kInteger}, {"aAction", ArgKind::kEnum, kOutliningActionNames}, {"aTop", ArgKind::kFlag}},
         [](FormRun& run, const Arguments& arguments) -> Result {
             const TMultiLayerObjectList* stack = StackOf(run.form);
             return stack && InternalPlaneActionTest(*stack, arguments.Integer(0),
                                                     arguments.Choice<TOutliningAction>(1), arguments.Flag(2));
         },
         "whether the action fits the slot's side: planes only on an internal plane"},
        {"UpdateActionToAction",
         {{"aUpdateAction", ArgKind::kEnum, kUpdateActionNames}},
         [](FormRun&, const Arguments& arguments) -> Result {
             TOutliningAction action = olNONE;
             bool top = true;
             UpdateActionToAction(arguments.Choice<TUpdateAction>(0), action, top);
             return TStringList{"Action=" + std::string(NameOf(kOutliningActionNames, action)), "Top=" + BoolText(top)};
         },
         "the outlining action and side of a board update"},
        {"HeightRulesToObjectList",
         {{"aTop", ArgKind::kFlag}},
         [](FormRun& run, const Arguments& arguments) -> Result {
             TCommonPcb3DFormAdV8& form = run.form;
             TShapeList lists;
             HeightRulesToObjectList(form.context.FBoard,
                                     {.boardThickness = form.thicknesses.fBoardThicknessInPcbUnits,
                                      .colour = form.colours.fHeightRuleColour},
                                     arguments.Flag(0), lists);
             const double count = lists.Count();
             run.kept.Keep("Lists", std::move(lists));
             return count;
         },
         "the rooms of the side's height rules as outline lists; their number"},
    };
}

using LineWriter = void (*)(const std::string&, const std::string&);

FormOperation PanelLine(std::string_view name, LineWriter write, std::string_view summary) {
    return {name,
            {{"aSource", ArgKind::kText}, {"aLineText", ArgKind::kText}},
            [write](FormRun&, const Arguments& arguments) -> Result {
                write(arguments.Text(0), arguments.Text(1));
                return {};
            },
            summary};
}

std::vector<FormOperation> PanelLines() {
    return {
        PanelLine("WriteNormalLineToMessagePanel", WriteNormalLineToMessagePanel, "one status line, at once"),
        PanelLine("WriteErrorLineToMessagePanel", WriteErrorLineToMessagePanel, "one error line, at once"),
        PanelLine("WriteExceptionLineToMessagePanel", WriteExceptionLineToMessagePanel, "one exception line, at once"),
        PanelLine("WriteDebugLineToMessagePanel", WriteDebugLineToMessagePanel, "one debug line, at once"),
    };
}

FeatureState ShapeStateOf(TCommonPcb3DFormAdV8& form) {
    return {form.context, form.settings, form.stacks, form.reports, form.names, form.colours, form.thicknesses};
}

/// The board shape and the internal planes, which take plain values.
std::vector<FormOperation> BoardShapesAndPlanes() {
    return {
        {"PopulateBoardOutlineForPcbWithCastellatedHoles",
         {},
         [](FormRun& run, const Arguments&) -> Result {
             FeatureState state = ShapeStateOf(run.form);
             return StackOf(run.form) && PopulateBoardOutlineForPcbWithCastellatedHoles(state);
         },
         "the board profile united with the plated through holes inside it"},
        {"BuildInternalPlaneLists",
         {{"MlLayerListIndex", ArgKind::kInteger}, {"aUpper", ArgKind::kFlag}, {"aVerify", ArgKind::kFlag}},
         [](FormRun& run, const Arguments& arguments) -> Result {
             FeatureState state = ShapeStateOf(run.form);
             TShapeGroupList lists;
             const double index =
                 StackOf(run.form)
                     ? BuildInternalPlaneLists(state, arguments.Integer(0), arguments.Flag(1), arguments.Flag(2), lists)
                     : kNotFound;
             run.kept.Keep("Lists", std::move(lists));
             return index;
         },
         "the plane group of a slot's side, its clearances cut out; its index, or -1"},
        {"GetSplitPlaneOutlineLists",
         {{"aLayer", ArgKind::kLayer},
          {"aUpper", ArgKind::kFlag},
          {"aOffset", ArgKind::kFlag},
          {"aVerify", ArgKind::kFlag},
          {"aIndex", ArgKind::kInteger}},
         [](FormRun& run, const Arguments& arguments) -> Result {
             FeatureState state = ShapeStateOf(run.form);
             TShapeList lists;
             const bool read =
                 GetSplitPlaneOutlineLists(state, arguments.Layer(0), arguments.Flag(1), arguments.Flag(2),
                                           arguments.Flag(3), arguments.Integer(4), lists);
             run.kept.Keep("Lists", std::move(lists));
             return read;
         },
         "the shapes of a plane layer's split planes less their clearances"},
        {"GetSplitPlaneOutlines",
         {{"aLayer", ArgKind::kLayer},
          {"aUpper", ArgKind::kFlag},
          {"aVerify", ArgKind::kFlag},
          {"aIndex", ArgKind::kInteger}},
         [](FormRun& run, const Arguments& arguments) -> Result {
             FeatureState state = ShapeStateOf(run.form);
             TBoardOutlineObjectList list;
             return GetSplitPlaneOutlines(state, arguments.Layer(0), arguments.Flag(1), arguments.Flag(2),
                                          arguments.Integer(3), list);
         },
         "whether a plane layer's split planes would be checked on a temporary board"},
    };
}

}  // namespace

std::vector<FormOperation> FeatureOperations() {
    std::vector<FormOperation> operations = Tables();
    std::ranges::move(PanelLines(), std::back_inserter(operations));
    std::ranges::move(BoardShapesAndPlanes(), std::back_inserter(operations));
    return operations;
}

}  // namespace quorvel::formrun
