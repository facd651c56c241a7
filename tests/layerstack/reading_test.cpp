/*
 * Checks how the layers of a board become a list of slots, each a dielectric with the conductors
 * assigned to it. Build fills the fixture's board with thicknesses that follow from a layer's
 * position, a builder walks one of the board's stack interfaces, and the result is compared as a
 * sketch, as offsets and as total thicknesses. Changes to single layers have to come after Build
 * and before the builder runs, since a stack already read does not follow the board. Other tests
 * hand a builder a list of conductors, or another stack whose shape it takes over.
 */
#include "layerstack/editor/stack_builders.h"
#include "layerstack/model/stack_measures.h"
#include "layerstack/report/board_reports.h"
#include "tests/layerstack/stack_support.h"

namespace quorvel::test {
namespace {

using testing::ElementsAre;

using StackReading = StackTest;

TEST_F(StackReading, TheArrangementDecidesWhichSlotHasAConductorButNotTheDepths) {
    // In alternating layer pairs such as "cPc" a core holds the conductors on both sides and the
    // prepreg between holds none. In a build-up each slot holds the conductor above it, and the
    // last one Bottom as well. The custom style has no pairing of its own: "pcp" is read as
    // internal layer pairs, "cpcp" as layer pairs.
    const struct {
        const char* dielectrics;
        TLayerStackStyle style;
        const char* name;
        const char* sketch;
    } cases[] = {
        {"c", eLayerStack_Pairs, "Layer Pairs", "Top/Core/Bottom"},
        {"c", eLayerStacks_InsidePairs, "Internal Layer Pairs", "Top/Core/Bottom"},
        {"cPc", eLayerStack_Pairs, "Layer Pairs", "Top/Core/#L2 /Prepreg/ L3/Core/Bottom"},
        {"pcP", eLayerStacks_InsidePairs, "Internal Layer Pairs", "Top/Prepreg/ L2/Core/#L3 /Prepreg/Bottom"},
        {"pcp", eLayerStack_Pairs, "Layer Pairs", "Top/Prepreg/ L2/Core/ L3/Prepreg/Bottom"},
        {"pcp", eLayerStackBuildup, "Build Up", "Top/Prepreg/ L2/Core/ L3/Prepreg/Bottom"},
        {"pcp", eLayerStackCustom, "Internal Layer Pairs", "Top/Prepreg/ L2/Core/L3 /Prepreg/Bottom"},
        {"cpcp", eLayerStackCustom, "Layer Pairs", "Top/Core/L2 /Prepreg/ L3/Core/ L4/Prepreg/Bottom"},
        {"cPcpCpc", eLayerStack_Pairs, "Layer Pairs",
         "Top/Core/#L2 /Prepreg/ L3/Core/L4 /Prepreg/ #L5/Core/L6 /Prepreg/ L7/Core/Bottom"},
        {"pCpcpcP", eLayerStacks_InsidePairs, "Internal Layer Pairs",
         "Top/Prepreg/ #L2/Core/L3 /Prepreg/ L4/Core/L5 /Prepreg/ L6/Core/#L7 /Prepreg/Bottom"},
        {"ppPcPpp", eLayerStackBuildup, "Build Up",
         "Top/Prepreg/ L2/Prepreg/ #L3/Prepreg/ L4/Core/ #L5/Prepreg/ L6/Prepreg/ L7/Prepreg/Bottom"},
    };
    // An offset is the depth of a slot's dielectric below the top copper, with the dielectrics and
    // inner conductors above it added up: 10 + 2 = 12, then 12 + 20 + 3 = 35, then 35 + 30 + 4 =
    // 69. The copper of Top does not count.
    const double offsets[] = {0, 12, 35, 69, 114, 170, 237};
    for (const auto& [dielectrics, style, name, sketch] : cases) {
        SCOPED_TRACE(sketch);
        const TMultiLayerObjectList stack = Read(dielectrics, style);
        ASSERT_EQ(Sketch(stack), sketch);
        EXPECT_EQ(stack.fStackupName, name);
        const int count = stack.Count();
        for (int i = 0; i < count; ++i) {
            EXPECT_EQ(stack[i].fLayerObjectOffset, Mils(offsets[i]));
            EXPECT_EQ(stack[i].fIsTopLayer, i == 0);
            EXPECT_EQ(stack[i].fIsBottomLayer, i == count - 1);
        }
        // The last offset plus the last dielectric. For three slots that is 35 + 30 = 65 mil; the
        // outer copper of 1 and 4 mil and two masks of 0.4 mil make 70.8 with copper.
        const double substrate = offsets[count - 1] + 10 * count;
        EXPECT_EQ(stack.fBoardThickessForExtrusion, Mils(substrate));
        EXPECT_EQ(stack.fBoardThicknessIncludingCopper, Mils(substrate + 1 + (count + 1) + 0.8));
    }
}

// The last slot is called "BottomLayer" whatever the bottom layer's own name, which is kept in
// fBottomLayerName. A dielectric takes the name of the conductor above it, unless it has one of
// its own such as "Glue".
TEST_F(StackReading, NamesSlotsAfterTheirLayersAndTheLastAfterTheBottomOne) {
    Build("cpc");
    Layer(SignalLayer(2)).dielectric.name = "Glue";
    board->Edit().stack.topMask.reset();
    const TMultiLayerObjectList stack = CreateFromLsm(board);

    EXPECT_THAT(SlotNamesOf(stack), ElementsAre("Top", "L2", "BottomLayer"));
    EXPECT_THAT(Project(stack, &SlotProperties::fLayerObjectFolderName),
                ElementsAre("Top_Core_Folder", "L2_Prepreg_Folder", "Bottom_Core_Folder"));
    EXPECT_THAT(Project(stack, &SlotProperties::fLayerDielectricName),
                ElementsAre("Top_Di-Elec", "Glue", "L3_Di-Elec"));
    EXPECT_EQ(stack.fName, "Board Layer Stack");
    EXPECT_EQ(stack.fBottomLayerName, "Bottom");
    // The 70.8 mil of this stack less the 0.4 mil of the top mask that was removed.
    EXPECT_EQ(stack.fBoardThicknessIncludingCopper, Mils(70.4));
}

// The decoy names stand on the first and the third layer. A walk that looked for the name would
// end there and lose the slots below.
TEST_F(StackReading, KnowsTheBottomLayerByItsIdentifier) {
    Build("cpc");
    Layer(eV6_TopLayer).name = "BottomLayer";
    Layer(SignalLayer(3)).name = "bottomlayer";
    EXPECT_EQ(Sketch(CreateFromLsm(board)), "BottomLayer/Core/L2 /Prepreg/ bottomlayer/Core/Bottom");
}

// The build-up style of the board has no say for a flex stack. Five dielectrics give internal
// layer pairs, or layer pairs if the bottom pair is flex; four give layer pairs.
TEST_F(StackReading, AFlexBoardIsArrangedByItsNumberOfDielectrics) {
    Build("pcpcp", eLayerStackBuildup);
    const auto arrangement = [&](bool bottomPairIsFlex) {
        TMultiLayerObjectList stack;
        // Has to be set before PostCreateActions, as the stack is otherwise empty and the
        // dielectrics are counted on the board.
        stack.fBoard = board;
        stack.fIsFlex = true;
        stack.fBottomLayerPairIsFlex = bottomPairIsFlex;
        PostCreateActions(stack);
        return stack.fStackUp;
    };
    EXPECT_EQ(arrangement(false), suInternalLayerPairs);
    EXPECT_EQ(arrangement(true), suLayerPairs);
    Layer(SignalLayer(2)).dielectric.type = eNoDielectric;  // Its material makes it a core.
    EXPECT_EQ(arrangement(false), suInternalLayerPairs);
    Layer(SignalLayer(2)).dielectric.material.clear();
    EXPECT_EQ(arrangement(false), suLayerPairs);
}

// The first constant asked for fails and stays 0. The height of that dielectric is still read, or
// the substrate would not come to 65 mil.
TEST_F(StackReading, AnUnreadableDielectricCostsOnlyItsOwnValues) {
    Build("cpc");
    const Fault fault = Fault::Throw("GetState_DielectricConstant", {.after = 0, .times = 1});
    const TMultiLayerObjectList stack = CreateFromLsm(board);
    EXPECT_THAT(Project(stack, &SlotProperties::fLayerObjectDielectricConstant), ElementsAre(0, 4.5, 4.5));
    EXPECT_EQ(stack.fBoardThickessForExtrusion, Mils(65));
}

// The list of conductors stops at the second layer although no bottom layer was met. A board
// without conductors gives an empty stack, and one that yields no layer stack gives an empty text
// for its thickness.
TEST_F(StackReading, WalksEndWithoutABottomLayer) {
    EXPECT_TRUE(TwoLayerPcbCheck(board));
    board->Edit().stack.conductors = {eV6_TopLayer, eV6_MidLayer1};
    EXPECT_FALSE(TwoLayerPcbCheck(board));
    EXPECT_EQ(Conductors().Count(), 2);
    EXPECT_EQ(CollectElectricalLayerObjectsV6(board->GetLayerStack()), Conductors());

    board->Edit().stack.conductors.clear();
    EXPECT_TRUE(CreateFromLsm(board).empty());
    const Fault none = Fault::YieldNothing("GetLayerStackV7");
    EXPECT_EQ(CreateFromLsm(board).fCreatedFrom, "Layer Stack Manager");
    EXPECT_EQ(CalcBoardThicknessInCurrentPcbUnits(board), "");
}

TEST_F(StackReading, TheOtherBuildersAgreeOnAlternatingStacks) {
    for (const auto& [dielectrics, style] :
         {std::pair{"c", eLayerStack_Pairs}, {"cPcpc", eLayerStack_Pairs}, {"pCpcp", eLayerStacks_InsidePairs}}) {
        // Read builds the board as well, so the two builders below work on the very layers that
        // gave the expected stack.
        const TMultiLayerObjectList expected = Read(dielectrics, style);
        TMultiLayerObjectList onePass;
        PopulateFromAdStackInterface_V7(onePass, board->GetLayerStackV7());
        TMultiLayerObjectList normal;
        PopulateFromStackInterface(normal, board->GetLayerStack());

        for (const TMultiLayerObjectList& stack : {onePass, normal}) {
            EXPECT_EQ(Sketch(stack), Sketch(expected));
            EXPECT_EQ(stack.fBoardThicknessIncludingCopper, expected.fBoardThicknessIncludingCopper);
            // These builders call the last slot "Bottom", where CreateFromLsm says "BottomLayer".
            // A single slot is the first one too and is called "Top".
            EXPECT_EQ(stack.Last().fLayerObjectName, stack.Count() > 1 ? "Bottom" : "Top");
        }
        EXPECT_EQ(OffsetsOf(onePass), OffsetsOf(expected));
    }
}

// 60 mil of dielectric, 1 + 2 + 3 + 4 mil of copper and 0.8 mil of masks. Without the two inner
// conductors it would be 65.80.
TEST_F(StackReading, TheBoardsThicknessCountsTheCopperBetweenPrepregs) {
    Build("ppp", eLayerStackBuildup);
    EXPECT_EQ(CalcBoardThicknessInCurrentPcbUnits(board), "70.80 mil");
}

// A missing mask counts as 0.5 mil here, while CreateFromLsm leaves it out of the thickness. The
// mask that exists keeps its 0.4 mil.
TEST_F(StackReading, TheOlderInterfaceGuessesAMissingMask) {
    Build("c");
    board->Edit().stack.bottomMask.reset();
    TMultiLayerObjectList stack;
    PopulateFromStackInterface(stack, board->GetLayerStack());
    EXPECT_EQ(stack.Mask(true).DielectricThickness, Mils(0.4));
    EXPECT_EQ(stack.Mask(false).DielectricThickness, Mils(0.5));
    EXPECT_EQ(stack.Mask(true).DielectricMaterial, "Dielectric");
}

// The runs are cut from Top, L2, L3, L4 and Bottom. In the run from L2 to Bottom, L4 appears
// twice: below the prepreg and above the last core.
TEST_F(StackReading, FlexStackupsOfSeveralRunsOfLayers) {
    Build("pcpc");
    const ConductorList all = Conductors();
    const auto sketch = [](const ConductorList& layers) {
        TMultiLayerObjectList stack;
        AssignFlexStackup(stack, layers);
        return Sketch(stack) + " as " + stack.Last().fLayerObjectName;
    };
    EXPECT_EQ(sketch({all[4]}), "/No Dielectric/Bottom as Bottom");
    EXPECT_EQ(sketch({all[3], all[4]}), "L4/Core/Bottom as Bottom");
    EXPECT_EQ(sketch({all[1], all[2], all[3], all[4]}), "L2/Core/L3 /Prepreg/L4 L4/Core/Bottom as Bottom");
    // A run that stops short of the bottom layer gives a single slot, named after its upper
    // conductor.
    EXPECT_EQ(sketch({all[1], all[2], all[3]}), "L2/Core/L3 as L2");
}

// Five conductors add nothing through AssignCustomStackup, so the sketch shows just the three
// slots of "pcp". The offsets leave out the copper: 10, then 10 + 20 = 30.
TEST_F(StackReading, CustomStackups) {
    TMultiLayerObjectList stack;
    Build("pcpc");
    const ConductorList five = Conductors();
    AssignCustomStackup(stack, five);
    Build("pcp");
    AssignCustomStackup(stack, Conductors());
    EXPECT_EQ(Sketch(stack), "Top/Prepreg/L2 /Core/ L3/Prepreg/Bottom");
    EXPECT_THAT(OffsetsOf(stack), ElementsAre(0, Mils(10), Mils(30)));

    // Emptied so that the slots checked next come from AssignCustomStackupExt alone, which does
    // accept the five conductors.
    stack.Clear();
    AssignCustomStackupExt(stack, five);
    EXPECT_THAT(SlotNamesOf(stack), ElementsAre("Top", "L2", "L3", "Bottom"));
    EXPECT_THAT(OffsetsOf(stack), ElementsAre(0, Mils(10), Mils(30), Mils(60)));
    EXPECT_THAT(desktop.BoxTexts(), ElementsAre("Not in stack", testing::HasSubstr("Layer Pair Name : L3")));
}

// The substack starts at L3, the third slot of the base. Its dielectrics of 30, 40 and 50 mil,
// copper of 3 + 4 + 5 + 6 mil and masks of 0.8 mil make 138.8.
TEST_F(StackReading, SubstacksShapedAfterAnotherStack) {
    Build("cpcpc");
    TMultiLayerObjectList base;
    PopulateFromStackInterface(base, board->GetLayerStack());
    AddSubstack(board, "Part", true, {SignalLayer(3), SignalLayer(4), SignalLayer(5), eV6_BottomLayer});

    TMultiLayerObjectList copied;
    PopulateFromBaseMlObjectListObjects(copied, Substack(0), base);
    EXPECT_EQ(Sketch(copied), "L3/Core/L4 /Prepreg/ L5/Core/Bottom");
    EXPECT_EQ(copied.fBoardThicknessIncludingCopper, Mils(138.8));
    EXPECT_EQ(copied.fCreatedFrom, "Layers created from : Board Layer Stack");

    // Changed in the base alone, so the feature name of the first shaped slot proves that its type
    // comes from there and not from the board.
    base[2].fLayerObjectType = ltSurfaceMaterial;
    TMultiLayerObjectList shaped;
    PopulateStackUsingMain(shaped, Substack(0), base);
    EXPECT_THAT(SlotNamesOf(shaped), ElementsAre("L3", "L4", "", "Bottom"));
    EXPECT_EQ(shaped[0].fLayerObjectFeatureName, "L3_Surface Material");
    EXPECT_TRUE(shaped.fIsFlex);
}

}  // namespace
}  // namespace quorvel::test
