/*
 * Turns lists of lines, arcs and circles into board outlines, cutouts and rigid-flex regions, and
 * checks the geometry by reading it back. The fixture's board has an origin away from zero:
 * SetShape takes coordinates relative to it and OutlineOf returns them the same way, while raw
 * segments and region contours are absolute. The journal records the calls and messages the editor
 * receives, so tests can check their order, or that a refused shape caused none. Areas are
 * compared by size alone, since a loop may come back running the other way.
 */
#include <gmock/gmock.h>

#include "board/outline/board_outline.h"
#include "board/outline/board_shape.h"
#include "board/outline/profile.h"
#include "geometry/list/extents.h"
#include "standin/file/board_file.h"
#include "tests/support/boards.h"
#include "tests/support/editor.h"
#include "tests/support/near.h"
#include "tests/support/outlines.h"

namespace quorvel::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr Box kBoardBox = {0, 0, Mils(1000), Mils(600)};
constexpr Box kHoleBox = {Mils(100), Mils(100), Mils(200), Mils(200)};

/// Drawn clockwise, as boards often are: rounded corners, a bulge whose arc runs through 0 degrees, one that ends at
/// 360, and a notch that curves the other way.
constexpr std::string_view kCurvedBoard = R"({"kind": "board", "origin": [1000000, 2000000], "current_layer": 1,
 "outline": [{"x": 1500000, "y": 7000000}, {"x": 10500000, "y": 7000000, "centre": [10500000, 6500000], "clockwise": true},
  {"x": 11000000, "y": 6500000}, {"x": 11000000, "y": 5000000, "centre": [11000000, 4500000], "clockwise": true},
  {"x": 11000000, "y": 4000000}, {"x": 11000000, "y": 2500000, "centre": [10500000, 2500000], "clockwise": true},
  {"x": 10500000, "y": 2000000}, {"x": 7000000, "y": 2000000, "centre": [6000000, 2000000], "clockwise": false},
  {"x": 5000000, "y": 2000000}, {"x": 1500000, "y": 2000000, "centre": [1500000, 2500000], "clockwise": true},
  {"x": 1000000, "y": 2500000}, {"x": 1000000, "y": 6500000, "centre": [1500000, 6500000], "clockwise": true}],
 "objects": []})";

/// Angles that differ by whole turns name the same arc.
TPolySegment InFirstTurn(TPolySegment segment) {
    // An end at 360 becomes 0, so the two spellings compare equal. The sign is kept: -90 stays -90
    // and does not become 270.
    segment.Angle1 = std::fmod(segment.Angle1, 360.0);
    segment.Angle2 = std::fmod(segment.Angle2, 360.0);
    return segment;
}

std::vector<TPolySegment> InFirstTurn(std::vector<TPolySegment> segments) {
    // The lambda selects the overload for one segment; the bare name would be ambiguous as an
    // argument.
    std::ranges::transform(segments, segments.begin(), [](TPolySegment s) { return InFirstTurn(s); });
    return segments;
}

// Works on its own copy, so the caller's list stays whole. Taking one edge from a rectangle is how
// the tests get an open chain.
TBoardOutlineObjectList Without(TBoardOutlineObjectList list, int index) {
    list.Delete(index);
    return list;
}

TBoardOutlineObjectList CircleOf(Point centre, double radius) {
    return {TOutlineObject(etCircle, {}, {}, centre, radius)};
}

/// Relative to the board's origin.
TBoardOutlineObjectList OutlineOf(const BoardPtr& board) {
    TBoardOutlineObjectList outline;
    // A failed read is reported but does not stop the test, so the caller goes on with whatever
    // the list holds.
    EXPECT_TRUE(GetBoardOutlineAsShape(board, 1000.0, outline));
    return outline;
}

struct BoardShape : EditorTest {
    BoardShape() {
        // The two offsets differ from each other and from zero, so a shift that is missing or has
        // its axes swapped shows up in the results.
        board->Edit().origin = {Mils(50), Mils(70)};
        SetOutline(board, RectangleRing(0, 0, Mils(10), Mils(10)));
    }

    bool SetShape(const TShapeList& pieces, bool makeCutouts = false) {
        // The loops are joined end to end in one list, so the code under test has to find for
        // itself where one loop ends and the next begins.
        TBoardOutlineObjectList elements = Concatenated(pieces);
        return SetBoardShapeFromOutlineList(board, makeCutouts, elements);
    }

    // Refers to the board's live data, so it shows the outline as it is at the time of the call.
    const standin::Segments& Segments() const { return board->Outline().Data().outline; }
};

TEST_F(BoardShape, ACircleBecomesFourQuarters) {
    UpdateBoardOutline(board, CircleOf({1000.4, 2000.6}, 500.5));
    // The vertices go clockwise, from the bottom to the left, top and right, while each quarter's
    // angles are stored rising. Vertices are rounded from the exact circle and not from the
    // rounded centre: the rightmost is 1000.4 + 500.5 = 1500.9, hence 1501, where 1000 + 500 would
    // give 1500.
    const auto quarter = [](TCoord x, TCoord y, double from) {
        return TPolySegment{ePolySegmentArc, x, y, 1000, 2001, 500, from, from + 90};
    };
    EXPECT_THAT(Segments(), ElementsAre(quarter(1000, 1500, 180), quarter(500, 2001, 90), quarter(1000, 2501, 0),
                                        quarter(1501, 2001, 270)));
    EXPECT_THAT(journal.Texts(),
                ElementsAre("PreProcess", "UpdateBoardOutline", "PostProcess", "PCB:Zoom Action=Redraw"));
}

TEST_F(BoardShape, TheOuterShapeBecomesTheOutlineAndTheOthersCutouts) {
    const TBoardOutlineObjectList outer = RoundedRectangleOf(kBoardBox, Mils(50));
    // The outer loop stands between the two holes, so taking the first or the last loop as the
    // outline would fail.
    ASSERT_TRUE(SetShape({RectangleOf(kHoleBox), outer, CircleOf({Mils(500), Mils(300)}, Mils(40))}, true));

    EXPECT_EQ(journal.Count("PCB:PlaceBoardOutline"), 1);
    const TBoardOutlineObjectList outline = OutlineOf(board);
    // Four sides and four corner arcs: the corners must stay arcs and not be broken into short
    // lines.
    EXPECT_EQ(outline.Count(), 8);
    EXPECT_NEAR(std::abs(SignedArea(outline)), SignedArea(outer), 1.0);
    EXPECT_THAT(*GetTrueExtents(outline), NearBox(kBoardBox, 0.01));

    const auto cutouts = ObjectsOf<IPCB_Region>(board);
    ASSERT_EQ(cutouts.size(), 2U);
    // Counts everything on the board, so tracks left over from drawing the outline would show
    // here.
    EXPECT_EQ(CountOf(board), 2);
    EXPECT_EQ(cutouts[0]->GetState_Kind(), eRegionKind_BoardCutout);
    // Contours are absolute: the hole's 100 to 200 mil becomes 150 to 250 in x and 170 to 270 in y
    // once the origin (50, 70) is added.
    EXPECT_EQ(PointsOf(cutouts[0]->MainContour()), RectangleRing(Mils(150), Mils(170), Mils(250), Mils(270)));
    // The circular hole is stored as a polygon of 72 points.
    EXPECT_EQ(PointsOf(cutouts[1]->MainContour()).size(), 72U);
}

TEST_F(BoardShape, ACurvedOutlineReadAndWrittenBackIsTheSame) {
    // Parses a new board on each call, so that one route's changes cannot reach the next.
    const auto curved = [&] { return editor.OpenBoard(standin::ParseBoard(server, kCurvedBoard)); };
    const auto original = curved();
    const std::string text = standin::BoardToText(*original);
    // A copy, not a reference, because the board it comes from is rewritten below.
    const standin::Segments segments = original->Outline().Data().outline;

    TBoardOutlineObjectList shape = OutlineOf(original);
    ASSERT_TRUE(SetBoardShapeFromOutlineList(original, false, shape));
    // Read and written directly, the segments must match exactly, without bringing the angles into
    // the first turn.
    EXPECT_EQ(original->Outline().Data().outline, segments);
    EXPECT_EQ(standin::BoardToText(*original), text);

    // Traced and rebuilt by the editor, an arc may end at 0 degrees instead of 360.
    for (const bool throughProcess : {false, true}) {
        const auto traced = curved();
        EXPECT_TRUE(RedefineBoardOutline(traced, throughProcess));
        EXPECT_EQ(InFirstTurn(traced->Outline().Data().outline), InFirstTurn(segments));
    }
    const auto target = editor.OpenBoard(server.NewBoard(home / "Target.PcbDoc"));
    EXPECT_TRUE(SetBoardOriginAndOutline(curved(), target, true));
    EXPECT_EQ(InFirstTurn(target->Outline().Data().outline), InFirstTurn(segments));
}

TEST_F(BoardShape, AnOpenOuterChainChangesNothing) {
    const TBoardOutlineObjectList open = Without(RectangleOf(kBoardBox), 3);
    // The closed hole must not step in for the open outer chain, whichever of them comes first. No
    // pieces at all is refused as well.
    const TShapeList cases[] = {{open}, {RectangleOf(kHoleBox), open}, {open, RectangleOf(kHoleBox)}, {}};
    for (const TShapeList& pieces : cases) {
        EXPECT_FALSE(SetShape(pieces, true));
        // An empty journal shows that the refusal comes before any process is started or message
        // sent.
        EXPECT_THAT(journal.Texts(), IsEmpty());
    }
}

TEST_F(BoardShape, StrayPiecesInsideAClosedOutlineDoNoHarm) {
    const TBoardOutlineObjectList stray = Without(RectangleOf(kHoleBox), 3);
    // The stray chain is open, so even with cutouts asked for it yields none.
    EXPECT_TRUE(SetShape({stray, RectangleOf(kBoardBox)}, true));
    EXPECT_EQ(GetTrueExtents(OutlineOf(board)), kBoardBox);

    // Inside the bulge of a round board, far beyond the ends of its arcs.
    const TBoardOutlineObjectList round = {ArcOf({}, Mils(400), 135, 315), ArcOf({}, Mils(400), 315, 495)};
    EXPECT_TRUE(SetShape({round, stray}, true));
    EXPECT_THAT(*GetTrueExtents(OutlineOf(board)), NearBox({Mils(-400), Mils(-400), Mils(400), Mils(400)}, 2.0));
    EXPECT_EQ(CountOf(board), 0);
}

TEST_F(BoardShape, AHoleThatComesFirstDoesNotBecomeTheOutline) {
    // Its right edge is part of a circle that reaches beyond the board.
    TBoardOutlineObjectList hole = RectangleOf(kHoleBox);
    // The centre is about 502 mil from both ends, so the full circle reaches x = 1202, past the
    // board's 1000. Judged by the circle instead of the arc, the hole would look like the larger
    // shape.
    hole[1] = TOutlineObject(etArc, hole[1].Start(), hole[1].End(), {Mils(700), Mils(150)}, 0, 0, 0, true);
    EXPECT_TRUE(SetShape({hole, RectangleOf(kBoardBox)}));
    EXPECT_EQ(GetTrueExtents(OutlineOf(board)), kBoardBox);
    // Cutouts were not asked for, so the hole leaves nothing on the board.
    EXPECT_EQ(CountOf(board), 0);
}

TEST_F(BoardShape, TheOuterShapeIsWrittenWholeWhateverItsLoopLabels) {
    // With one label the loop's own edges disagree; with four they agree. Either way all four
    // edges must be written.
    for (const int labelled : {1, 4}) {
        TBoardOutlineObjectList outer = RectangleOf(kBoardBox);
        for (int i = 0; i < labelled; ++i) {
            outer[i].LoopLabel = 1;
        }
        EXPECT_TRUE(SetShape({RectangleOf(kHoleBox), outer}));
        EXPECT_EQ(Segments().size(), 4U);
        EXPECT_EQ(GetTrueExtents(OutlineOf(board)), kBoardBox);
    }
}

TEST_F(BoardShape, RedefiningKeepsTheShapeAndTheViewAndLeavesNoTracks) {
    const TBoardOutlineObjectList outer = RoundedRectangleOf(kBoardBox, Mils(50));
    SetShape({outer});
    // A track that was there before, to show that clearing up takes away just the tracks the
    // tracing added.
    const auto own = AddTrack(board, eV6_TopSolder, {0, 0}, {100, 0});
    board->Edit().viewIs3D = true;
    for (const bool throughProcess : {false, true}) {
        journal.Start();
        EXPECT_TRUE(RedefineBoardOutline(board, throughProcess));
        // The direct route rebuilds the outline by a call; the other goes through the editor's
        // PCB:PlaceBoardOutline process.
        EXPECT_EQ(journal.Count("RebuildBoardOutline"), throughProcess ? 0 : 1);
        EXPECT_NEAR(std::abs(SignedArea(OutlineOf(board))), SignedArea(outer), 1.0);
        EXPECT_THAT(ObjectsOf(board), ElementsAre(own));
        EXPECT_TRUE(board->Data().viewIs3D);
    }
    // The journal was restarted in each round, so this is the process route alone. The board was
    // in 3D, so the view goes to 2D for the work and back at the end.
    EXPECT_THAT(
        journal.Texts("PCB:"),
        ElementsAre("PCB:SwitchTo2D", "PCB:DeSelect Scope=All", testing::StartsWith("PCB:PlaceBoardOutline"),
                    "PCB:DeSelect Scope=All", "PCB:SetPCBViewModeEditOutline", "PCB:SwitchTo2D", "PCB:SwitchTo3D"));
}

TEST_F(BoardShape, RedefiningCleansUpAfterAFailure) {
    board->Edit().viewIs3D = true;
    for (const char* method : {"AddPCBObject", "SetState_Selected"}) {
        // The fault is delayed so that it strikes with work already under way. It lasts for one
        // pass of the loop, so the second method is tested without the first fault.
        const Fault fault = Fault::Throw(method, {.after = 2});
        EXPECT_ANY_THROW(RedefineBoardOutline(board, true));
        EXPECT_EQ(CountOf(board), 0) << method;
        EXPECT_TRUE(board->Data().viewIs3D);
    }
    // With no outline to trace, the call returns false without throwing. The view is still
    // switched and restored, but nothing is selected or placed.
    SetOutline(board, {});
    journal.Start();
    EXPECT_FALSE(RedefineBoardOutline(board, true));
    EXPECT_THAT(journal.Texts("PCB:"), ElementsAre("PCB:SwitchTo2D", "PCB:SwitchTo3D"));
}

TEST_F(BoardShape, AnotherBoardGetsTheSameOriginAndOutline) {
    // With a notch, whose arc runs against the others.
    TBoardOutlineObjectList shape = RoundedRectangleOf(kBoardBox, Mils(50));
    // Matches the bottom edge alone: the corner arcs beside it have just one end at y = 0.
    shape.DeleteIf([](const TOutlineObject& element) { return element.Y1 == 0 && element.Y2 == 0; });
    shape.AddLine({Mils(50), 0}, {Mils(400), 0});
    // Runs from (400, 0) up through (500, 100) to (600, 0), cutting into the board, so the extents
    // stay those of the plain box.
    shape.Add(ArcOf({Mils(500), 0}, Mils(100), 180, 0));
    shape.AddLine({Mils(600), 0}, {Mils(950), 0});
    ASSERT_TRUE(SetShape({shape}));

    const auto target = editor.OpenBoard(server.NewBoard(home / "Target.PcbDoc"));
    EXPECT_TRUE(SetBoardOriginAndOutline(board, target, false));
    EXPECT_EQ(target->Data().origin, board->Data().origin);
    EXPECT_EQ(target->Outline().Data().trackSize, 0);
    EXPECT_NEAR(std::abs(SignedArea(OutlineOf(target))), SignedArea(shape), 1.0);
    EXPECT_THAT(*GetTrueExtents(OutlineOf(target)), NearBox(kBoardBox, 0.01));

    SetOutline(board, {});
    journal.Start();
    // The source has no outline, so the result is false, though the target's update and zoom are
    // still recorded.
    EXPECT_FALSE(SetBoardOriginAndOutline(board, target, false));
    EXPECT_THAT(journal.Texts(), ElementsAre("UpdateBoardOutline", "PCB:Zoom Action=Board"));
}

TEST_F(BoardShape, OnlyAnOutlineThatDoesNotCloseIsRewritten) {
    // The fixture's square is closed, so this first call must leave no trace.
    RewriteBoardOutlineWithTolerance();
    EXPECT_THAT(journal.Texts(), IsEmpty());

    // A half disc whose straight edge starts 0.3 mil from the arc's end.
    board->Outline().Edit().outline = {{ePolySegmentArc, Mils(600), Mils(100), Mils(500), Mils(100), Mils(100), 0, 180},
                                       {.vx = Mils(400.3), .vy = Mils(100)}};
    TBoardOutlineObjectList before;
    ASSERT_FALSE(GetBoardOutlineShape(board, before));
    RewriteBoardOutlineWithTolerance();
    TBoardOutlineObjectList after;
    EXPECT_TRUE(GetBoardOutlineShape(board, after));
    // Closing the gap may move an end by its width, so the tolerance is that same 0.3 mil.
    EXPECT_THAT(*GetTrueExtents(after), NearBox({Mils(400), Mils(100), Mils(600), Mils(200)}, Mils(0.3)));
}

TEST_F(BoardShape, TheFirstRigidFlexPartOfTheNameTakesAClosedOutline) {
    const Ring old = RectangleRing(0, 0, 5000, 5000);
    const std::string stack = board->Data().stack.name;
    // Its name matches exactly, but it has no layer stack, so it must be passed over. The next two
    // have the stack and match when case is ignored.
    const auto cutout = AddBoardCutout(board, old, "flex1");
    const auto first = AddBoardCutout(board, old, "Flex1", stack);
    const auto second = AddBoardCutout(board, old, "FLEX1", stack);

    // Empty, open, and a lone circle: the circle is refused here although a board outline accepts
    // one.
    TShapeList refused = {{}, Without(RectangleOf(kHoleBox), 0), CircleOf({}, Mils(10))};
    for (TBoardOutlineObjectList& outline : refused) {
        EXPECT_FALSE(SetRigidFlexRegionShapes(board, "flex1", outline));
    }
    // Of two closed loops the first is taken, not the larger, so the hole's box becomes the
    // contour.
    TBoardOutlineObjectList outline = Concatenated({RectangleOf(kHoleBox), RectangleOf(kBoardBox)});
    EXPECT_FALSE(SetRigidFlexRegionShapes(board, "flex2", outline));
    EXPECT_EQ(first->Data().contour, old);

    EXPECT_TRUE(SetRigidFlexRegionShapes(board, "flex1", outline));
    // The journal was not restarted, so this also shows that the refused calls above modified
    // nothing.
    EXPECT_THAT(journal.Texts(), ElementsAre("BeginModify", "EndModify"));
    // The contour takes the list's coordinates unshifted, whereas the board shape adds the origin.
    EXPECT_EQ(first->Data().contour, RectangleRing(Mils(100), Mils(100), Mils(200), Mils(200)));
    EXPECT_EQ(cutout->Data().contour, old);
    EXPECT_EQ(second->Data().contour, old);
}

}  // namespace
}  // namespace quorvel::test
