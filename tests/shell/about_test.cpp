/*
 * Checks the plugin's details text and the message boxes around it, using server records, prepared
 * answers and injected faults. ShowPluginDetails collects the lines from the matching server
 * record, shows them with a question and copies them if the answer is yes. The later tests cover
 * the help, data and text boxes and the scope that shows a busy cursor. Prepared answers are used
 * up in order by the questions, and a question without one counts as declined.
 */
#include "shell/about.h"

#include <stdexcept>

#include "shell/help.h"
#include "shell/messages/boxes.h"
#include "tests/support/editor.h"

namespace quorvel::test {
namespace {

using testing::_;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

using AboutTest = EditorTest;

TEST_F(AboutTest, TheDetailsAreShownAndCopiedWithoutTheQuestion) {
    editor.AddServerRecord("Other");
    // The record is found although its name has a prefix and other letter case, and the record
    // named Other is passed over.
    standin::ServerRecord& record = editor.AddServerRecord("MyQUORVELAD19");
    record.version = "1.2";
    // The day comes first here, with or without a leading zero, and the details show the date as
    // 2021-03-07.
    record.date = "7-03-2021";
    record.copyright = "(c) Us";
    desktop.answers = {true};
    ShowPluginDetails(kModuleName, "Extra");

    const std::string copied = desktop.clipboard.GetText();
    EXPECT_THAT(TextToLines(copied), ElementsAre(_, "Name: MyQUORVELAD19", "Dll : shell-tests",
                                                 StartsWith("Folder : /"), "PlugIn Version : 1.2", "Date: 2021-03-07",
                                                 "(c) Us", "Extra", "Vudedo Designer Version : stand-in"));
    // The box shows the copied text followed by the question, while the clipboard gets the text
    // alone.
    EXPECT_THAT(desktop.boxes, ElementsAre(MessageBox{BoxKind::kConfirmation,
                                                      copied + "Do you want to copy this to the Windows Clipboard?\n",
                                                      BoxButtons::kYesNo}));
}

TEST_F(AboutTest, WithoutARecordThereIsOnlyTheQuestion) {
    ShowPluginDetails(kModuleName);
    EXPECT_THAT(desktop.BoxTexts(), ElementsAre("Do you want to copy this to the Windows Clipboard?\n"));
    EXPECT_THAT(desktop.clipboard.contents, IsEmpty());
}

TEST_F(AboutTest, ADateThatIsNoDayMonthYearStaysAsItIs) {
    standin::ServerRecord& record = editor.AddServerRecord(kModuleName);
    // The first has the right form but names a day that does not exist, the second has the year in
    // front, and the others are no numeric date. Each comes back unchanged.
    for (const char* date : {"31-02-2021", "2021-03-07", "March 2021", ""}) {
        record.date = date;
        EXPECT_EQ(GetServerDate(kModuleName), date);
    }
}

TEST_F(AboutTest, EachFailureIsReportedAndTheRestGoesOn) {
    editor.AddServerRecord("Broken");
    editor.AddServerRecord(kModuleName);
    // The fault strikes only once, so it is spent on the first record, and the search goes on to
    // the one with the right name. Reading that record's version then fails, which costs its
    // details but not the closing line.
    const Fault name = Fault::Throw("GetName", {.times = 1});
    const Fault version = Fault::Throw("GetVersion");
    TStringList lines;
    BuildPluginDetails(kModuleName, {}, lines);
    EXPECT_THAT(desktop.BoxTexts(), ElementsAre("Injected fault", "Exception getting server info | Injected fault"));
    EXPECT_THAT(lines, ElementsAre("Vudedo Designer Version : stand-in"));
}

using BoxesTest = EditorTest;

TEST_F(BoxesTest, AMissingHelpFileIsReportedWithItsFolderAndName) {
    ShowHelpIntroduction(R"(Help\Quorvel.chm)");
    // The relative name with a backslash is resolved against the home folder, and the message puts
    // folder and file name on separate lines.
    EXPECT_THAT(desktop.BoxTexts(), ElementsAre("HTML file does not exist : \n\r" + home / "Help/" +
                                                "\n\rQuorvel.chm\n\n\rCopy to Clipboard? "));
    EXPECT_THAT(desktop.helpJumps, IsEmpty());
}

TEST_F(BoxesTest, DataIsOfferedForCopyingAndThenShown) {
    // The box for empty data asks nothing and uses up no answer. The yes goes to the Holes
    // question and the no to the refused text, which is why the clipboard still holds the data at
    // the end.
    desktop.answers = {true, false};
    ShowDataAndOfferClipboard("Holes", {});
    ShowDataAndOfferClipboard("Holes", {"a", "b"});
    ShowTextAndOfferClipboard("refused");
    EXPECT_THAT(desktop.BoxTexts(), ElementsAre("No data to display", "Holes\n\rCopy data to Clipboard?", "a\nb\n", _));
    EXPECT_EQ(desktop.clipboard.GetText(), "a\nb\n");
}

TEST_F(BoxesTest, ACursorThatCannotBeResetFailsNothing) {
    const auto work = [](bool fail) {
        const BusyCursorScope busy;
        if (fail) {
            throw std::domain_error("work failed");
        }
    };
    for (const bool fail : {false, true}) {
        // The first call, which sets the cursor, passes, and the second, which resets it on
        // leaving the scope, throws. That error must stay inside the scope: leaving a destructor
        // while domain_error is unwinding the stack, it would end the program.
        const Fault resetting = Fault::Throw("SetBusyCursor", {.after = 1, .times = 1});
        if (fail) {
            EXPECT_THROW(work(fail), std::domain_error);
        } else {
            EXPECT_NO_THROW(work(fail));
        }
    }
    // Each pass recorded only the setting of the cursor, which proves that the reset really failed
    // both times.
    EXPECT_THAT(desktop.cursorChanges, ElementsAre(true, true));
}

}  // namespace
}  // namespace quorvel::test
