// What --info and the line after each command say of a board.
#include "standin/view/board_report.h"

#include <gmock/gmock.h>

#include "standin/board/server.h"
#include "standin/board/shapes/bounds.h"
#include "standin/board/shapes/shapes.h"
#include "standin/view/svg_view.h"
#include "tests/support/boards.h"

namespace quorvel::standin {
namespace {

using namespace test;
using testing::ElementsAre;

class BoardReport : public testing::Test {
protected:
    // The origin is away from zero in both directions, by different amounts, so a report that
    // forgot to subtract it or swapped the axes would give other numbers.
    BoardReport() { board->Edit().origin = {Mils(1000), Mils(500)}; }

    // Turns a place in mils from the origin into board coordinates: At(0, 0) is 1000, 500 mil. The
    // arguments can thus be compared directly with the reported places.
    static TCoordPoint At(double x, double y) { return {Mils(1000 + x), Mils(500 + y)}; }

    PcbServer server;
    // Has to follow the server, since fields are initialized in the order of their declaration and
    // this one calls it.
    std::shared_ptr<PcbBoard> board = server.NewBoard();
};

TEST_F(BoardReport, InfoGivesTheOriginTheExtentTheLayersAndTheComponents) {
    EXPECT_THAT(BoardInfo(*board), ElementsAre("Origin: 1000, 500 mil", "Current layer: Top Layer (1)",
                                               "Extent: none, the board is empty"));

    // The width of 10 mil adds 5 on each side, so a track from 0, 0 to 2000, 1000 gives the extent
    // -5, -5 to 2005, 1005, which is 2010 x 1010.
    AddTrack(board, eV6_TopLayer, At(0, 0), At(2000, 1000), Mils(10));
    AddTrack(board, eV6_TopLayer, At(0, 0), At(100, 0), Mils(10));
    AddFill(board, eV6_TopOverlay, {At(10, 10).X, At(10, 10).Y, At(20, 20).X, At(20, 20).Y});
    // Being on the bottom, the component brings its two texts onto the bottom overlay. They are
    // counted there, as objects of that layer, and not under the component.
    const auto r1 = AddComponent(board, "R1", At(300, 400.5), eV6_BottomLayer, 90, "0603");
    AddPad(r1, eV6_BottomLayer, At(300, 400.5), Mils(20), Mils(20));
    board->Edit().EditLayer(eV6_TopOverlay).name = "Silk";
    // A net lies on no layer, so it must not appear in any of the layer lines.
    AddNet(board, "GND");

    EXPECT_THAT(BoardInfo(*board),
                ElementsAre("Origin: 1000, 500 mil", "Current layer: Top Layer (1)",
                            "Extent: -5, -5 to 2005, 1005 mil from the origin, 2010 x 1010 mil",
                            "Layer Top Layer (1): 2 objects: 2 tracks",
                            "Layer Bottom Layer (32): 2 objects: 1 component, 1 pad",
                            "Layer Silk (33): 1 object: 1 fill", "Layer Bottom Overlay (34): 2 objects: 2 texts",
                            "Component R1 (0603) at 300, 400.5 mil from the origin, Bottom Layer, 90 degrees"));
}

TEST_F(BoardReport, AnObjectThatPassesTheCoordinateRangeIsNamedAndTheOthersAreToldAndDrawn) {
    AddTrack(board, eV6_TopLayer, At(0, 0), At(200, 100), Mils(10));
    // At 60 mil, 3500 W reach about 240,000 mil, beyond the 214,748 mil that a coordinate holds.
    const auto beyond = AddText(board, eV6_TopOverlay, At(10, 20), std::string(3500, 'W'));
    const auto r1 = AddComponent(board, "R1", At(50, 50));
    // The label is made too long while the component's pad stays small. The label must be named
    // and left out by itself, without taking the component along.
    r1->DesignatorText().SetState_Text(std::string(9000, 'R'));
    r1->SetState_NameOn(true);
    AddPad(r1, eV6_TopLayer, At(50, 50), Mils(20), Mils(20));
    const auto below = AddText(board, eV6_TopOverlay, At(0, 0), "Rev B");
    below->SetState_Rotation(180);

    EXPECT_TRUE(ReachesBeyondCoordinates(beyond->Bounds()));
    EXPECT_FALSE(ReachesBeyondCoordinates(r1->Bounds())) << "its label is told apart";
    const std::string beyondNote =
        "The text \"WWWWWWWWWWWWWWWWWWWW…\" at 10, 20 mil from the origin on Top Overlay "
        "reaches beyond the board's coordinate range";
    const std::string labelNote =
        "The text \"RRRRRRRRRRRRRRRRRRRR…\" at 50, 50 mil from the origin on Top Overlay "
        "reaches beyond the board's coordinate range";
    // The first three lines are origin, current layer and extent, so the two notes are expected at
    // 3 and 4. The size is asserted before they are indexed.
    const TStringList info = BoardInfo(*board);
    TStringList leftOut;
    const std::string view = BoardToSvg(*board, &leftOut);
    EXPECT_THAT(leftOut, ElementsAre(beyondNote, labelNote));
    ASSERT_GE(info.Count(), 5);
    EXPECT_EQ(info[3], beyondNote + ": left out of the extent");
    EXPECT_EQ(info[4], labelNote + ": left out of the extent");

    // The rest is told and drawn as on a board without the two.
    board->Remove(beyond);
    // Turning the name off takes the long label out of consideration. Extent and picture must then
    // equal those from before, which proves that the two long texts had no influence on either.
    r1->SetState_NameOn(false);
    EXPECT_EQ(info[2], BoardInfo(*board)[2]);
    TStringList none;
    EXPECT_EQ(view, BoardToSvg(*board, &none));
    EXPECT_THAT(none, testing::IsEmpty());
    EXPECT_THAT(view, testing::HasSubstr("M1000 500L1200 600")) << "the track";
}

TEST_F(BoardReport, ChangesAreToldByWhatHappenedKindAndLayer) {
    const auto kept = AddTrack(board, eV6_TopLayer, At(0, 0), At(100, 0));
    const auto moved = AddTrack(board, eV6_TopLayer, At(0, 0), At(100, 0));
    const auto gone = AddArc(board, eV6_BottomLayer, At(0, 0), Mils(50));
    // The snapshot must keep what it saw, because the board is changed afterwards and still
    // compared with it.
    const BoardSnapshot before(*board);
    EXPECT_EQ(BoardSnapshot(*board).ChangesSince(before), "");

    for (int i = 0; i < 805; ++i) {
        AddFill(board, eV6_TopOverlay, {At(i, 0).X, At(i, 0).Y, At(i + 1, 1).X, At(i + 1, 1).Y});
    }
    AddTrack(board, eV6_TopOverlay, At(0, 0), At(100, 0));
    AddText(board, eV6_TopLayer, At(0, 0), "A");
    // The two tracks began as equals and one is shifted by a mil. It has to be told as one changed
    // track, not as one removed and one added, and the untouched track must not be mentioned.
    moved->Edit().x2 += Mils(1);
    board->Remove(gone);
    EXPECT_EQ(BoardSnapshot(*board).ChangesSince(before),
              "added 805 fills, 1 track on Top Overlay, 1 text on Top Layer; changed 1 track on Top Layer; "
              "removed 1 arc on Bottom Layer");
    EXPECT_TRUE(kept->IsOnBoard());
}

TEST_F(BoardReport, AnIdGivenOnAskingIsNoChange) {
    const auto track = AddTrack(board, eV6_TopLayer, At(0, 0), At(100, 0));
    const auto r1 = AddComponent(board, "R1", At(300, 400), eV6_TopLayer, 0, "0603");
    // Taken before any id is asked for. The later snapshot sees objects that have ids by then, and
    // the comparison must not count that as a change.
    const BoardSnapshot before(*board);
    const std::string trackId = track->GetState_UniqueId();
    EXPECT_EQ(r1->GetState_UniqueId().size(), 12);
    EXPECT_NE(r1->GetState_UniqueId(), trackId);
    EXPECT_EQ(track->GetState_UniqueId(), trackId);
    EXPECT_EQ(BoardSnapshot(*board).ChangesSince(before), "");
}

TEST_F(BoardReport, TheSameContentOnABoardOpenedAgainIsNoChange) {
    const auto fill = [](const std::shared_ptr<PcbBoard>& target) {
        AddTrack(target, eV6_TopLayer, At(0, 0), At(100, 0));
        AddTrack(target, eV6_TopLayer, At(0, 0), At(100, 0));
        AddComponent(target, "R1", At(300, 400), eV6_TopLayer, 0, "0603");
    };
    fill(board);
    const BoardSnapshot before(*board);
    const std::shared_ptr<PcbBoard> reopened = server.NewBoard();
    // At measures from the fixture's origin, so the second board needs the same one to be the same
    // board opened again.
    reopened->Edit().origin = board->Data().origin;
    fill(reopened);
    EXPECT_EQ(BoardSnapshot(*reopened).ChangesSince(before), "");

    // Of two equal tracks, one is still there; what differs is told as before.
    board->Remove(ToObject(ObjectsOf<IPCB_Track>(board)[0]));
    AddArc(reopened, eV6_TopLayer, At(0, 0), Mils(50));
    EXPECT_EQ(BoardSnapshot(*reopened).ChangesSince(BoardSnapshot(*board)), "added 1 track, 1 arc on Top Layer");
}

TEST_F(BoardReport, TheBoardShapeIsToldWhenItChanges) {
    const BoardSnapshot before(*board);
    // The outline belongs to no layer, so its change is told in words of its own, beside the track
    // that was added as an ordinary object.
    board->Outline().Edit().outline = LineSegments({At(0, 0), At(1000, 0), At(1000, 500), At(0, 500)});
    AddTrack(board, eV6_Mechanical1, At(0, 0), At(1000, 0));
    EXPECT_EQ(BoardSnapshot(*board).ChangesSince(before), "added 1 track on Mechanical 1; changed the board shape");
    const BoardSnapshot shaped(*board);
    EXPECT_EQ(BoardSnapshot(*board).ChangesSince(shaped), "");
}

}  // namespace
}  // namespace quorvel::standin
