/*
 * Creates board objects from property sets, outline elements and model files, then compares the
 * stored data with the input. Most tests build input, start the journal, call a creator and read
 * the objects back from the board or component. The journal shows which messages and brackets a
 * creator sends and in what order, while a Fault makes a chosen editor call fail. Several creators
 * share the mixed list of seven elements, and they differ in which kinds they place and whether
 * they add the board's origin.
 */
#include <gmock/gmock.h>

#include "base/files.h"
#include "board/access/gather.h"
#include "board/create/components.h"
#include "board/create/from_elements.h"
#include "board/create/placing.h"
#include "board/create/regions.h"
#include "tests/support/boards.h"
#include "tests/support/editor.h"
#include "tests/support/outlines.h"

namespace quorvel::test {
namespace {

using ::testing::ElementsAre;
using ::testing::FieldsAre;
using ::testing::IsEmpty;

using BoardCreators = EditorTest;

template <typename Class>
auto Only(const Container& container) {
    const auto objects = ObjectsOf<Class>(container);
    // A failed EXPECT does not end the function, so the element is fetched with at(0) and not with
    // an unchecked index.
    EXPECT_EQ(objects.size(), 1U);
    return objects.at(0);
}

/// A line, a clockwise quarter arc, a circle, a turned rectangle, a circular pad, a text and an oval, each 7 wide.
TBoardOutlineObjectList OneOfEachKind() {
    TBoardOutlineObjectList list;
    list.AddLine({10.5, 0.5}, {11.5, 2.5});
    // The arc runs clockwise from 90 to 0 degrees, so that creators have to convert it to the
    // counter-clockwise form in which arcs are stored.
    list.AddArcExt({0, 9000}, {9000, 0}, {0, 0}, 9000, 90, 0, true);
    list.AddCircle({50, 60}, 70);
    list.Add({etRectangle, {0, 0}, {40, 20}, {20, 10}, 0, 30});
    list.Add({etCircularPad, {}, {}, {5, 6}, 15});
    list.AddText({8, 9}, 45, 0, "", "Rev B", false, false, false);
    list.Add({etOval, {}, {}, {5, 6}, 15});
    for (TOutlineObject& element : list) {
        element.WidthOrHeight = 7;
    }
    list.fListName = "Mixed";
    return list;
}

TEST_F(BoardCreators, PrimitivesGetTheirPropertiesWithoutBracketOrMessage) {
    const NetPtr net = AddNet(board, "GND");
    const TV7_Layer layer = MechanicalLayer(20);
    journal.Start();

    const PrimitiveList made = {
        CreateTrackOnBoard(board, {{1, 2}, {3, 4}, 5, layer, net}),
        CreateCircleOnBoard(board, {{1, 2}, 3, 4, layer, net}),
        CreateFillOnBoard(board, {{1, 2}, {3, 4}, 30, layer, net, false}),
        CreatePadOnBoard(board, {{1, 2}, 30, 40, 5, 60, layer, net, eOctagonal, true, false, "A1"})};

    // Four bare Add entries mean that these creators open no bracket and send no registration; a
    // caller who needs them has to provide them.
    EXPECT_THAT(journal.Texts(), ElementsAre("Add", "Add", "Add", "Add"));
    for (const PrimitivePtr& object : made) {
        EXPECT_EQ(object->GetState_V7Layer(), layer);
        EXPECT_EQ(object->GetState_Net(), net);
    }
    EXPECT_THAT(Only<standin::PcbTrack>(board)->Data(), FieldsAre(1, 2, 3, 4, 5));
    EXPECT_THAT(Only<standin::PcbArc>(board)->Data(), FieldsAre(1, 2, 3, 0, 360, 4));
    EXPECT_THAT(Only<standin::PcbFill>(board)->Data(), FieldsAre(1, 2, 3, 4, 30));
    const standin::PadData& pad = Only<standin::PcbPad>(board)->Data();
    EXPECT_THAT(std::tie(pad.x, pad.y, pad.hole, pad.rotation, pad.plated, pad.name),
                FieldsAre(1, 2, 5, 60, true, "A1"));
    EXPECT_EQ(pad.top, (standin::PadCopper{eOctagonal, 30, 40}));
    EXPECT_FALSE(made[2]->GetState_Moveable() || made[3]->GetState_Moveable());

    const auto component = AddComponent(board, "U1");
    const PadPtr member =
        CreatePadInComponent(component, {{1, 2}, 30, 40, 5, 60, layer, net, eOctagonal, true, false, "A1"});
    // The component variant does not take over everything: the same properties ask for a plated,
    // fixed pad named A1, and the result is unplated, moveable and unnamed.
    EXPECT_THAT(std::tuple(member->GetState_Plated(), member->GetState_Moveable(), member->GetState_Name()),
                FieldsAre(false, true, ""));
    EXPECT_EQ(member->Component(), component);
}

TEST_F(BoardCreators, NothingIsAddedWithoutAnOwnerAnObjectOrAllItsProperties) {
    const TBoardOutlineObjectList square = RectangleOf({0, 0, 9, 9});
    const auto createAll = [&](const BoardPtr& on) {
        // The chain stops at the first object made, so a false result proves that all five
        // creators ran and returned nothing.
        return CreateTrackOnBoard(on, {}) || CreateTextOnBoard(on, {}) || CreateRegionOnBoard(on, square, {}) ||
               CreatePadWithHoleFromOutlineObject(on, {}, {}) || CreateComponentFromOutlineList(on, square, {}, {});
    };
    EXPECT_FALSE(createAll(nullptr));
    EXPECT_FALSE(CreateComponentTrackFromOutlineObject(nullptr, {}, 1, eV6_TopLayer));
    EXPECT_FALSE(CreateRegionWithHolesOnBoard(board, {}, eV6_TopLayer));
    {
        // The block ends this fault before the next is set, since the track must be created for
        // its width setter to throw.
        const Fault fault = Fault::YieldNothing("PCBObjectFactory");
        EXPECT_FALSE(createAll(board));
    }
    const Fault fault = Fault::Throw("SetState_Width");
    EXPECT_THROW(CreateTrackOnBoard(board, {}), standin::EditorError);
    // The track whose width setter threw did not reach the board, so properties are set before the
    // object is added.
    EXPECT_EQ(CountOf(board), 0);
}

TEST_F(BoardCreators, TextsAreCopiedWithTheirFontOnlyWhenTrueType) {
    const TextProperties properties = {{1, 2}, 300, 40, 50, 0, eV6_TopOverlay, true, false, "A"};
    const PrimitiveList sources = {CreateTextOnBoardWithFont(board, properties, {true, "Serif", true, false, true, 6}),
                                   AddTrack(board, eV6_TopOverlay, {}, {}),
                                   CreateTextOnBoardWithFont(board, properties, {false, "Serif", true, true, true, 6})};

    CopyTextsToLayer(board, sources, eV6_Mechanical1);

    const auto texts = ObjectsOf<standin::PcbText>(board);
    // Two sources and two copies; the track among the sources is passed over. The TrueType copy
    // keeps its font settings and stays fixed, while the stroke copy falls back to Arial with
    // cleared settings and becomes moveable.
    ASSERT_EQ(texts.size(), 4U);
    EXPECT_THAT(texts[2]->Data(), FieldsAre(1, 2, 300, 40, 50, "A", true, 1, true, "Serif", true, false, true, 6));
    EXPECT_THAT(texts[3]->Data(), FieldsAre(1, 2, 300, 40, 50, "A", true, 1, false, "Arial", false, false, false, 0));
    EXPECT_FALSE(texts[2]->GetState_Moveable());
    EXPECT_TRUE(texts[3]->GetState_Moveable());
    EXPECT_EQ(texts[3]->GetState_V7Layer(), eV6_Mechanical1);
}

TEST_F(BoardCreators, ElementsInAComponentAreRelativeToItAndRoundedAfterTheShift) {
    const auto component = AddComponent(board, "R1", {1001, 2000});
    const TBoardOutlineObjectList elements = OneOfEachKind();

    CreateComponentTrackFromOutlineObject(component, elements[0], 3, eV6_TopLayer);
    CreateComponentArcFromOutlineObject(component, elements[1], 3, eV6_TopLayer);
    CreateComponentCircleFromOutlineObject(component, elements[2], 3, eV6_TopLayer);

    // Halves round to the even number, after the shift: 10.5 + 1001 = 1011.5 becomes 1012, whereas
    // rounding first would give 10 + 1001 = 1011. The width is the 3 passed in, not the element's
    // 7.
    EXPECT_THAT(Only<standin::PcbTrack>(component)->Data(), FieldsAre(1012, 2000, 1012, 2002, 3));
    const auto arcs = ObjectsOf<standin::PcbArc>(component);
    // The clockwise arc from 90 to 0 is stored as 0 to 90, and a circle as an arc from 0 to 360.
    EXPECT_THAT(arcs.at(0)->Data(), FieldsAre(1001, 2000, 9000, 0, 90, 3));
    EXPECT_THAT(arcs.at(1)->Data(), FieldsAre(1051, 2060, 70, 0, 360, 3));
}

TEST_F(BoardCreators, AListIsPlacedByKindInOneBracket) {
    board->Edit().origin = {1000, 2000};
    TBoardOutlineObjectList list = OneOfEachKind();
    journal.Start();

    PlaceOutlineListNoProgress(board, list, eV6_TopOverlay);

    // Five of the seven elements are placed; the text and the oval are left out without an error.
    EXPECT_THAT(journal.Texts(), ElementsAre("PreProcess", "Add", "Add", "Add", "Add", "Add", "PostProcess"));
    EXPECT_THAT(Only<standin::PcbTrack>(board)->Data(), FieldsAre(10, 0, 12, 2, 7));
    EXPECT_THAT(ObjectsOf<standin::PcbArc>(board).at(0)->Data(), FieldsAre(0, 0, 9000, 0, 90, 7));
    EXPECT_THAT(Only<standin::PcbFill>(board)->Data(), FieldsAre(0, 0, 40, 20, 30));
    const standin::PadData& pad = Only<standin::PcbPad>(board)->Data();
    // The board's origin is added to the pad but not to the track, arc or fill. Radius 15 gives
    // both a width and a hole of 30.
    EXPECT_THAT(std::tie(pad.x, pad.y, pad.top.width, pad.hole, pad.plated), FieldsAre(1005, 2006, 30, 30, false));
    // Placing rewrites the caller's list: the arc is now counter-clockwise and starts at its
    // former end.
    EXPECT_FALSE(list[1].IsCW);
    EXPECT_EQ(list[1].Start(), (Point{9000, 0}));

    PrimitiveList placed;
    // A width passed here replaces the elements' own 7, and the objects made are handed back in
    // placed.
    PlaceOutlineListInBracket(board, list, eV6_TopOverlay, 11, placed);
    ASSERT_EQ(placed.Count(), 5);
    EXPECT_EQ(As<IPCB_Track>(placed[0])->GetState_Width(), 11);
}

TEST_F(BoardCreators, SlotsAndFillsTakeTheirSizes) {
    // A slot keeps its size in the start point: 80.4 becomes the hole width 80 and 20.4 the hole
    // size 20. The radius of 15 gives the 30 of copper.
    const TOutlineObject slot(etSlot, {80.4, 20.4}, {}, {5, 6}, 15, 30);
    CreatePadWithHoleFromOutlineObject(board, slot, eV6_MultiLayer, {eSlotHole, true, "MH1"});
    CreateFillFromCentreAndSize(board, {100, 200}, 41, 20, 15, eV6_TopLayer);

    const standin::PadData& pad = Only<standin::PcbPad>(board)->Data();
    EXPECT_THAT(std::tie(pad.holeType, pad.hole, pad.holeWidth, pad.holeRotation, pad.top.height, pad.plated, pad.name),
                FieldsAre(eSlotHole, 20, 80, 30, 30, true, "MH1"));
    // The edges are rounded one by one, halves to even: 100 - 20.5 = 79.5 becomes 80 and 120.5
    // becomes 120, so a requested width of 41 ends up as 40.
    EXPECT_THAT(Only<standin::PcbFill>(board)->Data(), FieldsAre(80, 190, 120, 210, 15));
}

TEST_F(BoardCreators, OutlinesAreDrawnAsKeepoutsWithProgressFromTheOrigin) {
    board->Edit().origin = {1000, 2000};
    const TShapeList lists = {OneOfEachKind(), RectangleOf({0, 0, 9, 9})};
    journal.Start();

    PlaceOutlineListsOnBoard(board, lists, {.layer = eV6_KeepOutLayer, .width = 3, .keepout = true}, true);

    // The mixed list yields its line, arc and circle, and the rectangle four lines. Progress still
    // counts every element, 7 + 4 = 11, and takes its title from the first list's name.
    ASSERT_EQ(CountOf(board), 7);
    for (const PrimitivePtr& object : ObjectsOf(board)) {
        EXPECT_TRUE(object->GetState_IsKeepout());
    }
    // The origin is added before rounding: 10.5 + 1000 = 1010.5 becomes 1010.
    EXPECT_THAT(ObjectsOf<standin::PcbTrack>(board)[0]->Data(), FieldsAre(1010, 2000, 1012, 2002, 3));
    EXPECT_EQ(journal.Count("BeginModify"), 7);
    EXPECT_EQ(journal.Count("EndModify"), 7);
    EXPECT_THAT(journal.Texts("BeginProgress"), ElementsAre("BeginProgress Placing elements : Mixed 11"));
    EXPECT_EQ(journal.Count("ProgressStep"), 11);
}

TEST_F(BoardCreators, AFailedPlacingClosesMessageBracketAndProgress) {
    TBoardOutlineObjectList list = OneOfEachKind();
    journal.Start();
    // The keepout flag is set after the object has been added, so the failure strikes with the
    // message, the bracket and the progress all open. They must be closed in the order listed
    // below while the exception passes through.
    const Fault fault = Fault::Throw("SetState_IsKeepout");

    EXPECT_THROW(PlaceOutlineListOnBoard(board, list, {.layer = eV6_TopLayer, .keepout = true}, {.showProgress = true}),
                 standin::EditorError);

    EXPECT_THAT(journal.Texts(), ElementsAre("PreProcess", ::testing::StartsWith("BeginProgress"), "Add", "BeginModify",
                                             "EndModify", "PostProcess", "EndProgress"));
}

TEST_F(BoardCreators, TextElementsBecomeStrokeTexts) {
    board->Edit().origin = {1000, 2000};
    TBoardOutlineObjectList list = OneOfEachKind();

    PlaceTextElementsOnBoard(board, list, eV6_TopOverlay, {.addOrigin = true});

    EXPECT_EQ(CountOf(board), 1);
    EXPECT_THAT(Only<standin::PcbText>(board)->Data(),
                FieldsAre(1008, 2009, 7, 100000, 45, "Rev B", false, 1, false, "Arial", false, false, false, 0));
    // The origin is written back into the list's text element, so a second call with addOrigin
    // would start from the shifted centre.
    EXPECT_EQ(list[5].Centre(), (Point{1008, 2009}));
}

TEST_F(BoardCreators, RegionsAreCopperCutoutsOrHoledAndAreAnnounced) {
    TShapeList shapes = {RectangleOf({0, 0, 90.5, 91.5}), RectangleOf({10, 10, 20, 20}), RectangleOf({30, 30, 40, 40})};
    shapes[2].fOutlineType = otBoardCutOut;
    journal.Start();

    // The first list is the boundary and the others become holes, even the one marked as a board
    // cutout. The corner at 90.5 and 91.5 rounds to 90 and 92, halves going to even.
    const RegionPtr holed = CreateRegionWithHolesOnBoard(board, shapes, eV6_TopOverlay);
    EXPECT_THAT(journal.Texts(), ElementsAre("Add", "Registration"));
    EXPECT_EQ(PointsOf(holed->MainContour()), RectangleRing(0, 0, 90, 92));
    EXPECT_THAT(Concrete<standin::PcbRegion>(holed)->Data().holes,
                ElementsAre(RectangleRing(10, 10, 20, 20), RectangleRing(30, 30, 40, 40)));

    CreateRegionsFromShapeList(board, shapes, eV6_TopOverlay);
    const auto regions = ObjectsOf<IPCB_Region>(board);
    // The holed region comes first, followed by one region for each list. The cutout goes to the
    // multi-layer whatever layer was asked for.
    ASSERT_EQ(regions.size(), 4U);
    EXPECT_EQ(regions[2]->GetState_Kind(), eRegionKind_Copper);
    EXPECT_EQ(regions[2]->GetState_V7Layer(), eV6_TopOverlay);
    EXPECT_EQ(regions[3]->GetState_Kind(), eRegionKind_BoardCutout);
    EXPECT_EQ(regions[3]->GetState_V7Layer(), eV6_MultiLayer);
}

TEST_F(BoardCreators, APolygonIsSolidAndNotYetPoured) {
    // The last segment repeats the first to close the outline and is not counted, which leaves
    // three points.
    const TPolySegment segments[] = {{}, {.vx = 90}, {.vy = 90}, {}};
    journal.Start();

    const PolygonPtr polygon = CreatePolygonOnBoard(board, eV6_BottomLayer, segments);

    EXPECT_THAT(journal.Texts(), ElementsAre("Add"));
    EXPECT_EQ(polygon->GetState_PointCount(), 3);
    EXPECT_EQ(polygon->GetState_Segments(2), segments[2]);
    EXPECT_EQ(polygon->GetState_V7Layer(), eV6_BottomLayer);
    EXPECT_TRUE(polygon->GetState_RemoveDead());
}

TEST_F(BoardCreators, AComponentOfElementsKeepsTheirCoordinates) {
    const ComponentPtr component = CreateComponentFromOutlineList(board, OneOfEachKind(), {1000, 2000}, eV6_TopOverlay);
    SetComponentProperties(*component, {"Logo", "Created", "From a picture", false, true, eComponentKind_Graphical});

    EXPECT_EQ(component->Board(), board);
    EXPECT_THAT(
        Concrete<standin::PcbComponent>(component)->Data(),
        FieldsAre(1000, 2000, 0, "Logo", "From a picture", eComponentKind_Graphical, false, true, 0, "", "", ""));
    EXPECT_EQ(component->Comment()->GetState_Text(), "Created");
    // Track, quarter arc and fill are made; the circle, pad, text and oval are not. The members
    // keep the coordinates of the list and are not moved by the component's position (1000, 2000).
    EXPECT_EQ(CountOf(component), 3);
    EXPECT_THAT(Only<standin::PcbTrack>(board)->Data(), FieldsAre(10, 0, 12, 2, 7));
    EXPECT_THAT(Only<standin::PcbArc>(board)->Data(), FieldsAre(0, 0, 9000, 0, 90, 7));
    EXPECT_THAT(Only<standin::PcbFill>(board)->Data(), FieldsAre(0, 0, 40, 20, 30));
}

TEST_F(BoardCreators, AComponentOfRegionsFindsTheBoundaryAndLeavesOutWhatCannotBeMade) {
    // The hole's ring comes first in the same list, so the boundary cannot be picked by order. The
    // empty second list gives no region.
    TBoardOutlineObjectList holeFirst = RectangleOf({10000, 10000, 20000, 20000});
    holeFirst.Append(RectangleOf({0, 0, 90000, 90000}));
    const TV7_Layer layer = MechanicalLayer(20);

    const ComponentPtr holed = CreateComponentFromShapesWithHoles(board, {holeFirst, {}}, {1000, 2000}, layer);
    const auto region = Only<standin::PcbRegion>(holed);
    EXPECT_EQ(region->Data().contour, RectangleRing(0, 0, 90000, 90000));
    EXPECT_THAT(region->Data().holes, ElementsAre(RectangleRing(10000, 10000, 20000, 20000)));
    EXPECT_EQ(region->GetState_V7Layer(), layer);

    // The factory's first call makes the component and must succeed. The second, for the first
    // region, yields nothing, and the creator carries on with the 9 by 9 region.
    const Fault firstRegion = Fault::YieldNothing("PCBObjectFactory", {.after = 1, .times = 1});
    const ComponentPtr plain =
        CreateComponentFromRegionLists(board, {RectangleOf({0, 0, 5, 5}), RectangleOf({0, 0, 9, 9})}, {7, 7}, layer);
    EXPECT_EQ(Only<standin::PcbRegion>(plain)->Data().contour, RectangleRing(0, 0, 9, 9));
    EXPECT_EQ(CountOf<IPCB_Region>(board), 2);
}

TEST_F(BoardCreators, ModelBodiesAreAddedAndRemovedOneByOne) {
    WriteFileText(home / "part.step", "ISO-10303-21;");
    const auto component = AddComponent(board, "U1");
    const auto extruded = AddBody(component, eV6_Mechanical1, {}, {.type = e3DModelType_Extruded});
    journal.Start();

    const ComponentBodyPtr upright = AddModelFileBodyToComponent(component, home / "part.step");
    const ComponentBodyPtr turned = AddModelFileBodyToComponentRotatedX90(component, home / "part.step");

    // The upright body is added inside its own modify message, the turned one with a bare Add.
    EXPECT_THAT(journal.Texts(), ElementsAre("BeginModify", "Add", "EndModify", "Add"));
    EXPECT_EQ(upright->Model()->GetState(), ModelPlacement{});
    EXPECT_EQ(turned->Model()->GetState(), ModelPlacement{.RotX = 90});
    // The extruded body was added earlier but is passed over, as it does not count as generic.
    EXPECT_EQ(GetGenericComponentBody(component), upright);

    journal.Start();
    // False does not mean that nothing happened: a body is removed, as the journal shows, while
    // another generic one is left. True comes with the second call, after which just the extruded
    // body remains.
    EXPECT_FALSE(RemoveGenericBodyFromComponent(component));
    EXPECT_THAT(journal.Texts(), ElementsAre("BeginModify", "BeginModify", "Remove", "EndModify", "EndModify"));
    EXPECT_TRUE(RemoveGenericBodyFromComponent(component));
    EXPECT_THAT(ObjectsOf<IPCB_ComponentBody>(board), ElementsAre(extruded));
}

TEST_F(BoardCreators, AModelThatCannotBeLoadedAddsNoBody) {
    WriteFileText(home / "empty.step", "");
    const auto component = AddComponent(board, "U1");
    journal.Start();

    EXPECT_FALSE(AddModelFileBodyToComponent(component, home / "missing.step"));
    // A missing file is noticed before any message is sent. An empty one is found after
    // BeginModify, which is still paired with EndModify; that is the single pair in the journal at
    // the end.
    EXPECT_THAT(journal.Texts(), IsEmpty());
    EXPECT_FALSE(AddModelFileBodyToComponent(component, home / "empty.step"));
    // The two variants report an empty file differently: the upright one returns nothing, this one
    // throws.
    EXPECT_THROW(AddModelFileBodyToComponentRotatedX90(component, home / "empty.step"), std::exception);
    WriteFileText(home / "part.step", "ISO-10303-21;");
    const Fault fault = Fault::YieldNothing("ModelFactory_FromFilename");
    EXPECT_FALSE(AddModelFileBodyToComponentRotatedX90(component, home / "part.step"));

    EXPECT_THAT(journal.Texts(), ElementsAre("BeginModify", "EndModify"));
    EXPECT_EQ(CountOf(component), 0);
}

}  // namespace
}  // namespace quorvel::test
