/*
 * Runs the gap check on a board and inspects the temporary boards it opens. Open prepares the
 * board and settings, Run reports which documents are new, and ReadBack and BoardAt make one of
 * them current for a moment before returning to the source. The cases follow copper from the
 * source onto the temporary board and back, and confirm that the source, the current board and the
 * server options are left as they were. Coordinates need care, because reading back gives
 * positions relative to the origin while the drawn boards keep absolute ones.
 */
#include "board3d/gapcheck/gap_check.h"

#include <filesystem>

#include "board/access/changes.h"
#include "board/coordinates.h"
#include "board3d/gapcheck/temp_outline.h"
#include "board3d/settings.h"
#include "geometry/list/extents.h"
#include "shell/workspace/documents.h"
#include "standin/file/board_file.h"
#include "tests/board3d/features/feature_fixture.h"
#include "tests/support/outlines.h"
#include "tests/support/samples.h"

namespace quorvel::test {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

class GapCheck : public FeatureTest {
protected:
    GapCheck() { reports.FProductName = "Quorvel"; }

    /// Makes a copy of the sample, in the test's home, the board of the form.
    void OpenCopy(const std::string& sample) {
        // The board is opened from a copy in the test's home, so its file name, and the lookups
        // made by that name, point there and not into the samples.
        const std::string copy = home / sample;
        std::filesystem::copy_file(SamplePath(sample), copy);
        Open(standin::LoadBoard(server, copy));
    }

    void Open(std::shared_ptr<PcbBoard> source) {
        board = editor.OpenBoard(std::move(source));
        context.FBoard = board;
        // The stored settings are read first. In the other order they could overwrite the switches
        // set below.
        GetRegSettings(context, settings, reports);
        settings.fUsePolygonClipping = true;
        settings.FDoPads = settings.FDoVias = settings.FDoTracks = settings.FDoPolygons = true;
    }

    /// The documents that the run opened, in the order in which they were opened.
    TStringList Run(std::string_view action, std::string_view slot) {
        // New documents are found by comparing the open names before and after the run, so one
        // that was already open is not listed.
        const TStringList before = GetOpenDocumentFileNames();
        RunCheckForGaps(exportState, action, slot);
        TStringList opened;
        for (const std::string& name : GetOpenDocumentFileNames()) {
            if (IndexOfText(before, name) == kNotFound) {
                opened.Add(name);
            }
        }
        return opened;
    }

    /// What the temporary board at `path` gives back, read while it is current.
    TBoardOutlineObjectList ReadBack(const std::string& path) {
        // The reader is given no board and works on the current one, so the temporary board is
        // brought forward first. The source is made current again afterwards, as later calls
        // expect it there.
        ShowDocumentByPath(path);
        TBoardOutlineObjectList list;
        GetDataFromTempOutlinePcb(settings, names, reports, list);
        ShowDocumentByPath(board->GetState_FileName());
        return list;
    }

    std::shared_ptr<PcbBoard> BoardAt(const std::string& path) {
        ShowDocumentByPath(path);
        auto found = server.CurrentBoard();
        ShowDocumentByPath(board->GetState_FileName());
        return found;
    }

    // The run works on the fixture's own state, which lets a test look into stacks and reports
    // afterwards.
    ExportState exportState{context, settings, names, stacks, thicknesses, colours, reports};
};

TEST_F(GapCheck, TracesOfASampleGoOntoATemporaryBoardForEachSideAndReadBack) {
    QUORVEL_SKIP_WITHOUT_SAMPLES();
    OpenCopy("usb-hub.json");
    // Switched on beforehand so that the check after the run can tell whether the option was left
    // on or put back.
    server.Options().onlineDrc = true;
    // The whole board as text is the reference: a change to any object that shows in the text
    // would fail the comparison after the run.
    const std::string before = standin::BoardToText(*board);
    const TStringList opened = Run("Traces", "");
    ASSERT_THAT(opened, SizeIs(2));
    EXPECT_NE(opened[0].find("Top Layer"), std::string::npos) << opened[0];
    EXPECT_NE(opened[1].find("Bottom Layer"), std::string::npos) << opened[1];
    EXPECT_EQ(server.CurrentBoard(), board);
    EXPECT_EQ(standin::BoardToText(*board), before);
    EXPECT_TRUE(server.Options().onlineDrc);

    const TCoordRect boardBox = board->GetBoardOutline()->BoundingRectangle();
    const Point origin = BoardOrigin(board);
    for (const std::string& path : opened) {
        SCOPED_TRACE(path);
        const auto temporary = BoardAt(path);
        // Each track or arc on the temporary board should come back as one element, so the two
        // counts must agree.
        const int drawn = CountOf<IPCB_Track>(temporary) + CountOf<IPCB_Arc>(temporary);
        const TBoardOutlineObjectList list = ReadBack(path);
        ASSERT_GT(list.Count(), 0);
        EXPECT_EQ(list.Count(), drawn);
        // The top side is opened first, so position in the list tells which side a path belongs
        // to.
        EXPECT_EQ(list.fTop, path == opened[0]);
        EXPECT_EQ(std::string(list.fListName), path == opened[0] ? "TopTracks" : "BottomTracks");
        const Box box = GetTrueExtents(list).value();
        // The outline is in board coordinates and the list is relative to the origin. With the
        // left edge at 1000 and the origin at 400, the limit is 600.
        EXPECT_GE(box.xl, boardBox.Left - origin.x);
        EXPECT_GE(box.yl, boardBox.Bottom - origin.y);
        EXPECT_LE(box.xh, boardBox.Right - origin.x);
        EXPECT_LE(box.yh, boardBox.Top - origin.y);
    }
    EXPECT_THAT(reports.FErrorReportList, IsEmpty());
}

TEST_F(GapCheck, OnFourLayersTheCollapsedStacksLowerSideIsStillTheBottomLayer) {
    // The fixture already holds a board. Passing it through Open sets up the context and switches
    // for it.
    Open(board);
    // Each entry pairs a copper layer with the dielectric below it, so the last one has none.
    SetStack(board, {{eV6_TopLayer, eCore, Mils(10)},
                     {eV6_MidLayer1, ePrePreg, Mils(10)},
                     {SignalLayer(3), eCore, Mils(10)},
                     {eV6_BottomLayer}});
    SetOutline(board, RectangleRing(0, 0, Mils(1000), Mils(1000)));
    for (const TV7_Layer layer :
         {TV7_Layer(eV6_TopLayer), TV7_Layer(eV6_MidLayer1), SignalLayer(3), TV7_Layer(eV6_BottomLayer)}) {
        AddTrack(board, layer, {Mils(100), Mils(100)}, {Mils(500), Mils(100)});
    }
    const TStringList opened = Run("Traces", "");
    // Four layers carry a track, yet two documents are expected: the inner layers get none of
    // their own.
    ASSERT_THAT(opened, SizeIs(2));
    EXPECT_NE(opened[0].find("Top Layer"), std::string::npos) << opened[0];
    EXPECT_NE(opened[1].find("Bottom Layer"), std::string::npos) << opened[1];
    ASSERT_EQ(stacks.fMultiLayerObjectList->Count(), 1);
    // After the collapse one record spans the board. Its lower side has to be the bottom layer,
    // not the first inner layer that lies directly under the top.
    EXPECT_EQ(stacks.fMultiLayerObjectList->GetLayerRecord(0).Lower.Layer, eV6_BottomLayer);
}

TEST_F(GapCheck, PolygonsLandOnTheSourcesCopperWhereverTheOriginIs) {
    Open(board);
    // The origin is moved away from zero so that a lost or doubled offset shows. If the origin
    // were subtracted and not added back, the left edge would land at 100 mil instead of 400.
    board->Edit().origin = {Mils(300), Mils(200)};
    SetOutline(board, RectangleRing(0, 0, Mils(2000), Mils(2000)));
    const Ring pour = RectangleRing(Mils(400), Mils(500), Mils(1400), Mils(900));
    AddRegion(AddPolygon(board, eV6_TopLayer, pour), eV6_TopLayer, pour);
    const TStringList opened = Run("Polygons", "");
    ASSERT_THAT(opened, SizeIs(1)) << "nothing on the bottom";
    const auto temporary = BoardAt(opened[0]);
    TBoardOutlineObjectList drawn;
    for (const auto& track : ObjectsOf<IPCB_Track>(temporary)) {
        // Just the end points are copied, not the track width, so the extents can be compared with
        // the corners of the pour.
        drawn.AddLine(ToPoint(track->GetState_X1(), track->GetState_Y1()),
                      ToPoint(track->GetState_X2(), track->GetState_Y2()));
    }
    ASSERT_GT(drawn.Count(), 0);
    const Box box = GetTrueExtents(drawn).value();
    EXPECT_NEAR(box.xl, Mils(400), 1.0);
    EXPECT_NEAR(box.yl, Mils(500), 1.0);
    EXPECT_NEAR(box.xh, Mils(1400), 1.0);
    EXPECT_NEAR(box.yh, Mils(900), 1.0);
}

TEST_F(GapCheck, AnUnknownWordOrSlotDoesNothing) {
    Open(board);
    AddTrack(board, eV6_TopLayer, {0, 0}, {Mils(100), 0});
    // The second pair uses a word that is known, so there it is the slot that has to stop the run.
    for (const auto& [word, slot] : {std::pair{"pads", ""}, std::pair{"Traces", "No Such Layer"}}) {
        EXPECT_THAT(Run(word, slot), IsEmpty()) << word;
    }
}

}  // namespace
}  // namespace quorvel::test
