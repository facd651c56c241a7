/*
 * Covers the way between a layer's objects and outline lists, and the names, texts and colours
 * that belong to layers. The capture tests put objects on a board with a shifted origin, capture
 * them into one list or into one list per object, and compare coordinates, kinds and tags; one
 * test goes back and places a list as tracks and arcs. The journal shows the progress that the
 * calls report. The later groups check names built from layer and action, the order and narrowing
 * of a layer's texts, and colours read from a view's text.
 */
#include <gmock/gmock.h>

#include "board/capture/objects.h"
#include "board/create/placing.h"
#include "board/layers/group_names.h"
#include "board/layers/layer_texts.h"
#include "board/layers/view_colours.h"
#include "tests/support/boards.h"
#include "tests/support/editor.h"
#include "tests/support/outlines.h"
#include "tests/support/projections.h"

namespace quorvel::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

struct LayerCapture : EditorTest {
    // An origin away from zero makes board coordinates and coordinates from the origin tell apart
    // in the results.
    LayerCapture() { board->Edit().origin = {100000, 200000}; }

    TBoardOutlineObjectList list;
};

TEST_F(LayerCapture, TracksAndArcsComeBareFromTheOriginOrWholeFromTheBoard) {
    const PrimitiveList objects = {AddTrack(board, eV6_TopLayer, {150000, 250000}, {160000, 250000}, 700),
                                   AddArc(board, eV6_TopLayer, {100000, 200000}, 5000),
                                   AddArc(board, eV6_TopLayer, {100000, 200000}, 5000, 180, 540),
                                   AddFill(board, eV6_TopLayer, {0, 0, 10, 10}), nullptr};
    CaptureTracksAndArcsFromOrigin(board, objects, list);
    // 150000 - 100000 and 250000 - 200000 give the start (50000, 50000).
    EXPECT_THAT(list, ElementsAre(TOutlineObject(etLine, {50000, 50000}, {60000, 50000}),
                                  TOutlineObject(etCircle, {}, {}, {}, 5000),
                                  TOutlineObject(etArc, {-5000, 0}, {-5000, 0}, {}, 5000, 180, 540)));
    // The total and the steps count all five entries, also the fill and the null one, which give
    // no element.
    EXPECT_THAT(journal.Texts("Begin"), ElementsAre("BeginProgress Getting Tracks and Arcs 5"));
    EXPECT_EQ(journal.Count("ProgressStep"), 5);

    list.Clear();
    CaptureTracksAndArcs(objects, list);
    ASSERT_EQ(KindsOf(list), "LCA");
    // Without a board to take the origin from, the coordinates stay those of the board, and the
    // width comes along.
    EXPECT_EQ(list.First().X1, 150000);
    EXPECT_EQ(list.First().WidthOrHeight, 700);
}

TEST_F(LayerCapture, EachKindGoesToItsOwnCapture) {
    const PrimitiveList objects = {AddText(board, eV6_TopLayer, {0, 0}, "T"), AddVia(board, {0, 0}),
                                   AddFill(board, eV6_TopLayer, {0, 0, 10, 10}),
                                   AddRegion(board, eV6_TopLayer, {{0, 0}, {9000, 0}, {0, 9000}})};
    CapturePrimitiveByKind(objects, TextCapture::kAsTextElements, list);
    // The via gives nothing. The text and the fill give one element apiece, and the triangular
    // region its three sides.
    EXPECT_THAT(Project(list, &TOutlineObject::Element), ElementsAre(etText, etRectangle, etLine, etLine, etLine));
    list.Clear();
    CapturePrimitiveByKind({objects.First()}, TextCapture::kAsStrokes, list);
    // As strokes, the letter T is two lines.
    EXPECT_EQ(KindsOf(list), "LL");
}

TEST_F(LayerCapture, ALayersDrawingMovesToTheOriginWithWhatTheListHeld) {
    list.AddLine({}, {10, 0});
    // The layer is still empty, so the line already in the list must not move; had it moved here,
    // the second capture would shift it to twice the distance.
    CaptureObjectsOfLayer(board, eV6_TopLayer, false, list);
    EXPECT_THAT(journal.Texts(), IsEmpty());

    AddTrack(board, eV6_TopLayer, {100001, 200002}, {0, 0});
    AddText(board, eV6_TopLayer, {100003, 200004}, "T");
    AddFill(board, eV6_TopLayer, {0, 0, 10, 10});
    AddTrack(board, eV6_BottomLayer, {0, 0}, {10, 0});
    CaptureObjectsOfLayer(board, eV6_TopLayer, true, list);
    // The move takes in the line that was in the list before, from (0, 0) to minus the origin. The
    // track and the text keep what they have beyond the origin, and the fill and the bottom track
    // are not captured.
    EXPECT_THAT(StartPointsOf(list), ElementsAre(Point{-100000, -200000}, Point{1, 2}, Point{3, 4}));
    EXPECT_EQ(journal.Count("ProgressStep"), 2);
}

TEST_F(LayerCapture, EachObjectGivesOneTaggedList) {
    const TV7_Layer layer = eV6_MultiLayer;
    AddTrack(Add<standin::PcbDimension>(board, layer), layer, {0, 0}, {10, 0});
    AddArc(board, layer, {0, 0}, 0);
    // The hole is as wide as the pad, so no copper is left to outline. The dimension's track and
    // the arc of radius 0 give no list either, and all three stay on the board during the second
    // capture.
    AddPad(board, layer, {0, 0}, 5000, 5000, eRounded, 5000, "Drilled away");
    TShapeList lists;
    EXPECT_FALSE(CaptureLayerObjects(board, layer, lists));

    const PrimitiveList objects = {AddTrack(board, layer, {0, 0}, {10, 0}),
                                   AddArc(board, layer, {0, 0}, 5000, 0, 180),
                                   AddArc(board, layer, {0, 0}, 5000),
                                   AddFill(board, layer, {0, 0, 10, 10}),
                                   AddRegion(board, layer, RectangleRing(0, 0, 9000, 9000)),
                                   AddPad(board, layer, {0, 0}, 9000, 9000, eRectangular, 0, "A1")};
    for (const PrimitivePtr& object : objects) {
        object->SetState_IsKeepout(true);
    }
    EXPECT_TRUE(CaptureLayerObjects(board, layer, lists));
    ASSERT_THAT(Project(lists, KindsOf), ElementsAre("L", "A", "C", "?", "LLLL", "LLLL"));
    // A half turn is tagged as an arc and a full turn as a circle, though both are arc objects on
    // the board.
    const char* const kinds[] = {"Tracks", "Arcs", "Circles", "Fills", "Regions", "Pads"};
    for (int i = 0; i < objects.Count(); ++i) {
        EXPECT_EQ(lists[i].First().Comment, kinds[i]);
        // All six objects were marked as keepouts above, but the pad's elements do not carry the
        // mark.
        EXPECT_EQ(lists[i].First().IsKeepout, objects[i]->GetState_ObjectID() != ePadObject);
        // Every element of a list has the identifier of its object, so the four sides of the
        // region can be traced back to it.
        EXPECT_THAT(Project(lists[i], &TOutlineObject::UniqueId), testing::Each(objects[i]->GetState_UniqueId()));
    }
    EXPECT_EQ(lists.Last().First().PadDes, "A1");
}

TEST_F(LayerCapture, OutlinesGoBackOntoALayerAsThinTracksAndArcs) {
    // The halves show how coordinates are rounded: to the even neighbour, so 1000.5 becomes 1000
    // and 1001.5 becomes 1002.
    list = {TOutlineObject(etLine, {1000.5, 2000.5}, {1001.5, 0}), ArcOf({}, 5000, 90, 0),
            TOutlineObject(etRectangle, {}, {10, 10}), TOutlineObject(etCircle, {}, {}, {}, 5000)};
    PlaceOutlinesAsTracksByLayer(board, list, eV6_TopOverlay);
    EXPECT_THAT(journal.Texts("Begin"), ElementsAre("BeginProgress Placing Tracks and Arcs on Top Overlay 4"));
    EXPECT_EQ(journal.Count("ProgressStep"), 4);
    EXPECT_EQ(journal.Count("PreProcess"), 0);
    EXPECT_FALSE(list[1].IsCW);

    // Four elements are stepped through but three are placed: the rectangle gives no object, and
    // the circle becomes an arc.
    ASSERT_EQ(CountOf(board), 3);
    EXPECT_THAT(ObjectsOf<standin::PcbTrack>(board).at(0)->Data(), testing::FieldsAre(1000, 2000, 1002, 0, 10000));
    // The arc written from 90 to 0 is stored from 0 to 90.
    EXPECT_THAT(ObjectsOf<standin::PcbArc>(board).at(0)->Data(), testing::FieldsAre(0, 0, 5000, 0, 90, 10000));
}

using LayerGroupNames = EditorTest;

TEST_F(LayerGroupNames, OfTheTemporaryBoard) {
    // The name comes from the layer even when the action names the other side, as with
    // olBOTTOMPADS on the top layer. One action gives no names at all, and another a file name
    // without a display name. Mechanical layer 17 adds no layer name, which leaves the display
    // name with its leading blank.
    const struct {
        TV7_Layer layer;
        TOutliningAction action;
        const char* fileName;
        const char* displayName;
    } cases[] = {{eV6_TopLayer, olBOTTOMPADS, "Top LayerPadsOutline.PcbDoc", "Top Layer Pads"},
                 {eV6_TopLayer, olPOLYGONS, "Top LayerPolygonOutline.PcbDoc", "Top Layer Polygons"},
                 {eV6_TopLayer, olTOPPLANES, "Top LayerPlaneOutline.PcbDoc", ""},
                 {eV6_TopOverlay, olTOPOVERLAY, "Top OverlayOutline.PcbDoc", "Top Overlay"},
                 {eV6_TopLayer, olPADSPOURS, "", ""},
                 {MechanicalLayer(17), olVIAS, "ViasOutline.PcbDoc", " Vias"},
                 {eV6_Mechanical1, olASSEMBLYDATA, ".._a_b cAssemblyDataOutline.PcbDoc", "../a\\b c AssemblyData"}};
    // Both slashes would split a path, so they become underscores in the file name; the display
    // name keeps them. Dots and blanks stay in both.
    board->Edit().EditLayer(eV6_Mechanical1).name = "../a\\b c";
    for (const auto& [layer, action, fileName, displayName] : cases) {
        EXPECT_THAT(GetLayerGroupName(board, layer, action), testing::FieldsAre(fileName, displayName));
    }
}

TEST_F(LayerGroupNames, FollowTheSide) {
    EXPECT_EQ(GetLayerGroupSuffix(board, eV6_BottomLayer, olBOTTOMVIAS, "T", false), "Bottom Layer_Vias|T");
    EXPECT_EQ(GetLayerGroupSuffix(board, eV6_TopOverlay, olOVERLAYS, "T", true), "Top Overlay_SilkScreen|T");
    EXPECT_EQ(GetLayerGroupSuffix(board, eV6_TopLayer, olTOPPADS, "T", false), "");
    EXPECT_EQ(GetLayerGroupSuffix(board, eV6_TopLayer, olASSEMBLYDATA, "T", true), "");

    // The side comes from the layer where it has one: olBOTTOMPADS on the top layer is still a Top
    // name. On a middle layer the action has to tell the side, and olASSEMBLYDATA, which tells
    // none, gives an empty name.
    const std::tuple<TV6_Layer, TOutliningAction, const char*> cases[] = {
        {eV6_TopLayer, olPADS, "TopPads"},
        {eV6_TopLayer, olBOTTOMPADS, "TopTracks"},
        {eV6_BottomLayer, olBOTTOMPOLYGONS, "BottomPolygons"},
        {eV6_BottomOverlay, olOVERLAYTEXT, "BottomOverlayText"},
        {eV6_TopOverlay, olTOPASSEMBLYDATA, "TopOverlay"},
        {eV6_MidLayer1, olTOPASSEMBLYDATA, "TopAssembly"},
        {eV6_MidLayer1, olASSEMBLYDATA, ""}};
    for (const auto& [layer, action, name] : cases) {
        EXPECT_EQ(GetSideGroupName(layer, action), name);
    }
}

// Members are initialised in the order of their declaration and before the constructor's body, so
// the free text is on the board ahead of both components. That it still comes after their labels
// is therefore the work of the query.
struct LayerTexts : EditorTest {
    LayerTexts() {
        first->Edit().commentOn = true;
        first->CommentText().Edit().text = "10k";
        AddText(second, eV6_TopOverlay, {}, "+");
        // Its designator leaves the overlay, so it must be missing there, and it must not turn up
        // as a label on the mechanical layer.
        AddComponent(board, "Moved")->DesignatorText().EditCommon().layer = eV6_Mechanical1;
        AddComponent(board, "Below", {}, eV6_BottomLayer);
    }

    std::vector<std::string> On(TV7_Layer layer) const {
        PrimitiveList texts;
        GetTextsOfLayer(board, layer, texts);
        return Project(texts, [](const PrimitivePtr& text) { return As<IPCB_Text>(text)->GetState_Text(); });
    }

    TextPtr free = AddText(board, eV6_TopOverlay, {}, "Rev B");
    std::shared_ptr<standin::PcbComponent> first = AddComponent(board, "R1");
    std::shared_ptr<standin::PcbComponent> second = AddComponent(board, "C1");
};

TEST_F(LayerTexts, LabelsComeFirstAndOnlyOnTheirOverlay) {
    // Labels follow the order of the components, designator before comment; then come the free
    // text and the component's own text. The comment of C1 is missing because it is not switched
    // on.
    EXPECT_THAT(On(eV6_TopOverlay), ElementsAre("R1", "10k", "C1", "Rev B", "+"));
    EXPECT_THAT(On(eV6_BottomOverlay), ElementsAre("Below"));
    journal.Start();
    // The second count of 1 shows that the moved designator is met on this layer, yet it is not
    // given.
    EXPECT_THAT(On(eV6_Mechanical1), IsEmpty());
    EXPECT_THAT(journal.Texts("Begin"),
                ElementsAre("BeginProgress Copying Component Text 0", "BeginProgress Copying Text 1"));
}

TEST_F(LayerTexts, ASelectionOnTheLayerNarrowsThem) {
    // A selected object of another kind is enough to narrow the query, here to nothing.
    AddTrack(board, eV6_TopOverlay, {0, 0}, {10, 0})->SetState_Selected(true);
    EXPECT_THAT(On(eV6_TopOverlay), IsEmpty());

    second->EditCommon().selected = true;
    first->Comment()->SetState_Selected(true);
    // A selected component brings its designator and its own text. A comment selected by itself
    // comes without its designator R1.
    EXPECT_THAT(On(eV6_TopOverlay), ElementsAre("10k", "C1", "+"));
    // A comment that is switched off is not given even though it is still selected.
    first->Edit().commentOn = false;
    EXPECT_THAT(On(eV6_TopOverlay), ElementsAre("C1", "+"));
}

struct ViewColours : EditorTest {
    std::optional<Board3DColours> Read(const std::string& text) {
        board->Edit().viewIs3D = true;
        board->Edit().view3D = text;
        return GetBoard3DColours(board, {.DecimalSeparator = ','}).colours;
    }
};

TEST_F(ViewColours, ComeFromA3DViewWithABoardRecord) {
    // Must run before Read, which switches the board to the 3D view for the rest of the test.
    EXPECT_THAT(GetBoard3DColours(board), testing::FieldsAre("2D", testing::Eq(std::nullopt)));
    EXPECT_FALSE(Read("CFG3D.COPPERCOLOR=2"));
    // Blanks part the fields as bars do, and neither the case of a key nor quotes around a field
    // matter. The core colour fills the first two results.
    EXPECT_THAT(*Read("record=board|CFG3D.BOARDCORECOLOR=1 cfg3d.coppercolor=2|\"CFG3D.TOPSILKSCREENCOLOR=3\"|"
                      "CFG3D.TOPSOLDERMASKCOLOR=4|CFG3D.TOPSOLDERMASKCOLOROPACITY=0.8"),
                testing::FieldsAre(1, 1, 2, 3, 4, 0.8));
    // An empty, unreadable or absent colour gives -1. The opacity is read with the comma set in
    // Read, and above with a point just as well.
    EXPECT_THAT(*Read("RECORD=BOARD|CFG3D.BOARDCORECOLOR=|CFG3D.COPPERCOLOR=red|CFG3D.TOPSOLDERMASKCOLOROPACITY=0,5"),
                testing::FieldsAre(-1, -1, -1, -1, -1, 0.5));
}

}  // namespace
}  // namespace quorvel::test
