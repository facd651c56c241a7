/*
 * Checks the stack model by itself: copying stacks and moving shapes out of them, looking up
 * slots, via spans, file and attribute names, units, offsets and update flags. Most tests read a
 * stack from a short string of dielectrics, change it through one or two calls and compare slots
 * or a sketch of them. A slot stands for one dielectric with the conductors it holds, so a board
 * of four conductors has three slots. Several calls empty their source, which makes the order of
 * calls and checks matter.
 */
#include "layerstack/model/stack_measures.h"
#include "layerstack/model/stack_shaping.h"
#include "tests/layerstack/stack_support.h"
#include "tests/support/outlines.h"

namespace quorvel::test {
namespace {

using testing::ElementsAre;

using StackModel = StackTest;

// With 10000 units to the mil this is 1 by 2 mils, hence the area of 2 after the change to mils
// further down.
const TBoardOutlineObjectList kShape = RectangleOf({0, 0, 10000, 20000});

TEST_F(StackModel, ACopyReplacesTheStackAndTakesTheSlotsShapes) {
    TMultiLayerObjectList source = Read("cpc");
    source[0].fLayerConductors = source[0].fTopKeepOuts = source.fPcbCutOuts = source.fHeightRules = {kShape};
    source[0].fBlindOrBuriedViaHoles = source.fPcbProfile = kShape;
    source.fViaData = {"Via"};
    TMultiLayerObjectList expected = source;
    // Height rules are appended to those that the copy already has, so there are two, while its
    // cut-outs are replaced and stay at one.
    expected.fHeightRules.Add(kShape);
    // Set after `expected` was taken: the flex mark, the rules and the board's name are not part
    // of what the copy has to match.
    source[0].fIsFlexElement = true;
    source[0].Upper.DiffRules.Add({"DP"});
    source.fBoardName = "Mine";

    TMultiLayerObjectList copy = Read("c");
    copy.fPcbCutOuts = copy.fHeightRules = {kShape};
    PopulateFromMlObjectList(copy, source);

    EXPECT_TRUE(copy == expected);
    EXPECT_EQ(copy.Mask(false).DielectricThickness, Mils(0.4));
    // The slots' shapes are moved, not copied, so the source cannot supply them a second time. The
    // cut-outs of the stack itself remain in it.
    EXPECT_TRUE(source[0].fLayerConductors.empty() && source[0].fTopKeepOuts.empty());
    EXPECT_EQ(source.fPcbCutOuts.Count(), 1);
}

TEST_F(StackModel, ASlotThatTheStackLacksIsRefusedInAUsersWords) {
    const TMultiLayerObjectList empty;
    const TMultiLayerObjectList three = Read("cpc");  // A slot for each dielectric.
    const auto refusal = [](const TMultiLayerObjectList& stack, int index) -> std::string {
        try {
            stack.GetLayerRecord(index);
        } catch (const std::out_of_range& error) {
            return error.what();
        }
        // Tells a successful read from a refusal, since no message consists of this word.
        return "read";
    };
    // An empty stack needs its own message, because a range of slots would read 0 to -1.
    EXPECT_EQ(refusal(empty, 0), "The board's layer stack has no copper layers");
    EXPECT_EQ(refusal(three, 3), "The board's layer stack has no slot 3: its slots are 0 to 2");
    EXPECT_EQ(refusal(three, -1), "The board's layer stack has no slot -1: its slots are 0 to 2");
    EXPECT_EQ(refusal(three, 2), "read");
}

TEST_F(StackModel, ASlotThatStaysGivesUpOnlyItsShapes) {
    TMultiLayerObjectList source = Read("cpc");
    source[1].fLayerConductors = source[1].fTopKeepOuts = source[1].fBottomKeepOuts = {kShape};
    const TMultiLayerObject before = source[1];

    // The new slot gets the shapes and the source keeps everything else, so the source still works
    // as a slot afterwards.
    const TMultiLayerObject slot = CreateFromMlObject(WithShapesMovedOut(source[1]));
    EXPECT_EQ(slot.fLayerObjectName, before.fLayerObjectName);
    EXPECT_EQ(slot.fLayerConductors, before.fLayerConductors);
    EXPECT_EQ(slot.fBottomKeepOuts, before.fBottomKeepOuts);
    EXPECT_EQ(source[1].fLayerObjectName, before.fLayerObjectName);
    EXPECT_TRUE(source[1].fLayerConductors.empty() && source[1].fTopKeepOuts.empty() &&
                source[1].fBottomKeepOuts.empty());

    TMultiLayerObject emptied = before;
    emptied.fLayerConductors.Clear();
    emptied.fTopKeepOuts.Clear();
    emptied.fBottomKeepOuts.Clear();
    // Comparing whole slots shows that nothing but the three shape lists has changed.
    EXPECT_TRUE(source[1] == emptied);
}

TEST_F(StackModel, LooksSlotsUpByNameAndLayer) {
    TMultiLayerObjectList stack = Read("cpc");
    // The prepreg slot is itself named L2, but the layer L2 is held by the core above it. The two
    // lookups therefore give 1 and 0 for the same text.
    EXPECT_EQ(GetIndexFromObjectName(stack, "l2"), 1);
    EXPECT_EQ(GetIndexFromLayerNameUpperOrLower(stack, "l2"), 0);
    EXPECT_EQ(GetIndexFromLayerNameUpperOrLower(stack, ""), kNotFound);
    EXPECT_EQ(GetIndexFromLayerObjectParam(stack, "bottom_core_ParamaterValue"), 2);
    // This is the offset of slot 0, which has L2 as its lower layer.
    EXPECT_EQ(GetLayerOffsetForLayer(stack, SignalLayer(2)), 0);

    // The prepreg then knows its neighbours' conductors without having them.
    AssignPrepregLayers(stack);
    // The answer now comes from the prepreg in slot 1, at 10 + 2 = 12, so it depends on whether
    // AssignPrepregLayers has run.
    EXPECT_EQ(GetLayerOffsetForLayer(stack, SignalLayer(2)), Mils(12));
    EXPECT_EQ(stack[1].Lower.Name, "L3");
    // 10 + 2 + 20 + 3 + 30 = 65: the conductors that the prepreg has learnt about are not counted
    // again.
    EXPECT_EQ(CalcBoardThickness(stack).substrate, Mils(65));
    EXPECT_EQ(Sketch(stack), "Top/Core/L2 /Prepreg/ L3/Core/Bottom");
}

TEST_F(StackModel, AViaPassesTheDielectricsBetweenItsLayersInEveryArrangement) {
    const TV6_Layer layers[] = {eV6_TopLayer, eV6_MidLayer1, LegacyLayerNumber(SignalLayer(3)), eV6_BottomLayer};
    for (const auto& stack : {Read("cpc"), Read("pcp", eLayerStacks_InsidePairs), Read("ppp", eLayerStackBuildup)}) {
        for (int start = 0; start < 4; ++start) {
            for (int stop = start + 1; stop < 4; ++stop) {
                for (int slot = 0; slot < 3; ++slot) {
                    // Slot n lies between layers n and n + 1. A via from layer 1 to 3 passes slots
                    // 1 and 2, but not slot 0.
                    EXPECT_EQ(AddBlindOrBuriedViaHoleTest(stack, layers[start], layers[stop], slot),
                              start <= slot && slot < stop)
                        << Sketch(stack) << ": " << start << " to " << stop << " in " << slot;
                }
            }
        }
    }
}

TEST_F(StackModel, OnlyAnInnerPrepregPassesThePrepregTest) {
    // The outer prepregs fail as well as the cores; only the one in the middle passes.
    EXPECT_THAT(Project(Read("pcpcp", eLayerStacks_InsidePairs), PrePregTest),
                ElementsAre(false, false, true, false, false));
}

TEST_F(StackModel, TopAndBottomModeShrinksOnlyARigidStack) {
    TMultiLayerObjectList rigid = Read("cpc");
    TMultiLayerObjectList flex = rigid;
    flex.fIsFlex = true;
    SetUpForTopAndBottomMode(rigid, "board.prt");
    SetUpForTopAndBottomMode(flex, "board.prt");

    EXPECT_EQ(Sketch(rigid), "Top/Core/Bottom");
    // The single slot that is left takes over the whole substrate, inner copper included.
    EXPECT_EQ(rigid[0].fLayerObjectThickness, Mils(65));
    EXPECT_EQ(rigid[0].fLayerObjectFolderName, "BoardOutline_Folder");
    EXPECT_EQ(rigid[0].fLayerPartName, "board.prt");
    // The flex stack keeps its three slots, though the lower layer of the first one is now called
    // Bottom.
    EXPECT_EQ(Sketch(flex), "Top/Core/Bottom /Prepreg/ L3/Core/Bottom");
}

TEST_F(StackModel, TakesShapesFromItsLikeAndShrinksToOneOfItsOwnSlots) {
    TMultiLayerObjectList shorter = Read("c");
    TMultiLayerObjectList stack = Read("cpc");
    TMultiLayerObjectList source = stack;
    source[2].fLayerConductors = {kShape};
    // The stacks differ in their number of slots, so nothing is moved and the shapes are still
    // there for the next call.
    LoadConductorsFromMlList(shorter, source);
    LoadConductorsFromMlList(stack, source);
    EXPECT_TRUE(source[2].fLayerConductors.empty());

    // The slot comes from the very list that is cut down to it, so its data, shapes included, must
    // outlive the other slots.
    LoadForIdfLayerPair(stack, stack[2]);
    EXPECT_EQ(Sketch(stack), "L3/Core/Bottom");
    EXPECT_EQ(stack[0].fLayerConductors.Count(), 1);
}

TEST_F(StackModel, NamesPartFilesBesideTheBoardsWhateverTheLayersAreCalled) {
    TMultiLayerObjectList stack = Read("cpc");
    // Each character that does not suit a file name turns into one underscore: space, slash and
    // space make three. Dots stay, but without the slashes they cannot lead to another folder.
    stack[0].fLayerObjectFeatureName = "L1 / Core";
    stack[1].fLayerObjectFeatureName = "/../a?\n";
    // The folder has a dot too, yet only the extension of the file itself is cut off.
    SetupMlObjectListFileNames(stack, "board", "/boards.v2/board.stp", ".prt");
    EXPECT_THAT(Project(stack, &SlotProperties::fLayerPartName),
                ElementsAre("/boards.v2/boardL1___CoreSubPart.prt", "/boards.v2/board_.._a__SubPart.prt",
                            "/boards.v2/boardBottom_CoreSubPart.prt"));

    AssignBlindOrBuriedViaHoleAttribueNames(stack);
    // Holes in the first and last slot are called blind, those in between buried.
    EXPECT_THAT(Project(stack, [](const auto& slot) { return slot.fBlindOrBuriedViaHoles.fAttributeName.str(); }),
                ElementsAre("Top_BlindViaHoles", "L2_BuriedViaHoles", "BottomLayer_BlindViaHoles"));
}

TEST_F(StackModel, ChangingTheUnitScalesLengthsAndOutlinesButNotConstantsOrHeightRules) {
    TMultiLayerObjectList stack = Read("cpc");
    stack.fPcbProfile = stack[1].fBlindOrBuriedViaHoles = kShape;
    stack.fPcbCutOuts = stack.fThroughHoles = stack.fHeightRules = {kShape};
    ConvertToUnits(stack, suMil);

    EXPECT_EQ(stack.fUnitsStr, "mil");
    EXPECT_DOUBLE_EQ(CalcBoardThickness(stack).total, 70.8);
    EXPECT_DOUBLE_EQ(stack.fBoardThicknessIncludingCopper, 70.8);
    // Scaling an offset back gives the length in the units of the board, so the stack must
    // remember its current unit.
    EXPECT_DOUBLE_EQ(ScaleValueToPcbUnits(stack, stack[2].fLayerObjectOffset), Mils(35));
    EXPECT_EQ(stack[0].fLayerObjectDielectricConstant, 4.5);
    for (const auto& shape :
         {stack.fPcbProfile, stack[1].fBlindOrBuriedViaHoles, stack.fPcbCutOuts[0], stack.fThroughHoles[0]}) {
        EXPECT_DOUBLE_EQ(SignedArea(shape), 2);
    }
    // Height rules keep their old coordinates, unlike the other outlines.
    EXPECT_EQ(stack.fHeightRules[0], kShape);
}

TEST(StackOffsets, TheRunningOffsetRoundsEachTermAndTheFinalOneTheSum) {
    TMultiLayerObjectList stack;
    stack.AddSlot().fLayerObjectThickness = 1000.4;
    stack.First().Lower.Thickness = 0.4;
    stack.AddSlot().Upper.Thickness = 0.4;
    double offset = 0.0;
    // The running offset adds 1000.4, 0.4 and 0.4 after rounding each, which gives 1000.
    // CalcLayerOffsets rounds their sum, 1001.2, to 1001.
    AddToListLayerOfffset(stack, 1, 1, offset);
    EXPECT_THAT(OffsetsOf(stack), ElementsAre(0, 1000));
    CalcLayerOffsets(stack);
    EXPECT_THAT(OffsetsOf(stack), ElementsAre(0, 1001));
}

TEST(SideData, NamesItsUpdatesAfterItsOwnSide) {
    TMultiLayerObject slot;
    // "Tracks" leads to no attribute name here, whereas "traces" does so for the lower side below.
    for (const char* name : {"planes", "Tracks", "Pads"}) {
        SetUpdateField(slot.Upper.Data, name);
    }
    PopulateUpdateAttributeNames(slot.Upper.Data);
    // Copies the flags together with the names already made. The lower side therefore lists the
    // two Top names first and then adds Bottom names for pads and planes as well as for its own
    // tracks.
    PopulateFromLayerData(slot.Lower.Data, slot.Upper.Data);
    SetUpdateField(slot.Lower.Data, "traces");
    PopulateUpdateAttributeNames(slot.Lower.Data);

    const TStringList& names = slot.Lower.Data.fUpdateAttributeNames;
    EXPECT_THAT(names, ElementsAre("TopPads_Attribute", "TopPlanes_Attribute", "BottomPads_Attribute",
                                   "BottomTracks_Attribute", "BottomPlanes_Attribute"));
    EXPECT_THAT(Project(names, ActionFromAttributeName), ElementsAre(olPADS, olPLANES, olPADS, olTRACKS, olPLANES));
    // Attribute names have to match in case; one that is not recognised stands for everything
    // selected.
    EXPECT_EQ(ActionFromAttributeName("toppads_attribute"), olALLSELECTED);
}

}  // namespace
}  // namespace quorvel::test
