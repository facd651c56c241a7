/*
 * Builds boards from a string of dielectrics, adds rigid and flex sub-stacks, and checks the
 * master stack list that is read back from them. The main concern is depth: a flex stack has to
 * lie where its conductors lie in the full board, and rigid stacks have to find the slot they
 * share with it. The expected figures add up with conductor n being n mils thick, dielectric n
 * being 10n mils, and 0.4 mil of mask on either side.
 */
#include "layerstack/flex/master_stack.h"
#include "layerstack/flex/rigid_stacks.h"
#include "layerstack/model/stack_measures.h"
#include "layerstack/report/board_reports.h"
#include "tests/layerstack/stack_support.h"

namespace quorvel::test {
namespace {

using testing::ElementsAre;

class RigidFlex : public StackTest {
protected:
    /// A rigid, a flex and another rigid sub-stack; the flex one has the conductors `first` to `last`, from 1.
    TMasterLayerStackList Master(std::string_view dielectrics, int first, int last) {
        Build(dielectrics, eLayerStackCustom);
        // A copy of the conductors, as the board is edited below while the sub-stacks are still
        // made from this list.
        const std::vector<TV7_Layer> all = board->Data().stack.conductors;
        board->Edit().substacks.clear();
        AddSubstack(board, "Left", false, all);
        // `first` and `last` count from 1 and both belong to the range: 2 and 3 give all[1] and
        // all[2].
        AddSubstack(board, "Flex", true, {all.begin() + first - 1, all.begin() + last});
        AddSubstack(board, "Right", false, all);
        return ReadMaster();
    }

    // Reads the board as it stands now, so a test that edits sub-stacks has to call this again.
    // Flex stacks are collected before the list is filled, and offsets are added once the slots
    // are there.
    TMasterLayerStackList ReadMaster() {
        TMasterLayerStackList master(board);
        GetFlexStacks(master);
        PopulateWithStackupsUsingAdMasterLayerStack(master);
        AddOffsets(master);
        return master;
    }

    // For each slot, the index of the flex slot that it matches, or -1.
    static std::vector<int> MatchesOf(const TMultiLayerObjectList& stack) {
        return Project(stack, &SlotProperties::fMatchingFlexStackLayerIndex);
    }
};

TEST_F(RigidFlex, TheFlexStackLiesAtItsDepthInTheRigidOnes) {
    const struct {
        const char* dielectrics;
        int first;
        int last;
        const char* sketch;
        const char* lastName;
        double offset;
        double thickness;
    } cases[] = {
        {"pcp", 2, 3, "L2/Core/L3", "L2", 12, 20},
        {"cpc", 2, 3, "L2/Prepreg/L3", "L2", 12, 20},
        {"cpc", 1, 2, "Top/Core/L2", "Top", 0, 10},
        {"pcpcp", 2, 5, "L2/Core/L3 /Prepreg/ L4/Core/L5", "L4", 12, 97},
        {"cpc", 3, 4, "L3/Core/BottomLayer", "Bottom", 35, 30},
        {"pcp", 3, 4, "L3/Prepreg/BottomLayer", "L3", 35, 30},
        {"cpc", 4, 4, "L3/Core/BottomLayer", "Bottom", 35, 30},
    };
    // An offset runs from below the top copper to below the slot's upper conductor: L2 is at 10 +
    // 2 = 12 and L3 at 12 + 20 + 3 = 35. The thickness leaves out the outer copper but has the
    // inner one: L2 to L5 gives 20 + 3 + 30 + 4 + 40 = 97. With the bottom conductor alone, the
    // flex stack takes in the core above it and equals the stack of conductors 3 to 4.
    for (const auto& [dielectrics, first, last, sketch, lastName, offset, thickness] : cases) {
        SCOPED_TRACE(sketch);
        TMasterLayerStackList master = Master(dielectrics, first, last);
        ASSERT_EQ(FindFlexStackIndex(master), 1);
        const TMultiLayerObjectList& flex = *GetStackByName(master, "FLEX");
        EXPECT_EQ(Sketch(flex), sketch);
        EXPECT_EQ(flex.Last().fLayerObjectName, lastName);
        EXPECT_EQ(flex.fBottomLayerPairIsFlex, flex.Last().fLayerObjectName == "Bottom");
        EXPECT_EQ(flex.First().fLayerObjectOffset, Mils(offset));
        EXPECT_EQ(flex.fCommonCopperThickness, Mils(first));
        EXPECT_EQ(GetStackThicknessByName(master, "Flex"), Mils(thickness));

        const TMultiLayerObjectList main = CreateFromLsm(board);
        // The second rigid sub-stack has every conductor, so its depths must equal those of the
        // board read without sub-stacks.
        EXPECT_EQ(OffsetsOf(master[2]), OffsetsOf(main));
        EXPECT_EQ(GetStackThicknessByName(master, "Right"), main.fBoardThickessForExtrusion);
    }
}

TEST_F(RigidFlex, DepthsDoNotDependOnTheOrderOfTheSubstacks) {
    Build("pcpcp", eLayerStackCustom);
    const std::vector<TV7_Layer> all = board->Data().stack.conductors;
    // The names are added in alphabetical order, which is the first permutation, so the loop below
    // goes through every order before it wraps round and ends.
    AddSubstack(board, "Flex", true, {all[2], all[3]});
    AddSubstack(board, "Thin", false, {all.begin() + 1, all.end()});
    AddSubstack(board, "Whole", false, all);
    std::vector<standin::StackData>& substacks = board->Edit().substacks;
    do {
        SCOPED_TRACE(substacks[0].name + ", " + substacks[1].name);
        TMasterLayerStackList master = ReadMaster();
        EXPECT_EQ(GetStackByName(master, "Whole")->First().fLayerObjectOffset, 0);
        EXPECT_EQ(GetStackByName(master, "Thin")->First().fLayerObjectOffset, Mils(12));
        // L3 lies at 10 + 2 + 20 + 3 = 35 from the top of the whole board, even when the flex
        // stack is read before the rigid ones.
        EXPECT_EQ(GetStackByName(master, "Flex")->First().fLayerObjectOffset, Mils(35));
    } while (std::ranges::next_permutation(substacks, {}, &standin::StackData::name).found);
}

TEST_F(RigidFlex, RigidStacksKnowTheSlotThatTheyShare) {
    TMasterLayerStackList master = Master("pcp", 2, 3);
    EXPECT_TRUE(master.fIsFlexPcb);
    EXPECT_EQ(Sketch(master[0]), "Top/Prepreg/ L2/Core/ L3/Prepreg/Bottom");
    EXPECT_THAT(MatchesOf(master[2]), ElementsAre(-1, 0, -1));

    // Forgets the match found while reading, so that the last check of this test depends on the
    // new alignment.
    master[0][1].fMatchingFlexStackLayerIndex = kNotFound;
    ApplyOffset(master[1], Mils(0.2));
    EXPECT_FALSE(AlignNonFlexStacksWithFlexStack(master));
    // The shifts add up: 0.2 mil off is too far for a match, while the remaining 0.05 mil is close
    // enough.
    ApplyOffset(master[1], Mils(-0.15));
    EXPECT_TRUE(AlignNonFlexStacksWithFlexStack(master));
    EXPECT_THAT(MatchesOf(master[0]), ElementsAre(-1, 0, -1));

    TStringList lines;
    ReportMasterLayerStack(master, lines);
    // The report counts the outer copper of the flex stack too: 2 + 20 + 3 = 25, where
    // GetStackThicknessByName gives 20.
    EXPECT_THAT(lines, testing::IsSupersetOf({"Master Stack : Master Stack", "# Sub-Stacks: 3",
                                              "Units : mil | Stackup : Layer Pairs | Stack thickness : 25.00 | "
                                              "Stack : Flex | Flex PCB"}));
}

TEST_F(RigidFlex, WithoutAFlexSubstackTheStacksStayEmpty) {
    TMasterLayerStackList plain(board);
    PopulateWithStackupsUsingAdMasterLayerStack(plain);
    EXPECT_TRUE(plain.empty());

    AddSubstack(board, "Rigid", false, {eV6_TopLayer, eV6_BottomLayer});
    TMasterLayerStackList master(board);
    GetFlexStacks(master);
    PopulateWithStackupsUsingAdMasterLayerStack(master);
    AddOffsets(master);
    EXPECT_FALSE(master.fIsFlexPcb || AlignNonFlexStacksWithFlexStack(master));
    // One stack remains in the list, without slots, and it does not answer to the name of the
    // rigid sub-stack.
    EXPECT_THAT(Project(master, Sketch), ElementsAre(""));
    EXPECT_EQ(GetStackByName(master, "Rigid"), nullptr);
}

TEST_F(RigidFlex, TheBottomFlexSlotChangesOnlyWhenARigidStackHasOne) {
    TMasterLayerStackList master = Master("cpc", 3, 4);
    // Only the flex slot has the new name here. No rigid slot is called the same, so there is no
    // thickness to take over.
    master[1].Last().fLayerObjectName = "Bottom Layer";
    const TMultiLayerObjectList before = master[1];
    AssignLayerThicknessForBottomFlexLayer(master);
    EXPECT_TRUE(master[1] == before);

    master[2].Last().fLayerObjectName = "Bottom Layer";
    master[2].Last().fLayerObjectThickness = 777;
    AssignLayerThicknessForBottomFlexLayer(master);
    // The flex stack has a single slot, so its thickness is the 777 taken from the rigid stack's
    // slot of the same name.
    EXPECT_EQ(GetStackThicknessByName(master, "Flex"), 777);
}

TEST_F(RigidFlex, ARigidStackIsBuiltAroundTheFlexStack) {
    TMasterLayerStackList inner = Master("cpcpc", 3, 4);
    TMultiLayerObjectList around;
    PopulateRigidStackInRigidFlexPcb(around, Substack(0), inner.fFlexStacks[0]);
    EXPECT_EQ(Sketch(around), "Top/Core/L2 /Prepreg/ L3/Core/L4 /Prepreg/L5 /Core/BottomLayer");
    // Two slots point to flex slot 0: the shared core from L3 to L4, and the prepreg below it,
    // whose upper conductor L4 is part of the flex stack.
    EXPECT_THAT(MatchesOf(around), ElementsAre(-1, -1, 0, 0, -1));

    TMasterLayerStackList bottom = Master("cPc", 3, 4);
    around = {};
    PopulateRigidStackInRigidFlexPcb(around, Substack(0), bottom.fFlexStacks[0]);
    EXPECT_EQ(Sketch(around), "Top/Core/#L2 /Prepreg/ L3/Core/BottomLayer");
}

TEST_F(RigidFlex, ARigidStackTakesItsSharedSlotsFromTheFlexStack) {
    TMasterLayerStackList master = Master("pcp", 2, 3);
    TMultiLayerObjectList stack;
    PopulateRigidStackInFlexPcb(stack, Substack(0), master.fFlexStacks[0]);
    // The spaces part the slots. L3 belongs to the flex slot here, while in the stacks of the
    // master list it opens the slot below.
    EXPECT_EQ(Sketch(stack), "Top/Prepreg/ L2/Core/L3 /Prepreg/Bottom");
    EXPECT_THAT(Project(stack, &TMultiLayerObject::fIsFlexElement), ElementsAre(false, true, false));
    // Copper 1 + 2 + 3 + 4, dielectrics 10 + 20 + 30 and two masks of 0.4 make 70.8.
    EXPECT_EQ(stack.fBoardThicknessIncludingCopper, Mils(70.8));
}

TEST_F(RigidFlex, ARigidStackHasTheBoardsDepthsAndThicknessWhereverTheFlexStackLies) {
    for (const std::string_view dielectrics : {"cpc", "pcp", "pcpc", "cpcpc", "pcpcp"}) {
        const int conductors = static_cast<int>(dielectrics.size()) + 1;
        for (int first = 1; first <= conductors; ++first) {
            // Starts at `first` to include flex stacks of a single conductor, which have no
            // dielectric between conductors of their own.
            for (int last = first; last <= conductors; ++last) {
                TMasterLayerStackList master = Master(dielectrics, first, last);
                const TMultiLayerObjectList whole = CreateFromLsm(board);
                TMultiLayerObjectList stack;
                PopulateRigidStackInFlexPcb(stack, Substack(0), master.fFlexStacks[0]);
                SCOPED_TRACE(Sketch(stack) + " around " + Sketch(master.fFlexStacks[0]));
                EXPECT_EQ(stack.fBoardThicknessIncludingCopper, whole.fBoardThicknessIncludingCopper);
                CalcLayerOffsets(stack);
                // A conductor that was lost or counted twice where the flex stack meets its
                // neighbours would shift every depth below it.
                EXPECT_EQ(OffsetsOf(stack), OffsetsOf(whole));

                TMultiLayerObjectList around;
                PopulateRigidStackInRigidFlexPcb(around, Substack(0), master.fFlexStacks[0]);
                // This builder may leave a shared conductor in another slot than the one above
                // does, so only the substrate's sum is compared.
                EXPECT_EQ(CalcBoardThickness(around).substrate, whole.fBoardThickessForExtrusion) << Sketch(around);
            }
        }
    }
}

}  // namespace
}  // namespace quorvel::test
