// The feature groups of the 3-D data: the pipeline's entries, its tables and its check board.
#include "base/text/number_text.h"
#include "board3d/features/boardclip/board_clipping.h"
#include "board3d/features/checkboard/check_board.h"
#include "board3d/features/clipping/clipper_road.h"
#include "board3d/features/clipping/host_pours.h"
#include "board3d/features/feature_state.h"
#include "board3d/features/gather/gather.h"
#include "board3d/features/pipeline/action_data.h"
#include "board3d/features/pipeline/action_tables.h"
#include "board3d/features/pipeline/feature_outlines.h"
#include "board3d/features/pipeline/height_rules.h"
#include "board3d/features/pipeline/slot_features.h"
#include "board3d/features/planes/plane_outlines.h"
#include "formrun/enum_names.h"
#include "formrun/operations/families.h"
#include "formrun/operations/form_parts.h"

namespace quorvel::formrun {
namespace {

/// The main stack; without one an error line, for the stack is read by PrepareFor3dExport.
const TMultiLayerObjectList* StackOf(TCommonPcb3DFormAdV8& form) {
    // Callers test the returned pointer before they use it. The check is also what writes the
    // error line, so calling this twice in one operation without a stack would add the line twice.
    if (!form.stacks.fMultiLayerObjectList) {
        form.reports.FErrorReportList.Add("No layer stack: run PrepareFor3dExport first");
        return nullptr;
    }
    // Points into the form's own member and hands over no ownership. The pointer holds good as
    // long as that stack is neither replaced nor cleared, so use it within the operation and do
    // not store it.
    return &*form.stacks.fMultiLayerObjectList;
}

std::string BoolText(bool value) {
    return value ? "True" : "False";
}

// Builds the rows that look something up or convert it: action data, plane test, board update
// action and height rules. Apart from the height rules, which keep a list on the run, they give
// their whole answer in the result.
std::vector<FormOperation> Tables() {
    return {
        {"GetDataFromOutliningAction",
         {{"Action", ArgKind::kEnum, kOutliningActionNames}},
         [](FormRun& run, const Arguments& arguments) -> Result {
             // A variable and not a constant, because the call below takes it and may leave the
             // base action in it. The Action line is written from it after the call, so it can
             // name another action than the one passed in.
             TOutliningAction action = arguments.Choice<TOutliningAction>(0);
             OutliningActionData data;
             GetDataFromOutliningAction(run.form.colours, run.form.thicknesses, action, data);
             // The layer is given by its ID and the colour as a plain integer, while the action is
             // given by its name from kOutliningActionNames, the same table that the parameter is
             // read with.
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
             // The && keeps *stack from being read when there is no stack. The result is then
             // false as well, which this row otherwise uses as an answer; the error line added by
             // StackOf tells the two cases apart.
             return stack && InternalPlaneActionTest(*stack, arguments.Integer(0),
                                                     arguments.Choice<TOutliningAction>(1), arguments.Flag(2));
         },
         "whether the action fits the slot's side: planes only on an internal plane",
         FalseMeans::kAnswer},
        {"UpdateActionToAction",
         {{"aUpdateAction", ArgKind::kEnum, kUpdateActionNames}},
         [](FormRun&, const Arguments& arguments) -> Result {
             // These starting values are what the row reports for an update action that leaves
             // them untouched: olNONE on the top side.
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
             // Works from plain values, the board, its thickness and the rule colour, and needs
             // neither a FeatureState nor the layer stack. That is why the row does not go through
             // KeepShapes or ask StackOf.
             HeightRulesToObjectList(form.context.FBoard,
                                     {.boardThickness = form.thicknesses.fBoardThicknessInPcbUnits,
                                      .colour = form.colours.fHeightRuleColour},
                                     arguments.Flag(0), lists);
             // Counted before the move in the next statement, for afterwards the list's content
             // belongs to run.kept and lists can no longer be relied on. Counts are passed as
             // double, the number type that results use here.
             const double count = lists.Count();
             run.kept.Keep("Lists", std::move(lists));
             return count;
         },
         "the rooms of the side's height rules as outline lists; their number"},
    };
}

/// Runs a step that fills layer lists and keeps them under `name`; the result is the number of groups.
template <typename Step>
Result KeepGroups(FormRun& run, const char* name, Step step) {
    // The step fills this local list, and it is handed to run.kept once the step is done. If the
    // step throws, nothing is stored under the name.
    TShapeGroupList groups;
    // Checked before the state is built and the step is run. Without a stack the result is the
    // boolean false and Keep is not called, so this call puts no list under the name. That differs
    // from a step that finds nothing, which gives the number 0 and keeps an empty list.
    if (!StackOf(run.form)) {
        return false;
    }
    FeatureState state = FeaturesOf(run.form);
    // The step runs here, before the function returns, so the callers' lambdas may capture their
    // arguments by reference.
    step(state, groups);
    // Taken while the groups are still here, since the move below empties them into run.kept. A
    // step that leaves three groups gives 3 and keeps all three.
    const double count = groups.Count();
    run.kept.Keep(name, std::move(groups));
    return count;
}

/// The same for one list of shapes, whose step gives the result.
template <typename Step>
Result KeepShapes(FormRun& run, const char* name, Step step) {
    // Unlike KeepGroups this does not ask for a layer stack, so a row that needs one must check it
    // before calling. The two height-rule and keep-out rows do so.
    TShapeList shapes;
    FeatureState state = FeaturesOf(run.form);
    // The step computes its result while the list is still in place, so it may return
    // lists.Count(). The list is kept whatever the result is, also when the step returns false.
    const Result result = step(state, shapes);
    run.kept.Keep(name, std::move(shapes));
    return result;
}

// Shared by the rows whose parameter is called aAction and comes without other settings. Rows that
// spell it Action declare their own, since the name is part of the row.
const Parameter kAction{"aAction", ArgKind::kEnum, kOutliningActionNames};

// Builds the rows that give groups for the slots of the layer stack. They share KeepGroups, so a
// missing stack is dealt with there and the lambdas can count on having one. Most return the
// number of groups; ProcessLayer returns an index instead.
std::vector<FormOperation> SlotFeatures() {
    return {
        {"GetCopperPcbFeatureLists",
         {{"aMlIndex", ArgKind::kInteger}, {"aCombineFeatures", ArgKind::kFlag}, {"aIncludePolygons", ArgKind::kFlag}},
         [](FormRun& run, const Arguments& arguments) -> Result {
             // The arguments are read inside the step, so they are not looked at when the stack is
             // missing. Positions 1 and 2 are the combine and polygon flags, in that order.
             return KeepGroups(run, "LayerLists", [&](FeatureState& state, TShapeGroupList& groups) {
                 GetCopperPcbFeatureLists(state, arguments.Integer(0), arguments.Flag(1), arguments.Flag(2), groups);
             });
         },
         "the pad, via, track, pour and plane groups of both sides of a slot; their number"},
        {"ProcessLayerPair",
         {{"aLayerIndex", ArgKind::kInteger}, kAction},
         [](FormRun& run, const Arguments& arguments) -> Result {
             return KeepGroups(run, "LayerLists", [&](FeatureState& state, TShapeGroupList& groups) {
                 ProcessLayerPair(state, arguments.Integer(0), arguments.Choice<TOutliningAction>(1), groups);
             });
         },
         "the feature's groups of both sides of a slot"},
        {"ProcessTopAndBottomLayerItems",
         {{"aIndex", ArgKind::kInteger}, kAction},
         [](FormRun& run, const Arguments& arguments) -> Result {
             // Kept under "Lists", where the other rows of this table use "LayerLists". Whoever
             // fetches the groups afterwards has to ask for the name of the row that was run.
             return KeepGroups(run, "Lists", [&](FeatureState& state, TShapeGroupList& groups) {
                 ProcessTopAndBottomLayerItems(state, arguments.Integer(0), arguments.Choice<TOutliningAction>(1),
                                               groups);
             });
         },
         "the feature's group of the top of the first slot and of the bottom of the last"},
        {"ProcessPlanes",
         {{"aIndex", ArgKind::kInteger}},
         [](FormRun& run, const Arguments& arguments) -> Result {
             return KeepGroups(run, "LayerLists", [&](FeatureState& state, TShapeGroupList& groups) {
                 ProcessPlanes(state, arguments.Integer(0), groups);
             });
         },
         "the plane groups of the slot's internal planes"},
        {"ProcessLayer",
         {{"aIndex", ArgKind::kInteger}, kAction, {"aTop", ArgKind::kFlag}, {"aVerify", ArgKind::kFlag}},
         [](FormRun& run, const Arguments& arguments) -> Result {
             // Starts as not found because KeepGroups skips the step when there is no stack. The
             // value then stays as it is and the row answers -1.
             double index = kNotFound;
             // The count that KeepGroups returns is dropped on purpose: this row answers with the
             // index that the step stores through the captured reference. The groups are still
             // kept under "LayerLists".
             KeepGroups(run, "LayerLists", [&](FeatureState& state, TShapeGroupList& groups) {
                 index = ProcessLayer(state, arguments.Integer(0), arguments.Choice<TOutliningAction>(1),
                                      arguments.Flag(2), arguments.Flag(3), groups);
             });
             return index;
         },
         "one feature of one side as a group; its index, or -1"},
    };
}

// Builds the rows for height rules and keep-outs. Both check the stack, run their step through
// KeepShapes and answer with the number of lists.
std::vector<FormOperation> RuleLists() {
    return {
        {"ProcessPcbHeightRules",
         {{"aIndex", ArgKind::kInteger}},
         [](FormRun& run, const Arguments& arguments) -> Result {
             // KeepShapes has no such check, so it is made here, before any list exists. False
             // therefore means that there was no stack, while 0 means that the slot gave no lists.
             if (!StackOf(run.form)) {
                 return false;
             }
             return KeepShapes(run, "LayerLists", [&](FeatureState& state, TShapeList& lists) -> Result {
                 ProcessPcbHeightRules(state, arguments.Integer(0), lists);
                 // The cast makes the count a double, so the result holds a number as in the rows
                 // that count groups.
                 return static_cast<double>(lists.Count());
             });
         },
         "the height-rule lists of the outer sides that the slot has; their number"},
        {"ProcessPcbKeepouts",
         {{"aIndex", ArgKind::kInteger}},
         [](FormRun& run, const Arguments& arguments) -> Result {
             // The same guard as for the height rules: leaving early means that no list is stored
             // under "Lists" by this call.
             if (!StackOf(run.form)) {
                 return false;
             }
             return KeepShapes(run, "Lists", [&](FeatureState& state, TShapeList& lists) -> Result {
                 ProcessPcbKeepouts(state, arguments.Integer(0), lists);
                 return static_cast<double>(lists.Count());
             });
         },
         "the keep-out lists of the outer sides that the slot has; their number"},
    };
}

// Builds the rows that outline one feature by several methods: from the board's objects, with the
// polygon clipper, or by pouring on a temporary board. None of them asks StackOf itself. Those
// giving a TShapeList go through KeepShapes; the two giving a TBoardOutlineObjectList do the same
// steps by hand.
std::vector<FormOperation> FeatureOutlines() {
    return {
        {"GetOutlineListsFromVudedo",
         {{"aMlLayerListIndex", ArgKind::kInteger},
          kAction,
          {"aUpperFeature", ArgKind::kFlag},
          {"aVerify", ArgKind::kFlag},
          {"aRelativeToOrigin", ArgKind::kFlag}},
         [](FormRun& run, const Arguments& arguments) -> Result {
             return KeepShapes(run, "Lists", [&](FeatureState& state, TShapeList& lists) -> Result {
                 // The result is what the function itself returns, not a count of the lists. The
                 // last three flags are side, verify and relative to origin, in that order.
                 return GetOutlineListsFromVudedo(state, arguments.Integer(0), arguments.Choice<TOutliningAction>(1),
                                                  arguments.Flag(2), arguments.Flag(3), arguments.Flag(4), lists);
             });
         },
         "one feature of one side of a slot as shapes with the group's properties"},
        {"GetOutlineListsFromVudedoForUpdate",
         {{"aMlLayerListIndex", ArgKind::kInteger}, kAction, {"aUpperFeature", ArgKind::kFlag}},
         [](FormRun& run, const Arguments& arguments) -> Result {
             return KeepShapes(run, "Lists", [&](FeatureState& state, TShapeList& lists) -> Result {
                 // Takes no verify or origin flag, so the caller cannot choose them here; the
                 // slot, the action and the side are all it is given.
                 return GetOutlineListsFromVudedoForUpdate(
                     state, arguments.Integer(0), arguments.Choice<TOutliningAction>(1), arguments.Flag(2), lists);
             });
         },
         "the same relative to the origin, cut to the board when asked, the mask as its sheet"},
        {"GetOutlineDataFromPcb",
         {{"Action", ArgKind::kEnum, kOutliningActionNames}, {"Verify", ArgKind::kFlag}},
         [](FormRun& run, const Arguments& arguments) -> Result {
             // KeepShapes works on a TShapeList and this is another type, so the row builds the
             // state, fills the list, counts it and keeps it on its own. The count has to come
             // before the move.
             TBoardOutlineObjectList list;
             FeatureState state = FeaturesOf(run.form);
             GetOutlineDataFromPcb(state, arguments.Choice<TOutliningAction>(0), arguments.Flag(1), list);
             const double count = list.Count();
             run.kept.Keep("List", std::move(list));
             return count;
         },
         "one list of a sided feature for the gap check; its number of elements"},
        {"GetElementsFromPcb",
         {kAction, {"aTop", ArgKind::kFlag}, {"aLayer", ArgKind::kLayer}},
         [](FormRun& run, const Arguments& arguments) -> Result {
             return KeepShapes(run, "Lists", [&](FeatureState& state, TShapeList& lists) -> Result {
                 // This function returns nothing that the row uses, so the number of lists is the
                 // result. The layer is passed on its own beside the side flag, and neither is
                 // derived from the other here.
                 GetElementsFromPcb(state, arguments.Choice<TOutliningAction>(0), arguments.Flag(1), arguments.Layer(2),
                                    lists);
                 return static_cast<double>(lists.Count());
             });
         },
         "the outline lists of the feature's board objects on a layer; their number"},
        {"GetOutlineListsUsingPolygonClipper",
         {kAction,
          {"aTop", ArgKind::kFlag},
          {"aVerify", ArgKind::kFlag},
          {"aRelativeToOrigin", ArgKind::kFlag},
          {"aLayer", ArgKind::kLayer}},
         [](FormRun& run, const Arguments& arguments) -> Result {
             return KeepShapes(run, "ReturnShapes", [&](FeatureState& state, TShapeList& shapes) -> Result {
                 // The layer is the last parameter of the row and the last argument of the call,
                 // but the output list stands before it. Keep that in mind when adding a flag, or
                 // the positions 1 to 3 will shift.
                 return GetOutlineListsUsingPolygonClipper(state, arguments.Choice<TOutliningAction>(0),
                                                           arguments.Flag(1), arguments.Flag(2), arguments.Flag(3),
                                                           shapes, arguments.Layer(4));
             });
         },
         "the feature's united shapes on a layer, made by the polygon clipper"},
        {"GetOutlineListPolygonClipper",
         {kAction, {"aVerify", ArgKind::kFlag}},
         [](FormRun& run, const Arguments& arguments) -> Result {
             // The clipper's counterpart of GetOutlineDataFromPcb, with the same two arguments,
             // the same kept name "List" and the same order of count and move. Running one after
             // the other stores both results under one name.
             TBoardOutlineObjectList list;
             FeatureState state = FeaturesOf(run.form);
             GetOutlineListPolygonClipper(state, arguments.Choice<TOutliningAction>(0), arguments.Flag(1), list);
             const double count = list.Count();
             run.kept.Keep("List", std::move(list));
             return count;
         },
         "the clipper's shapes of a sided feature as one list; its number of elements"},
        {"GetOutlineListsUsingVudedoPolygons",
         {{"aFeatureName", ArgKind::kText},
          {"aLayer", ArgKind::kLayer},
          kAction,
          {"aUpperFeature", ArgKind::kFlag},
          {"aRelativeToOrigin", ArgKind::kFlag},
          {"aVerify", ArgKind::kFlag}},
         [](FormRun& run, const Arguments& arguments) -> Result {
             return KeepShapes(run, "Shapes", [&](FeatureState& state, TShapeList& shapes) -> Result {
                 // Position 4 is relative to origin and position 5 is verify, the reverse of
                 // GetOutlineListsFromVudedo and GetOutlineListsUsingPolygonClipper. All are plain
                 // flags, so the compiler would not notice a swap.
                 return GetOutlineListsUsingVudedoPolygons(state, arguments.Text(0), arguments.Layer(1),
                                                           arguments.Choice<TOutliningAction>(2), arguments.Flag(3),
                                                           arguments.Flag(4), arguments.Flag(5), shapes);
             });
         },
         "the feature's shapes made by pouring round it on a temporary board"},
        {"GetPolygonsFromPcb",
         {{"aLayerToOutline", ArgKind::kLayer}, {"aRelativeToOrigin", ArgKind::kFlag}},
         [](FormRun& run, const Arguments& arguments) -> Result {
             return KeepShapes(run, "Shapes", [&](FeatureState& state, TShapeList& shapes) -> Result {
                 // The row is marked FalseMeans::kAnswer, so false is a valid reply and not a
                 // failure. The list is kept under "Shapes" in that case too.
                 return GetPolygonsFromPcb(state, arguments.Layer(0), arguments.Flag(1), shapes);
             });
         },
         "the board's pours on a layer",
         FalseMeans::kAnswer},
    };
}

using LineWriter = void (*)(const std::string&, const std::string&);

// Makes one row from a name, a writer and a summary, so that the message panel rows share one
// parameter list and one body. The callers pass string literals, whose text lasts as long as the
// program, so the views do not outlive what they point to.
FormOperation PanelLine(std::string_view name, LineWriter write, std::string_view summary) {
    return {name,
            {{"aSource", ArgKind::kText}, {"aLineText", ArgKind::kText}},
            [write](FormRun&, const Arguments& arguments) -> Result {
                // The writer is a plain function pointer captured by value, so the row can be
                // called long after PanelLine has returned. The source comes first and the line
                // text second; both are strings, so a swap would still compile.
                write(arguments.Text(0), arguments.Text(1));
                return {};
            },
            summary};
}

// The rows differ in the writer they call and take the same two texts. A writer of another
// signature does not fit LineWriter and needs a row of its own.
std::vector<FormOperation> PanelLines() {
    return {
        PanelLine("WriteNormalLineToMessagePanel", WriteNormalLineToMessagePanel, "one status line, at once"),
        PanelLine("WriteErrorLineToMessagePanel", WriteErrorLineToMessagePanel, "one error line, at once"),
        PanelLine("WriteExceptionLineToMessagePanel", WriteExceptionLineToMessagePanel, "one exception line, at once"),
        PanelLine("WriteDebugLineToMessagePanel", WriteDebugLineToMessagePanel, "one debug line, at once"),
    };
}

/// The board shape and the internal planes, which take plain values.
std::vector<FormOperation> BoardShapesAndPlanes() {
    // These rows write out their own bodies because each departs from KeepGroups and KeepShapes:
    // one keeps nothing, one keeps its list even without a stack, one returns a read flag, and one
    // throws its list away.
    return {
        {"PopulateBoardOutlineForPcbWithCastellatedHoles",
         {},
         [](FormRun& run, const Arguments&) -> Result {
             FeatureState state = FeaturesOf(run.form);
             // StackOf stands on the left so that the profile is built only when there is a stack.
             // Without one the result is false and the error line says why. No list is kept; the
             // row gives a plain yes or no.
             return StackOf(run.form) && PopulateBoardOutlineForPcbWithCastellatedHoles(state);
         },
         "the board profile united with the plated through holes inside it"},
        {"BuildInternalPlaneLists",
         {{"MlLayerListIndex", ArgKind::kInteger}, {"aUpper", ArgKind::kFlag}, {"aVerify", ArgKind::kFlag}},
         [](FormRun& run, const Arguments& arguments) -> Result {
             FeatureState state = FeaturesOf(run.form);
             TShapeGroupList lists;
             // Without a stack the builder is not called and the index is kNotFound, given as -1.
             // Unlike KeepGroups, the row then goes on and keeps an empty list under "Lists", so a
             // result of an earlier call is not mistaken for this one.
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
             FeatureState state = FeaturesOf(run.form);
             TShapeList lists;
             // Held in a variable because the list has to be moved into run.kept between the call
             // and the return. The list is kept whether the flag is true or false.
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
             FeatureState state = FeaturesOf(run.form);
             // Needed as the function's output argument and dropped when the row ends. The row
             // reports the yes or no alone, and false is an answer here, as its
             // FalseMeans::kAnswer says.
             TBoardOutlineObjectList list;
             return GetSplitPlaneOutlines(state, arguments.Layer(0), arguments.Flag(1), arguments.Flag(2),
                                          arguments.Integer(3), list);
         },
         "whether a plane layer's split planes would be checked on a temporary board",
         FalseMeans::kAnswer},
    };
}

}  // namespace

// Joins the tables of this file into one, in a fixed order: slot features, rule lists, feature
// outlines, tables, panel lines, then board shapes and planes. A new table has to be added here,
// or its rows will not be among the operations returned.
std::vector<FormOperation> FeatureOperations() {
    std::vector<FormOperation> operations = SlotFeatures();
    // The three functions have the same signature, so the braced list holds function pointers and
    // each table is built only when its turn comes.
    for (auto family : {RuleLists, FeatureOutlines, Tables}) {
        // Each call returns a fresh temporary vector that lasts until the end of the statement, so
        // its rows are moved and not copied. The back_inserter appends them, which keeps the rows
        // already there in front.
        std::ranges::move(family(), std::back_inserter(operations));
    }
    std::ranges::move(PanelLines(), std::back_inserter(operations));
    std::ranges::move(BoardShapesAndPlanes(), std::back_inserter(operations));
    return operations;
}

}  // namespace quorvel::formrun
