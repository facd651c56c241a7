/*
 * Runs the shell's document commands against the editor that EditorTest sets up, where Test.PcbDoc
 * in the home folder is already open. The tests make their calls in order and read the outcome
 * from the current board, the open document names, the desktop's errors or the journal. A Fault
 * makes the named call throw or yield nothing while the object lives, so the place of its
 * declaration decides which calls it reaches.
 */
#include "shell/workspace/documents.h"

#include "base/files.h"
#include "shell/workspace/projects.h"
#include "tests/support/editor.h"

namespace quorvel::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using DocumentsTest = EditorTest;

TEST_F(DocumentsTest, AFreeBoardIsMadeShownAndClosedWithoutJoiningTheProject) {
    const standin::Project& project = workspace.FocusNewProject("Amp.PrjPcb");
    const std::string path = home / "Outline.PcbDoc";
    ASSERT_TRUE(CreatePcbFreeDocument(path));
    EXPECT_EQ(server.CurrentBoard()->GetState_FileName(), path);
    EXPECT_THAT(project.documents, IsEmpty());
    EXPECT_TRUE(workspace.FreeDocuments().FindDocument(path));
    EXPECT_THAT(GetOpenDocumentFileNames(), ElementsAre(home / "Test.PcbDoc", path));

    ShowDocumentByPath(home / "Test.PcbDoc");
    EXPECT_EQ(server.CurrentBoard(), board);
    ShowDocumentByPath(path);
    EXPECT_TRUE(CloseDocumentAndConfirm(path));
    EXPECT_EQ(server.CurrentBoard(), board);
    EXPECT_TRUE(CloseDocumentAndConfirm("/never/open"));

    const Fault refusal = Fault::YieldNothing("CloseDocument");
    EXPECT_FALSE(CloseDocumentAndConfirm(home / "Test.PcbDoc"));
}

TEST_F(DocumentsTest, ADocumentThatCannotBeNamedIsNotLeftOpen) {
    EXPECT_FALSE(TryCreateDocument(home / "Test.PcbDoc", "PCB"));
    EXPECT_FALSE(TryCreateDocument(home / "New.Doc", "NO SUCH KIND"));
    // Declared after the two refusals above, so those fail for their own reasons, a path already
    // open and an unknown kind. The single error below belongs to the name that could not be set.
    const Fault fault = Fault::Throw("SetFileName");
    EXPECT_FALSE(CreatePcbFreeDocument("New.PcbDoc"));

    EXPECT_THAT(desktop.Errors(), ElementsAre("Exception setting up document New.PcbDoc | Injected fault"));
    EXPECT_THAT(GetOpenDocumentFileNames(), ElementsAre(home / "Test.PcbDoc"));
    EXPECT_TRUE(IsFreeDocumentsProject());
}

TEST_F(DocumentsTest, AFailureWhileListingKeepsTheDocumentsFoundSoFar) {
    OpenLibrary();
    // The first call succeeds and the second throws, so a count of 1 is the part gathered before
    // the failure.
    const Fault fault = Fault::Throw("Documents", {.after = 1});
    EXPECT_EQ(GetAllServerDocuments().Count(), 1);
    EXPECT_THAT(desktop.Errors(), ElementsAre("Problem Getting Document List in Get All Server Docs"));
}

TEST_F(DocumentsTest, NavigationNeedsAFileWhosePathAddsNoParameters) {
    const std::string report = home / "report.txt";
    WriteFileText(report, "");
    EXPECT_TRUE(OpenDocumentAndNavigate(report, "TEXT", false));
    EXPECT_FALSE(OpenDocumentAndNavigate(report, "TEXT", true));

    // A bar separates parameters in the navigate text, so this name would add a second Mode after
    // the address. It is refused although the file exists.
    WriteFileText(home / "a|Mode=Run", "");
    NavigateToFile(home / "a|Mode=Run");
    NavigateToFile(home / "missing.txt");
    EXPECT_THAT(journal.Texts(), ElementsAre("Client:Navigate Mode=Go|Address=" + report));
}

}  // namespace
}  // namespace quorvel::test
