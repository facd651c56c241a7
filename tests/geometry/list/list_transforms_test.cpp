/*
 * Applies the list-wide transforms to small outlines and compares the results with values worked
 * out by hand. Rotations and mirrorings are checked twice: on a single point, which shows the
 * exact formula, and on a rounded shape, whose signed area shows whether arcs still bulge the
 * right way. The remaining tests cover scaling, rounding, arc direction and circle widths, and
 * there each call works on what the previous one left.
 */
#include "geometry/list/list_transforms.h"

#include <gmock/gmock.h>

#include <numbers>

#include "geometry/list/list_arc_data.h"
#include "tests/support/near.h"
#include "tests/support/outlines.h"
#include "tests/support/projections.h"

namespace quorvel::test {
namespace {

using testing::ElementsAre;

TEST(ListTransforms, MoveAPointAsStated) {
    constexpr double kRightAngle = std::numbers::pi / 2;
    const struct {
        void (*transform)(TBoardOutlineObjectList&);
        Point expected;
    } cases[] = {{[](TBoardOutlineObjectList& list) {
                      RotateAroundPoint(list, 90, {1, 1});
                  },
                  {-2, 3}},
                 {[](TBoardOutlineObjectList& list) {
                      // Here the pivot is not added back: the offset (2, 3) turns into (-3, 2) and
                      // stays relative, where the case above ends at (-2, 3).
                      RotateAroundPointWithToleranceExt(list, 90, {1, 1}, 0, false);
                  },
                  {-3, 2}},
                 {[](TBoardOutlineObjectList& list) {
                      // Takes its angle in radians, unlike the calls that are given 90.
                      RotateRecord(list, 0, {1, 1}, kRightAngle);
                  },
                  {-2, 3}},
                 {[](TBoardOutlineObjectList& list) {
                      // The expected point is the turned offset (-3, 2) with its X negated and the
                      // pivot left off.
                      TransformFromBottom(list, 90, {1, 1});
                  },
                  {3, 2}},
                 {[](TBoardOutlineObjectList& list) { TransformToBottom(list, 90); }, {4, 3}},
                 {[](TBoardOutlineObjectList& list) {
                      // Here Y is negated instead and the pivot is added back: (-3, -2) + (1, 1).
                      TransformFromBottomForVudedoAscii(list, 90, {1, 1});
                  },
                  {-2, -1}},
                 {[](TBoardOutlineObjectList& list) {
                      TransformRecordFromBottom(list, 0, {1, 1}, kRightAngle);
                  },
                  {4, 1}},
                 {[](TBoardOutlineObjectList& list) { MirrorAlt(list, 1, -1); }, {3, -4}}};
    for (const auto& test : cases) {
        // All three points of the element coincide, so a transform that forgets the end or the
        // centre shows up as a differing point.
        TBoardOutlineObjectList list{{etLine, {3, 4}, {3, 4}, {3, 4}}};
        test.transform(list);
        EXPECT_THAT((std::vector{list[0].Start(), list[0].End(), list[0].Centre()}),
                    testing::Each(NearPoint(test.expected)));
    }
}

TEST(ListTransforms, AMirroredShapeKeepsItsAreaOnceItsArcsAreReversed) {
    const TBoardOutlineObjectList shape = RoundedRectangleOf({1, 2, 9, 7}, 2);
    TShapeList mirrored{shape, shape, shape};
    TransformFromBottom(mirrored[0], 30, {4, 4});
    // Mirroring turns a counterclockwise arc into a clockwise one. This transform needs the
    // separate call to make the angles follow; the two below reach the same area without it.
    // Turning and shifting leave an area alone, so the sign is all that may change.
    ReverseArcs(mirrored[0]);
    TransformFromBottomForVudedoAscii(mirrored[1], 30, {4, 4});
    MirrorAlt(mirrored[2], -1, 1);
    EXPECT_THAT(Project(mirrored, SignedArea), testing::Each(testing::DoubleNear(-SignedArea(shape), 1e-9)));
}

TEST(ListTransforms, ScalingAndRoundingReachTheListsOwnLengths) {
    TBoardOutlineObjectList list{{etLine, {1.26, 0}, {}}};
    list.fOffSet = 0.125;
    list.fBodyHeight = 0.36;
    list.fSolderMaskExpansion = 0.33;
    const auto lengths = [&] {
        return std::vector{list[0].X1, list.fOffSet, list.fBodyHeight, list.fSolderMaskExpansion};
    };
    // Doubling is exact in binary, which lets the results be compared without a tolerance. The
    // solder mask expansion is doubled by just one of the two calls, 0.33 to 0.66, while the other
    // lengths grow fourfold.
    ApplyFactor(list, 2);
    ApplyFactorExtended(list, 2);
    EXPECT_THAT(lengths(), ElementsAre(5.04, 0.5, 1.44, 0.66));
    ApplyPrecision(list, "0.0");
    EXPECT_THAT(lengths(), ElementsAre(5, 0.5, 1.4, 0.66));
    // An offset of exactly 0.5 goes to 0, not up to 1.
    ApplyRounding(list);
    EXPECT_THAT(lengths(), ElementsAre(5, 0, 1, 0.66));
    ApplyPrecision(list, "#.#");  // Writes 0 as an empty text.
    EXPECT_THAT(lengths(), ElementsAre(5, 0, 1, 0.66));
}

TEST(ListArcData, ReverseDirectionExchangesOnlyTheAnglesOfArcs) {
    TBoardOutlineObjectList list{{etArc, {}, {}, {}, 5, 30, 120}, {etLine, {}, {}, {}, 5, 30, 120}};
    TBoardOutlineObjectList expected = list;
    std::swap(expected[0].StartAngle, expected[0].EndAngle);
    ReverseDirection(list);
    EXPECT_EQ(list, expected);
}

TEST(ListArcData, OneCirclePerLoopGrowsByHalfItsWidth) {
    TBoardOutlineObjectList list;
    list.AddCircle({}, 5);
    list.AddCircle({}, 3);
    ApplyWidth(list, 2);
    ExpandCirclesByWidth(list);
    // X2 of a circle around the origin equals its radius, so it shows the growth: 5 + 2 / 2 = 6.
    // The second circle shares the loop and stays at 3 until it gets a label of its own.
    EXPECT_THAT(Project(list, &TOutlineObject::X2), ElementsAre(6, 3));
    list[1].LoopLabel = 4;
    ExpandCirclesByWidth(list);
    EXPECT_THAT(Project(list, &TOutlineObject::X2), ElementsAre(7, 4));
}

}  // namespace
}  // namespace quorvel::test
