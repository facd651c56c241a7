/*
 * Builds small boards and footprints in memory, asks for the lists that a tree view panel shows,
 * and compares them as "name=value" lines. The fixture's state object is bound to the same
 * context, settings, stacks and reports that the tests change, so a change made in a test shows in
 * the next listing. A category is chosen by index and its entries are appended to the caller's
 * list. Layers and scaled cut-outs also need the stack list, which InitForPopulateTreeViewList
 * must fill first. A second fixture puts a library in the board's place and lists one footprint
 * layer by name.
 */
#include <array>
#include <cmath>
#include <numbers>

#include "board/rules/rooms.h"
#include "board3d/panel/board_lists.h"
#include "board3d/panel/library_lists.h"
#include "board3d/panel/tree_lists.h"
#include "layerstack/report/stack_reports.h"
#include "tests/board3d/readers/reader_fixture.h"
#include "tests/support/outlines.h"

namespace quorvel::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;
using testing::StartsWith;

class PanelLists : public ReaderTest {
protected:
    // Starts with an empty list on each call, so the result holds just what this call appended.
    // The cast is needed because PopulateTreeViewList takes a plain index, which also lets tests
    // pass numbers that have no category.
    TStringList Category(PanelCategory category) {
        TStringList list;
        PopulateTreeViewList(state, static_cast<int>(category), list);
        return list;
    }

    // Declared before state because members are initialised in declaration order and state is
    // initialised from it.
    OutputNames outputNames;
    PanelState state{context, settings, colours, thicknesses, stacks, reports, outputNames};
};

// The text before the colon is the designator, with the component's name in front when the pad
// belongs to one. The digit after it is 0 for a plated hole and 1 for an unplated one, and the
// value is 1 for an ordinary pad and 3 for one whose name has the mounting prefix. So the unplated
// MH1 reads "MH1:1=3".
TEST_F(PanelLists, HolesGiveOneEntryEachWithDesignatorsPlatingAndKind) {
    settings.FMountingHolePrefix = "MH";
    auto component = AddComponent(board, "U1", {Mils(500), Mils(500)});
    AddPad(component, eV6_MultiLayer, {Mils(500), Mils(500)}, Mils(60), Mils(60), eRounded, Mils(30), "3");
    AddPad(component, eV6_MultiLayer, {Mils(600), Mils(500)}, Mils(60), Mils(60), eRectangular, Mils(30), "4")
        ->Edit()
        .holeType = eSquareHole;
    // A free pad with an empty name still gets an entry, listed as "NoDes". Its slot counts as one
    // hole, whatever its outline needs.
    auto slot = AddPad(board, eV6_MultiLayer, {Mils(900), Mils(500)}, Mils(80), Mils(40), eRounded, Mils(20), "");
    slot->Edit().holeType = eSlotHole;
    slot->Edit().holeWidth = Mils(60);
    slot->Edit().plated = false;
    AddPad(board, eV6_MultiLayer, {Mils(100), Mils(100)}, Mils(150), Mils(150), eRounded, Mils(120), "MH1")
        ->Edit()
        .plated = false;
    // This pad has a hole size of 0, so it must add no line; ElementsAre would fail on an extra
    // one.
    AddPad(component, eV6_TopLayer, {Mils(700), Mils(500)}, Mils(60), Mils(60), eRectangular, 0, "5");
    AddVia(board, {Mils(300), Mils(300)});
    EXPECT_THAT(Category(PanelCategory::kHoles),
                ElementsAre("U1.3:0=1", "U1.4:0=1", "NoDes:1=1", "MH1:1=3", StartsWith("Via_")));
    EXPECT_THAT(reports.FErrorReportList, IsEmpty());
}

// Keepout numbers run on across the layers: two on top and one on the bottom give 1, 2 and 3,
// without starting again for the bottom side.
TEST_F(PanelLists, KeepoutsComponentsAndTheAssemblyLayer) {
    for (const TCoord left : {Mils(0), Mils(400)}) {
        AddRegion(board, eV6_TopLayer, RectangleRing(left, 0, left + Mils(100), Mils(100)))->EditCommon().keepout =
            true;
    }
    AddRegion(board, eV6_BottomLayer, RectangleRing(0, 0, Mils(100), Mils(100)))->EditCommon().keepout = true;
    EXPECT_THAT(Category(PanelCategory::kKeepouts), ElementsAre("Keepout1=Top", "Keepout2=Top", "Keepout3=Bottom"));

    AddComponent(board, "U2", {}, eV6_BottomLayer, 0.0, "SO8");
    AddComponent(board, "R1", {}, eV6_TopLayer, 0.0, "0603");
    EXPECT_THAT(Category(PanelCategory::kComponents), ElementsAre("U2=SO8", "R1=0603"));
    // The test selects no component, and after the listing the flag for exporting all of them is
    // set.
    EXPECT_TRUE(context.FExportAllComponents);

    settings.fTopAssemblyLayer = MechanicalLayer(13);
    settings.fBottomAssemblyLayer = MechanicalLayer(14);
    // Choosing the two assembly layers is not enough for an entry; there must be something drawn
    // on them.
    EXPECT_THAT(Category(PanelCategory::kAssemblyLayer), IsEmpty());
    AddText(board, MechanicalLayer(14), {}, "U2");
    EXPECT_THAT(Category(PanelCategory::kAssemblyLayer), ElementsAre("AssemblyLayerTextId"));
    // A primitive on either assembly layer is enough for the entry of its kind. The graphics entry
    // comes before the text entry although the track was added after the text, so the order is
    // fixed and does not follow the board.
    AddTrack(board, MechanicalLayer(13), {}, {Mils(10), 0});
    EXPECT_THAT(Category(PanelCategory::kAssemblyLayer), ElementsAre("AssemblyLayerGraphicsId", "AssemblyLayerTextId"));
}

// The rules are given no side of their own. The side comes from the room named in the scope: R1
// lies on the top layer, so "Tall" is listed as Top, and R2 on the bottom layer makes "Low"
// Bottom.
TEST_F(PanelLists, HeightRulesByNameAndSide) {
    TBoardOutlineObjectList room = RectangleOf({0, 0, Mils(100), Mils(50)});
    CreateRoomOnBoard(board, room, eV6_TopLayer, eConfineIn, "R1");
    CreateRoomOnBoard(board, room, eV6_BottomLayer, eConfineIn, "R2");
    AddRule(board, {.kind = eRule_MaxMinHeight, .name = "Tall", .scope1 = "TouchesRoom(R1)", .maxHeight = Mils(250)});
    AddRule(board, {.kind = eRule_MaxMinHeight, .name = "Low", .scope1 = "TouchesRoom(R2)", .maxHeight = Mils(40)});
    EXPECT_THAT(Category(PanelCategory::kHeightRules), ElementsAre("Tall=Top", "Low=Bottom"));
}

TEST_F(PanelLists, OutlineSourceLayersAndIndexesWithoutACategory) {
    // Fills the stack list that the layer listing below dereferences, hence the assertion that
    // stops the test if it is absent.
    InitForPopulateTreeViewList(state);
    ASSERT_TRUE(stacks.fMultiLayerObjectList);
    // With no outline layer chosen, the single entry is the board shape.
    EXPECT_THAT(Category(PanelCategory::kBoardOutline), ElementsAre(kBoardShapeName));

    NameMechanicalLayer(1, "Mechanical 1");
    settings.FOutlineLayer = MechanicalLayer(1);
    settings.FOutlineLayerName = "Mechanical 1";
    EXPECT_THAT(Category(PanelCategory::kBoardOutline), ElementsAre("Mechanical 1"));

    TStringList layers;
    GetLayerListforPanel(*stacks.fMultiLayerObjectList, layers);
    ASSERT_THAT(layers, Not(IsEmpty()));
    // Set to true beforehand to show that listing the layers works the flag out again: this board
    // has no flexible part, so it ends as false.
    stacks.fIsRigidFlexPcb = true;
    EXPECT_EQ(Category(PanelCategory::kLayers), layers);
    EXPECT_FALSE(stacks.fIsRigidFlexPcb);

    const int before = panel.Items().Count();
    // These indexes have no category. The list must keep its old entry, being neither cleared nor
    // extended, and no message may reach the panel.
    for (const int index : {-1, 8, 99}) {
        TStringList list{"kept"};
        PopulateTreeViewList(state, index, list);
        EXPECT_THAT(list, ElementsAre("kept"));
    }
    EXPECT_EQ(panel.Items().Count(), before);
    // Without a stack list the layer category gives no lines instead of reading an absent object.
    stacks.fMultiLayerObjectList.reset();
    EXPECT_THAT(Category(PanelCategory::kLayers), IsEmpty());
}

TEST_F(PanelLists, AnExceptionInACategoryIsShownAtOnceAndTheListKeepsWhatItHad) {
    reports.FProductName = "Quorvel";
    AddComponent(board, "U1", {}, eV6_TopLayer, 0.0, "SO8");
    AddComponent(board, "U2", {}, eV6_TopLayer, 0.0, "SO8");
    TStringList list{"before"};
    {
        // With after = 1 the first call succeeds and the second throws, so U1 is listed and U2 is
        // not. The block ends the fault before the checks run.
        const Fault fault = Fault::Throw("GetState_Pattern", {.after = 1});
        PopulateTreeViewList(state, static_cast<int>(PanelCategory::kComponents), list);
    }
    // "before" is still first because filling a category appends, and the line made ahead of the
    // exception is not rolled back.
    EXPECT_THAT(list, ElementsAre("before", "U1=SO8"));
    ASSERT_THAT(panel.Items(), SizeIs(1));
    EXPECT_EQ(panel.Items()[0].Class, "Populate Panel Error Log Error Log");
    EXPECT_EQ(panel.Items()[0].Source, "Quorvel");
    EXPECT_EQ(panel.Items()[0].MessageText, "Exception getting Component data for Panel | Injected fault");
    // The message has already gone to the panel, so none is left waiting in the error list.
    EXPECT_THAT(reports.FErrorReportList, IsEmpty());
}

TEST_F(PanelLists, CutOutsAreNamedForThePanelAndScaledIntoTheStack) {
    AddBoardCutout(board, RectangleRing(Mils(100), Mils(100), Mils(200), Mils(200)), "Window");
    AddBoardCutout(board, RectangleRing(Mils(300), Mils(100), Mils(400), Mils(200)));
    // A cut-out without a name gets a made-up one that starts with "CutOut"; one with a name keeps
    // it.
    EXPECT_THAT(Category(PanelCategory::kCutOuts), ElementsAre("Window", StartsWith("CutOut")));

    // Listing the cut-outs did not create the stack list, so there is nowhere to store the scaled
    // shapes and the call returns false.
    EXPECT_FALSE(GetCutOutsFromPcbAndScale(state, true, 0.5));
    InitForPopulateTreeViewList(state);
    // A leftover shape from an earlier run. Two shapes after the call, and not three, show that
    // the list is replaced.
    stacks.fMultiLayerObjectList->fPcbCutOuts.Add(RectangleOf({0, 0, 1, 1}));
    ASSERT_TRUE(GetCutOutsFromPcbAndScale(state, true, 0.5));
    const TShapeList& cutOuts = stacks.fMultiLayerObjectList->fPcbCutOuts;
    ASSERT_THAT(cutOuts, SizeIs(2));
    // The factor applies to lengths, so a side of 100 mil becomes 50 and the area falls to a
    // quarter. The absolute value leaves the direction of the outline open, and the cast makes the
    // product a double.
    EXPECT_NEAR(std::abs(SignedArea(cutOuts[0])), double(Mils(50)) * Mils(50), 1.0);
    EXPECT_EQ(std::string(cutOuts[0].fListName), "Window");
}

TEST_F(PanelLists, ACutOutRefittedWithArcsKeepsItsShape) {
    // A window of 300 by 200 mil with corners of radius 50 mil, each drawn with 18 chords.
    Ring ring;
    constexpr int kChords = 18;
    // Corner centres in counterclockwise order, starting at the upper right, to match angles that
    // grow from 0. With the radius of 50 the window spans 500 to 800 mil in x and 400 to 600 in y.
    const std::array<TCoordPoint, 4> centres = {
        {{Mils(750), Mils(550)}, {Mils(550), Mils(550)}, {Mils(550), Mils(450)}, {Mils(750), Mils(450)}}};
    for (int corner = 0; corner < 4; ++corner) {
        // Both ends of the quarter turn are included, giving 19 points per corner. The straight
        // sides need no points of their own: they run from the last point of one corner to the
        // first of the next.
        for (int step = 0; step <= kChords; ++step) {
            const double angle = std::numbers::pi / 2 * (corner + double(step) / kChords);
            ring.push_back(
                {centres[corner].X + Mils(50 * std::cos(angle)), centres[corner].Y + Mils(50 * std::sin(angle))});
        }
    }
    AddBoardCutout(board, ring, "Rounded");
    InitForPopulateTreeViewList(state);
    // The rectangle less what the four rounded corners take away: 60000 - 2146, about 57854 square
    // mil.
    const double area = (300.0 * 200 - (4 - std::numbers::pi) * 50 * 50) * Mils(1) * Mils(1);
    // Both settings must give the same shape, as plain chords and as fitted arcs. The chords lose
    // only some 10 square mil against true arcs, about 0.0002 of the area, which is well inside
    // the tolerance of 0.001.
    for (const bool linesToArcs : {false, true}) {
        ASSERT_TRUE(GetCutOutsFromPcbAndScale(state, linesToArcs, 1.0));
        const TShapeList& cutOuts = stacks.fMultiLayerObjectList->fPcbCutOuts;
        ASSERT_THAT(cutOuts, SizeIs(1));
        EXPECT_TRUE(IsClosedChain(cutOuts[0], 1.0)) << linesToArcs << KindsOf(cutOuts[0]);
        EXPECT_NEAR(std::abs(SignedArea(cutOuts[0])) / area, 1, 0.001) << linesToArcs;
    }
}

TEST_F(PanelLists, SampleBoardsGiveAnEntryPerComponentAndHoleAndStayAsTheyWere) {
    QUORVEL_SKIP_WITHOUT_SAMPLES();
    struct Row {
        const char* sample;
        int components;
        int holes;  ///< Drilled pads, a slot counting once, and vias, as the file has them.
        const char* firstComponent;
    };
    for (const Row& row : {Row{"usb-hub.json", 94, 87, "D4=1006_C"}, Row{"programmer.json", 63, 245 + 6, nullptr},
                           Row{"tube-amp.json", 15, 34, nullptr}}) {
        SCOPED_TRACE(row.sample);
        OpenSample(row.sample);
        // Repeated for each sample because the layer list below is read from the stack list, which
        // has to belong to the board just opened.
        InitForPopulateTreeViewList(state);
        // The board as text before the listings; comparing it at the end of the pass shows that
        // they only read.
        const std::string before = standin::BoardToText(*board);
        const TStringList components = Category(PanelCategory::kComponents);
        EXPECT_THAT(components, SizeIs(row.components));
        // A null name means that the first entry is not checked. The test for an empty list is
        // needed because a failed EXPECT does not stop the test, and components[0] would then be
        // out of range.
        if (row.firstComponent && !components.empty()) {
            EXPECT_EQ(components[0], row.firstComponent);
        }
        EXPECT_THAT(Category(PanelCategory::kHoles), SizeIs(row.holes));
        EXPECT_THAT(Category(PanelCategory::kBoardOutline), ElementsAre(kBoardShapeName));
        TStringList layers;
        GetLayerListforPanel(*stacks.fMultiLayerObjectList, layers);
        EXPECT_EQ(Category(PanelCategory::kLayers), layers);
        // Runs the categories that have no check of their own above, and index 8, which has none,
        // so that the comparison below covers them too.
        for (int index = 0; index <= 8; ++index) {
            TStringList ignored;
            PopulateTreeViewList(state, index, ignored);
        }
        EXPECT_EQ(standin::BoardToText(*board), before);
        EXPECT_THAT(reports.FErrorReportList, IsEmpty());
    }
}

// Reuses the panel state on a library. The base members exist before this constructor body runs,
// and the state sees the new board because it shares the context.
class LibraryPanelLists : public PanelLists {
protected:
    LibraryPanelLists() {
        library = OpenLibrary();
        context.FBoard = library;
        footprint = AddFootprint(library, "QFN");
    }

    PanelCategoryList Lists(std::string_view layer) {
        PanelCategoryList lists;
        PopulatePcbLibTreeViewLists(state, layer, lists);
        return lists;
    }

    template <typename Object>
    static std::string IdOf(const std::shared_ptr<Object>& object) {
        return std::string(As<IPCB_Primitive>(object)->GetState_UniqueId());
    }

    std::shared_ptr<PcbBoard> library;
    LibComponentPtr footprint;
};

// The number in a name counts on from one category to the next: two tracks take 0 and 1, so the
// first arc is 2 and the fill is 4. An arc drawn without angles is named "Circle" but stays under
// "Arcs". An unknown layer gives no categories at all, not empty ones.
TEST_F(LibraryPanelLists, CountsPrimitivesOverAllCategoriesInTheirOrder) {
    const auto t1 = AddTrack(footprint, eV6_TopOverlay, {0, 0}, {Mils(10), 0});
    const auto t2 = AddTrack(footprint, eV6_TopOverlay, {0, 0}, {0, Mils(10)});
    const auto arc = AddArc(footprint, eV6_TopOverlay, {0, 0}, Mils(5), 0.0, 90.0);
    const auto circle = AddArc(footprint, eV6_TopOverlay, {0, 0}, Mils(8));
    const auto fill = AddFill(footprint, eV6_TopOverlay, {0, 0, Mils(10), Mils(10)});
    const PanelCategoryList lists = Lists("Top Overlay");
    EXPECT_THAT(lists, ElementsAre(PanelCategoryLines{"Tracks", {"Track_0=" + IdOf(t1), "Track_1=" + IdOf(t2)}},
                                   PanelCategoryLines{"Arcs", {"Arc_2=" + IdOf(arc), "Circle_3=" + IdOf(circle)}},
                                   PanelCategoryLines{"Fills", {"Fill_4=" + IdOf(fill)}}));
    EXPECT_THAT(Lists("No Such Layer"), IsEmpty());
}

// The generic model is added first and still comes second, so the order of the categories does not
// depend on the order in the footprint. Only the identifier at the end of each line is checked.
TEST_F(LibraryPanelLists, BodiesComeBeforeStepModels) {
    const auto generic =
        AddBody(footprint, eV6_Mechanical1, RectangleRing(0, 0, Mils(50), Mils(50)), {.type = e3DModelType_Generic});
    const auto extruded =
        AddBody(footprint, eV6_Mechanical1, RectangleRing(0, 0, Mils(50), Mils(50)), {.type = e3DModelType_Extruded});
    const PanelCategoryList lists = Lists("Mechanical 1");
    ASSERT_THAT(lists, SizeIs(2));
    EXPECT_EQ(lists[0].name, "Bodies");
    EXPECT_EQ(lists[1].name, "StepModels");
    EXPECT_THAT(lists[0].lines, ElementsAre(testing::EndsWith("=" + IdOf(extruded))));
    EXPECT_THAT(lists[1].lines, ElementsAre(testing::EndsWith("=" + IdOf(generic))));
}

}  // namespace
}  // namespace quorvel::test
