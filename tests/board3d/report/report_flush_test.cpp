/*
 * Checks how collected report lines reach the message panel and how the panel is saved as a text
 * file. Status lines, error lines and waiting entries gather in the fixture's reports; a flush
 * writes them to the panel and empties the lists. The tests then read the panel back through
 * Entries(), or the saved file through LoadLines.
 */
#include "board3d/report/report_flush.h"

#include <filesystem>
#include <stdexcept>

#include "base/files.h"
#include "tests/board3d/board3d_fixture.h"

namespace quorvel::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// The part of a panel item that these tests compare. The defaulted equality lets ElementsAre match
// whole entries, and the order of the fields is the order in which Entries() fills them.
struct Entry {
    std::string Class;
    std::string Source;
    std::string Text;
    int Image;
    bool operator==(const Entry&) const = default;
};

class ReportFlush : public Board3DTest {
protected:
    std::vector<Entry> Entries() const {
        std::vector<Entry> entries;
        for (const MessageItem& item : panel.Items()) {
            entries.push_back({item.Class, item.Source, item.MessageText, item.ImageIndex});
        }
        return entries;
    }
};

TEST_F(ReportFlush, WritesAHeadingTheStatusLinesAndTheErrorLinesThenEmptiesTheLists) {
    reports.FStatusReportList = {"one", "two"};
    reports.FErrorReportList = {"bad"};
    DisplayReportsInMessagesPanel(context.FBoard, reports, "Quorvel");
    EXPECT_THAT(Entries(), ElementsAre(Entry{"", "Test.PcbDoc", "Quorvel Status Log", 37}, Entry{"", "", "one", 56},
                                       Entry{"", "", "two", 56}, Entry{"Quorvel Error Log", "Test.PcbDoc", "bad", 4}));
    EXPECT_THAT(reports.FStatusReportList, IsEmpty());
    EXPECT_THAT(reports.FErrorReportList, IsEmpty());
    EXPECT_THAT(reports.fMessagePanelMgr, IsEmpty());

    // The first flush left the lists empty, so a second one adds neither lines nor another
    // heading: the panel keeps its four items.
    DisplayReportsInMessagesPanel(context.FBoard, reports, "Quorvel");
    EXPECT_EQ(panel.Items().Count(), 4);
}

TEST_F(ReportFlush, ErrorsAloneGetNoHeadingAndEntriesThatWaitAreWrittenToo) {
    reports.fMessagePanelMgr.AddEntry("Xref", "", 12, "waiting");
    reports.FErrorReportList = {"bad"};
    // Without a board the source of the error entry is empty, where the test above gets
    // "Test.PcbDoc". The entry that was already waiting comes before the error line.
    CloseBoard();
    DisplayReportsInMessagesPanel(context.FBoard, reports, "P");
    EXPECT_THAT(Entries(), ElementsAre(Entry{"Xref", "", "waiting", 12}, Entry{"P Error Log", "", "bad", 4}));
}

TEST_F(ReportFlush, ErrorsCanBeDisplayedAtOnceWhileTheStatusLinesWait) {
    reports.FStatusReportList = {"later"};
    reports.FErrorReportList = {"now"};
    // The last argument asks for the display at once. Only the error lines are written; the status
    // line stays in its list for a later flush.
    ErrorReportToMessagesPanelList(reports, "P", "here", true);
    EXPECT_THAT(Entries(), ElementsAre(Entry{"P Error Log", "here", "now", 4}));
    EXPECT_THAT(reports.FStatusReportList, ElementsAre("later"));
}

TEST_F(ReportFlush, AGuardedStepThatThrowsLeavesOneErrorLineAndTheNextStepRuns) {
    bool nextRan = false;
    // Guarded catches the exception and joins its own text and what() without a separator, which
    // is why the text passed in ends in " | ".
    reports.Guarded("Exception doing the first step | ", [] { throw std::runtime_error("it broke"); });
    reports.Guarded("Exception doing the second step | ", [&] { nextRan = true; });
    EXPECT_TRUE(nextRan);
    EXPECT_THAT(reports.FErrorReportList, ElementsAre("Exception doing the first step | it broke"));
}

TEST_F(ReportFlush, SavesThePanelBesideTheBoardWhileTheAssemblyFolderIsEmpty) {
    panel.AddMessage({.Class = "C", .MessageText = "first"});
    panel.AddMessage({.Class = "C", .MessageText = "second"});
    const std::string saved = SaveMessagePanelReport(context.FBoard, settings);
    ASSERT_THAT(saved, Not(IsEmpty()));
    EXPECT_EQ(std::filesystem::path(saved).parent_path(), std::filesystem::path(home.Path()));
    const std::string name = std::filesystem::path(saved).filename().string();
    EXPECT_TRUE(name.starts_with("MsgPanel_") && name.ends_with(".txt")) << name;
    // A time or date in the name must not bring in a colon or a slash, which would break the file
    // name or the path.
    EXPECT_EQ(name.find_first_of(":/"), std::string::npos);
    const TStringList lines = LoadLines(saved);
    // One heading line and two messages, so the second message is lines[2].
    ASSERT_EQ(lines.Count(), 3);
    EXPECT_EQ(lines[0], "Class\tDocument\tSource\tMessage\tDate\tTime\tNo.");
    EXPECT_THAT(lines[2], HasSubstr("second"));

    // Once the assembly folder is set it takes the place of the board's folder. The test creates
    // it before saving.
    settings.FLocalAsmPath = home / "asm/";
    std::filesystem::create_directory(home / "asm");
    EXPECT_EQ(std::filesystem::path(SaveMessagePanelReport(context.FBoard, settings)).parent_path(),
              std::filesystem::path(home / "asm"));
}

TEST_F(ReportFlush, SavesNothingForAnEmptyPanelOrWithoutAFolder) {
    EXPECT_EQ(SaveMessagePanelReport(context.FBoard, settings), "");
    // The panel now has an item, so the empty result below comes from the closed board and not
    // from an empty panel.
    panel.AddMessage({.MessageText = "one"});
    CloseBoard();
    EXPECT_EQ(SaveMessagePanelReport(context.FBoard, settings), "");
}

}  // namespace
}  // namespace quorvel::test
