/*
 * Draws a feature's shapes on a separate check board and verifies what lands there and what stays
 * untouched on the source. Write runs the code under test for the top tracks, and CheckBoardOpen
 * fetches the resulting document without changing which board is current. The tests share the
 * editor's server, so they also check that the current board and the online rule check are as
 * before, even after an error. The last test covers the message panel's line writers and needs no
 * check board.
 */
#include "board3d/features/checkboard/check_board.h"
#include "base/files.h"
#include "outlining/outliner/temporary_board.h"
#include "shell/workspace/documents.h"
#include "standin/file/board_file.h"
#include "tests/board3d/features/feature_fixture.h"
#include "tests/support/outlines.h"

namespace quorvel::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

class CheckBoard : public FeatureTest {
protected:
    CheckBoard() {
        board->Edit().origin = {Mils(50), Mils(70)};
        SetOutline(board, RectangleRing(0, 0, Mils(2000), Mils(2000)));
        names.FBoardPartFileName = "Part";
    }

    // Layer and action are fixed here, and both show in the results: the layer's name in
    // checkPath, the action in the text "TopTracks".
    void Write(const TBoardOutlineObjectList& list, bool runCheck = true) {
        WriteListToPcbForOutliningCheck(state, olTOPTRACKS, eV6_TopLayer, list, runCheck);
    }

    // A board can be reached only by making it current, so the earlier one is shown again before
    // returning; otherwise later checks of the current board would see the wrong one. Returns null
    // when the document isn't open.
    std::shared_ptr<PcbBoard> CheckBoardOpen() {
        const std::string current = server.CurrentBoard()->GetState_FileName();
        if (!editor.IsDocumentOpen(checkPath)) {
            return nullptr;
        }
        ShowDocumentByPath(checkPath);
        auto found = server.CurrentBoard();
        ShowDocumentByPath(current);
        return found;
    }

    const std::string checkPath = home / "Top LayerTracksOutline.PcbDoc";
    /// In board coordinates, with a gap that the check finds.
    TBoardOutlineObjectList square = RectangleOf({Mils(150), Mils(170), Mils(550), Mils(570)});
};

TEST_F(CheckBoard, DrawsTheShapesBesideTheSourceAndNamesBoth) {
    // Taking one of the four lines away leaves an open outline of three tracks, with ends for the
    // check to find.
    square.Delete(3);
    // The second round finds the check board of the first still open. The same counts of three
    // tracks and two texts show that its content is replaced, not added to.
    for (const bool drcOn : {true, false}) {
        server.Options().onlineDrc = drcOn;
        Write(square);
        // Must be asked before CheckBoardOpen, which switches boards itself.
        EXPECT_EQ(server.CurrentBoard(), board);
        EXPECT_EQ(server.Options().onlineDrc, drcOn);
        const auto written = CheckBoardOpen();
        ASSERT_NE(written, nullptr);
        EXPECT_EQ(written->Data().origin, board->Data().origin);
        const auto tracks = ObjectsOf<IPCB_Track>(written);
        ASSERT_EQ(tracks.size(), 3u);
        for (const auto& track : tracks) {
            EXPECT_EQ(track->GetState_V7Layer(), eV6_Mechanical1);
            EXPECT_EQ(track->GetState_Width(), 20000);
        }
        // The source's origin of (50, 70) mil isn't subtracted: the check board has the same
        // origin, so coordinates carry over as they are.
        EXPECT_EQ(tracks[0]->GetState_X1(), Mils(150));
        EXPECT_TRUE(tracks[0]->GetState_Selected());  // An open end that the check found.
        const auto texts = ObjectsOf<IPCB_Text>(written);
        ASSERT_EQ(texts.size(), 2u);
        EXPECT_EQ(texts[0]->GetState_Text(), "Part=TopTracks");
        EXPECT_EQ(texts[1]->GetState_Text(), board->GetState_FileName());
        EXPECT_TRUE(IsOutlineBoardWithPcbDocText(written));
    }
    EXPECT_EQ(settings.FOutlineLayer, eV6_Mechanical1);
    EXPECT_THAT(reports.FErrorReportList, IsEmpty());
}

TEST_F(CheckBoard, ReplacesAnEarlierBoardAndMarksNoBoardWithoutShapes) {
    Write(square, false);
    const auto first = CheckBoardOpen();
    // Puts a file at the path, so that the next write has something on disk to remove.
    SaveBoard(*first, checkPath);
    Write({});
    EXPECT_FALSE(FileExists(checkPath));
    const auto second = CheckBoardOpen();
    ASSERT_NE(second, nullptr);
    // The first board is still held here, so the new one can't reuse its address and the
    // comparison is meaningful.
    EXPECT_NE(second, first);
    // An empty list still opens a board but leaves it without the texts that mark it as an outline
    // board.
    EXPECT_EQ(CountOf<IPCB_Text>(second), 0);
    EXPECT_EQ(CountOf<IPCB_Track>(second), 0);
}

TEST_F(CheckBoard, AnErrorOfTheEditorBecomesAnErrorLineAndRestoresTheSourceAndTheRuleCheck) {
    // Taken before the fault, to show below that the source gained or lost nothing.
    const std::string saved = BoardToText(*board);
    const Fault fault = Fault::Throw("PCBObjectFactory", {.after = 1});
    Write(square);
    // The exception must not leave the call; it ends as a single line with this prefix.
    EXPECT_THAT(reports.FErrorReportList, ElementsAre(StartsWith("Exception writing the outlining check board : ")));
    EXPECT_EQ(server.CurrentBoard(), board);
    EXPECT_TRUE(server.Options().onlineDrc);
    EXPECT_EQ(BoardToText(*board), saved);
}

TEST_F(CheckBoard, NeverWritesOverTheSourceOrOutsideItsFolder) {
    // The source now has the very path that the check board would get. As an earlier file there is
    // normally deleted, the write has to refuse before it touches anything.
    board = editor.OpenBoard(server.NewBoard(checkPath));
    // The feature state is built from the context, so replacing the fixture's board alone would
    // leave the code under test on the old one.
    context.FBoard = board;
    SaveBoard(*board, checkPath);
    Write(square);
    EXPECT_TRUE(FileExists(checkPath));
    EXPECT_EQ(server.CurrentBoard(), board);
    EXPECT_THAT(reports.FErrorReportList, ElementsAre(StartsWith("Exception getting temporary PCB name : ")));

    board->Edit().EditLayer(eV6_TopLayer).name = "../../Top Layer";
    reports.FErrorReportList.Clear();
    context.FBoard = board = editor.OpenBoard(server.NewBoard(home / "Demo.PcbDoc"));
    board->Edit().EditLayer(eV6_TopLayer).name = "../../Top Layer";
    Write(square);
    // Each slash of the layer's name becomes an underscore, which turns "../../" into ".._.._" and
    // keeps the document in the source's folder.
    EXPECT_TRUE(editor.IsDocumentOpen(home / ".._.._Top LayerTracksOutline.PcbDoc"));
    EXPECT_THAT(reports.FErrorReportList, IsEmpty());
}

TEST_F(CheckBoard, PanelLinesHaveTheirKindsClassAndImage) {
    WriteNormalLineToMessagePanel("Src", "one");
    WriteErrorLineToMessagePanel("Src", "two");
    WriteExceptionLineToMessagePanel("Src", "three");
    WriteDebugLineToMessagePanel("Src", "four");
    std::vector<std::tuple<std::string, std::string, int>> seen;
    for (const MessageItem& item : panel.Items()) {
        EXPECT_EQ(item.Source, "Src");
        seen.emplace_back(item.Class, item.MessageText, item.ImageIndex);
    }
    using Line = std::tuple<std::string, std::string, int>;
    // Lines are compared in the order written, so this checks sequence as well as class, text and
    // image.
    EXPECT_THAT(seen, ElementsAre(Line{"Status", "one", 3}, Line{"Error", "two", 4}, Line{"Exception", "three", 161},
                                  Line{"Debug", "four", 119}));
}

}  // namespace
}  // namespace quorvel::test
