/*
 * Checks what building and destroying a TCommonPcb3DFormAdV8 does to the editor around it.
 * Construction picks up the current board, turns the online rule check off and starts the debug
 * log; destruction puts the check back and removes a debug file. Several tests therefore end the
 * form's life in a lambda or inner braces before looking at what it left behind.
 */
#include "form3d/form3d.h"

#include <filesystem>

#include "base/files.h"
#include "tests/support/editor.h"

namespace quorvel::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Form3D : public EditorTest {
protected:
    // A reference to the live option, so tests see what a form changes and can set it themselves;
    // a copy would keep its starting value.
    bool& onlineDrc = server.Options().onlineDrc;
};

TEST_F(Form3D, TakesTheCurrentBoardAndLeavesTheSettingsUnread) {
    const TCommonPcb3DFormAdV8 form;
    EXPECT_EQ(form.context.FBoard, board);
    EXPECT_THAT(form.reports.FErrorReportList, IsEmpty());
    EXPECT_THAT(form.reports.fDebuglog, ElementsAre(testing::MatchesRegex("Debug log : [0-9-]+ \\| [0-9:]+")));
    EXPECT_FALSE(FileExists(home / "settings.conf"));
    EXPECT_THAT(desktop.boxes, IsEmpty());
}

TEST_F(Form3D, QueuesAnErrorWithoutABoardOrAnEditor) {
    const auto errorsOfNewForm = [] { return TCommonPcb3DFormAdV8().reports.FErrorReportList; };
    server.SetCurrentBoard(nullptr);
    EXPECT_THAT(errorsOfNewForm(), ElementsAre("Failed to return Board interface"));
    const ClientBinding none(nullptr);
    EXPECT_THAT(errorsOfNewForm(), ElementsAre("Failed to return Board interface"));
}

TEST_F(Form3D, KeepsTheRuleCheckOffUntilTheOutermostFormIsGone) {
    {
        const TCommonPcb3DFormAdV8 outer;
        EXPECT_FALSE(onlineDrc);
        { const TCommonPcb3DFormAdV8 inner; }
        EXPECT_FALSE(onlineDrc);
    }
    EXPECT_TRUE(onlineDrc);
}

TEST_F(Form3D, RestoresTheRuleCheckAfterAnError) {
    const auto failingOperation = [] {
        const TCommonPcb3DFormAdV8 form;
        throw std::range_error("failed");
    };
    EXPECT_THROW(failingOperation(), std::range_error);
    EXPECT_TRUE(onlineDrc);

    // When the editor refuses that too, the first error is the one that counts.
    const Fault fault = Fault::Throw("SetState_DoOnlineDRC", {.after = 1});
    // The form's first set call passes and the one in its destructor fails. An exception leaving a
    // destructor during unwinding would end the program, so it has to be caught inside for the
    // range_error to arrive here.
    EXPECT_THROW(failingOperation(), std::range_error);
}

TEST_F(Form3D, NeverSetsARuleCheckThatWasOff) {
    onlineDrc = false;
    // Makes a set call fail in the constructor as well as in the destructor; the temporary below
    // runs both.
    const Fault fault = Fault::Throw("SetState_DoOnlineDRC");
    EXPECT_NO_THROW(TCommonPcb3DFormAdV8());
    EXPECT_THAT(desktop.boxes, IsEmpty());
}

TEST_F(Form3D, ReportsUnreadableOptionsAndGoesOn) {
    const Fault fault = Fault::Throw("GetState_DoOnlineDRC");
    const TCommonPcb3DFormAdV8 form;
    EXPECT_THAT(desktop.BoxTexts(),
                ElementsAre("Exception getting System Options OnLine DRC setting | Injected fault"));
    EXPECT_EQ(form.reports.fDebuglog.Count(), 1);
}

TEST_F(Form3D, ReleaseDeletesTheDebugFile) {
    // Here the fixed path is a relative one.
    const ScopeExit goBack([before = std::filesystem::current_path()] { std::filesystem::current_path(before); });
    // On a POSIX system c: is an ordinary folder name, so the form's path now resolves below the
    // test's home.
    std::filesystem::current_path(home.Path());
    const std::string path = home / "c:/tmp/VantrelDebug.txt";
    ForceDirectories(home / "c:/tmp");
    WriteFileText(path, "trace");
    {
        const TCommonPcb3DFormAdV8 form;
        EXPECT_TRUE(FileExists(path));
    }
    EXPECT_FALSE(FileExists(path));
}

}  // namespace
}  // namespace quorvel::test
