/*
 * Tests growing and shrinking of ovals, rectangles, rounded rectangles, octagons and holes, and
 * the linings built for plated holes. Shapes are defined around the origin, then rotated and
 * moved, so a routine that loses the place or the angle fails. Expansion is per side: a value of 1
 * adds 2 to the width. The plating tests compare areas, since a lining is the hole's outline
 * together with one lying further in.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <numbers>

#include "geometry/arcs/ovals.h"
#include "geometry/assembly/loops.h"
#include "geometry/assembly/shapes.h"
#include "geometry/list/list_arc_data.h"
#include "geometry/list/list_transforms.h"
#include "geometry/shapes/expansion.h"
#include "geometry/vector_math.h"
#include "tests/support/outlines.h"

namespace quorvel::test {
namespace {

using std::numbers::pi;

constexpr Point kPlace{100, 50};

// Rotation is about the origin and so has to come before the offset; the other way round it would
// swing the shape away from kPlace.
TBoardOutlineObjectList Placed(TBoardOutlineObjectList shape, double rotation) {
    RotateAroundPoint(shape, rotation, {});
    AddOffsetToList(shape, kPlace);
    return shape;
}

// The first size is the straight part only. Expanding by -1 therefore takes Oval(20, 10) to
// Oval(20, 8), with the straight length untouched.
TBoardOutlineObjectList Oval(double straightLength, double width) {
    TBoardOutlineObjectList oval;
    CreateOvalShape(oval, {}, straightLength, width, 0);
    return oval;
}

/// The same closed chain, though it may start elsewhere.
void ExpectSameShape(const TBoardOutlineObjectList& actual, const TBoardOutlineObjectList& expected) {
    EXPECT_EQ(actual.Count(), expected.Count());
    EXPECT_TRUE(IsClosedChain(actual));
    EXPECT_NEAR(SignedArea(actual), SignedArea(expected), 1e-6);
    for (const TOutlineObject& wanted : expected) {
        const auto startsThere = [&](const TOutlineObject& e) { return SamePoint(e.Start(), wanted.Start(), 1e-9); };
        EXPECT_NE(actual.IndexWhere(startsThere), kNotFound) << testing::PrintToString(wanted);
    }
}

TEST(ShapeExpansion, KeepsThePlaceAndTheRotation) {
    // About 3.414, the x where the octagon's top side ends after growing by 2. The top corner goes
    // from (2, 2) to (s, 4) and the side corner from (3, 1) to (5, 2).
    const double s = 2 + 2 / std::numbers::sqrt2;
    const struct {
        const char* name;
        void (*expand)(TBoardOutlineObjectList&, double);
        double expansion;
        // A corner radius follows the expansion, 3 + 2 = 5. Shrinking radius 1 by 2 would fall
        // below zero, and the expected shape is then a plain rectangle.
        TBoardOutlineObjectList shape, expected;
    } cases[] = {
        {"oval", ExpandOvalShape, -1, Oval(20, 10), Oval(20, 8)},
        {"round oval", ExpandOvalShape, 1, Oval(0, 10), Oval(0, 12)},
        {"rectangle", ExpandSquareShape, 1, RectangleOf({-5, -2, 5, 2}), RectangleOf({-6, -3, 6, 3})},
        {"rounded", ExpandRoundedRectangleShape, 2, RoundedRectangleOf({-10, -5, 10, 5}, 3),
         RoundedRectangleOf({-12, -7, 12, 7}, 5)},
        {"fully rounded", ExpandRoundedRectangleShape, 1, RoundedRectangleOf({-3, -5, 3, 5}, 3),
         RoundedRectangleOf({-4, -6, 4, 6}, 4)},
        {"shrunk past its corners", ExpandRoundedRectangleShape, -2, RoundedRectangleOf({-10, -5, 10, 5}, 1),
         RectangleOf({-8, -3, 8, 3})},
        {"octagon", ExpandOctagonalShape, 2,
         PolygonOf({{2, 2}, {-2, 2}, {-3, 1}, {-3, -1}, {-2, -2}, {2, -2}, {3, -1}, {3, 1}}),
         PolygonOf({{s, 4}, {-s, 4}, {-5, 2}, {-5, -2}, {-s, -4}, {s, -4}, {5, -2}, {5, 2}})},
    };
    for (const auto& c : cases) {
        for (const double rotation : {0, 30, 270}) {
            SCOPED_TRACE(testing::Message() << c.name << " at " << rotation);
            TBoardOutlineObjectList shape = Placed(c.shape, rotation);
            // ExpandSquareShape is handed its angle in the first element's StartAngle; the other
            // routines get nothing but the geometry.
            if (c.expand == ExpandSquareShape) {
                shape.First().StartAngle = rotation;
            }
            c.expand(shape, c.expansion);
            ExpectSameShape(shape, Placed(c.expected, rotation));
        }
    }
}

TEST(ShapeExpansion, HolesGrowByTheCopperAndCirclesDoNot) {
    TBoardOutlineObjectList holes = Concatenated({Placed(RectangleOf({-5, -5, 5, 5}), 30), Oval(20, 10)});
    holes.AddHole({}, 20, true, htIdfPin);
    holes.AddCircle({}, 20);
    holes.fListName = "Pins";

    ExpandHolesByCopperThickness(holes, 1);

    // The loops keep their order. The round hole grows from 20 to 21, while the plain circle stays
    // at 20.
    const TShapeList loops = SplitIntoLoops(holes);
    ASSERT_EQ(loops.Count(), 4);
    ExpectSameShape(loops[0], Placed(RectangleOf({-6, -6, 6, 6}), 30));
    ExpectSameShape(loops[1], Oval(20, 12));
    EXPECT_NEAR(SignedArea(loops[2]), pi * 21 * 21, 1e-9);
    EXPECT_EQ(loops[3][0].Rad, 20);
    EXPECT_EQ(holes.fListName, "Pins");
}

TEST(ShapeExpansion, APlatingInsertIsTheHoleAndItsInnerOutline) {
    TBoardOutlineObjectList holes = Concatenated({Placed(RectangleOf({-5, -5, 5, 5}), 30), Oval(20, 10)});
    holes.AddHole({}, 20, true, htIdfPin);
    // The holes go in running clockwise, yet the insert areas below are expected to be positive.
    TraceClosedChainsBackwards(holes, 1e-6);
    TShapeList inserts;

    CreatePlatingInserts(holes, 1, 0.001, inserts);

    ASSERT_EQ(inserts.Count(), 3);
    // Both outlines count as positive, so the areas add up instead of leaving the difference: 10 *
    // 10 for the hole and 8 * 8 for the outline 1 further in.
    EXPECT_NEAR(SignedArea(inserts[0]), 10 * 10 + 8 * 8, 1e-9);
    EXPECT_NEAR(SignedArea(inserts[1]), SignedArea(Oval(20, 10)) + SignedArea(Oval(20, 8)), 1e-9);
    EXPECT_NEAR(SignedArea(inserts[2]), pi * (20 * 20 + 19 * 19), 1e-9);
}

TEST(ShapeExpansion, ACastellatedHoleIsLinedAlongItsWallOnly) {
    const TOutlineObject wall = ArcOf({}, 5, 0, 180);
    const TBoardOutlineObjectList round{wall, {etLine, {-5, 0}, {5, 0}}};
    // The arc continues into two straight walls of length 7. The bottom edge at y = -7 is the open
    // side and gets no lining.
    const TBoardOutlineObjectList slot{
        wall, {etLine, {-5, 0}, {-5, -7}}, {etLine, {-5, -7}, {5, -7}}, {etLine, {5, -7}, {5, 0}}};
    for (const auto& [hole, straightLength] : {std::pair{round, 0}, {slot, 7}}) {
        TBoardOutlineObjectList placed = Placed(hole, 30);
        TraceClosedChainsBackwards(placed, 1e-6);
        TShapeList inserts;
        CreatePlatingInserts(placed, 1, 0.001, inserts);
        ASSERT_EQ(inserts.Count(), 1);
        EXPECT_TRUE(MakeShape(inserts[0], 1e-6));
        // Half a ring between radius 5 and 4, plus a strip 1 thick along each straight wall: about
        // 14.14 for the round hole and 28.14 for the slot. Lining the open side as well would add
        // to this.
        EXPECT_NEAR(SignedArea(inserts[0]), pi * (25 - 16) / 2 + 2 * straightLength, 1e-6);
    }
}

TEST(ShapeExpansion, ACastellatedRoundHoleLosesItsChordButNeedsItsArcToGrow) {
    const TOutlineObject wall = ArcOf({}, 5, 0, 180);
    const TOutlineObject chord(etLine, {-5, 0}, {5, 0});
    const TOutlineObject line(etLine, {5, 0}, {5, 5});
    // The chord is removed with or without the arc, so 2 elements become 1 and 3 become 2. The
    // unrelated line must come through unchanged.
    for (const TBoardOutlineObjectList& hole : {TBoardOutlineObjectList{chord, line}, {wall, chord, line}}) {
        TBoardOutlineObjectList expanded = hole;
        ExpandCastellatedRoundHole(expanded, 1);
        EXPECT_EQ(expanded.Count(), hole.Count() - 1);
        EXPECT_EQ(expanded.Last(), line);
    }
}

}  // namespace
}  // namespace quorvel::test
