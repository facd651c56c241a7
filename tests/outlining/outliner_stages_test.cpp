/*
 * Tests the steps of an outlining run one at a time: copying a feature to the temporary board,
 * taking the outline from a pour, closing gaps in stages and reporting the result. Instead of
 * running the steps before it, a test builds the state that they would leave, for example a
 * polygon with hand-made members. The fixture's temporary board is the shared state: Copy() and
 * NewFrame() replace it, and Run() passes on the one that is current.
 */
#include "outlining/outliner/error_report.h"
#include "outlining/outliner/feature_copy.h"
#include "outlining/outliner/finishing.h"
#include "outlining/outliner/pour_harvest.h"
#include "outlining/outliner/temporary_board.h"
#include "tests/outlining/outliner_fixture.h"

namespace quorvel::test {
namespace {

using namespace standin;
using testing::ElementsAre;
using testing::IsEmpty;

class OutlinerStages : public OutlinerFixture {
protected:
    // The counter gives each board its own path, since earlier ones are not closed.
    void NewTemporary() { temporary = editor.OpenBoard(server.NewBoard(home / std::to_string(++boards_))); }

    // The list of texts is not emptied, so it adds up over several copies.
    void Copy(TOutliningAction action, bool padsWithTracks = false, TV7_Layer layer = eV6_BottomLayer) {
        NewTemporary();
        CopyObjectsToTempBoard({board, temporary, layer, kWorkLayer}, action, padsWithTracks, texts);
    }

    std::vector<TCoord> TrackWidths() const {
        std::vector<TCoord> widths;
        for (const auto& track : ObjectsOf<PcbTrack>(temporary)) {
            widths.push_back(track->Data().width);
        }
        return widths;
    }

    /// On a new temporary board, not poured: the test gives it its members.
    std::shared_ptr<PcbPolygon> NewFrame() {
        NewTemporary();
        messages.Clear();
        return AddPolygon(temporary, kWorkLayer, frame);
    }

    // Call this after the temporary board and the options are set: it hands over the current
    // board, and a later assignment to options would undo the layer chosen here.
    OutliningRun Run() {
        options.outlineLayer = eV6_Mechanical1;
        OutliningRun run = {board, options, outline, messages, shapes};
        run.groupName = "Group";
        run.temporary = temporary;
        return run;
    }

    const Ring frame = RectangleRing(0, 0, Mils(1000), Mils(1000));
    std::shared_ptr<PcbBoard> temporary;
    PrimitiveList texts;

private:
    int boards_ = 0;
};

// The first three objects are taken: the track without its net, the named region as plain copper,
// and the text in the list instead of on the board. The via and the pad further down are left out
// because their holes are as wide as they are.
TEST_F(OutlinerStages, TheCopyLeavesOutWhatIsNoCopperOfTheFeature) {
    const Ring square = RectangleRing(0, 0, Mils(50), Mils(50));
    AddTrack(board, eV6_BottomLayer, At(0, 0), At(90, 0))->EditCommon().net = AddNet(board, "GND");
    AddRegion(board, eV6_BottomLayer, square)->Edit().kind = eRegionKind_NamedRegion;
    AddText(board, eV6_BottomLayer, At(0, 0), "Listed");

    AddTrack(board, eV6_TopLayer, At(0, 0), At(90, 0));
    AddFill(board, eV6_BottomLayer, {0, 0, 500, 500})->EditCommon().keepout = true;
    AddRegion(board, eV6_BottomLayer, square)->Edit().kind = eRegionKind_Cutout;
    const auto polygon = AddPolygon(board, eV6_BottomLayer, square);
    AddArc(polygon, eV6_BottomLayer, At(0, 0), Mils(20));
    AddRegion(polygon, eV6_BottomLayer, square);
    AddVia(board, At(0, 0), Mils(12), Mils(12));
    AddPad(board, eV6_MultiLayer, At(0, 0), Mils(30), Mils(30), eRounded, Mils(30));
    AddText(board, eV6_TopOverlay, At(0, 0), "Not listed");

    Copy(olTRACKS, true);
    ASSERT_EQ(CountOf(temporary), 2);
    EXPECT_EQ(ObjectsOf<PcbTrack>(temporary).at(0)->Common(), CommonData{.layer = kWorkLayer});
    EXPECT_EQ(ObjectsOf<PcbRegion>(temporary).at(0)->Data().kind, eRegionKind_Copper);
    Copy(olOVERLAYS, true, eV6_TopOverlay);
    // Still the one from the first copy; the overlay's text was not added.
    EXPECT_EQ(texts.Count(), 1);
}

TEST_F(OutlinerStages, ASelectionLimitsTheCopy) {
    const auto track = AddTrack(board, eV6_BottomLayer, At(0, 0), At(90, 0), 1);
    AddTrack(board, eV6_BottomLayer, At(0, 50), At(90, 50), 2);
    AddPad(board, eV6_BottomLayer, At(200, 0), Mils(30), Mils(30));
    AddVia(board, At(300, 0));
    const auto pad = AddPad(board, eV6_MultiLayer, At(400, 0), Mils(30), Mils(50));
    pad->Edit().apart[eV6_BottomLayer] = {eRounded, Mils(70), Mils(70)};
    pad->Edit().rotation = 30;
    pad->EditCommon().selected = true;

    Copy(olTRACKS);
    // The selected pad takes no part in a copy of tracks alone, so it does not limit it either.
    EXPECT_THAT(TrackWidths(), ElementsAre(1, 2));
    for (const TOutliningAction action : {olPADS, olTRACKS}) {
        Copy(action, action == olTRACKS);
        ASSERT_EQ(CountOf(temporary), 1);
        const PadData& copy = ObjectsOf<PcbPad>(temporary).at(0)->Data();
        // The copy has the shape that the pad has on the bottom layer. That shape is round, so its
        // rotation of 30 degrees is dropped.
        EXPECT_EQ(copy.top.width, Mils(70));
        EXPECT_EQ(copy.rotation, 0.0);
    }
    track->EditCommon().selected = true;
    Copy(olTRACKS);
    EXPECT_THAT(TrackWidths(), ElementsAre(1));
}

TEST_F(OutlinerStages, TeardropsAreCopiedAgainNarrowerButNeverBelowZero) {
    AddTrack(board, eV6_BottomLayer, At(0, 0), At(90, 0), Mils(10))->EditCommon().teardrop = true;
    AddTrack(board, eV6_BottomLayer, At(0, 9), At(90, 0), Mils(0.5))->EditCommon().teardrop = true;
    AddArc(board, eV6_BottomLayer, At(0, 0), Mils(20), 0, 90, Mils(0.5))->EditCommon().teardrop = true;
    Copy(olTRACKS);
    EXPECT_THAT(TrackWidths(), ElementsAre(Mils(10), Mils(0.5), Mils(9), 0));
    EXPECT_EQ(ObjectsOf<PcbArc>(temporary).at(1)->Data().width, 0);
}

// A track as wide as its pad loses 0.1 mil if one of its ends is at the pad's centre and it runs
// along the pad. Starting 5 mils off the centre or running across the pad rules it out. The pad of
// 20 by 20 is round and fits a track in a slanting direction, but the long pad turned by 45
// degrees does not count, even with a track along it.
TEST_F(OutlinerStages, OnlyATrackThatContinuesItsPadsEdgesIsNarrowed) {
    const struct {
        double padLength, rotation;
        TCoordPoint from, to;
        bool narrowed;
    } cases[] = {{60, 0, At(0, 0), At(90, 0), true},   {60, 0, At(5, 0), At(90, 0), false},
                 {60, 0, At(0, 0), At(0, 90), false},  {60, 270, At(0, 90), At(0, 0), true},
                 {20, 90, At(0, 0), At(70, 90), true}, {60, 45, At(0, 0), At(90, 90), false}};
    for (const auto& each : cases) {
        board->RemoveAll();
        AddPad(board, eV6_BottomLayer, At(0, 0), Mils(each.padLength), Mils(20))->Edit().rotation = each.rotation;
        AddTrack(board, eV6_BottomLayer, each.from, each.to, Mils(20));
        Copy(olTRACKS, true);
        EXPECT_THAT(TrackWidths(), ElementsAre(each.narrowed ? Mils(19.9) : Mils(20))) << &each - cases;
    }
}

// A gap of 1500 closes in the simple stage. One of 2500 needs the moderate stage, which helps on
// the bottom layer and for overlay text, but not on the inner layer or for overlays. At 3500 it
// fails on the top layer too.
TEST_F(OutlinerStages, EachStageClosesItsOwnWidthOfGap) {
    const char* failed = "Failed to close gaps after moderate checks, performing complex checks";
    const struct {
        TV6_Layer layer;
        TOutliningAction action;
        TCoord gap;
        const char* line;
    } cases[] = {{eV6_MidLayer1, olTRACKS, 1500, "Gaps closed after simple checks"},
                 {eV6_BottomLayer, olTRACKS, 2500, "Gaps closed after moderate checks"},
                 {eV6_TopOverlay, olOVERLAYTEXT, 2500, "Text Gaps closed after moderate checks"},
                 {eV6_MidLayer1, olTRACKS, 2500, failed},
                 {eV6_TopOverlay, olOVERLAYS, 2500, failed},
                 {eV6_TopLayer, olTRACKS, 3500, failed}};
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        const auto polygon = NewFrame();
        AddTrackLoop(polygon, kWorkLayer, frame);
        AddTrackLoop(polygon, kWorkLayer, {At(100, 100), At(300, 100), At(100, 300)})[0]->Edit().x2 -= each.gap;
        options = {.featureLayer = each.layer, .action = each.action};
        // Comparing pointers is enough here, because the failing cases hold this very pointer.
        const bool closes = each.line != failed;
        EXPECT_EQ(CloseOutlineGapsInStages(Run(), polygon, {}), closes);
        EXPECT_EQ(messages.First(), each.line);
        EXPECT_EQ(messages.Last(),
                  closes ? "No Outlining Errors for Group" : "Run Check Outline to locate error objects");
        // The triangle is left; the polygon and the four tracks along its frame are gone.
        EXPECT_EQ(CountOf(temporary), 3);
    }
}

// The gap is 100 units. Although the caller says that gaps remain, the result is true, with three
// tracks and the text.
TEST_F(OutlinerStages, AGapThatTheCheckForgivesStillYieldsTheOutlineAndItsTexts) {
    NewTemporary();
    AddTrackLoop(temporary, eV6_Mechanical1, {At(100, 100), At(300, 100), At(100, 300)})[0]->Edit().x2 -= 100;
    EXPECT_TRUE(ReportOutliningResult(Run(), /*gapsRemain=*/true, {AddText(board, eV6_TopLayer, At(0, 0), "Rev")}));
    ASSERT_EQ(outline.Count(), 4);
    EXPECT_EQ(outline.Last().Comment, "Rev");
}

TEST_F(OutlinerStages, ASolidContourThatDoesNotChainIsReportedNotDropped) {
    // Without its three short edges this one has a gap of 4200.
    const Ring broken = {At(100, 100), At(100.14, 100), At(100.28, 100), At(100.42, 100), At(300, 100), At(100, 300)};
    for (const bool sketchOnly : {false, true}) {
        AddRegion(NewFrame(), kWorkLayer, frame, {broken, {At(500, 100), At(700, 100), At(500, 300)}});
        options.sketchOnly = sketchOnly;
        EXPECT_EQ(OutlineUsingPolygonClipper(Run(), {}), sketchOnly);
        EXPECT_THAT(messages, ElementsAre("Outlining Problems for Group", "Run Check Outline to locate error objects"));
        EXPECT_EQ(outline.Count(), sketchOnly ? 6 : 0);
        // The two tracks beside the gap are selected, which is how the error report finds them.
        EXPECT_EQ(std::ranges::count_if(ObjectsOf(temporary), &IPCB_Primitive::GetState_Selected), 2);
    }
}

// A pour without members normally means failure, and the polygon is kept. A TrueType text on the
// source makes it acceptable, because such a text needs no pour, and the polygon is removed.
TEST_F(OutlinerStages, AnEmptyPourStaysUnlessTheFeatureHasTrueTypeText) {
    NewFrame();
    const auto text = AddText(board, eV6_TopOverlay, At(0, 0), "Rev");
    EXPECT_FALSE(HarvestPourOutline(temporary, board, eV6_TopOverlay, eV6_Mechanical1));
    EXPECT_EQ(CountOf(temporary), 1);
    text->Edit().trueType = true;
    EXPECT_TRUE(HarvestPourOutline(temporary, board, eV6_TopOverlay, eV6_Mechanical1));
    EXPECT_EQ(CountOf(temporary), 0);
}

// The first case meets the conditions, and each later one breaks a single one: "outline" must be
// in the file name, not just the folder, and the text must be on the bottom layer, no higher than
// 2000000, and name a .PcbDoc file. Upper and lower case make no difference.
TEST_F(OutlinerStages, ATemporaryBoardIsKnownByItsFileNameAndItsText) {
    const struct {
        const char* file;
        TV6_Layer layer;
        TCoord y;
        const char* text;
        bool known;
    } cases[] = {{"/jobs/PadsOUTLINE.PcbDoc", eV6_BottomLayer, 2000000, "/jobs/Demo.pcbdoc", true},
                 {"/outline/Pads.PcbDoc", eV6_BottomLayer, 2000000, "/jobs/Demo.PcbDoc", false},
                 {"/jobs/PadsOutline.PcbDoc", eV6_TopLayer, 2000000, "/jobs/Demo.PcbDoc", false},
                 {"/jobs/PadsOutline.PcbDoc", eV6_BottomLayer, 2000001, "/jobs/Demo.PcbDoc", false},
                 {"/jobs/PadsOutline.PcbDoc", eV6_BottomLayer, 2000000, "/jobs/Demo", false}};
    for (const auto& each : cases) {
        const auto other = server.NewBoard(each.file);
        AddText(other, each.layer, {0, each.y}, each.text);
        EXPECT_EQ(IsOutlineBoardWithPcbDocText(other), each.known) << &each - cases;
    }
}

// Relative to the origin, the track runs from (0, 100) to (200, 200) mils, which is (0, 2.54) to
// (5.08, 5.08) mm. A margin of 3 mm on each side gives -3 and -0.46, then 8.08 and 8.08. The
// metric unit is set on the source alone.
TEST_F(OutlinerStages, AnErrorEntryZoomsInTheUnitOfTheSourceBoard) {
    NewTemporary();
    temporary->Edit().origin = At(100, 100);
    const auto track = AddTrack(temporary, eV6_Mechanical1, At(100, 200), At(300, 300), 0);
    // No object is selected yet, so there is nothing to report.
    ReportOutliningErrorsToPanel(board, temporary, eV6_Mechanical1, messages);
    EXPECT_THAT(messages, IsEmpty());

    track->EditCommon().selected = true;
    board->Edit().displayUnit = eMetric;
    ReportOutliningErrorsToPanel(board, temporary, eV6_Mechanical1, messages);
    ASSERT_EQ(panel.MessagesCount(), 1);
    EXPECT_EQ(PanelMessage(panel.Messages(0)),
              (PanelMessage{.Class = "Outlining Error",
                            .MessageText = "Gap Error for : Test",
                            .Process = "PCB:Zoom",
                            .Parameters = "Object=Window|Action=Area|Location1.X=-3|Location1.Y=-0.46|"
                                          "Location2.X=8.08|Location2.Y=8.08",
                            .ImageIndex = 12}));
}

}  // namespace
}  // namespace quorvel::test
