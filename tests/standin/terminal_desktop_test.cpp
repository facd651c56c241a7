// What a person at the keyboard sees. Runs without one are in tests/end_to_end/.
#include "standin/desktop/terminal_desktop.h"

#include <gmock/gmock.h>

#include <sstream>

#include "standin/desktop/help_file.h"
#include "standin/host/progress_bar.h"
#include "tests/support/files.h"

namespace quorvel::standin {
namespace {

using testing::HasSubstr;

class TerminalDesktopTest : public testing::Test {
protected:
    std::istringstream in;
    std::ostringstream out;
    std::ostringstream err;
    // Declared after the streams because it is built from them; the tests fill the input later
    // through str(). The true says that somebody is at the keyboard; the test without one passes
    // false.
    TerminalDesktop desktop{{in, out, err, true}, {}};
};

TEST_F(TerminalDesktopTest, QuestionsAreAskedAndAnEmptyAnswerDeclines) {
    // One line answers one question. Case and surrounding spaces do not matter, an empty line
    // means no or no file, and a path without an extension gets the default one.
    in.str(" Y \n\n/tmp/logo\n\n");
    const MessageBox question = {BoxKind::kConfirmation, "Delete?\n\rReally?", BoxButtons::kYesNo};
    EXPECT_TRUE(desktop.ShowBox(question));
    EXPECT_EQ(out.str(), "Delete?\nReally?\n");
    EXPECT_FALSE(desktop.ShowBox(question));
    EXPECT_EQ(desktop.ChooseFile({.purpose = FileDialog::Purpose::kSave, .defaultExtension = ".emf"}), "/tmp/logo.emf");
    EXPECT_EQ(desktop.ChooseFile({}), std::nullopt);
}

TEST(TerminalDesktop, WithoutAKeyboardAQuestionADialogOrAPromptStopsWhatAsked) {
    std::istringstream in("yes\n/tmp/logo\n");
    std::ostringstream out;
    std::ostringstream err;
    TerminalDesktop desktop{{in, out, err, false}, {}};
    // Passes only if ask throws UnansweredQuestion with this text. The input holds lines that
    // would serve as answers, so a desktop that read them would get past ask and reach the
    // ADD_FAILURE.
    const auto unanswered = [](auto ask, const std::string& text) {
        try {
            ask();
            ADD_FAILURE() << "answered: " << text;
        } catch (const UnansweredQuestion& question) {
            EXPECT_EQ(question.text, text);
        }
    };
    unanswered(
        [&] {
            // The error quotes only the last line of the box, without its line end, while the
            // whole text is shown.
            desktop.ShowBox({BoxKind::kConfirmation, "3 objects\n\rDelete them?\n", BoxButtons::kYesNo});
        },
        "The question \"Delete them?\" is not answered; give --yes or --no");
    unanswered(
        [&] {
            desktop.ShowBox({BoxKind::kInformation, "Replace it", BoxButtons::kOkCancel});
        },
        "The question \"Replace it\" is not answered; give --yes for OK or --no for Cancel");
    unanswered([&] { desktop.ChooseFile({.title = "Browse"}); }, "Browse: not answered; give --file PATH");
    unanswered(
        [&] {
            desktop.AskText({"Name", "Enter the name"});
        },
        "Enter the name: not answered; run it at a terminal or with --desktop");
    EXPECT_EQ(out.str(), "3 objects\nDelete them?\nReplace it\n") << "the question is shown, the input never read";
    // A box that offers no choice needs no answer, so it returns true even without a keyboard.
    EXPECT_TRUE(desktop.ShowBox({BoxKind::kInformation, "Done"}));
}

TEST(HelpText, OnTheTerminalHasNoMarksOfMarkdown) {
    // Marks go only where they mark something: a lone star in (*.bmp), stars between spaces,
    // underscores within a word and a # without a space after it all stay. A link keeps its text
    // and loses its target.
    const std::pair<const char*, const char*> cases[] = {
        {"# Quorvel\n\n## Copy to Clipboard\n", "Quorvel\n\nCopy to Clipboard\n"},
        {"- **Include Board Shape** draws *behind*, at (*Cursor*).",
         "- Include Board Shape draws behind, at (Cursor)."},
        {"Run `./run.sh` as the [README](README.md) says; __stop__ _now_.",
         "Run ./run.sh as the README says; stop now."},
        {"Files (*.bmp) and snake_case_names and 2 * 3 * 4 stay",
         "Files (*.bmp) and snake_case_names and 2 * 3 * 4 stay"},
        {"#hashtag is no heading", "#hashtag is no heading"},
    };
    for (const auto& [markdown, plain] : cases) {
        EXPECT_EQ(PlainText(markdown), plain);
    }
}

TEST_F(TerminalDesktopTest, HelpIsShownAsPlainText) {
    desktop.HelpJump(quorvel::test::SourcePath("help/Quorvel.md"), "Quorvel_Preferences");
    EXPECT_THAT(out.str(), testing::StartsWith("Quorvel Preferences\n"));
    EXPECT_THAT(out.str(), HasSubstr("\n- Include Board Shape "));
    EXPECT_THAT(out.str(), testing::Not(testing::ContainsRegex("[*#`]")));
}

TEST_F(TerminalDesktopTest, AnAnswerThatMakesNoSenseIsAskedForAgain) {
    // The first question uses up two lines, as yeah is refused, the second takes one and the
    // dialog three: a missing file, a folder, and /dev/null, which exists and is no folder.
    in.str("yeah\nyes\nno\n/no/such.png\n/\n/dev/null\n");
    const MessageBox question = {BoxKind::kConfirmation, "Delete?", BoxButtons::kYesNo};
    EXPECT_TRUE(desktop.ShowBox(question));
    EXPECT_FALSE(desktop.ShowBox(question));
    EXPECT_EQ(desktop.ChooseFile({}), "/dev/null");
    EXPECT_THAT(err.str(), testing::AllOf(HasSubstr("no file \"/no/such.png\""), HasSubstr("\"/\" is a folder")));
}

TEST_F(TerminalDesktopTest, AFormPutsUpWithWrongLinesAndShowsEachChange) {
    Form form;
    form.caption = "Options";
    // Read again after a second Add and the dialog, so the reference has to stay valid while the
    // form grows.
    const Control& box = form.Add({ControlKind::kCheckBox, "Box", "&Fast"});
    form.Add({.kind = ControlKind::kButton, .caption = "OK", .modalResult = ModalResult::kOk});
    // Four wrong lines give the four messages below, in this order, without ending the form. Then
    // Fast is set despite the case, the spaces and the & of its caption, and ok presses the
    // button.
    in.str("Slow=on\nFast=maybe\nFast\nOK=1\n fast = ON \nok\n");

    EXPECT_EQ(desktop.ShowModal(form), ModalResult::kOk);
    EXPECT_TRUE(box.checked);
    EXPECT_THAT(out.str(), HasSubstr("Fast=on"));
    EXPECT_EQ(err.str(),
              "Options has no control \"Slow\"\n\"Fast\" takes one of: off, on\n\"Fast\" takes a value\n"
              "\"OK\" takes no value\n");
}

TEST_F(TerminalDesktopTest, TheProgressBarIsRedrawnOnlyWhenItChangesAndErasedAtTheEnd) {
    Journal journal;
    StatusBar status(journal);
    status.onProgress = ProgressBar(err);
    status.ProgressStep();
    status.BeginProgress("Copying", 3000);
    for (int step = 0; step < 4000; ++step) {
        status.ProgressStep();
    }
    status.EndProgress();

    const std::string shown = err.str();
    // One return belongs to the erasing at the end, which leaves at most 31 for drawing in 4000
    // steps. The loop goes 1000 steps past the total, and the bar still has to end full.
    EXPECT_EQ(std::ranges::count(shown, '\r'), 32);
    EXPECT_TRUE(shown.ends_with("##] Copying\r\x1b[K"));
}

}  // namespace
}  // namespace quorvel::standin
