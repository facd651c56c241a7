#include "layerstack/editor/diff_pair_rules.h"
#include "layerstack/editor/stack_writing.h"
#include "layerstack/model/stack_measures.h"
#include "layerstack/planner/planner_export.h"
#include "layerstack/planner/planner_import.h"
#include "tests/layerstack/stack_support.h"

namespace quorvel::test {
namespace {

using testing::ElementsAre;

class StackWriting : public StackTest {
protected:
    /// Each conductor of the board with its thickness and, but for the last, its dielectric.
    TStringList BoardLayers() {
        TStringList layers;
        for (const TV7_Layer id : board->Data().stack.conductors) {
            const standin::LayerData& layer = Layer(id);
            layers.Add(testing::PrintToString(std::pair(layer.name, layer.copperThickness)));
            if (const auto& below = layer.dielectric; id != eV6_BottomLayer) {
                layers.Add(testing::PrintToString(std::tuple(below.type, below.height, below.constant)));
            }
        }
        return layers;
    }

    /// Leaves nothing of the layers' values, and inner layers that have to go.
    void Scramble() {
        board->Edit().layers.clear();
        SetStack(board, {{eV6_TopLayer}, {SignalLayer(9)}, {InternalPlane(1)}, {eV6_BottomLayer}}, eLayerStackBuildup);
    }
};

TEST_F(StackWriting, KeepsEveryConductorAndThickness) {
    for (const char* dielectrics : {"c", "p", "pcp", "pcpcpcp", "cpc", "ppcpp"}) {
        for (const TSpUnits units : {suVudedoPcbUnits, suMM}) {
            SCOPED_TRACE(dielectrics);
            const TMultiLayerObjectList stack = Read(dielectrics, eLayerStacks_InsidePairs);
            const TStringList expected = BoardLayers();
            TMultiLayerObjectList converted = stack;
            ConvertToUnits(converted, units);
            Scramble();
            UpdateLayerStackManagerFromMlObjectList(converted);

            EXPECT_EQ(BoardLayers(), expected);
            const TMultiLayerObjectList back = CreateFromLsm(board);
            EXPECT_EQ(Sketch(back), Sketch(stack));
            EXPECT_EQ(back.fBoardThicknessIncludingCopper, stack.fBoardThicknessIncludingCopper);
            EXPECT_EQ(back.fStackUp, suInternalLayerPairs);
        }
    }
}

TEST_F(StackWriting, ATableBringsTheWholeStackAndItsMasksToAnotherBoard) {
    for (const auto& [dielectrics, style] :
         {std::pair{"pcpcp", eLayerStacks_InsidePairs}, {"cpcpc", eLayerStack_Pairs}}) {
        standin::StackData& target = board->Edit().stack;
        target.showTopMask = target.showBottomMask = true;
        target.bottomMask->height = Mils(0.7);
        TMultiLayerObjectList stack = Read(dielectrics, style);
        const TStringList expected = BoardLayers();
        TDataHolderList table;
        SetUnitsForExportToCsv(stack);
        PopulateStackupPlannerCsv(stack, table);

        target = {};
        Scramble();
        TMultiLayerObjectList imported;
        imported.fBoard = board;
        PopulateFromStackUpPlanner(imported, table, stack.fStackUp);
        UpdateLayerStackManagerFromMlObjectList(imported);

        EXPECT_EQ(BoardLayers(), expected);
        EXPECT_EQ(target.bottomMask->height, Mils(0.7));
        EXPECT_TRUE(target.showTopMask && target.showBottomMask);
    }
}

TEST_F(StackWriting, RefusesWhatItCannotWriteBeforeChangingAnything) {
    const std::pair<const char*, void (*)(TMultiLayerObjectList&)> cases[] = {
        {"L3 is a plane", [](auto& stack) { stack[1].Lower.IsInternalPlane = true; }},
        {"both faces", [](auto& stack) { InitLowerElementProperties(stack[1]); }},
        {"both faces", [](auto& stack) { stack.Clear(); }},
        {"no dielectric above", [](auto& stack) { stack[0].Lower.AssignElement(stack[2].Lower); }},
        {"neither a core", [](auto& stack) { stack[2].fLayerObjectType = ltSurfaceMaterial; }},
        {"solder mask", [](auto& stack) { stack.fHasTopSolderMask = true; }},
        {"too few", [](auto& stack) { stack.SetItems(List(std::vector(32, stack[1]))); }},
        {"", [](auto& stack) { stack[2].Lower.Thickness = 1e12; }},
    };
    const TMultiLayerObjectList sound = Read("pcp", eLayerStacks_InsidePairs);
    Scramble();
    board->Edit().stack.topMask.reset();
    const standin::BoardData before = board->Data();
    for (const auto& [reason, spoil] : cases) {
        TMultiLayerObjectList stack = sound;
        spoil(stack);
        EXPECT_THAT([&] { UpdateLayerStackManagerFromMlObjectList(stack); },
                    testing::ThrowsMessage<std::exception>(testing::HasSubstr(reason)));
        EXPECT_TRUE(board->Data().stack == before.stack && board->Data().layers == before.layers) << reason;
    }
}

TEST_F(StackWriting, InsertsAmongTheLayersThatAreThere) {
    const TMultiLayerObjectList stack = Read("pcp", eLayerStacks_InsidePairs);
    Scramble();
    BuildInternalLayerPairStack(stack);
    AddSignalLayer({.Name = "Extra", .Thickness = 99.6}, board, Conductors()[1]);

    EXPECT_THAT(
        Project(Conductors(), &IPCB_LayerObject::GetState_LayerName),
        ElementsAre("Top", "L2", "Extra", "L3", LayerText(SignalLayer(9)), LayerText(InternalPlane(1)), "Bottom"));
    EXPECT_EQ(Conductors()[2]->GetState_CopperThickness(), 100);
}

TEST_F(StackWriting, EachConductorGetsTheBoardsDifferentialPairRules) {
    TMultiLayerObjectList stack = Read("cpc");
    AddRule(board, {.kind = eRule_Clearance, .name = "Other"});
    AddRule(board, {.kind = eRule_DifferentialPairsRouting,
                    .name = "USB",
                    .minGaps = {{eV6_MidLayer1, 30}},
                    .maxGaps = {{eV6_TopLayer, 50}, {eV6_MidLayer1, 70}}});
    PopulateDiffPairDataFromRules(stack);

    EXPECT_THAT(stack[0].Lower.DiffRules,
                ElementsAre(TDiffPairRuleData{.fPairName = "USB|L2", .fWidth = 70, .fCurrent = 30}));
    EXPECT_TRUE(stack[1].Upper.DiffRules.empty());
}

TEST_F(StackWriting, RulesFromATableReachTheirLayersInEditorUnits) {
    Build("c");
    TMultiLayerObjectList stack;
    stack.fBoard = board;
    PopulateFromStackUpPlanner(stack,
                               TableOf({"", ",Signal,Top,,,,35,0,0", ",Core,,,4,1000", ",Signal,Bottom,,,,35,0,0", "um",
                                        "A,127,254,1,50,100", "B,254,254,1,50,100"}),
                               suLayerPairs);
    server.SystemOptions()->SetState_DoOnlineDRC(true);
    CreateDiffPairRules(stack);

    const auto rules = ObjectsOf<IPCB_DifferentialPairsRoutingRule>(board);
    ASSERT_EQ(rules.size(), 2U);
    EXPECT_EQ(rules[0]->GetState_PreferedGap(eV6_TopLayer), Mils(5));
    EXPECT_EQ(rules[1]->GetState_PreferedGap(eV6_BottomLayer), Mils(10));
    EXPECT_EQ(rules[1]->GetState_Name(), "B");

    const Fault fault = Fault::Throw("SetState_PreferedGap");
    EXPECT_THROW(CreateDiffPairRules(stack), standin::EditorError);
    EXPECT_TRUE(server.SystemOptions()->GetState_DoOnlineDRC());
}

}  // namespace
}  // namespace quorvel::test
