/*
 * Checks the fixed texts that an export writes about its settings, thicknesses, layer stack,
 * plug-in and project parameters. The report functions add to lists that they do not empty, so
 * tests that report more than once clear the lists in between. Settings pass from the store into
 * the shared objects first, and some reports also consult the store, the board or the prepared
 * stack when they run.
 */
#include "board3d/report/fixed_reports.h"

#include "board3d/preparation.h"
#include "shell/about.h"
#include "tests/board3d/board3d_fixture.h"

namespace quorvel::test {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// Fixture that loads the settings from the store and collects the feature report.
class FixedReports : public Board3DTest {
protected:
    // Whatever a test stores for the settings has to be in place before this call. The status
    // lines are cleared afterwards, so only those of the report under test remain.
    void ReadSettings() {
        AssignIdfSettings(&store, context, settings, names, stacks, reports);
        reports.FStatusReportList.Clear();
    }

    // Uses a new list for each call, so the line counts below belong to one report.
    TStringList Features() const {
        TStringList lines;
        ReportPcbFeaturesSettings(settings, lines);
        return lines;
    }
};

TEST_F(FixedReports, TheFeatureReportNeedsOneOfSixSwitches) {
    // These four alone give no report, although they appear in it as soon as one of the six
    // switches is on.
    settings.fDoCutOuts = settings.FDoPlanes = settings.FDoSolderMask = settings.fUseSketchText = true;
    EXPECT_THAT(Features(), IsEmpty());
    settings.FDoVias = true;
    EXPECT_THAT(Features(),
                ElementsAre("Options Settings | CutOuts",
                            "PCB Features options selected :  | Vias | SolderMask | Planes", "Sketch Text is on"));
    settings = {};
    // Together with FDoVias above these make the six. Each is switched on alone and off again, and
    // gives two lines: the heading and the features.
    for (bool Board3DSettings::*feature :
         {&Board3DSettings::FDoPads, &Board3DSettings::FDoTracks, &Board3DSettings::FDoPolygons,
          &Board3DSettings::FDoOverlays, &Board3DSettings::FDoOverlayText}) {
        settings.*feature = true;
        EXPECT_EQ(Features().Count(), 2);
        settings.*feature = false;
    }
    // Outlining extends the features line, while merging adds a line of its own.
    settings.FDoPads = settings.FOutlinePads = settings.fMergeConductorFeatures = true;
    EXPECT_THAT(Features(), ElementsAre("Options Settings",
                                        "PCB Features options selected :  | Pads |  Outline Pads and Vias is on ",
                                        "Merge Conductor Features is on"));
}

TEST_F(FixedReports, TheThicknessLineFollowsTheBoardsUnit) {
    // There are 10000 units to the mil, so 600000 is 60.0 mil and 14000 is 1.4 mil.
    EXPECT_EQ(FormatDistanceForReport(board, 600000, 14000), "Board Thickness : 60.0 mil | Copper : 1.4 mil");
    board->Edit().displayUnit = eMetric;
    // 60 mil times 0.0254 is 1.524 mm and 1.4 mil is 0.03556 mm, rounded to 1.52 and 0.04.
    EXPECT_EQ(FormatDistanceForReport(board, 600000, 14000), "Board Thickness : 1.52 mm | Copper : 0.04 mm");
}

TEST_F(FixedReports, ThicknessesComeFromTheStackOrElseTheStore) {
    store.SetIntegerInRegistry("BoardThickness", 320000);
    store.SetIntegerInRegistry("CopperThickness", 7000);
    ReadSettings();
    // The stack is asked for but there is no layer list yet, so the stored 320000 and 7000 are
    // reported, as 32.0 and 0.7 mil.
    ASSERT_TRUE(settings.FUseLsm);
    ReportPrefSettings(context, settings, stacks, reports);
    EXPECT_THAT(reports.FStatusReportList, Contains("Board Thickness : 32.0 mil | Copper : 0.7 mil"));

    reports.FStatusReportList.Clear();
    // From here on the layer list's own thicknesses take the place of the stored ones.
    stacks.fMultiLayerObjectList.emplace();
    stacks.fMultiLayerObjectList->fBoardThickessForExtrusion = 600000;
    stacks.fMultiLayerObjectList->fCommonCopperThickness = 14000;
    stacks.fMultiLayerObjectList->fStackUp = suBuildUp;
    ReportPrefSettings(context, settings, stacks, reports);
    EXPECT_THAT(reports.FStatusReportList,
                AllOf(Contains("Board Thickness : 60.0 mil | Copper : 1.4 mil"),
                      Contains("Build Up Stack up not supported - using default board and copper thickness")));

    // Without this the thickness line of the previous report would still be in the list and fail
    // the last check.
    reports.FStatusReportList.Clear();
    stacks.fIsRigidFlexPcb = true;
    ReportPrefSettings(context, settings, stacks, reports);
    EXPECT_THAT(reports.FStatusReportList, Contains("Creating Rigid/Flex Assembly"));
    EXPECT_THAT(reports.FStatusReportList, Not(Contains(HasSubstr("Board Thickness"))));
}

TEST_F(FixedReports, TheSettingsReportNamesThePartRuleAndOpensTheFolders) {
    ReadSettings();
    struct Case {
        int index;
        std::string line;
        int entries;
    };
    // Stored after the settings were read, so PN can reach the line only because the report looks
    // in the store itself.
    store.SetStringInRegistry("PartNameParmeterName", "PN");
    // The last number is the count of message panel entries: index 1 and index 4 give one more
    // than the others. Index 7 has no name, and the line then ends after the colon.
    const std::vector<Case> cases = {
        {0, "Part Selection : Footprint", 1},
        {1, "Part Selection : Xref", 2},
        {4, "Part Selection : Comment", 2},
        {5, "Part Selection : Schematic Parameter | Part Paramemeter Name : PN | Config. Paramemeter Name : ", 1},
        {7, "Part Selection : ", 1},
    };
    WriteFileText(home / "xref.txt", "");
    settings.FPartXrefFilename = home / "xref.txt";
    for (const Case& entry : cases) {
        settings.FPartSelectionIndex = entry.index;
        // Both lists are cleared for each case, as the entry count and the line must come from
        // this report alone.
        reports.FStatusReportList.Clear();
        reports.fMessagePanelMgr.Clear();
        ReportPrefSettings(context, settings, stacks, reports);
        EXPECT_THAT(reports.FStatusReportList, Contains(entry.line));
        EXPECT_EQ(reports.fMessagePanelMgr.Count(), entry.entries) << entry.index;
        // The folder entry comes last, also where another entry precedes it. The blank at the end
        // belongs to its class name.
        EXPECT_EQ(reports.fMessagePanelMgr.Last().Class, "PCB Folder ");
    }
    EXPECT_EQ(reports.FStatusReportList[0], "Settings:");
}

TEST_F(FixedReports, TheServerReportNamesTheCommandAndThePlugIn) {
    // The version is found through the server's name, so the record and FAdServerName must agree.
    editor.AddServerRecord("QuorvelAd19").version = "3.1.0";
    reports.FAdServerName = "QuorvelAd19";
    reports.fCurrentCommand = "Export";
    ReportServerDetails(reports);
    // Stops the test before the indexed checks if a line is missing.
    ASSERT_EQ(reports.FStatusReportList.Count(), 4);
    EXPECT_EQ(reports.FStatusReportList[0], "Command : Export");
    // Compared only up to the build date, whose value the test does not fix.
    EXPECT_THAT(reports.FStatusReportList[2], HasSubstr("Plug-in Details: QuorvelAd19 | 3.1.0 | Build Date : "));
    EXPECT_THAT(reports.FStatusReportList[3], HasSubstr("Dll info > Filename :  "));
}

TEST_F(FixedReports, TheStackReportsNeedAStack) {
    TStringList lines;
    // Neither report adds a line, not even a heading, before a stack has been prepared.
    LayerStackToMessagesPanel(context, stacks, lines);
    LayerObjectListToMessagePanel(stacks, lines);
    EXPECT_THAT(lines, IsEmpty());
    ReadSettings();
    // Fills the stacks that both reports read; without success the checks below would have nothing
    // to show.
    ASSERT_TRUE(PrepareFor3dExport(state, DocumentNames::kFromBoard));
    LayerStackToMessagesPanel(context, stacks, lines);
    // Taken between the two calls, because the second one adds to the same list.
    const int stackLines = lines.Count();
    EXPECT_GT(stackLines, 0);
    LayerObjectListToMessagePanel(stacks, lines);
    EXPECT_GT(lines.Count(), stackLines);
}

TEST_F(FixedReports, ProjectParametersComeInTheOrderOfTheSetting) {
    standin::Project& project = workspace.FocusNewProject(home / "Amp.PrjPcb");
    standin::ProjectDocument& sheet = project.AddDocument(home / "Main.SchDoc");
    sheet.AddParameter("Title", "Amp");
    sheet.AddParameter("Rev", "B");
    // The setting decides the order and is matched without regard to case: REV finds Rev and comes
    // first, although Title was added before it. The name that matches nothing is passed over, and
    // the output keeps the parameter's own spelling.
    store.SetStringInRegistry("SelectedDocParameters", "REV|Missing|title");
    TStringList lines;
    GetSelectedDocParameterValues(context, lines);
    EXPECT_THAT(lines, ElementsAre("Rev=B", "Title=Amp"));
}

}  // namespace
}  // namespace quorvel::test
