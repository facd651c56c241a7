// Split planes kept for inspection: the temporary board that a 3-D run leaves open beside the source.
#include "board/access/board_layers.h"
#include "board3d/features/planes/plane_outlines.h"
#include "board3d/prepare/export_preparation.h"
#include "outlining/outliner/temporary_board.h"
#include "shell/workspace/documents.h"
#include "standin/file/board_file.h"
#include "tests/board3d/features/area_measures.h"
#include "tests/support/drawn_rings.h"

namespace quorvel::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr double kMil = 10000.0;
constexpr TCoordPoint kOrigin = {Mils(50), Mils(70)};
constexpr char kKeptName[] = "GNDPlaneOutline.PcbDoc";

/// The via clearances below, from the hole: 10 mil hole radius and 10 mil clearance.
constexpr double kClearanceRadius = 20 * kMil;

class KeptPlaneBoard : public FeatureTest {
protected:
    /// Four layers; the first plane, "GND", is split in two halves, with a via passing through each and one
    /// connected to the right half. The board lies away from its origin, so that a shift shows.
    KeptPlaneBoard() {
        board->Edit().origin = kOrigin;
        SetOutline(board, RectangleRing(0, 0, Mils(1100), Mils(500)));
        SetStack(board, {{eV6_TopLayer, eCore, Mils(10)},
                         {eV6_InternalPlane1, ePrePreg, Mils(10)},
                         {InternalPlane(2), eCore, Mils(10)},
                         {eV6_BottomLayer}});
        board->Edit().EditLayer(eV6_InternalPlane1).name = "GND";
        AddSplitPlane(board, eV6_InternalPlane1, RectangleRing(Mils(50), Mils(50), Mils(500), Mils(450)));
        AddSplitPlane(board, eV6_InternalPlane1, RectangleRing(Mils(520), Mils(50), Mils(1050), Mils(450)));
        for (const TCoordPoint at : kPassing) {
            AddVia(board, at, Mils(40), Mils(20))->Edit().planes.clearance = Mils(10);
        }
        AddVia(board, {Mils(900), Mils(300)}, Mils(40), Mils(20))->Edit().planes.connections = {
            {eV6_InternalPlane1, ePlaneDirectConnect}};
        PopulateMultiLayerObjectList(context, settings, stacks, reports);
        settings.FKeepTempPcb = true;
        names.FBoardPartFileName = "Probe";
    }

    /// The plane group of the layer's side of the stack, into `groups`.
    int BuildPlanes(TV7_Layer layer, bool verify, TShapeGroupList& groups) {
        const auto [slot, upper] = SideOf(layer);
        return BuildInternalPlaneLists(state, slot, upper, verify, groups);
    }

    /// The board of an open document; the current board stays.
    BoardPtr BoardOfDocument(const std::string& path) {
        const BoardPtr current = server.CurrentBoard();
        ShowDocumentByPath(path);
        BoardPtr found = server.CurrentBoard();
        ShowDocumentByPath(current->GetState_FileName());
        return found && found->GetState_FileName() == path ? found : nullptr;
    }

    /// What the halves keep, in board coordinates: both less the clearances of the vias that pass.
    static double ExpectedArea() {
        std::vector<BgPolygon> circles;
        for (const TCoordPoint at : kPassing) {
            circles.push_back(BgCircle({at.X * 1.0, at.Y * 1.0}, kClearanceRadius));
        }
        const BgArea halves = BgUnion({BgRectangle({50 * kMil, 50 * kMil, 500 * kMil, 450 * kMil}),
                                       BgRectangle({520 * kMil, 50 * kMil, 1050 * kMil, 450 * kMil})});
        return bg::area(BgDifference(halves, BgUnion(circles)));
    }

    static constexpr TCoordPoint kPassing[] = {{Mils(200), Mils(200)}, {Mils(700), Mils(300)}};
};

TEST_F(KeptPlaneBoard, ShowsEachSplitPlaneLessItsClearancesBesideTheSourceThatStaysInFront) {
    settings.FKeepTempPcb = false;
    TShapeGroupList unkept;
    ASSERT_EQ(BuildPlanes(eV6_InternalPlane1, false, unkept), 0);
    ASSERT_THAT(GetOpenDocumentFileNames(), ElementsAre(board->GetState_FileName()));

    settings.FKeepTempPcb = true;
    const std::string saved = BoardToText(*board);
    TShapeGroupList groups;
    EXPECT_EQ(BuildPlanes(eV6_InternalPlane1, false, groups), 0);
    EXPECT_EQ(groups, unkept);

    // The source is as it was, and in front: what the rest of the run reads of the current board is its own.
    EXPECT_EQ(BoardToText(*board), saved);
    EXPECT_EQ(server.CurrentBoard()->GetState_FileName(), board->GetState_FileName());
    EXPECT_EQ(GetLayerNameOfCurrentBoard(eV6_InternalPlane1), "GND");
    EXPECT_THAT(reports.FErrorReportList, IsEmpty());
    EXPECT_THAT(desktop.BoxTexts(), IsEmpty());

    ASSERT_THAT(GetOpenDocumentFileNames(), ElementsAre(board->GetState_FileName(), kKeptName));
    const BoardPtr kept = BoardOfDocument(kKeptName);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->GetState_XOrigin(), kOrigin.X);
    EXPECT_EQ(kept->GetState_YOrigin(), kOrigin.Y);
    EXPECT_EQ(kept->GetBoardOutline()->BoundingRectangle(), board->GetBoardOutline()->BoundingRectangle());
    for (const auto& object : ObjectsOf(kept)) {
        EXPECT_EQ(object->GetState_V7Layer(), eV6_TopLayer);
    }
    for (const auto& track : ObjectsOf<IPCB_Track>(kept)) {
        EXPECT_EQ(track->GetState_Width(), Mils(2));
    }
    // Two halves and the two clearance rings, closed and where the source has them.
    const std::vector<DrawnRing> rings = DrawnRings(kept, eV6_TopLayer);
    EXPECT_EQ(rings.size(), 4);
    EXPECT_NEAR(EnclosedArea(rings), ExpectedArea(), 1e-5 * ExpectedArea());
}

TEST_F(KeptPlaneBoard, NoBoardIsKeptForAVerifyingRunOrALayerWithoutSplitPlanes) {
    const struct {
        TV7_Layer layer;
        bool verify;
        int index;
    } cases[] = {{eV6_InternalPlane1, true, 0}, {InternalPlane(2), false, kNotFound}};
    for (const auto& run : cases) {
        SCOPED_TRACE(run.verify ? "verifying" : "no split planes");
        TShapeGroupList groups;
        EXPECT_EQ(BuildPlanes(run.layer, run.verify, groups), run.index);
        EXPECT_THAT(GetOpenDocumentFileNames(), ElementsAre(board->GetState_FileName()));
        EXPECT_EQ(server.CurrentBoard()->GetState_FileName(), board->GetState_FileName());
    }
}

// The name texts mark a kept board only when its outline layer holds objects, and the split planes are drawn on the
// top layer: with the usual mechanical outline layer the board stays unmarked, so the gap check and the outliner do
// not take it for one of their temporary boards.
TEST_F(KeptPlaneBoard, IsMarkedWithItsSourceOnlyWhenItsOutlineLayerIsTheOneDrawnOn) {
    const struct {
        TV7_Layer outlineLayer;
        std::vector<std::string> texts;
    } cases[] = {{eV6_NoLayer, {}},
                 {MechanicalLayer(2), {}},
                 {eV6_TopLayer, {"Probe=GND_Planes|Top Layer_Core", board->GetState_FileName()}}};
    for (const auto& run : cases) {
        SCOPED_TRACE(run.outlineLayer.ID);
        settings.FOutlineLayer = run.outlineLayer;
        TShapeGroupList groups;
        ASSERT_EQ(BuildPlanes(eV6_InternalPlane1, false, groups), 0);
        const BoardPtr kept = BoardOfDocument(kKeptName);
        ASSERT_NE(kept, nullptr);
        std::vector<std::string> texts;
        for (const auto& text : ObjectsOf<IPCB_Text>(kept)) {
            texts.push_back(text->GetState_Text());
        }
        EXPECT_EQ(texts, run.texts);
        EXPECT_EQ(IsOutlineBoardWithPcbDocText(kept), !run.texts.empty());
        EXPECT_THAT(GetOpenDocumentFileNames(), ElementsAre(board->GetState_FileName(), kKeptName));
    }
}

TEST_F(KeptPlaneBoard, WithoutABoardShapeTheUserIsToldAndThePlanesAreDrawnAllTheSame) {
    SetOutline(board, {});
    TShapeGroupList groups;
    ASSERT_EQ(BuildPlanes(eV6_InternalPlane1, false, groups), 0);
    EXPECT_THAT(desktop.BoxTexts(),
                ElementsAre("Failed to copy board shape to the temp. pcb - copy the Board Shape to a Mech layer,  "
                            "check and fix"));
    EXPECT_EQ(DrawnRings(BoardOfDocument(kKeptName), eV6_TopLayer).size(), 4);
    EXPECT_EQ(server.CurrentBoard()->GetState_FileName(), board->GetState_FileName());
}

TEST_F(KeptPlaneBoard, AnEditorErrorWhileDrawingReachesTheCallerWithTheSourceInFrontAndNothingLeftOpen) {
    const std::string saved = BoardToText(*board);
    TShapeGroupList groups;
    {
        const Fault fault = Fault::Throw("AddPCBObject");
        EXPECT_THROW(BuildPlanes(eV6_InternalPlane1, false, groups), standin::EditorError);
    }
    EXPECT_THAT(groups, IsEmpty());
    EXPECT_THAT(GetOpenDocumentFileNames(), ElementsAre(board->GetState_FileName()));
    EXPECT_EQ(server.CurrentBoard()->GetState_FileName(), board->GetState_FileName());
    EXPECT_EQ(BoardToText(*board), saved);
}

}  // namespace
}  // namespace quorvel::test
