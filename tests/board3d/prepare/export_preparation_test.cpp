/*
 * Checks the work done before a 3D export: reading the layer stack, settling the thicknesses and
 * the outline source, and writing the header of the status report. Settings go from the store into
 * the shared settings object first, and the preparation then reads them together with the board.
 * Its results land in the shared stacks, thicknesses and reports, which the tests inspect. Several
 * tests set flags to the wrong value beforehand, so that a pass shows they were worked out again.
 */
#include "board3d/prepare/export_preparation.h"

#include "board3d/preparation.h"
#include "standin/file/board_file.h"
#include "tests/board3d/board3d_fixture.h"

namespace quorvel::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

class ExportPreparation : public Board3DTest {
protected:
    // The layer gets its name before a test reads the settings, so that "Outline" in the store can
    // be matched to a layer of the board.
    ExportPreparation() { NameMechanicalLayer(1, "Outline"); }

    // Must run before Prepare. It empties the status report afterwards, so that index 0 is the
    // first line Prepare writes.
    void ReadSettings() {
        AssignIdfSettings(&store, context, settings, names, stacks, reports);
        reports.FStatusReportList.Clear();
    }

    bool Prepare() { return PrepareFor3dExport(state, DocumentNames::kFromBoard); }
};

TEST_F(ExportPreparation, ATwoLayerBoardGetsTheStackThicknessesAndAHeaderInOrder) {
    // Multi-layer mode is asked for on purpose: a board with two layers must switch it off again,
    // as the header's second line reports.
    store.SetBooleanInRegistry("MultiLayerMode", true);
    store.SetStringInRegistry("BoardOutlineLayer", "Outline");
    ReadSettings();
    const std::string before = standin::BoardToText(*board);
    ASSERT_TRUE(Prepare());
    EXPECT_FALSE(settings.FMultiLayerMode);
    // The order is board, copper and then the two masks.
    EXPECT_EQ(thicknesses, (ExtrusionThicknesses{600000, 14000, 4000, 4000}));
    const TStringList& status = reports.FStatusReportList;
    // An assertion, because the fixed indexes that follow would be out of range in a shorter
    // report.
    ASSERT_GE(status.Count(), 10);
    EXPECT_THAT((TStringList{status[0], status[1], status[2], status[3], status[4]}),
                ElementsAre("Layer Stack Name : Board Layer Stack", "Two Layer PCB, Multi-layer disabled",
                            "PCB Folder " + home.Path(), "PCB Filename : Test.PcbDoc", "3D document names:"));
    const int source = IndexOfText(status, "Board Outline Source: Outline");
    // Stops here if the line is missing, since the next check uses the position after it.
    ASSERT_NE(source, kNotFound);
    EXPECT_EQ(status[source + 1], "Colors:");
    EXPECT_EQ(status.Last(), "FAssembly Layer: clOlive");
    EXPECT_THAT(reports.FErrorReportList, IsEmpty());
    EXPECT_EQ(standin::BoardToText(*board), before);
    EXPECT_TRUE(context.FExportAllComponents);
}

// Without the stack's own values the masks are derived: copper of 10000 gives 5000 for each.
TEST_F(ExportPreparation, WithoutTheStacksThicknessesTheMasksAreHalfTheCopper) {
    settings.FUseLsm = false;
    settings.FCopperThickness = 10000;
    settings.FBoardThickness = 300000;
    // The list exists here, so it is the setting alone that keeps it from being used.
    stacks.fMultiLayerObjectList.emplace();
    AssignGlobalsFromLsm(settings, stacks, thicknesses);
    EXPECT_EQ(thicknesses, (ExtrusionThicknesses{300000, 10000, 5000, 5000}));

    settings.FUseLsm = true;
    // The opposite case: the setting asks for the stack but there is no list, and the outcome is
    // the same four values.
    stacks.fMultiLayerObjectList.reset();
    AssignGlobalsFromLsm(settings, stacks, thicknesses);
    EXPECT_EQ(thicknesses, (ExtrusionThicknesses{300000, 10000, 5000, 5000}));
}

TEST_F(ExportPreparation, AStackThatCannotBeReadIsReportedAndNothingReadsIt) {
    ReadSettings();
    // Created after the settings are read, so it strikes only in Prepare. The failure gives one
    // error line, a false result and no header.
    const Fault fault = Fault::Throw("GetLayerStackV7");
    EXPECT_FALSE(Prepare());
    EXPECT_FALSE(stacks.fMultiLayerObjectList);
    EXPECT_THAT(reports.FErrorReportList, ElementsAre("Exception creating MultiLayerObjectList | Injected fault"));
    EXPECT_THAT(reports.FStatusReportList, IsEmpty());
}

TEST_F(ExportPreparation, WithoutAMasterListTheBoardIsRigidAndARunStartsAfresh) {
    ReadSettings();
    // Both flags speak for rigid-flex, so the false result below can only come from the failed
    // master list.
    settings.fCreateRigidFlexAssembly = true;
    stacks.fIsRigidFlexPcb = true;
    {
        const Fault fault = Fault::Throw("GetMasterLayerStack");
        PopulateMultiLayerObjectList(context, settings, stacks, reports);
    }
    EXPECT_FALSE(stacks.fStacks);
    ASSERT_TRUE(stacks.fMultiLayerObjectList);
    // The ordinary stack list is still built when the master list fails; the two are read
    // separately.
    EXPECT_EQ(stacks.fMultiLayerObjectList->Count(), 1);
    EXPECT_FALSE(stacks.fIsRigidFlexPcb);
    EXPECT_THAT(reports.FErrorReportList, ElementsAre(StartsWith("Exception creating MasterStackList object list | ")));

    PopulateMultiLayerObjectList(context, settings, stacks, reports);
    EXPECT_TRUE(stacks.fStacks);
    // Still one entry after a second run, so the list is rebuilt and not added to.
    EXPECT_EQ(stacks.fMultiLayerObjectList->Count(), 1);
}

TEST_F(ExportPreparation, ARigidFlexBoardFillsTheMasterList) {
    SetStack(board, {{eV6_TopLayer, eCore, Mils(10)}, {eV6_MidLayer1, eCore, Mils(10)}, {eV6_BottomLayer}});
    AddSubstack(board, "Rigid", false, {eV6_TopLayer, eV6_MidLayer1, eV6_BottomLayer});
    AddSubstack(board, "Flex", true, {eV6_MidLayer1, eV6_BottomLayer});
    ReadSettings();
    // Set after ReadSettings, which fills the settings from the store.
    settings.fCreateRigidFlexAssembly = true;
    PopulateMultiLayerObjectList(context, settings, stacks, reports);
    EXPECT_TRUE(stacks.fIsRigidFlexPcb);
    ASSERT_TRUE(stacks.fStacks);
    EXPECT_EQ(stacks.fStacks->Count(), 2);
    EXPECT_THAT(reports.FErrorReportList, IsEmpty());

    // The board still has its flexible part, but with the setting off it is treated as rigid.
    settings.fCreateRigidFlexAssembly = false;
    PopulateMultiLayerObjectList(context, settings, stacks, reports);
    EXPECT_FALSE(stacks.fIsRigidFlexPcb);
}

// Each case gives the chosen layer, whether layer 3 is enabled, and the name and lines expected. A
// disabled layer is replaced by the board shape with a warning, and no layer means the board shape
// without one. Layer 40, which the test never names, leaves the stored name alone.
TEST_F(ExportPreparation, ADisabledOutlineLayerGivesWayToTheBoardShape) {
    struct Case {
        TV7_Layer layer;
        bool enabled;
        std::string name;
        TStringList lines;
    };
    const std::vector<Case> cases = {
        {MechanicalLayer(3), true, "Third", {"Board Outline Source: Third"}},
        {MechanicalLayer(3),
         false,
         "Board Shape",
         {"Warning - OutlineLayer not enabled : Third", "Using Board Shape", "Board Outline Source: Board Shape"}},
        {{}, true, "Board Shape", {"Board Outline Source: Board Shape"}},
        {MechanicalLayer(40), true, "As it was", {"Board Outline Source: As it was"}},
    };
    for (const Case& entry : cases) {
        NameMechanicalLayer(3, "Third", entry.enabled);
        settings.FOutlineLayer = entry.layer;
        // A name that no layer has, so that the check shows whether the call replaced it.
        settings.FOutlineLayerName = "As it was";
        TStringList lines;
        ReportBoardOutlineSource(context, settings, lines);
        EXPECT_EQ(settings.FOutlineLayerName, entry.name);
        EXPECT_EQ(lines, entry.lines) << entry.name;
        // A disabled layer is also cleared in the settings, so later steps do not pick it up
        // again.
        EXPECT_EQ(settings.FOutlineLayer, entry.enabled ? entry.layer : TV7_Layer{});
    }
}

TEST_F(ExportPreparation, ClearsTheMessagesPanelWhenTheSettingSaysSo) {
    ReadSettings();
    panel.AddMessage({.MessageText = "earlier"});
    ASSERT_TRUE(Prepare());
    EXPECT_EQ(panel.Items().Count(), 1);
    // There is no ReadSettings in between: the stored value takes effect in the next Prepare.
    store.SetBooleanInRegistry("ClearMessagePanel", true);
    ASSERT_TRUE(Prepare());
    EXPECT_EQ(panel.Items().Count(), 0);
}

TEST_F(ExportPreparation, ABoardlessFormPreparesNothing) {
    CloseBoard();
    // Set so that the test can see it cleared, which happens even though the preparation returns
    // false.
    context.FObjectsSelected = true;
    EXPECT_FALSE(Prepare());
    EXPECT_FALSE(context.FObjectsSelected);
    EXPECT_FALSE(stacks.fMultiLayerObjectList);
}

}  // namespace
}  // namespace quorvel::test
