/*
 * Exercises the operations that turn board elements into finished shapes, compare shapes, and grow
 * or shrink them. Most tests follow one path: build boxes in mils, call one operation that fills
 * shapes or changes its argument, then check the areas, whose values are chosen to tell the
 * possible outcomes apart. Errors go to the recording sink, which one test reads back. Circles and
 * round corners are checked with a margin, since clipping works on straight lines.
 */
#include <numbers>

#include "geometry/clipping/clipper_bridge.h"
#include "geometry/clipping/element_shapes.h"
#include "geometry/clipping/shape_booleans.h"
#include "geometry/clipping/shape_comparison.h"
#include "geometry/clipping/shape_expansion.h"
#include "tests/geometry/clipping/clipping_support.h"

namespace quorvel::test {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class ShapeOperations : public testing::Test {
protected:
    RecordingSink sink;
    TShapeList shapes;
};

TBoardOutlineObjectList TrackInMils(Point start, Point end, double width) {
    TBoardOutlineObjectList track;
    track[track.AddLine(start * kMil, end * kMil)].WidthOrHeight = width * kMil;
    return track;
}

// The side doubles as an identity: its square is the area by which a test recognises the shape in
// the result.
TBoardOutlineObjectList Marked(double side, std::string_view attribute) {
    TBoardOutlineObjectList shape = BoxInMils(0, 0, side, side);
    shape.fAttributeName = attribute;
    return shape;
}

TEST_F(ShapeOperations, CrossingTracksBecomeOneShape) {
    EXPECT_TRUE(ElementsToShapes({}, shapes, sink));
    TBoardOutlineObjectList tracks = TrackInMils({-50, 0}, {50, 0}, 10);
    tracks.Append(TrackInMils({0, -50}, {0, 50}, 10));
    ASSERT_TRUE(ElementsToShapes(tracks, shapes, sink));
    // Each track is 100 by 10 plus two round ends that make a circle of radius 5. Two tracks give
    // 2000 + 50 pi, less the 10 by 10 crossing that they share.
    EXPECT_THAT(AreasInMils(shapes), ElementsAre(DoubleNear(1900 + 50 * std::numbers::pi, 3.0)));
}

TEST_F(ShapeOperations, FinishedShapesFollowTheUnitedOnesInTheirOwnOrder) {
    TBoardOutlineObjectList teardrop = Marked(5, kRegionWithHoleId);
    teardrop.fIsVudedoTearDropElement = true;
    TBoardOutlineObjectList hole;
    hole.AddHole({}, kMil, true, htIdfPin);
    TBoardOutlineObjectList fill{TOutlineObject(etRectangle, {5 * kMil, 0}, {20 * kMil, 10 * kMil})};
    fill.fAttributeName = kPolygonShapeId;
    TShapeList lists{Marked(6, kRegionWithHoleId),
                     teardrop,
                     Marked(4, kStrokeFontShapeId),
                     hole,
                     Marked(3, kSketchTextId),
                     Marked(2, kTrueTypeFontShapeId),
                     Marked(1, kPolygonShapeId),
                     {},
                     Marked(10, ""),
                     fill};

    ASSERT_TRUE(ElementsToShapesExt(lists, shapes, sink));
    // The unmarked square and the fill overlap and unite to 20 by 10, so the fill joins the union
    // despite its attribute. The marked outlines follow by kind, not by position: the input holds
    // them in the reverse order.
    EXPECT_THAT(AreasInMils(shapes), ElementsAre(200, 1, 4, 9, 16, 25, 36));
    // Lists that were used are taken out of the input; the hole and the empty list yield no shape
    // and stay behind.
    EXPECT_EQ(lists, (TShapeList{hole, {}}));
}

TEST_F(ShapeOperations, AnErrorInTheUnionIsShownAndLosesNothing) {
    // A width of 1e30 is beyond the range of 64-bit coordinates, which makes the union fail. The
    // call still returns true and delivers the three shapes, so the message is the sign of the
    // failure.
    TShapeList lists{BoxInMils(0, 0, 1, 1), RectangleOf({0, 0, 1e30, 1}), Marked(2, kRegionWithHoleId)};
    EXPECT_TRUE(ElementsToShapesExt(lists, shapes, sink));
    EXPECT_EQ(shapes.Count(), 3);
    EXPECT_THAT(sink.messages, ElementsAre(testing::StartsWith("Exception in AD Polygon Clipper : ")));
}

TEST_F(ShapeOperations, APourIsItsOutlineAndItsUnitedPieces) {
    ASSERT_TRUE(ProcessPolygons({CircleInMils({}, 50), BoxInMils(0, 0, 2, 2), BoxInMils(1, 0, 3, 2)}, shapes, sink));
    ASSERT_EQ(shapes.Count(), 2);
    // The first list is the outline and keeps its circle element; only the lists after it are
    // united, here to 3 by 2.
    EXPECT_EQ(shapes[0][0].Element, etCircle);
    EXPECT_EQ(AreaInMils(shapes[1]), 6);
}

TEST_F(ShapeOperations, APlaneLosesItsClearancesAndMustBeOfLines) {
    ASSERT_TRUE(ProcessSplitPlanes({BoxInMils(0, 0, 10, 10, "GND"), BoxInMils(1, 1, 3, 3), BoxInMils(5, -5, 15, 15)},
                                   shapes, sink));
    // The clearance across the right edge removes half of the plane and leaves 5 by 10, while the
    // inner one becomes a hole of 2 by 2.
    EXPECT_THAT(AreasInMils(shapes), UnorderedElementsAre(50, -4));
    EXPECT_EQ(shapes.Last().fListName, "GND");

    shapes.Clear();
    EXPECT_FALSE(ProcessSplitPlanes({CircleInMils({}, 50), BoxInMils(1, 1, 3, 3)}, shapes, sink));
    // A plane outline with an arc gives false, yet as many lists as were passed in are still
    // delivered.
    EXPECT_EQ(shapes.Count(), 2);
}

TEST_F(ShapeOperations, RigidFlexElementsNeedAUsableOutline) {
    const TShapeList elements{BoxInMils(8, 0, 12, 2), Unclippable(), BoxInMils(9, 0, 11, 3)};
    EXPECT_FALSE(ProcessRigidFlexPcbElements(Unclippable(), elements, shapes, sink));
    EXPECT_FALSE(ProcessRigidFlexPcbElements({}, elements, shapes, sink));
    EXPECT_TRUE(ProcessRigidFlexPcbElements(BoxInMils(0, 0, 10, 10), elements, shapes, sink));
    // Within the outline the elements cover 2 by 2 and 1 by 3 with 1 by 2 in common, so 4 + 3 - 2.
    // The unclippable element between them is passed over.
    EXPECT_THAT(AreasInMils(shapes), ElementsAre(5));
}

TEST_F(ShapeOperations, GlyphContoursComeBackWithoutTheOpenOne) {
    TBoardOutlineObjectList glyph = BoxInMils(0, 0, 10, 10);
    glyph.Append(BoxInMils(2, 2, 4, 4));
    glyph.AddLine({20 * kMil, 0}, {30 * kMil, 0});
    ASSERT_TRUE(ProcessTtTextElement(glyph, shapes, sink));
    // Two lists without area precede the contours, so the first list is not the outer contour. The
    // inner contour keeps its positive area and is not turned into a hole.
    EXPECT_THAT(AreasInMils(shapes), ElementsAre(0, 0, 100, 4));
}

TEST_F(ShapeOperations, EachInputLosesTheOthersAndWhatRemainedOfTheOneBefore) {
    ASSERT_TRUE(ClipListsWithIntAndXor({BoxInMils(0, 0, 10, 10, "first"), BoxInMils(8, 0, 20, 10, "second")},
                                       {BoxInMils(-5, -5, 5, 15)}, shapes, sink));
    // The first box loses x 0 to 5 to the clip shape. The second, 120 in area, then loses the 2 by
    // 10 that it shares with what remained of the first.
    ASSERT_THAT(AreasInMils(shapes), ElementsAre(50, 100));
    EXPECT_EQ(shapes[1].fListName, "second");
}

TEST_F(ShapeOperations, GroupsAreFlattenedAndUnited) {
    EXPECT_FALSE(CombinePcbFeaturesShapes(TShapeGroupList{TShapeList()}, sink));
    const auto united = CombinePcbFeaturesShapes({{BoxInMils(0, 0, 2, 2)}, {BoxInMils(1, 0, 3, 2)}}, sink);
    EXPECT_THAT(AreasInMils(united.value()), ElementsAre(6));
}

TEST_F(ShapeOperations, TheBoxOfAUnionIgnoresASpike) {
    TBoardOutlineObjectList list = PolygonOf({{0, 0}, {10, 0}, {50, 0}, {10, 0}, {10, 10}, {0, 10}});
    EXPECT_EQ(BoundingRectangleUsingUnion(list, sink), (Box{0, 0, 10, 10}));
    // The list itself is replaced by the united outline, so the spike to x = 50 is gone from it
    // too.
    EXPECT_EQ(list.Count(), 4);
}

TEST_F(ShapeOperations, ComparisonsAskDifferentQuestions) {
    struct Case {
        TBoardOutlineObjectList other;
        bool overlaps, squareSticksOut, otherSticksOut, measuresDiffer;
    };
    // The last case separates measures from shape: 20 by 5 has the same area and centroid as the
    // square, so only that comparison finds no difference. The third shares just an edge, which is
    // no overlap.
    const Case cases[] = {
        {BoxInMils(0, 0, 10, 10), true, false, false, false}, {BoxInMils(1, 0, 11, 10), true, true, true, true},
        {BoxInMils(10, 0, 20, 10), false, true, true, true},  {CircleInMils({5, 5}, 4), true, true, false, true},
        {BoxInMils(-1, -1, 11, 11), true, false, true, true}, {BoxInMils(-5, 2.5, 15, 7.5), true, true, true, false}};
    for (Case test : cases) {
        TBoardOutlineObjectList square = BoxInMils(0, 0, 10, 10);
        EXPECT_EQ(VoidCheck(square, test.other), test.overlaps);
        EXPECT_EQ(CompareShapes(square, test.other, sink), (ShapeComparison{true, test.overlaps}));
        // The second member answers a different question in each function: here whether the square
        // sticks out of the other shape, in CompareShapes whether they overlap. The first tells
        // whether a comparison took place.
        EXPECT_EQ(CompareShapesUsingIntersectionAndXor(square, test.other, sink),
                  (ShapeComparison{true, test.squareSticksOut}));
        EXPECT_EQ(CompareShapesExt(square, test.other, sink),
                  (ShapeComparison{true, test.squareSticksOut || test.otherSticksOut}));
        TShapeList first{square};
        TShapeList second{test.other};
        EXPECT_EQ(CompareMultipleShapes(first, second, sink), test.otherSticksOut);
        EXPECT_EQ(CompareAreasAndCentroids(square, test.other), (ShapeComparison{true, test.measuresDiffer}));
    }
    TBoardOutlineObjectList square = BoxInMils(0, 0, 10, 10);
    TBoardOutlineObjectList empty;
    EXPECT_FALSE(CompareShapesExt(square, Unclippable(), sink).compared);
    EXPECT_FALSE(CompareAreasAndCentroids(square, empty).compared);
}

TEST_F(ShapeOperations, OnlyOneClosedShapeHasAnArea) {
    TBoardOutlineObjectList list = BoxInMils(0, 0, 2, 3);
    EXPECT_EQ(GetAreaOfList(list, kClipTolerance), 6 * kMil * kMil);
    list.Delete(0);
    // Without one side the loop is open, and -1.0 stands for no area.
    EXPECT_EQ(GetAreaOfList(list, kClipTolerance), -1.0);
}

TEST_F(ShapeOperations, CutOutsGrowByTheirOwnExpansionWithMitredOrRoundCorners) {
    TShapeList mitred{BoxInMils(0, 0, 10, 10), {}, BoxInMils(0, 0, 2, 3)};
    mitred[0].fSolderMaskExpansion = kMil;
    TShapeList round = mitred;
    ExpandCutOutsUsingOffset(mitred);
    ExpandCutOutsUsingUnion(round, sink);
    // An expansion of 1 on each side gives 12 by 12 with mitred corners, while round ones replace
    // four unit squares by a circle of radius 1. The offset keeps the empty list in place, but the
    // union drops it, so later indices shift.
    EXPECT_THAT(AreasInMils(mitred), ElementsAre(144, 0, 6));
    EXPECT_THAT(AreasInMils(round), ElementsAre(DoubleNear(140 + std::numbers::pi, 0.05), 6));
}

TEST_F(ShapeOperations, ContractionKeepsTheLargestPiece) {
    // Negating both coordinates is a half turn, which keeps the winding but puts the small head
    // below the body. The largest piece must win wherever it lies.
    for (const double up : {kMil, -kMil}) {
        TBoardOutlineObjectList dumbBell = PolygonOf({{0, 0},
                                                      {100, 0},
                                                      {100, 100},
                                                      {52, 100},
                                                      {52, 120},
                                                      {70, 120},
                                                      {70, 160},
                                                      {30, 160},
                                                      {30, 120},
                                                      {48, 120},
                                                      {48, 100},
                                                      {0, 100}});
        for (TOutlineObject& line : dumbBell) {
            line.SetStart(line.Start() * up);
            line.SetEnd(line.End() * up);
        }
        TBoardOutlineObjectList result;
        // The body is 100 wide, so taking 60 from each side leaves nothing.
        EXPECT_FALSE(ContractShapeUsingPolygonClipping(dumbBell, 60 * kMil, kClipTolerance, result, sink));
        EXPECT_THAT(result, IsEmpty());
        ASSERT_TRUE(ContractShapeUsingPolygonClipping(dumbBell, 10 * kMil, kClipTolerance, result, sink));
        // Taking 10 from each side leaves 80 by 80 of the body and 20 by 20 of the head, as the
        // neck of width 4 vanishes. The result runs opposite to the input, hence the minus sign.
        EXPECT_NEAR(AreaInMils(result), -80 * 80, 2.0);
    }
}

}  // namespace
}  // namespace quorvel::test
