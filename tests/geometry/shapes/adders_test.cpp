/*
 * Runs the shape adders through one table and checks that each result is a closed chain with the
 * expected element count, first point, extent and signed area. The sign of the area gives the
 * direction, positive being counter-clockwise, and its size reveals wrong corners. Separate tests
 * cover sizes that add nothing and the text element that packs its data into a comment.
 */
#include "geometry/shapes/adders.h"

#include <gmock/gmock.h>

#include <numbers>

#include "geometry/list/list_measures.h"
#include "tests/support/near.h"
#include "tests/support/outlines.h"
#include "tests/support/projections.h"

namespace quorvel::test {
namespace {

TEST(ShapeAdders, MakeClosedChainsOfTheRightSizeAndDirection) {
    constexpr double kPi = std::numbers::pi;
    const struct {
        void (*add)(TBoardOutlineObjectList&);
        int count;
        Point start;
        // This box spans the ends of the elements, not the bulge of arcs. The oval at the end of
        // the table is 6 long but shows x from -1 to 3, since its caps reach beyond their end
        // points.
        Box vertices;
        double area;
    } cases[] = {{[](TBoardOutlineObjectList& list) {
                      // The turn is about the rectangle's centre (5, 2), which takes the corner
                      // (0, 0) to (7, -3).
                      AddRectangleAsLines(list, {0, 0, 10, 4}, 90);
                  },
                  4,
                  {7, -3},
                  {3, -3, 7, 7},
                  40},
                 {[](TBoardOutlineObjectList& list) {
                      // The result is the rectangle around both lists, 5 by 4, not their union.
                      OutlineFromLists(list, {RectangleOf({1, 2, 3, 4}), RectangleOf({5, 5, 6, 6})});
                  },
                  4,
                  {1, 2},
                  {1, 2, 6, 6},
                  20},
                 {[](TBoardOutlineObjectList& list) {
                      // 50 percent of half the short side gives a corner radius of 1, and the four
                      // corners take 4 - pi from 8 * 4. At 100 percent, further down, the short
                      // sides shrink to nothing but the count stays 8.
                      AddRoundedRectangle(list, {10, 0}, 8, 4, 0, 50, true);
                  },
                  8,
                  {14, -1},
                  {6, -2, 14, 2},
                  28 + kPi},
                 {[](TBoardOutlineObjectList& list) {
                      // The false flag reverses the direction, hence the negative area. At 0
                      // percent, below, the four plain lines come out counter-clockwise even with
                      // false.
                      AddRoundedRectangle(list, {10, 0}, 8, 4, 90, 50, false);
                  },
                  8,
                  {9, 4},
                  {8, -4, 12, 4},
                  -28 - kPi},
                 {[](TBoardOutlineObjectList& list) { AddRoundedRectangle(list, {}, 2, 6, 0, 100, true); },
                  8,
                  {0, 3},
                  {-1, -3, 1, 3},
                  8 + kPi},
                 {[](TBoardOutlineObjectList& list) { AddRoundedRectangle(list, {}, 6, 2, 0, 0, false); },
                  4,
                  {3, 1},
                  {-3, -1, 3, 1},
                  12},
                 {[](TBoardOutlineObjectList& list) {
                      // Each corner loses a quarter of the side, 2 by 2, so 64 - 4 * 2 = 56.
                      AddOctagon(list, {1, 0}, 8, 8, 90);
                  },
                  8,
                  {3, 4},
                  {-3, -4, 5, 4},
                  56},
                 {[](TBoardOutlineObjectList& list) {
                      AddPadsPadShape(list, {1, 0}, 4, 8, 1);
                  },
                  8,
                  {4, 2},
                  {-3, -2, 5, 2},
                  28 + kPi},
                 {[](TBoardOutlineObjectList& list) {
                      // A negative corner size cuts the corners straight: 32 - 4 * 0.5 = 30, where
                      // the rounded pad above keeps 28 + pi.
                      AddPadsPadShape(list, {1, 0}, 4, 8, -1);
                  },
                  8,
                  {4, 2},
                  {-3, -2, 5, 2},
                  30},
                 {[](TBoardOutlineObjectList& list) {
                      AddPadsOvalShape(list, {1, 0}, 2, 6);
                  },
                  4,
                  {3, 1},
                  {-1, -1, 3, 1},
                  8 + kPi}};
    for (const auto& test : cases) {
        SCOPED_TRACE(&test - cases);
        TBoardOutlineObjectList list;
        test.add(list);
        ASSERT_EQ(list.Count(), test.count);
        EXPECT_TRUE(IsClosedChain(list));
        EXPECT_THAT(list[0].Start(), NearPoint(test.start));
        EXPECT_THAT(GetBoundingRectangle(list), NearBox(test.vertices));
        EXPECT_NEAR(SignedArea(list), test.area, 1e-9);
    }
}

TEST(ShapeAdders, AddNothingWithoutASize) {
    TBoardOutlineObjectList list;
    AddRoundedRectangle(list, {}, 0, 4, 0, 50, true);
    AddOctagon(list, {}, 4, 0, 0);
    // A corner size of 0 adds nothing, although the pad has a width and a length.
    AddPadsPadShape(list, {}, 4, 8, 0);
    OutlineFromLists(list, {});
    EXPECT_TRUE(list.empty());
}

TEST(ShapeAdders, ASketchTextCarriesItsDataInTheComment) {
    TBoardOutlineObjectList list;
    list.AddText({1, 2}, 90, 5, "", "R1", true, false, false);
    list[0].LayerName = "TOP";
    // The empty font becomes Arial in the comment and is also written back to the source element,
    // while the new element's own FontName stays empty.
    ASSERT_EQ(AddTextObjectToListAsIdfSketchText(list, list[0]), 1);
    EXPECT_EQ(list[1].Comment, "R1|RefDes|Arial|90.00|TOP|LL");
    EXPECT_EQ(list[1].Rad, 90);
    EXPECT_EQ(list[1].FontName, "");
    EXPECT_EQ(list[0].FontName, "Arial");
}

}  // namespace
}  // namespace quorvel::test
