/*
 * Fills the panel's tree one category at a time: the caller's index picks a row of kCategories,
 * whose reader appends its lines to the caller's list. The readers share the structs lent by
 * PanelState. InitForPopulateTreeViewList has to run before the layers are asked for, since that
 * reader adds nothing until the main stack exists. Each reader runs guarded, and pending error
 * lines are shown after it.
 */
#include "board3d/panel/tree_lists.h"

#include <array>
#include <exception>
#include <string_view>

#include "board/access/gather.h"
#include "board/outline/keepouts.h"
#include "board3d/features/pipeline/height_rules.h"
#include "board3d/prepare/export_preparation.h"
#include "board3d/report/report_flush.h"
#include "host/pcb/components.h"
#include "host/pcb/figures.h"
#include "layerstack/report/stack_reports.h"

namespace quorvel {
namespace {

using CategoryReader = void (*)(const PanelState&, TStringList&);

struct CategoryRow {
    std::string_view what;  ///< In the error line of an exception.
    CategoryReader read;
};

// The rows must follow the order of PanelCategory, because the index is used directly as the
// subscript: 2 is kHoles and reaches GetHoleListForPanelTreeView.
constexpr std::array<CategoryRow, 8> kCategories{{
    {"Board Outline", GetBoardOutlineDataForPanelTreeView},
    {"Cut-Out", GetCutOutListForPanelTreeView},
    {"Hole", GetHoleListForPanelTreeView},
    {"Keepout", GetKeepoutListForPanelTreeView},
    {"Height Rule", GetHeightRuleListForPanelTreeView},
    {"Layer", GetLayerListForPanelTreeView},
    {"Component", GetComponentListForPanelTreeView},
    {"Assembly", GetAssemblyLayerForPanelTreeView},
}};

constexpr char kPanelErrorLog[] = "Populate Panel Error Log";

const char* SideWord(bool top) {
    return top ? "Top" : "Bottom";
}

// One hit on either assembly layer is enough. A layer that is not valid is passed over, so without
// a valid assembly layer the answer is false.
bool AssemblyLayersHold(const PanelState& state, const TObjectSet& kinds) {
    const BoardPtr& board = state.context.FBoard;
    for (const TV7_Layer layer : {state.settings.fTopAssemblyLayer, state.settings.fBottomAssemblyLayer}) {
        if (IsValidLayer(layer) && BoardHasObjectsOfSet(board, kinds, LegacyLayerOrNone(layer))) {
            return true;
        }
    }
    return false;
}

}  // namespace

void InitForPopulateTreeViewList(const PanelState& state) {
    state.reports.Guarded("Exception getting Vudedo layer data for Panel | ", [&] {
        PopulateMultiLayerObjectList(state.context, state.settings, state.stacks, state.reports);
    });
    // Comes after the stacks because it hands the names to the main stack. It stands outside the
    // guard above, so the names are still derived when reading the stacks has failed.
    SetupFileNames(state.context, DocumentNames::kFromBoard, state.settings, state.names, state.stacks, state.reports);
}

void PopulateTreeViewList(const PanelState& state, int index, TStringList& list) {
    state.stacks.fIsRigidFlexPcb = false;
    if (index >= 0 && index < static_cast<int>(kCategories.size())) {
        const CategoryRow& row = kCategories[index];
        state.reports.Guarded("Exception getting " + std::string(row.what) + " data for Panel | ",
                              [&] { row.read(state, list); });
    }
    // Looks at the whole error list, not just at what this category added, so lines left by the
    // initialisation are shown too, even for an index without a category.
    if (state.reports.FErrorReportList.Count() > 0) {
        ErrorReportToMessagesPanelList(state.reports, kPanelErrorLog, state.reports.FProductName, true);
    }
}

void GetBoardOutlineDataForPanelTreeView(const PanelState& state, TStringList& list) {
    // Must precede the Add: this call settles FOutlineLayerName, and it falls back to the board
    // shape when the chosen mechanical layer is not enabled.
    ReportBoardOutlineSource(state.context, state.settings, state.reports.FStatusReportList);
    list.Add(state.settings.FOutlineLayerName);
}

void GetKeepoutListForPanelTreeView(const PanelState& state, TStringList& list) {
    TShapeList keepouts;
    GetTopAndBottomKeepouts(state.context.FBoard, kShapeTolerance, keepouts);
    for (int index = 0; index < keepouts.Count(); ++index) {
        const TBoardOutlineObjectList& keepout = keepouts[index];
        const std::string name = keepout.fListName.empty() ? "Keepout" : std::string(keepout.fListName);
        // The position counts through both sides and is added to named keepouts as well: a first
        // list "KO" on the top gives "KO1=Top", an unnamed second one on the bottom
        // "Keepout2=Bottom".
        list.Add(name + std::to_string(index + 1) + "=" + SideWord(keepout.fTop));
    }
}

void GetHeightRuleListForPanelTreeView(const PanelState& state, TStringList& list) {
    const HeightRuleLook look{state.thicknesses.fBoardThicknessInPcbUnits, state.colours.fHeightRuleColour};
    TShapeList rules;
    HeightRulesToObjectList(state.context.FBoard, look, true, rules);
    HeightRulesToObjectList(state.context.FBoard, look, false, rules);
    // Both sides were gathered in one list, so the side is read back from each rule's fTop.
    for (const TBoardOutlineObjectList& rule : rules) {
        list.Add(std::string(rule.fListName) + "=" + SideWord(rule.fTop));
    }
}

void GetLayerListForPanelTreeView(const PanelState& state, TStringList& list) {
    const BoardStacks& stacks = state.stacks;
    if (!stacks.fMultiLayerObjectList) {
        return;
    }
    // The count test keeps record 0 valid. PopulateTreeViewList clears fIsRigidFlexPcb before it
    // calls this reader, so from there the main stack is listed.
    const bool fromSubstack = stacks.fIsRigidFlexPcb && stacks.fStacks && stacks.fStacks->Count() > 0;
    GetLayerListforPanel(fromSubstack ? stacks.fStacks->GetStackRecord(0) : *stacks.fMultiLayerObjectList, list);
}

void GetComponentListForPanelTreeView(const PanelState& state, TStringList& list) {
    CheckForSelectedComps(state.context);
    for (const auto& component :
         ObjectsAs<IPCB_Component>(GetBoardObjectsByObjectSetAllLayers(state.context.FBoard, {eComponentObject}))) {
        const TextPtr designator = component->Name();
        // A component without a name text still gets its line, which then begins with "=".
        list.Add((designator ? designator->GetState_Text() : std::string()) + "=" + component->GetState_Pattern());
    }
}

void GetAssemblyLayerForPanelTreeView(const PanelState& state, TStringList& list) {
    // Graphics and texts are asked for separately because each has its own entry; an entry appears
    // once even when both layers hold such objects.
    if (AssemblyLayersHold(state, {eArcObject, eTrackObject, eFillObject, eRegionObject})) {
        list.Add("AssemblyLayerGraphicsId");
    }
    if (AssemblyLayersHold(state, {eTextObject})) {
        list.Add("AssemblyLayerTextId");
    }
}

}  // namespace quorvel
