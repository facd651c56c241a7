/*
 * Checks the way from a group's lists to clipper polygons and back to arcs. ToAreaPolygons sorts
 * lists into solids with their holes, UniteInBatches unites the result piecewise, and RefitArcs
 * turns stroked chords into arcs again. The batches are measured against a single union of the
 * same polygons, and the refitted arcs against the area taken before stroking. Each test builds
 * its own lists, so none depends on another.
 */
#include "board3d/features/areas/arc_refitting.h"
#include "board3d/features/areas/area_clipping.h"
#include "geometry/arcs/fitting.h"
#include "geometry/arcs/stroking.h"

#include <random>

#include "geometry/list/list_arc_data.h"

#include "tests/board3d/features/area_measures.h"

namespace quorvel::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Sums signed areas, so clockwise holes subtract themselves without being told apart; the halving
// waits until the end because the terms are doubled areas.
double AreaOf(const ClipperPolygons& polygons) {
    double twice = 0.0;
    for (const ClipperPolygon& polygon : polygons) {
        twice += TwiceSignedArea(polygon);
    }
    return twice / 2;
}

TEST(AreaPolygons, HolesAreMarkedOrClockwiseInsideASolidAndEverythingElseIsSolid) {
    TShapeList group = FrameShapes({0, 0, 100, 100}, {10, 10, 90, 90});  // 0 solid, 1 its hole
    group.Add(PolygonOf({{200, 0}, {200, 50}, {250, 50}, {250, 0}}));    // 2 clockwise, alone: solid
    TBoardOutlineObjectList marked = RectangleOf({20, 20, 30, 30});      // 3 marked: a hole
    marked.fIsVudedoPolygonHole = true;
    group.Add(marked);
    group.Add(RectangleOf({40, 40, 60, 60}));  // 4 an island in the hole
    group.Add({});                             // 5 empty

    const std::optional<AreaPolygons> area = ToAreaPolygons(group);
    ASSERT_TRUE(area);
    // The shapes refer to lists by their index in the group. Lists 1 and 3 both go to solid 0, one
    // for its direction and the other for its mark, while the island 4 starts a shape of its own
    // although it lies within list 0. The empty list yields neither a shape nor a loose entry.
    ASSERT_EQ(area->shapes.size(), 3u);
    EXPECT_EQ(area->shapes[0].solid, 0);
    EXPECT_THAT(area->shapes[0].holes, ElementsAre(1, 3));
    EXPECT_EQ(area->shapes[1].solid, 2);
    EXPECT_EQ(area->shapes[2].solid, 4);
    EXPECT_THAT(area->loose, IsEmpty());
    // List 2 was entered clockwise, so a positive area shows that the conversion turned it round.
    EXPECT_GT(TwiceSignedArea(area->polygons[2]), 0.0) << "a solid runs counter-clockwise";
    EXPECT_LT(TwiceSignedArea(area->polygons[3]), 0.0) << "a hole runs clockwise";
}

TEST(AreaPolygons, UnitingInBatchesGivesTheAreaOfOneUnion) {
    // A fixed seed repeats the same layout on every run, so a failure can be reproduced.
    std::mt19937 random(7);
    std::uniform_real_distribution<double> place(0, 400000);
    std::uniform_real_distribution<double> size(500, 30000);
    for (const int count : {10, 300, 900}) {
        TShapeList shapes;
        for (int i = 0; i < count; ++i) {
            const Point at{place(random), place(random)};
            // Braces evaluate their values from left to right, which fixes which draw becomes the
            // width and which the height.
            const Box box{at.x, at.y, at.x + size(random), at.y + size(random)};
            // Every fifth shape is a frame of two lists: a count of 10 gives 2 frames and 8
            // rectangles, 12 lists in all.
            if (i % 5 == 0) {
                shapes.Append(FrameShapes(Grown(box, 3000), box));
            } else {
                shapes.Add(RectangleOf(box));
            }
        }
        const std::optional<AreaPolygons> area = ToAreaPolygons(shapes);
        ASSERT_TRUE(area);
        const std::optional<std::vector<ClipperPolygons>> batches = UniteInBatches(*area);
        ASSERT_TRUE(batches);
        double batched = 0.0;
        for (const ClipperPolygons& batch : *batches) {
            // Adding up the batches is right only if they don't overlap each other; copper shared
            // by two of them would count twice and fail the comparison below.
            batched += AreaOf(batch);
        }
        ClipperPolygons whole;
        ASSERT_TRUE(ClipClipperPolygons(area->AllPolygons(), {}, ClipType::Union, whole));
        EXPECT_NEAR(batched, AreaOf(whole), 1e-9 * AreaOf(whole)) << count;
    }
}

TEST(ArcRefitting, CornersThatHappenToLieOnACircleStayLinesAndStrokedArcsComeBackEitherWayRound) {
    // The notch's four corners form a square of 1e5, so they lie on a circle about (9.5e5, 5e5)
    // with a radius of about 70711. A fit that looked at points alone would take them for an arc.
    const TBoardOutlineObjectList notched =
        PolygonOf({{0, 0}, {1e6, 0}, {1e6, 4.5e5}, {9e5, 4.5e5}, {9e5, 5.5e5}, {1e6, 5.5e5}, {1e6, 1e6}, {0, 1e6}});
    TShapeList lists{notched};
    TBoardOutlineObjectList bump = RectangleOf({0, 0, 1e6, 1e6});
    bump.Clear();
    bump.AddLine({0, 0}, {1e6, 0});
    // A half circle that bulges to the right in place of the fourth side, adding about 3.93e11 to
    // the square's 1e12.
    bump.Add(ArcOf({1e6, 5e5}, 5e5, 270, 90));
    bump.AddLine({1e6, 1e6}, {0, 1e6});
    bump.AddLine({0, 1e6}, {0, 0});
    // Measured before stroking, since chords change the area that the refitted arcs must give
    // back.
    const double bumpArea = SignedArea(bump);
    StrokeArcsWithSweepAngle(bump, kClipTolerance, kFeatureChordSweep);
    lists.Add(bump);
    ReverseDirection(bump);
    lists.Add(bump);

    EXPECT_THAT(RefitArcs(lists), IsEmpty());
    EXPECT_EQ(lists[0], notched);
    for (const int i : {1, 2}) {
        EXPECT_THAT(KindsOf(lists[i]), testing::HasSubstr("A")) << i;
        // The second copy runs backwards and has a negative area, hence the absolute value.
        EXPECT_NEAR(std::abs(SignedArea(lists[i])), bumpArea, 1e-6 * bumpArea) << i;
    }
}

}  // namespace
}  // namespace quorvel::test
