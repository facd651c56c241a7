/*
 * Follows the board's outline and its cutouts from the stored segments to named shapes and back.
 * The fixture draws a square board whose corner is its origin, and the tests add cutouts, replace
 * the outline or write one and read it again. Some calls give board coordinates and others
 * coordinates from the origin, so expected points differ by 10 mils in x and 20 in y. Reading
 * named cutouts can also change the board, as duplicate names are replaced, which is why the
 * journal is compared too.
 */
#include <gmock/gmock.h>

#include "board/coordinates.h"
#include "board/outline/board_outline.h"
#include "board/outline/cutouts.h"
#include "board/outline/feature_names.h"
#include "board/outline/profile.h"
#include "geometry/element/element_transforms.h"
#include "geometry/vector_math.h"
#include "tests/support/boards.h"
#include "tests/support/editor.h"
#include "tests/support/outlines.h"
#include "tests/support/projections.h"

namespace quorvel::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr TCoord kSide = Mils(1000);

struct BoardProfile : EditorTest {
    BoardProfile() {
        // At 10,000 units to the mil this is (10, 20) mils, so a cutout corner at 100 mils is
        // expected at (90, 80) from the origin.
        board->Edit().origin = {100000, 200000};
        SetOutline(board, RectangleRing(100000, 200000, 100000 + kSide, 200000 + kSide));
    }

    auto Cutout(const std::string& name, TCoord left = Mils(100)) {
        return AddBoardCutout(board, RectangleRing(left, Mils(100), left + Mils(50), Mils(150)), name);
    }

    // A circle drawn as 36 short sides with corners rounded to whole units, so that a test can
    // tell whether the sides are kept or one circle is found in them.
    void RoundCutout() {
        Ring ring;
        for (int degrees = 0; degrees < 360; degrees += 10) {
            ring.push_back(ToCoordPoint(PolarPoint({Mils(500), Mils(500)}, Mils(100), degrees)));
        }
        AddBoardCutout(board, ring, "Round");
    }

    TBoardOutlineObjectList list;
    TShapeList shapes;
};

TEST_F(BoardProfile, FeatureNamesFillTheGaps) {
    TRestoreFeatureName namer("CutOut_");
    namer.PopulatePreExistingNamesList({"CutOut_1", "CutOut_3", "CutOut_02", "xCutOut_2", "cutout_2", "CutOut_x"});
    EXPECT_EQ(namer.Names().Count(), 5);
    // Number 2 is free: neither CutOut_02 nor the lower-case cutout_2 takes it. Number 3 is taken,
    // so 4 comes next.
    EXPECT_EQ(namer.GetNextRestoredFeatureName(), "CutOut_2");
    EXPECT_EQ(namer.GetNextRestoredFeatureName(), "CutOut_4");

    TRestoreFeatureName unprefixed("");
    unprefixed.PopulatePreExistingNamesList({"Feature_1"});
    // Without a prefix the numbering falls back to Feature_ and does not heed the names handed in.
    EXPECT_EQ(unprefixed.GetNextRestoredFeatureName(), "Feature_1");
    EXPECT_THAT(desktop.BoxTexts(), ElementsAre("Prefix not defined, Rename feature may fail"));
}

TEST_F(BoardProfile, AnOutlineIsReadBackWhicheverWayItRuns) {
    const TBoardOutlineObjectList forwards = RoundedRectangleOf({0, 0, kSide, kSide / 2.0}, Mils(100));
    TBoardOutlineObjectList backwards;
    for (TOutlineObject element : forwards) {
        // Both the order of the elements and the direction of each are turned round; with one of
        // the two alone the chain would fall apart.
        ReversePoints(element);
        backwards.Insert(0, element);
    }
    for (const TBoardOutlineObjectList& written : {forwards, backwards}) {
        SetBoardOutlineFromOutlineList(board->Outline(), written);
        list.Clear();
        ASSERT_TRUE(GetBoardOutlineShape(board, list));
        EXPECT_TRUE(IsClosedChain(list, 1));
        // The sign of the area depends on the direction, which need not survive the round trip, so
        // sizes alone are compared.
        EXPECT_NEAR(std::abs(SignedArea(list)) / SignedArea(forwards), 1, 1e-9);
    }
}

TEST_F(BoardProfile, OnlyTheOuterLoopIsWrittenAndAnEmptyOneIsRefused) {
    TBoardOutlineObjectList written;
    written.AddCircle({Mils(500), Mils(500)}, Mils(50));
    // A label other than 0 marks an inner loop. With no outer loop in the list the call throws,
    // and the board keeps its four old points.
    written.Last().LoopLabel = 1;
    EXPECT_THROW(SetBoardOutlineFromOutlineList(board->Outline(), written), std::invalid_argument);
    EXPECT_EQ(board->Outline().GetState_PointCount(), 4);

    written.AddCircle({Mils(500), Mils(500)}, Mils(400));
    SetBoardOutlineFromOutlineList(board->Outline(), written);
    // The smaller circle is left out. The larger one is a single arc segment whose vertex lies at
    // angle 0: 500 + 400 mils.
    EXPECT_THAT(board->Outline().Data().outline, ElementsAre(TPolySegment{ePolySegmentArc, Mils(900), Mils(500),
                                                                          Mils(500), Mils(500), Mils(400), 0, 360}));

    ASSERT_TRUE(GetBoardOutlineAsShape(board, kShapeTolerance, list));
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list[0].Element, etCircle);
    EXPECT_EQ(list[0].Centre(), (Point{Mils(490), Mils(480)}));
}

TEST_F(BoardProfile, FourArcsAreARoundBoard) {
    standin::Segments& segments = board->Outline().Edit().outline;
    segments.clear();
    // The first quarter starts at 360 rather than 0; read back, it has to start at 0.
    for (const auto& [from, to] : {std::pair(360.0, 90.0), {90.0, 180.0}, {180.0, 270.0}, {270.0, 360.0}}) {
        const TCoordPoint vertex = ToCoordPoint(PolarPoint({kSide, kSide}, Mils(400), from));
        segments.push_back({ePolySegmentArc, vertex.X, vertex.Y, kSide, kSide, Mils(400), from, to});
    }

    BoardOutlineToOutlineList(board->Outline(), list);
    EXPECT_EQ(list.First().StartAngle, 0);

    list.Clear();
    ConvertBoardOutlineCircles(board, list);
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list[0].Element, etCircle);
    EXPECT_NEAR(list[0].Rad, Mils(400), 1);
}

TEST_F(BoardProfile, OneFullTurnIsARoundBoardWhereverItStarts) {
    // Both vertices lie 500 mils from the centre (300 and 400 are the legs of a right triangle
    // with 500), so the same circle must come out of either.
    for (const TCoordPoint vertex : {TCoordPoint{0, Mils(500)}, TCoordPoint{Mils(-300), Mils(-400)}}) {
        board->Outline().Edit().outline = {standin::ArcSegment(vertex, vertex, {}, /*clockwise=*/false)};
        list.Clear();
        ASSERT_TRUE(GetBoardOutlineAsShape(board, kShapeTolerance, list));
        ASSERT_EQ(list.Count(), 1);
        EXPECT_EQ(list[0].Element, etCircle);
        EXPECT_EQ(list[0].Rad, Mils(500));
    }
}

TEST_F(BoardProfile, ReadingCutoutsGivesThemUniqueNamesOnce) {
    // CutOut_1 is taken, so the unnamed cutout becomes CutOut_2. cutout_1 differs from CutOut_1 by
    // case alone, counts as its duplicate and gets the next number, 3.
    for (const char* name : {"", "CutOut_1", "cutout_1", "Slot"}) {
        Cutout(name);
    }
    const auto flex = Cutout("Flex area");
    // An ordinary region on the same layer, which must be neither listed nor renamed.
    AddRegion(board, eV6_MultiLayer, RectangleRing(0, 0, 9000, 9000));
    journal.Start();

    GetNamedBoardCutoutShapes(board, shapes);

    EXPECT_THAT(ListNamesOf(shapes), ElementsAre("CutOut_2", "CutOut_1", "CutOut_3", "Slot"));
    // One beginning and one end of a change stand for the whole reading.
    EXPECT_THAT(journal.Texts(), ElementsAre("PreProcess", "BeginModify", "EndModify", "PostProcess"));
    EXPECT_EQ(ObjectsOf<IPCB_Region>(board)[2]->GetState_Name(), "CutOut_3");
    EXPECT_EQ(flex->GetState_Name(), "Flex area");

    const TShapeList first = shapes.TakeItems();
    GetNamedBoardCutoutShapes(board, shapes);
    // A second reading finds unique names and keeps them; fresh numbers would show as a difference
    // here.
    EXPECT_EQ(shapes, first);
}

TEST_F(BoardProfile, BoardRegionsAreToldByTheirStack) {
    Cutout("Rigid");
    const auto withStack = AddBoardCutout(board, RectangleRing(0, 0, 9, 9), "Left", board->Data().stack.name);

    PrimitiveList regions;
    GetBoardRegionsWithLayerStack(board, regions);
    EXPECT_THAT(regions, ElementsAre(withStack));
    GetRegionsOfKind(board, eRegionKind_BoardCutout, regions);
    // The list still holds the region found above, and both regions are of this kind, so 1 + 2
    // makes 3. The kind alone cannot tell a region with a layer stack from a cutout.
    EXPECT_EQ(regions.Count(), 3);
}

TEST_F(BoardProfile, CleaningReportsOnlyTheLastShape) {
    TBoardOutlineObjectList open = RectangleOf({0, 0, kSide, kSide});
    // Without its first side the square is an open chain.
    open.Delete(0);
    // The side from 0 to 500 is short enough to be cleaned away, which leaves a closed triangle.
    const TBoardOutlineObjectList withStub = PolygonOf({{0, 0}, {kSide, 0}, {kSide, 500}, {0, kSide}});

    EXPECT_FALSE(CleanShapeLists(shapes, kShapeTolerance, false));
    shapes = {withStub, open};
    EXPECT_FALSE(CleanShapeLists(shapes, kShapeTolerance, false));
    // The same two shapes in the other order turn the result to true: the open one is not reported
    // when it is not the last.
    shapes = {open, withStub};
    EXPECT_TRUE(CleanShapeLists(shapes, kShapeTolerance, false));
    EXPECT_EQ(shapes[1].Count(), 3);
    EXPECT_TRUE(IsClosedChain(shapes[1]));
}

TEST_F(BoardProfile, TheProfileIsTheOutlineAndThenTheCutoutsFromTheOrigin) {
    Cutout("");
    RoundCutout();
    Cutout("Rigid part");

    EXPECT_TRUE(GetBoardProfileLists(board, true, shapes));

    // The unnamed cutout is numbered, and the one named Rigid part does not belong to the profile.
    EXPECT_THAT(ListNamesOf(shapes), ElementsAre("BoardOutline", "CutOut_1", "Round"));
    EXPECT_EQ(shapes[0][0].Start(), (Point{0, 0}));
    EXPECT_EQ(shapes[1][0].Start(), (Point{Mils(90), Mils(80)}));
    ASSERT_EQ(shapes[2].Count(), 1);
    // With true, the 36 sides are recognised as one circle; its centre is compared within a
    // tolerance because the corners were rounded.
    EXPECT_TRUE(SamePoint(shapes[2][0].Centre(), {Mils(490), Mils(480)}, kShapeTolerance));

    EXPECT_TRUE(GetBoardProfileLists(board, false, shapes));
    EXPECT_EQ(shapes.Last().Count(), 36);
}

TEST_F(BoardProfile, AFailedPartLeavesOnlyTheOutlinesList) {
    // A triangle of 500 units is too small to survive as a shape, so the call fails and adds the
    // outline without any cutout.
    AddBoardCutout(board, {{0, 0}, {500, 0}, {0, 500}});
    EXPECT_FALSE(GetBoardProfileLists(board, false, shapes));

    Cutout("Good");
    const Fault fault = Fault::YieldNothing("GetBoardOutline");
    EXPECT_FALSE(GetBoardProfileLists(board, false, shapes));

    // The second call appends to the list. With no outline to read, it still adds an empty list
    // under the name BoardOutline, and the good cutout is not added.
    EXPECT_THAT(ListNamesOf(shapes), ElementsAre("BoardOutline", "BoardOutline"));
    EXPECT_EQ(shapes[0].Count(), 4);
    EXPECT_THAT(shapes[1], IsEmpty());
}

TEST_F(BoardProfile, TheShapeForCopyingIsCompleteEvenWhenItIsNotOneShape) {
    EXPECT_TRUE(GetBoardOutlineForCopy(board, false, list));
    EXPECT_EQ(list.Count(), 4);

    Cutout("A");
    Cutout("B", Mils(300));
    list.Clear();
    // False says that the result is more than one shape, not that something is missing: all 4 + 4
    // + 4 lines are there.
    EXPECT_FALSE(GetBoardOutlineForCopy(board, false, list));
    TBoardOutlineObjectList inOne;
    GetBoardOutlineAndCutoutsInOne(board, inOne);

    for (const TBoardOutlineObjectList& all : {list, inOne}) {
        ASSERT_EQ(all.Count(), 12);
        EXPECT_EQ(all[0].Start(), (Point{0, 0}));
        EXPECT_EQ(all[8].Start(), (Point{Mils(290), Mils(80)}));
    }
    EXPECT_EQ(list[8].LoopLabel, 1);
    // The joined list carries the name of the cutout added last.
    EXPECT_EQ(inOne.fListName, "B");
}

}  // namespace
}  // namespace quorvel::test
