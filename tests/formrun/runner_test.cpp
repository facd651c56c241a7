// The real quorvel-form, as a user runs it.
#include <gmock/gmock.h>

#include <filesystem>

#include "base/files.h"
#include "tests/support/host_run.h"
#include "tests/support/samples.h"

namespace quorvel::test {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

// The origin is not zero, and the board has one track, no component and no outline. With no
// component selected, CheckForSelectedComps gives True here.
constexpr char kBoard[] = R"({"kind": "board", "origin": [1000000, 2000000], "objects": [
    {"kind": "track", "layer": 1, "x1": 1000000, "y1": 1000000, "x2": 6000000, "y2": 3000000, "width": 100000}]})";

class FormRunTest : public testing::Test {
protected:
    // Runs after all members are set, so the path is ready. Each test starts with this board on
    // disk, and a test that needs another one overwrites the same file.
    FormRunTest() { WriteFileText(board, kBoard); }

    // Here the test's folder itself is the program's --home, unlike a folder inside it, so a
    // stored setting would show up as settings.conf next to the board.
    ProgramRun Run(TStringList arguments) const {
        arguments.Insert(0, BinaryPath("quorvel-form"));
        arguments.Insert(1, "--home");
        arguments.Insert(2, home.Path());
        return RunProgram(arguments);
    }

    // Must stay the first member: the paths below are built from it, and members are initialised
    // in the order of their declaration.
    TempFolder home;
    const std::string board = home / "board.json";
    const std::string saved = home / "saved.json";
    const std::string lists = home / "lists.json";
};

TEST_F(FormRunTest, ListsTheOperationsWithTheirArguments) {
    const ProgramRun run = Run({"--list"});
    EXPECT_EQ(run.status, 0) << run;
    EXPECT_THAT(run.out, HasSubstr("SetupFileNames:aSource(FromBoard|AsConfigured)"));
}

// An operation without a result prints its bare name, one with a result prints the name and the
// value. The three lines are matched as one string, which fixes their order and leaves no room for
// other output between them.
TEST_F(FormRunTest, RunsEachOperationInOrderAndPrintsItsResult) {
    const ProgramRun run = Run({"--board", board, "--save", saved, "--lists", lists, "AssignIdfSettings",
                                "CheckForSelectedComps", "SetupFileNames:FromBoard"});
    EXPECT_EQ(run.status, 0) << run;
    EXPECT_THAT(run.out, AllOf(HasSubstr("AssignIdfSettings\nCheckForSelectedComps: True\nSetupFileNames\n"),
                               HasSubstr("Status: Assembly : ")));
    EXPECT_TRUE(FileExists(saved));
    EXPECT_THAT(ReadFileText(lists), HasSubstr("\"lists\""));
}

TEST_F(FormRunTest, AFalseThatAnswersGoesOnAndAFalseThatFailsEndsTheRunUnsaved) {
    // The one component is selected, so "every component is exported, because none is selected"
    // does not hold and CheckForSelectedComps gives False.
    WriteFileText(board, R"({"kind": "board", "objects": [
        {"kind": "component", "designator": "R1", "pattern": "0603", "selected": true, "x": 0, "y": 0}]})");
    const ProgramRun answered = Run({"--board", board, "--save", saved, "CheckForSelectedComps", "AssignIdfSettings"});
    EXPECT_EQ(answered.status, 0) << answered;
    EXPECT_THAT(answered.out, HasSubstr("CheckForSelectedComps: False\nAssignIdfSettings\n"));
    EXPECT_TRUE(FileExists(saved));
    // Without this the file of the first run would still be there, and the last check on the
    // failed run could not tell whether that run had saved.
    std::filesystem::remove(saved);

    // A layer with nothing on it cannot be checked.
    const ProgramRun failed =
        Run({"--board", board, "--save", saved, "CheckLayerForErrors:Mechanical 1,false", "AssignIdfSettings"});
    EXPECT_EQ(failed.status, 1) << failed;
    EXPECT_THAT(failed.out, HasSubstr("CheckLayerForErrors: False\n"));
    EXPECT_THAT(failed.out, Not(HasSubstr("AssignIdfSettings")));
    // Compares the whole error stream, so the failed run may say nothing else there.
    EXPECT_EQ(failed.err, "CheckLayerForErrors failed: it gave False; the board is not saved\n");
    EXPECT_FALSE(FileExists(saved));

    // The list must mark which False is an answer. The last matcher ends in an opening bracket, so
    // CheckLayerForErrors may be listed but must carry no such note, in keeping with the failure
    // above.
    EXPECT_THAT(Run({"--list"}).out,
                AllOf(HasSubstr("CheckForSelectedComps  whether every component is exported, because none is "
                                "selected [False is an answer: the run goes on]\n"),
                      HasSubstr("SavePcbAsStepFile  copies the saved board file to the same name with the extension "
                                ".Step, and reopens the board [False is an answer"),
                      HasSubstr("Add3dFilesToCurrentPcb:aClassicOrientation(true|false),aFileExt(text)  attaches the "
                                "STEP file of each component's footprint in the model folder [an error about one "
                                "record is a report: the run goes on with the others]\n"),
                      Not(HasSubstr("CheckLayerForErrors:aLayer(layer),aFix(true|false)  whether no track or arc of "
                                    "the layer has an open end, after closing gaps if asked ["))));
}

TEST_F(FormRunTest, ABadWordIsRefusedBeforeAnythingRuns) {
    // An unknown name after a good one, a choice that the operation does not have, and a missing
    // argument.
    for (const TStringList& words : {TStringList{"CheckForSelectedComps", "NoSuchOperation"},
                                     TStringList{"SetupFileNames:Sideways"}, TStringList{"SetupFileNames"}}) {
        // Every run also sets a setting, so that a refusal that came too late would leave a
        // settings.conf behind.
        TStringList arguments = {"--board", board, "--save", saved, "--set", "DoPads=true"};
        arguments.Append(words);
        const ProgramRun run = Run(arguments);
        EXPECT_EQ(run.status, 2) << run;
        // In the first list the good operation stands before the bad one. Its missing output shows
        // that all words are checked before the first one runs.
        EXPECT_THAT(run.out, Not(HasSubstr("CheckForSelectedComps")));
        EXPECT_FALSE(FileExists(saved));
        EXPECT_FALSE(FileExists(home / "settings.conf")) << "a refused run stores no setting";
    }
}

TEST_F(FormRunTest, AnOperationsErrorEntriesFailItWhetherTheyWaitOrAFlushAfterItShowsThem) {
    // The check queues an Error entry for the blinker's U1, whose outline is open, and shows none itself.
    for (const TStringList& after : {TStringList{}, TStringList{"DisplayReportsInMessagesPanel:Quorvel"}}) {
        TStringList arguments = {"--board", SourcePath("examples/blinker.json"), "--save", saved, "CheckCompOutlines"};
        arguments.Append(after);
        const ProgramRun run = Run(arguments);
        EXPECT_EQ(run.status, 1) << run;
        EXPECT_THAT(run.err, testing::EndsWith("Component Outline with Gap :U1\nCheckCompOutlines failed: it added an "
                                               "Error entry, \"Component Outline with Gap :U1\"; the board is not "
                                               "saved\n"));
        EXPECT_THAT(run.out, Not(HasSubstr("DisplayReportsInMessagesPanel")));
        EXPECT_FALSE(FileExists(saved));
    }
}

TEST_F(FormRunTest, RunsOnASampleBoardAndLeavesItAsItWas) {
    QUORVEL_SKIP_WITHOUT_SAMPLES();
    const std::string untouched = home / "untouched.json";
    // The reference is the sample as the program itself saves it with no operation, so differences
    // of layout between the sample file and a saved file do not count.
    ASSERT_EQ(Run({"--board", SamplePath("usb-hub.json"), "--save", untouched}).status, 0);
    const ProgramRun run =
        Run({"--board", SamplePath("usb-hub.json"), "--save", saved, "AssignIdfSettings", "SetupFileNames:FromBoard"});
    EXPECT_EQ(run.status, 0) << run;
    EXPECT_THAT(run.out, HasSubstr("usb-hub.AUTO_PARTS"));
    // Compared inside EXPECT_TRUE, so a failure prints the short message and not two whole boards.
    EXPECT_TRUE(ReadFileText(saved) == ReadFileText(untouched)) << "the saved board changed";
}

}  // namespace
}  // namespace quorvel::test
