/*
 * Runs the whole outlining of a board, from the source through a temporary board to the finished
 * lists, and checks both the result and what stays behind. Two ways lead to an outline: a poured
 * polygon, or the polygon clipper when solidPolygons is set. Tests put copper on the source board,
 * set options and call Outline(), which clears outline and messages but not shapes. Many then
 * compare the source's saved text, the open documents and the current board with their state
 * before the run. Injected faults make editor calls throw or yield nothing, to show that failing
 * runs clean up too.
 */
#include <cmath>
#include <numbers>

#include "base/files.h"
#include "board/coordinates.h"
#include "geometry/list/list_transforms.h"
#include "outlining/outliner/temporary_board.h"
#include "standin/file/board_file.h"
#include "tests/outlining/outliner_fixture.h"
#include "tests/support/copper.h"
#include "tests/support/outlines.h"

namespace quorvel::test {
namespace {

using standin::PcbObject;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;
using testing::Not;
using testing::StartsWith;

class OutlinerRun : public OutlinerFixture {
protected:
    /// Copper and overlay that overlap in the usual ways, with enclosed islands.
    void AddCircuit() {
        const auto part = AddComponent(board, "U1", At(300, 300));
        AddPad(part, eV6_MultiLayer, At(300, 300), Mils(60), Mils(60), eRounded, Mils(30));
        AddPad(part, eV6_TopLayer, At(340, 320), Mils(80), Mils(40), eRectangular)->Edit().rotation = 30;
        AddPad(part, eV6_TopLayer, At(500, 300), Mils(80), Mils(40), eRounded);
        AddPad(part, eV6_TopLayer, At(700, 300), Mils(60), Mils(60), eOctagonal);
        AddPad(part, eV6_TopLayer, At(700, 500), Mils(60), Mils(40), eRoundedRectangular);
        AddVia(board, At(900, 700));
        AddVia(board, At(925, 710));
        for (const TV6_Layer layer : {eV6_TopLayer, eV6_TopOverlay}) {
            AddTrackLoop(board, layer, {At(300, 300), At(300, 600), At(400, 700), At(900, 700), At(520, 310)});
            AddArc(board, layer, At(600, 700), Mils(150), 350, 200);
            AddArc(board, layer, At(1200, 700), Mils(100));
            AddFill(board, layer, {Mils(1250), Mils(650), Mils(1400), Mils(720)}, 20);
            AddRegion(board, layer, RectangleRing(Mils(1000), Mils(200), Mils(1300), Mils(500)),
                      {RectangleRing(Mils(1100), Mils(300), Mils(1200), Mils(400))});
        }
    }

    /// The pour leaves a row of edges here that are each too short to stay, and so a gap.
    void AddRegionWithFineTeeth() {
        // Neighbouring points differ by 1000 in X and 500 in Y, so each tooth edge is about 1118
        // units long.
        Ring contour = {At(100, 200), At(100, 100)};
        for (int i = 0; i < 20; ++i) {
            contour.push_back({Mils(150) + 1000 * i, Mils(100) + 500 * (i % 2)});
        }
        contour.push_back(At(200, 150));
        AddRegion(board, eV6_TopLayer, contour);
    }

    /// A copper area with corners rounded in fine steps, as filled zones of editors often are.
    void AddRegionWithFinelyRoundedCorners() {
        constexpr double kRadius = Mils(20);
        constexpr int kSteps = 200;  // Steps of about 1600 units: each too short to stay.
        Ring contour;
        const TCoordPoint centres[] = {At(380, 380), At(120, 380), At(120, 120), At(380, 120)};
        for (int corner = 0; corner < 4; ++corner) {
            // Both end points of a corner are included, so the straight sides arise between the
            // last point of one corner and the first of the next, each 260 mils long.
            for (int step = 0; step <= kSteps; ++step) {
                const double angle = (corner + 1.0 * step / kSteps) * std::numbers::pi / 2;
                contour.push_back({centres[corner].X + RoundToCoord(kRadius * std::cos(angle)),
                                   centres[corner].Y + RoundToCoord(kRadius * std::sin(angle))});
            }
        }
        AddRegion(board, eV6_TopLayer, contour);
    }

    // Expects the source unchanged, as the one open document and in front, and the online rule
    // check on again. The text must be taken before the run.
    void ExpectNothingLeftBehind(const std::string& savedSource) {
        EXPECT_EQ(BoardToText(*board), savedSource);
        EXPECT_THAT(GetOpenDocumentFileNames(), ElementsAre(board->GetState_FileName()));
        EXPECT_EQ(server.CurrentBoard(), board);
        EXPECT_TRUE(server.Options().onlineDrc);
    }

    const std::string tracksPath = home / "Top LayerTracksOutline.PcbDoc";
};

TEST_F(OutlinerRun, BothRoadsFollowEachFeatureAtTheClearance) {
    const TObjectSet drawn = {eTrackObject, eArcObject, eFillObject, eRegionObject};
    const struct {
        TV6_Layer layer;
        TOutliningAction action;
        bool padsWithTracks;
        TObjectSet kinds;
    } features[] = {{eV6_TopLayer, olPADS, false, {ePadObject}},
                    {eV6_TopLayer, olVIAS, false, {eViaObject}},
                    {eV6_TopLayer, olTRACKS, false, drawn},
                    {eV6_TopLayer, olTRACKS, true, kAllObjects},
                    {eV6_TopOverlay, olOVERLAYS, true, drawn}};
    AddCircuit();
    const std::string saved = BoardToText(*board);
    for (const auto& feature : features) {
        const Copper copper(*board, 100, [&](const PcbObject& object) {
            // Objects on the multi-layer belong to the copper of a feature on whichever layer it
            // is drawn.
            const TV7_Layer layer = object.Common().layer;
            return feature.kinds.Contains(object.Kind()) && (layer == feature.layer || layer == eV6_MultiLayer);
        });
        for (const bool solid : {false, true}) {
            SCOPED_TRACE(testing::Message() << "feature " << &feature - features << (solid ? ", solid" : ""));
            options = {.featureLayer = feature.layer,
                       .action = feature.action,
                       .padsWithTracks = feature.padsWithTracks,
                       .solidPolygons = solid};
            ASSERT_TRUE(Outline());
            // The outline is relative to the board's origin, while the copper is measured in
            // absolute coordinates.
            AddOffsetToList(outline, ToPoint(kOrigin));
            // The measure rounds the corners of regions, which the pour mitres.
            EXPECT_LE(copper.Straying(outline), solid ? 5000.0 : 45.0);
            EXPECT_NEAR(EnclosedArea(outline, 20.0) / copper.Area(), 1.0, solid ? 0.02 : 0.001);
            ExpectNothingLeftBehind(saved);
        }
    }
    EXPECT_THAT(desktop.boxes, IsEmpty());
}

TEST_F(OutlinerRun, TellsWhatItDid) {
    const auto elapsed = MatchesRegex("Elapsed Time for outlining Top Layer Pads 0:0:[0-9]+");
    const std::string closed = "Closed Temp PCB Top LayerPadsOutline.PcbDoc";
    options.action = olPADS;
    // A feature without objects is a success with an empty outline, not a failure.
    EXPECT_TRUE(Outline());
    EXPECT_THAT(messages,
                ElementsAre("Outlining TopPads", "No Objects to Outline for Top Layer Pads", closed, elapsed));

    // Left of and below the editor's zero point.
    AddPad(board, eV6_TopLayer, At(-500, -500), Mils(60), Mils(60));
    EXPECT_TRUE(Outline());
    EXPECT_THAT(messages, ElementsAre("Outlining TopPads", "Gaps closed after simple checks",
                                      "No Outlining Errors for Top Layer Pads", closed, elapsed));
    EXPECT_EQ(KindsOf(outline), "C");

    // Verifying checks the objects and yields no outline.
    options.verify = options.nameByFeature = true;
    options.featureText = "L1";
    EXPECT_TRUE(Outline());
    EXPECT_EQ(messages.First(), "Checking Top Layer_Pads|L1");
    EXPECT_THAT(messages, Contains("No Gap Errors for : Top Layer"));
    EXPECT_THAT(outline, IsEmpty());

    // Assigning a whole new set of options also switches verify off again. This action is given up
    // after its first message, without even a line for the elapsed time.
    options = {.featureLayer = eV6_TopLayer, .action = olALLSELECTED};
    EXPECT_FALSE(Outline());
    EXPECT_THAT(messages, ElementsAre("Outlining TopTracks"));
}

// Dropping the short tooth edges leaves one gap, and the object on either side of it counts as an
// error. The temporary board stays open because the panel's entries refer to places on it, but the
// source is back in front. With sketchOnly the same gap is accepted: the outline is delivered and
// the temporary board is closed, including the one that the first run left.
TEST_F(OutlinerRun, AGapLeavesTheBoardOpenForItsEntriesUnlessASketchWillDo) {
    AddRegionWithFineTeeth();
    EXPECT_FALSE(Outline());
    EXPECT_THAT(outline, IsEmpty());
    EXPECT_THAT(messages, Contains("Outlining Problems for Top Layer Tracks"));
    EXPECT_THAT(messages, Contains(StartsWith("Error Objects : 2 | Double click")));
    EXPECT_THAT(panel.Texts(), ElementsAre("Gap Error for : Test", "Gap Error for : Test"));
    EXPECT_TRUE(IsOutlineBoardWithPcbDocText(OpenBoardAt(tracksPath)));
    EXPECT_EQ(server.CurrentBoard(), board);

    options.sketchOnly = true;
    EXPECT_TRUE(Outline());
    EXPECT_THAT(outline, Not(IsEmpty()));
    EXPECT_FALSE(editor.IsDocumentOpen(tracksPath));
}

TEST_F(OutlinerRun, OnlyTheClipperRoadFollowsCornersRoundedInStepsShorterThanAZeroLength) {
    AddRegionWithFinelyRoundedCorners();
    // The pour's edge along each rounded corner is removed as zero lengths, which leaves the four sides open.
    EXPECT_FALSE(Outline());
    // Four separate sides remain, and each is open at both ends.
    EXPECT_THAT(messages, Contains(StartsWith("Error Objects : 4 |")));

    options.solidPolygons = true;
    ASSERT_TRUE(Outline());
    AddOffsetToList(outline, ToPoint(kOrigin));
    const Copper copper(*board, 100, [](const PcbObject&) { return true; });
    EXPECT_LE(copper.Straying(outline), 100.0);
    EXPECT_NEAR(EnclosedArea(outline, 20.0) / copper.Area(), 1.0, 0.0001);
}

TEST_F(OutlinerRun, AnErrorOfTheEditorAtAnyPointLeavesNothingBehind) {
    AddCircuit();
    const std::string saved = BoardToText(*board);
    for (const char* method :
         {"PCBObjectFactory", "SetState_XOrigin", "PCBRuleFactory", "SetState_PolyHatchStyle", "DispatchMessage",
          "RemovePCBObject", "PreProcess", "SetState_SnapGridSize", "GetPcbServer"}) {
        for (const bool solid : {false, true}) {
            options.solidPolygons = solid;
            // A successful run would leave its board open, so this also shows that an error
            // overrides the wish to keep it.
            options.keepTemporaryBoard = true;
            int failures = 0;
            // The fault strikes after 0, 1, 2, 4, 7, 11 and so on calls, so early steps are tested
            // closely and long runs need few rounds. The loop ends when a run makes too few calls
            // to reach the fault and succeeds. Its kept board is then closed, or it would still be
            // open in the next round.
            for (int after = 0;; after += 1 + after / 2, ++failures) {
                SCOPED_TRACE(testing::Message() << method << " after " << after << (solid ? ", solid" : ""));
                try {
                    const Fault fault = Fault::Throw(method, {.after = after});
                    EXPECT_TRUE(Outline());
                    CloseDocumentByPath(tracksPath);
                    break;
                } catch (const standin::EditorError&) {
                    ExpectNothingLeftBehind(saved);
                }
            }
            // Shows that the method was called at all; otherwise the first round would succeed and
            // test nothing.
            EXPECT_GT(failures, 0) << method;
        }
    }
}

TEST_F(OutlinerRun, AnErrorWhileClosingGapsIsNotReportedAsSuccess) {
    AddCircuit();
    const Fault fault = Fault::Throw("RemovePCBObject");
    EXPECT_THROW(Outline(), standin::EditorError);
    // The lines about the closed board and the elapsed time are absent too, since the error leaves
    // the run before them.
    EXPECT_THAT(messages, ElementsAre("Outlining TopTracks", "Outlining Problems for Top Layer Tracks"));
}

TEST_F(OutlinerRun, FailsWithoutItsDocumentRuleOrPolygon) {
    AddTrack(board, eV6_TopLayer, At(100, 100), At(200, 100));
    // A rule of the user's on the source shows up in the saved text, so losing or changing it
    // would be noticed.
    AddRule(board, {.name = "The user's"});
    const std::string saved = BoardToText(*board);
    for (const char* method : {"CreateNewDocument", "ShowDocument", "GetCurrentPCBBoard"}) {
        SCOPED_TRACE(method);
        const Fault fault = Fault::YieldNothing(method);
        EXPECT_FALSE(Outline());
        EXPECT_THAT(messages, ElementsAre("Outlining TopTracks", StartsWith("Elapsed Time")));
        ExpectNothingLeftBehind(saved);
    }
    {
        // The block ends this fault before the next one is set.
        const Fault noRule = Fault::YieldNothing("PCBRuleFactory");
        EXPECT_FALSE(Outline());
    }
    // The first object from the factory is still delivered and the second is not, so the run gets
    // past its start and reports problems instead of stopping silently.
    const Fault noPolygon = Fault::YieldNothing("PCBObjectFactory", {.after = 1});
    EXPECT_FALSE(Outline());
    EXPECT_THAT(messages, Contains("Outlining Problems for Top Layer Tracks"));
}

TEST_F(OutlinerRun, AKeptBoardIsNamedReplacedByTheNextRunAndRefusedAsASource) {
    AddTrack(board, eV6_TopLayer, At(100, 100), At(200, 100));
    options.keepTemporaryBoard = true;
    options.parameterText = "Part";
    // The run must restore the setting that it found, not simply switch the check on.
    server.Options().onlineDrc = false;
    ASSERT_TRUE(Outline());
    const auto first = OpenBoardAt(tracksPath);
    EXPECT_EQ(first->Data().currentLayer, eV6_Mechanical1);
    EXPECT_EQ(first->Data().origin, kOrigin);
    const auto texts = ObjectsOf<IPCB_Text>(first);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0]->GetState_Text(), "Part=TopTracks");
    // The source's file name is written on the board; a text of this kind is what
    // IsOutlineBoardWithPcbDocText looks for.
    EXPECT_EQ(texts[1]->GetState_Text(), board->GetState_FileName());
    EXPECT_FALSE(server.Options().onlineDrc);

    // With a file on disk as well as an open document, the next run has to remove both before it
    // can use the name again.
    SaveBoard(*first, tracksPath);
    ASSERT_TRUE(Outline());
    EXPECT_FALSE(FileExists(tracksPath));
    // Holding the first board keeps its address in use, so a different pointer proves a different
    // board.
    EXPECT_NE(OpenBoardAt(tracksPath), first);

    // The kept board now serves as the source. The run refuses it and closes it.
    board = OpenBoardAt(tracksPath);
    EXPECT_FALSE(Outline());
    EXPECT_THAT(messages, ElementsAre("Cannot run Check for Outlining on this document"));
    EXPECT_FALSE(editor.IsDocumentOpen(tracksPath));
}

TEST_F(OutlinerRun, NeverDeletesTheSourceOrAFileOutsideItsFolder) {
    // The source itself has the path that the temporary board would get, so the run must fail
    // before it replaces anything.
    board = editor.OpenBoard(server.NewBoard(tracksPath));
    SaveBoard(*board, tracksPath);
    EXPECT_FALSE(Outline());
    EXPECT_TRUE(FileExists(tracksPath));
    EXPECT_TRUE(editor.IsDocumentOpen(tracksPath));

    ForceDirectories(home / "inner");
    board = editor.OpenBoard(server.NewBoard(home / "inner/Demo.PcbDoc"));
    // Used as it stands, this layer name would lead from home/inner back up to home, and the
    // temporary board's path would be tracksPath, where the file from the first half still lies.
    board->Edit().EditLayer(eV6_TopLayer).name = "../Top Layer";
    EXPECT_TRUE(Outline());
    EXPECT_TRUE(FileExists(tracksPath));
    // This board was made without SetOutline, so it has no shape to copy; the run reports that and
    // carries on.
    EXPECT_THAT(messages, Contains(StartsWith("Failed to copy board shape")));
}

TEST_F(OutlinerRun, TextsNeedNoPourAndShowTheirDesignator) {
    // The outline receives the text as displayed, U7, while the source keeps the special string.
    const auto special = AddText(AddComponent(board, "U7"), eV6_Mechanical16, At(100, 100), ".designator");
    AddText(board, eV6_Mechanical16, At(100, 400), "Rev")->Edit().trueType = true;
    options = {.featureLayer = eV6_Mechanical16, .action = olASSEMBLYDATA};
    ASSERT_TRUE(Outline());
    ASSERT_EQ(outline.Count(), 2);
    EXPECT_EQ(outline[0].Comment, "U7");
    EXPECT_EQ(special->Data().text, ".designator");
    EXPECT_THAT(messages, Contains("Text Objects placed as Sketch Text : 2"));
    EXPECT_EQ(journal.Count("Repour"), 0);

    special->Edit().text = "I";
    options.solidPolygons = true;
    options.action = olOVERLAYTEXT;
    // The stroke text is now drawn as an outline, but the TrueType text still comes last as a
    // sketch text. It is removed so that the area below is that of the letter alone.
    ASSERT_TRUE(Outline());
    EXPECT_EQ(outline.Last().Comment, "Rev");
    outline.Delete(outline.Count() - 1);
    const double stroke = Mils(8);
    EXPECT_NEAR(EnclosedArea(outline, 20.0) / (stroke * (Mils(60) + stroke * std::numbers::pi / 4)), 1.0, 0.02);
}

TEST_F(OutlinerRun, TrackEndsRetractToTheHolesTheyEndIn) {
    AddTrack(board, eV6_TopLayer, At(300, 300), At(600, 300));
    AddPad(board, eV6_MultiLayer, At(300, 300), Mils(60), Mils(60), eRounded, Mils(30));
    AddVia(board, At(600, 300), Mils(40), Mils(20));
    options.retractFromHoles = true;
    ASSERT_TRUE(Outline());
    std::vector<double> radii;
    std::ranges::transform(outline, std::back_inserter(radii), &TOutlineObject::Rad);
    EXPECT_THAT(radii, testing::UnorderedElementsAre(0, 0, Mils(15), Mils(10)));
    // Between the edges of the holes 300 - 15 - 10 = 275 mils remain on the axis. The bound of 283
    // leaves room for the corners beside the round ends, but not for a full length of 300 at a
    // width of 10 mils.
    EXPECT_LT(EnclosedArea(outline, 20.0), 1.0 * Mils(10) * Mils(283));
}

TEST_F(OutlinerRun, SolidPolygonsGiveTheirRegionsWithoutAPour) {
    const Ring square = RectangleRing(Mils(100), Mils(100), Mils(400), Mils(400));
    const auto polygon = AddPolygon(board, eV6_TopLayer, square);
    AddRegion(polygon, eV6_TopLayer, square, {RectangleRing(Mils(200), Mils(200), Mils(300), Mils(300))});
    options.action = olPOLYGONS;
    options.keepTemporaryBoard = true;
    ASSERT_TRUE(Outline());
    ASSERT_EQ(shapes.Count(), 2);
    EXPECT_TRUE(shapes[0].fIsVudedoPolygon);
    // The corner at (100, 100) less the origin at (50, 70).
    EXPECT_EQ(shapes[0].First().Start(), ToPoint(At(50, 30)));
    // Four tracks for the contour and four for the hole.
    EXPECT_EQ(CountOf<IPCB_Track>(OpenBoardAt(home / "Top LayerPolygonOutline.PcbDoc")), 8);
    EXPECT_EQ(journal.Count("Repour"), 0);

    polygon->Edit().hatch = ePolyHatch45;
    EXPECT_FALSE(Outline());
    // A hatched polygon is refused. Outline() does not clear shapes, so these two come from the
    // run before.
    EXPECT_EQ(shapes.Count(), 2);
}

// Here the outline is the input, and the board drawn from it is meant to stay in front. The second
// run must replace the first one's board: 4 tracks, not 8. The slash in the layer name becomes an
// underscore, so it cannot act as a folder.
TEST_F(OutlinerRun, SplitPlanesAreDrawnOnABoardThatStaysInFront) {
    board->Edit().EditLayer(eV6_InternalPlane1).name = "../GND";
    options = {.featureLayer = eV6_InternalPlane1, .outlineLayer = eV6_TopLayer, .action = olPLANES};
    outline = RectangleOf({0, 0, Mils(300), Mils(200)});
    const std::string saved = BoardToText(*board);
    {
        // If the new board cannot be shown, it must not stay open.
        const Fault noSwitch = Fault::YieldNothing("ShowDocument");
        OutlineSplitPlanesUsingAdPolygons(board, options, outline);
        ExpectNothingLeftBehind(saved);
    }
    for (int run = 0; run < 2; ++run) {
        OutlineSplitPlanesUsingAdPolygons(board, options, outline);
        EXPECT_EQ(server.CurrentBoard()->GetState_FileName(), ".._GNDPlaneOutline.PcbDoc");
        EXPECT_EQ(CountOf<IPCB_Track>(server.CurrentBoard()), 4);
        EXPECT_TRUE(IsOutlineBoardWithPcbDocText(server.CurrentBoard()));
    }
    EXPECT_EQ(outline.First().WidthOrHeight, Mils(5));
}

}  // namespace
}  // namespace quorvel::test
