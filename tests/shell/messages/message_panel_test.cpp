/*
 * Checks how a TMessagePanelList gathers entries, gives them call-backs and writes them to the
 * editor's message panel. Entries are built up in the list first, and WriteToPanel then sends them
 * in one batch between BeginUpdate and EndUpdate. A call-back consists of a process and its
 * parameters, which zoom to a place or open a file; where no target can be determined, the entry
 * is left without one or is not added.
 */
#include "shell/messages/message_panel.h"

#include "base/files.h"
#include "host/client/schematic.h"
#include "tests/support/boards.h"
#include "tests/support/editor.h"

namespace quorvel::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;

// A schematic object with a known owner and rectangle, so that the zoom's numbers can be worked
// out by hand.
struct Resistor final : ISch_Component {
    std::string GetOwnerDocumentName() const override { return "/jobs/Power.SchDoc"; }
    TCoordRect BoundingRectangle() const override { return {10, 20, 30, 40}; }
};

// A parameter gives a single point, so its zoom area consists of the border alone.
struct Value final : ISch_Parameter {
    std::string GetOwnerDocumentName() const override { return "/jobs/Main.SchDoc"; }
    TCoordPoint GetState_Location() const override { return {5, 6}; }
};

class MessagePanelTest : public EditorTest {
protected:
    /// The last entry's document, process and parameters.
    std::string LastCallBack() const {
        return list.Last().Document + ' ' + list.Last().Process + ' ' + list.Last().Parameters;
    }

    // This border is used for board zooms when the caller passes kDefaultZoomBorder.
    TMessagePanelList list{Mils(100)};
};

TEST_F(MessagePanelTest, EntriesReachThePanelInOrderInOneBatch) {
    list.AddEntry("Info", "", kDefaultImage, "X");
    // The lines go in front of X and keep their own order.
    list.InsertFromStringList("Info", "", 1, {"A", "B", "C"});
    list.AddErrorsFromStringList("Check", {"E"});
    // The default image ends up differently by route: X, added with it, reaches the panel as 3,
    // while this entry, changed afterwards, arrives as 54.
    list[0].ImageIndex = kDefaultImage;
    list.WriteToPanel();

    EXPECT_THAT(panel.Texts(), ElementsAre("A", "B", "C", "X", "E"));
    EXPECT_EQ(panel.Items()[0].ImageIndex, 54);
    EXPECT_EQ(panel.Items()[3].ImageIndex, 3);
    EXPECT_EQ(panel.Items()[4], (PanelMessage{"Error", "", "Check", "E", "", "", 4}));
    EXPECT_THAT(journal.Texts(), ElementsAre("BeginUpdate", "EndUpdate", "ShowMessageView"));

    ClearMessagePanel();
    EXPECT_THAT(panel.Items(), IsEmpty());
}

TEST_F(MessagePanelTest, AFailedWriteStillEndsTheBatchAndAMissingPanelIsSkipped) {
    list.AddEntry("Info", "", 1, "X");
    const Fault failing = Fault::Throw("AddMessage");
    EXPECT_THROW(list.WriteToPanel(), standin::EditorError);
    const Fault missing = Fault::YieldNothing("DM_MessagesManager");
    list.WriteToPanel();
    // The two writes leave a single batch in the journal: the failed one was closed, and the one
    // without a panel opened none.
    EXPECT_THAT(journal.Texts(), ElementsAre("BeginUpdate", "EndUpdate", "ShowMessageView"));
}

TEST_F(MessagePanelTest, BoardZoomsAreRelativeToTheOriginInTheDisplayUnit) {
    // Coordinates count 10000 to the mil. The point is (10, 20) mil and the border 5 mil, which
    // gives 5 to 15 across and 15 to 25 up.
    list.AddWithPcbZoom("", "Doc", "", "", 1, {100000, 200000}, 50000);
    EXPECT_EQ(LastCallBack(),
              "Doc PCB:Zoom Object=Window|Action=Area|Location1.X=5|Location1.Y=15|Location2.X=15|Location2.Y=25");

    board->Edit().origin = {Mils(1000), Mils(2000)};
    board->Edit().displayUnit = eMetric;
    // Relative to the origin the fill covers 0 to 100 by 200 to 300 mil. The default border of 100
    // mil widens that to -100 to 200 by 100 to 400 mil, or -2.54 to 5.08 by 2.54 to 10.16 mm.
    const auto fill = AddFill(board, eV6_TopLayer, {Mils(1000), Mils(2200), Mils(1100), Mils(2300)});
    list.AddWithPcbObjectZoom("", "", "", 1, fill, kDefaultZoomBorder);
    EXPECT_EQ(LastCallBack(),
              "Test.PcbDoc PCB:Zoom Object=Window|Action=Area|"
              "Location1.X=-2.54|Location1.Y=2.54|Location2.X=5.08|Location2.Y=10.16");
}

TEST_F(MessagePanelTest, SchematicZoomsAreInEditorUnits) {
    // Schematic zooms have a default border of their own, 2000000 units, so the left edge is 10 -
    // 2000000 = -1999990. The document is the file name of the object's owner, not the "Doc"
    // passed in.
    list.AddWithSchZoom("", "Doc", "", "", 1, std::make_shared<Resistor>(), kDefaultZoomBorder);
    EXPECT_EQ(LastCallBack(),
              "Power.SchDoc Sch:Zoom Object=Window|Action=Area|"
              "Location.X=-1999990|Location.Y=-1999980|Corner.X=2000030|Corner.Y=2000040");
    list.AddWithSchParamZoom("", "", "", 1, std::make_shared<Value>(), 1);
    EXPECT_EQ(LastCallBack(),
              "Main.SchDoc Sch:Zoom Object=Window|Action=Area|Location.X=4|Location.Y=5|Corner.X=6|Corner.Y=7");
}

TEST_F(MessagePanelTest, WithoutItsObjectAnEntryHasNoZoom) {
    // Only this call refuses the entry. The three below add theirs with an empty process, so the
    // message itself is not lost.
    EXPECT_EQ(list.AddWithPcbObjectZoom("", "", "", 1, nullptr, 0), kNotFound);
    list.AddWithSchParamZoom("", "", "", 1, nullptr, 0);
    list.AddWithPcbObjectZoom("", "", "", 1, std::make_shared<standin::PcbTrack>(), 0);
    server.SetCurrentBoard(nullptr);
    list.AddWithPcbZoom("", "", "", "", 1, {}, 1);
    EXPECT_EQ(list.Count(), 3);
    EXPECT_THAT(list, testing::Each(testing::Field(&PanelMessage::Process, "")));
}

TEST_F(MessagePanelTest, APathCannotAddParametersToItsCallBack) {
    EXPECT_EQ(list.AddWithOpenTextDocument("", home / "log.txt", "", "", 1), kNotFound);
    WriteFileText(home / "log.txt", "");
    list.AddWithOpenTextDocument("", home / "log.txt", "", "", 1);
    EXPECT_EQ(LastCallBack(), "log.txt Client:Navigate Mode=Go|Address=" + home / "log.txt");

    // The bar separates parameters, so this folder's name would add a second Mode to the
    // call-back. The entry is added without process and parameters, which leaves only the two
    // joining spaces after the name.
    ForceDirectories(home / "a|Mode=Run");
    list.AddWithOpenFolder("", home / "a|Mode=Run", "", "", 1);
    EXPECT_EQ(LastCallBack(), "a|Mode=Run  ");
}

TEST_F(MessagePanelTest, TheReportHasOneRowOfSevenColumnsForEachMessage) {
    // An empty panel gives no report and creates no file.
    EXPECT_FALSE(CreateMessagePanelReport(home / "report.txt"));
    EXPECT_FALSE(FileExists(home / "report.txt"));

    // Tabs separate the columns and line ends the rows, so both are turned into spaces inside a
    // message.
    list.Add({"Error", "A.PcbDoc", "Che\tck", "two\nlines", 1});
    list.WriteToPanel();
    EXPECT_TRUE(CreateMessagePanelReport(home / "report.txt"));
    EXPECT_THAT(LoadLines(home / "report.txt"),
                ElementsAre("Class\tDocument\tSource\tMessage\tDate\tTime\tNo.",
                            MatchesRegex("Error\tA.PcbDoc\tChe ck\ttwo lines\t[-0-9]{10}\t[:0-9]{8}\t0")));
}

}  // namespace
}  // namespace quorvel::test
