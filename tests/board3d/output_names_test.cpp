/*
 * Derives the names of the assembly, the board part and the output folders, and compares them with
 * what the board, the settings, the project or the user supply. Derive runs the naming step on the
 * fixture's shared settings and names, so a second call in one test sees what the first left
 * behind, and several tests depend on that. Names come from the board file by default; with
 * project names switched on, the project's generated documents are tried first, then the user is
 * asked, and the board's name remains as the fallback.
 */
#include "board3d/output_names.h"

#include "base/files.h"
#include "board3d/preparation.h"
#include "tests/board3d/board3d_fixture.h"

namespace quorvel::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kNoNames[] = "Failed to get Assembly or PCB Part names, using PCB document name";

class OutputNaming : public Board3DTest {
protected:
    OutputNaming() {
        // The extra dot shows that just the last extension is dropped: the base name is "Main.v2",
        // not "Main".
        board->SetFileName("/jobs/Main.v2.PcbDoc");
        settings.FLibPartExt = ".part";
        settings.FAssemblyExt = ".asm";
    }

    void Derive(DocumentNames source = DocumentNames::kAsConfigured) {
        // Status lines from an earlier call are dropped so that expectations cover the latest run.
        // Error lines are kept.
        reports.FStatusReportList.Clear();
        SetupFileNames(context, source, settings, names, stacks, reports);
    }

    // The names are always registered with the project. With filesExist false nothing is written
    // to disk, which gives a project that lists documents it doesn't have.
    void FocusProjectWith(const TStringList& generated, bool filesExist = true) {
        settings.fDocNamesFromProject = true;
        standin::Project& project = workspace.FocusNewProject(home / "Job.PrjPcb");
        for (const std::string& name : generated) {
            project.AddGeneratedDocument(home / name);
            if (filesExist) {
                WriteFileText(home / name, "");
            }
        }
    }

    TStringList Documents() const { return {names.FPcbAssemblyFileName, names.FBoardPartFileName}; }
};

TEST_F(OutputNaming, ByDefaultEverythingLiesBesideTheBoard) {
    // With no registry in the context, the store reaches the code through the argument alone.
    context.FReg = nullptr;
    AssignIdfSettings(&store, context, settings, names, stacks, reports);
    EXPECT_THAT(Documents(), ElementsAre("/jobs/Main.v2.asm", "/jobs/Main.v2OutLine.part"));
    EXPECT_EQ(names.FOutlinePartPath, "/jobs/");
    // The derived folders are written to the store as well, so an entry exists there after the
    // first run.
    EXPECT_EQ(store.GetStringFromRegistry("ConvertedStepPartFolder"), "/jobs/Main.v2.STEP_PARTS/");
    EXPECT_EQ(store.GetStringFromRegistry("StepModelFolder"), "/jobs/Main.v2.STEP_MODELS/");
    EXPECT_THAT(reports.FStatusReportList, ElementsAre("3D document names:", "Assembly : /jobs/Main.v2.asm",
                                                       "Auto Part folder : /jobs/Main.v2.AUTO_PARTS/"));
    EXPECT_THAT(
        (TStringList{settings.FStepFileExt, settings.FTarget3DProduct, reports.FProductName, reports.FAdServerName}),
        ElementsAre(".step", "Quorvel", "Quorvel", "QuorvelAd19"));
}

TEST_F(OutputNaming, FollowsTheAssemblyFolderButKeepsTheStepFoldersItFirstDerived) {
    settings.FLocalAsmPath = "/near/";
    settings.FRemoteAsmPath = "/far/";
    // With this switch on, the run derives the model folder but writes no entry for the converted
    // parts. That difference decides what the second run may still derive.
    settings.FIdf = true;
    Derive();
    EXPECT_EQ(names.fAutoPartsFolder, "/near/Main.v2.AUTO_PARTS/");
    EXPECT_FALSE(store.EntryExists("ConvertedStepPartFolder"));

    settings.FRunRemote = true;
    settings.FIdf = false;
    Derive();
    EXPECT_THAT(Documents(), ElementsAre("/far/Main.v2.asm", "/far/Main.v2OutLine.part"));
    // The model folder was already derived in the first run and stays under "/near/". The part
    // folder gets its first value now, so it follows the new path to "/far/".
    EXPECT_EQ(names.fStepModelFolder, "/near/Main.v2.STEP_MODELS/");
    EXPECT_EQ(settings.fStepPartFolder, "/far/Main.v2.STEP_PARTS/");
}

TEST_F(OutputNaming, AMultiLayerBoardIsAnAssemblyOfItsSlots) {
    settings.FMultiLayerMode = true;
    settings.fBoardOnlyMode = true;
    // The slot's feature name goes into its part name, so "Core" gives
    // "Main.v2_Pcb_CoreSubPart.part".
    stacks.fMultiLayerObjectList.emplace().AddSlot().fLayerObjectFeatureName = "Core";
    Derive();
    EXPECT_TRUE(settings.FBoardOutlineAsAssembly);
    EXPECT_EQ(stacks.fMultiLayerObjectList->First().fLayerPartName, "/jobs/Main.v2_Pcb_CoreSubPart.part");
    // The board part takes the assembly extension, and in board only mode there is no line for a
    // separate assembly.
    EXPECT_THAT(reports.FStatusReportList, ElementsAre("3D document names:", "PCB Part : /jobs/Main.v2_Pcb_.asm"));
}

TEST_F(OutputNaming, EachFailedStepLeavesALineAndTheRestStillRun) {
    settings.fAssemblyFolderFromPcbFolder = true;
    // The first two requests for the file name throw, one in each of two steps. The third step
    // gets the name and still derives the model folder, so a failure must not end the sequence.
    const Fault fault = Fault::Throw("GetState_FileName", {.times = 2});
    Derive();
    EXPECT_THAT(reports.FErrorReportList, ElementsAre("Exception assigning common file names | Injected fault",
                                                      "Exception assigning Step Part folder name | Injected fault"));
    EXPECT_EQ(names.fStepModelFolder, "/jobs/Main.v2.STEP_MODELS/");
}

TEST_F(OutputNaming, WithoutABoardThereAreNoNames) {
    CloseBoard();
    Derive();
    EXPECT_THAT(reports.FStatusReportList, IsEmpty());
    EXPECT_THAT(reports.FErrorReportList, IsEmpty());
    EXPECT_EQ(BuildModelerFolderName(nullptr, settings, names, ".STEP_MODELS"), "");
}

TEST_F(OutputNaming, AnOutputFolderLiesBesideTheBoardOrWhereTheSettingSays) {
    board->SetFileName(home / "Main.PcbDoc");
    // While this switch is on, the folder is named after the board and the stored "./Models" has
    // no effect.
    settings.fAssemblyFolderFromPcbFolder = true;
    store.SetStringInRegistry("ModelFolder", "./Models");
    AssignOrCreateOutputFolder(context, settings, ".STEP_MODELS", "ModelFolder");
    EXPECT_EQ(settings.FLocalAsmPath, home / "Main.STEP_MODELS/");
    EXPECT_TRUE(DirectoryExists(settings.FLocalAsmPath));

    settings.fAssemblyFolderFromPcbFolder = false;
    // A relative setting is resolved against the board's folder, not the working directory, so
    // "./Models" becomes "Models/" in home.
    AssignOrCreateOutputFolder(context, settings, ".STEP_MODELS", "ModelFolder");
    EXPECT_EQ(settings.FLocalAsmPath, home / "Models/");
    EXPECT_TRUE(DirectoryExists(settings.FLocalAsmPath));

    // A setting that doesn't exist leads back to the folder named after the board.
    AssignOrCreateOutputFolder(context, settings, ".AUTO_PARTS", "NoSuchSetting");
    EXPECT_EQ(settings.FLocalAsmPath, home / "Main.AUTO_PARTS/");
    CloseBoard();
    AssignOrCreateOutputFolder(context, settings, ".AUTO_PARTS", "NoSuchSetting");
    // Without a board the earlier path is cleared, not left standing.
    EXPECT_EQ(settings.FLocalAsmPath, "");
}

TEST_F(OutputNaming, TakesTheProjectsDocumentsByExtension) {
    // The list holds an unrelated file, an extension in capitals and two assemblies, so it covers
    // skipping, matching without regard to case, and the order of the documents.
    FocusProjectWith({"notes.txt", "Board.PART", "Unit.asm", "Layers.asm"});
    // Asking for names from the board bypasses the project even though project names are switched
    // on.
    Derive(DocumentNames::kFromBoard);
    EXPECT_EQ(names.FPcbAssemblyFileName, "/jobs/Main.v2.asm");

    Derive();
    EXPECT_THAT(Documents(), ElementsAre(home / "Unit.asm", home / "Board.PART"));
    EXPECT_EQ(reports.FStatusReportList[0], "Assembly file name from project : " + home / "Unit.asm");
    EXPECT_EQ(reports.FStatusReportList[1], "Board Outline part file name from project : " + home / "Board.PART");

    // A multi-layer board is itself an assembly, so its name now comes from the second ".asm"
    // document, the first being taken by the main assembly.
    settings.FMultiLayerMode = true;
    Derive();
    EXPECT_THAT(Documents(), ElementsAre(home / "Unit.asm", home / "Layers.asm"));

    // With no main assembly wanted, the first ".asm" document is free for the board.
    settings.fBoardOnlyMode = true;
    Derive();
    EXPECT_THAT(Documents(), ElementsAre("", home / "Unit.asm"));
    EXPECT_THAT(desktop.prompts, IsEmpty());
}

TEST_F(OutputNaming, AsksTheUserWhenTheProjectLacksADocument) {
    FocusProjectWith({"Unit.asm"});
    // The answers are used in order, first for the assembly and then for the board part. The
    // missing part leads to both questions, so the project's "Unit.asm" is not used either.
    desktop.texts = {"My Unit", "../Board"};
    Derive();
    // The slash in the second answer turns into an underscore, which keeps the file in the board's
    // folder.
    EXPECT_THAT(Documents(), ElementsAre("/jobs/My Unit.asm", "/jobs/.._Board.part"));
    EXPECT_TRUE(settings.fDocNamesFromProject);

    settings.fBoardOnlyMode = true;
    // Board only mode needs one name, so one answer is enough.
    desktop.texts = {"Alone"};
    Derive();
    EXPECT_EQ(names.FBoardPartFileName, "/jobs/Alone.part");
    EXPECT_EQ(desktop.prompts.Last().caption, "Board Outline Part Name");
}

TEST_F(OutputNaming, WhatNobodyNamesKeepsTheBoardsName) {
    // Documents that are listed but missing on disk don't count, so the user is asked, and here no
    // answer is prepared.
    FocusProjectWith({"Gone.asm", "Gone.part"}, /*filesExist=*/false);
    Derive();
    EXPECT_THAT(Documents(), ElementsAre("/jobs/Main.v2.asm", "/jobs/Main.v2OutLine.part"));
    EXPECT_THAT(reports.FStatusReportList, Contains(kNoNames));
    EXPECT_FALSE(settings.fDocNamesFromProject);
    // The first question without an answer ends the asking; there is no second prompt.
    EXPECT_EQ(desktop.prompts.Count(), 1);

    // The failed attempt has switched project names off, so they must be switched on again before
    // the next run.
    settings.fDocNamesFromProject = true;
    desktop.texts = {"Unit"};
    Derive();
    // The name that was given is kept, and the one that was not falls back to the board's name.
    EXPECT_THAT(Documents(), ElementsAre("/jobs/Unit.asm", "/jobs/Main.v2OutLine.part"));
    EXPECT_THAT(reports.FStatusReportList, Contains(kNoNames));
}

TEST_F(OutputNaming, AnExistingBoardPartIsUsedAgainOnRequest) {
    names.FBoardPartFileName = home / "Board.part";
    settings.FReUsePcbPart = true;
    // True means that the part has to be created. Reuse is requested here, but the file doesn't
    // exist yet.
    EXPECT_TRUE(ReUsePcbPartChecks(settings, names, reports));
    WriteFileText(names.FBoardPartFileName, "");
    EXPECT_FALSE(ReUsePcbPartChecks(settings, names, reports));
    settings.fBoardOnlyMode = true;
    EXPECT_FALSE(ReUsePcbPartChecks(settings, names, reports));
    settings.FReUsePcbPart = false;
    EXPECT_TRUE(ReUsePcbPartChecks(settings, names, reports));
    // The two calls that returned false left one line each, and those that returned true left
    // none.
    EXPECT_THAT(reports.FStatusReportList,
                ElementsAre(testing::StartsWith("Board Outline part was not created"),
                            testing::EndsWith("Board Only Mode is on and file exists : " + home / "Board.part")));
}

}  // namespace
}  // namespace quorvel::test
