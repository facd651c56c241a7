/*
 * Checks that chains of short lines are turned back into the arcs and circles they came from, and
 * that real corners and flats stay lines. Most tests put chords on a circle round the origin or
 * stroke a known shape, run a fitting function, and compare the result with what is known. The
 * fitting functions mostly rewrite the list they are given, so a test that needs the input
 * afterwards keeps a copy. Results are read as a string of kinds, with L for a line, A for an arc
 * and C for a circle, and the signed area shows whether size and direction survived.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "geometry/arcs/chords.h"
#include "geometry/arcs/fitting.h"
#include "geometry/arcs/ovals.h"
#include "geometry/arcs/ring_order.h"
#include "geometry/arcs/stroking.h"
#include "geometry/assembly/loops.h"
#include "geometry/list/list_transforms.h"
#include "geometry/vector_math.h"
#include "tests/support/outlines.h"

namespace quorvel::test {
namespace {

constexpr double kMil = kCoordsPerMil;
// In coordinate units, not in mils, so it is passed on without a factor.
constexpr double kTolerance = 1000;
constexpr double kRadius = 500 * kMil;

/// Lines through the points of a circle at these angles, and back to the first.
TBoardOutlineObjectList ChordsAt(const std::vector<double>& angles) {
    // The index wraps round, so the last angle is joined to the first: {0, 120, 240} gives the
    // three sides of a triangle. A gap in the angles becomes one long line, which is how the tests
    // make a flat.
    TBoardOutlineObjectList ring;
    for (std::size_t i = 0; i < angles.size(); ++i) {
        ring.AddLine(PolarPoint({}, kRadius, angles[i]), PolarPoint({}, kRadius, angles[(i + 1) % angles.size()]));
    }
    return ring;
}

// Includes `to` when the steps reach it. For a full circle it must be 350, not 360: the 36 angles
// from 0 to 350 already close with a chord from 350 to 0, and 360 would repeat the first point.
std::vector<double> EveryTenDegrees(int from, int to) {
    std::vector<double> angles;
    for (int angle = from; angle <= to; angle += 10) {
        angles.push_back(angle);
    }
    return angles;
}

// The sector less the triangle between the centre and the flat. Above 180 degrees the sine is
// negative, so the triangle is added: at 330 degrees the bracket is 5.76 + 0.5.
double AreaOfArcWithFlat(double sweep) {
    return kRadius * kRadius * (DegToRad(sweep) - std::sin(DegToRad(sweep))) / 2;
}

TEST(ArcFitting, StrokingAndFittingGiveTheArcsBack) {
    // The seed is fixed, so a failing trial can be run again, and the trace names its number.
    std::mt19937 random(1);
    const auto between = [&](double low, double high) { return std::uniform_real_distribution(low, high)(random); };
    for (int trial = 0; trial < 600; ++trial) {
        SCOPED_TRACE(trial);
        const double radius = between(5, 200) * kMil;
        // At least three radii, while the two rounded corners of a side take two, so the
        // rectangles keep straight sides at least one radius long.
        const double width = radius * between(3, 9);
        TBoardOutlineObjectList shape;
        if (trial % 3 == 0) {
            shape = RoundedRectangleOf({0, 0, width, radius * between(3, 9)}, radius);
        } else if (trial % 3 == 1) {
            CreateOvalShape(shape, {}, width, 2 * radius, 0);
        } else {
            shape.Add(ArcOf({}, radius, 0, between(60, 300)));
            shape.AddLine(shape[0].End(), shape[0].Start());
        }
        // Every fifth trial is not turned, which keeps shapes with level and upright sides among
        // the cases.
        RotateAroundPoint(shape, trial % 5 == 0 ? 0 : between(0, 360), {});
        AddOffsetToList(shape, {between(0, 50000) * kMil, between(0, 50000) * kMil});

        // Fitting works on a copy; `shape` keeps the true arcs for the comparison.
        TBoardOutlineObjectList ring = shape;
        ASSERT_TRUE(StrokeArcsWithSweepAngle(ring, 1, 5.0 * (1 + random() % 3)));
        if (random() % 2) {
            ReverseDirectionOfShape(ring);
        }
        // Taken before fitting. For a reversed ring it is -1, so the quotient below comes out near
        // 1 only if fitting keeps the direction of the ring.
        const double direction = SignOf(SignedArea(ring));
        // Moves the start to an arbitrary line, often in the middle of an arc, which must not
        // leave that arc in two pieces.
        ShiftToIndex(ring, static_cast<int>(random() % 100));
        ASSERT_TRUE(LinesToArcs(ring, kTolerance));

        ASSERT_EQ(ring.Count(), shape.Count()) << KindsOf(ring);
        EXPECT_TRUE(IsClosedChain(ring, 0.01));
        EXPECT_NEAR(direction * SignedArea(ring) / SignedArea(shape), 1, 1e-4);
        for (const TOutlineObject& arc : shape) {
            const auto isThatArc = [&](const TOutlineObject& fitted) {
                return SamePoint(fitted.Centre(), arc.Centre(), 1) && SameValue(fitted.Rad, arc.Rad, 1);
            };
            // Lines of the shape pass by the first half; each true arc needs a fitted one with its
            // centre and radius to within one unit.
            EXPECT_TRUE(arc.Element != etArc || std::ranges::any_of(ring, isThatArc));
        }
    }
}

TEST(ArcFitting, AWholeRingBecomesACircleWithItsChordsData) {
    TBoardOutlineObjectList ring = ChordsAt(EveryTenDegrees(0, 350));
    // Only the first chord gets a layer, and the circle that replaces all 36 must carry it.
    ring[0].LayerName = "Top";
    ASSERT_TRUE(LinesToArcs(ring, kTolerance));
    ASSERT_EQ(KindsOf(ring), "C");
    EXPECT_TRUE(SamePoint(ring[0].Centre(), {}, 0.01));
    EXPECT_NEAR(ring[0].Rad, kRadius, 0.01);
    EXPECT_EQ(ring[0].EndAngle, 360);
    EXPECT_EQ(ring[0].LayerName, "Top");
}

TEST(ArcFitting, FlatsStayLines) {
    // The closing line spans 180 degrees in one case and 30 in the other, where it is only three
    // times as long as the 10-degree chords.
    for (const int sweep : {180, 330}) {
        for (const bool interpolated : {false, true}) {
            TBoardOutlineObjectList ring = ChordsAt(EveryTenDegrees(0, sweep));
            ASSERT_TRUE(interpolated ? InterpolatedLinesToArcs(ring, kTolerance) : LinesToArcs(ring, kTolerance));
            EXPECT_EQ(KindsOf(ring), "LA");
            EXPECT_NEAR(SignedArea(ring) / AreaOfArcWithFlat(sweep), 1, 1e-9);
        }
    }
    // The gaps from 150 to 180 and from 320 to 360 are the two flats. The arcs between them lie on
    // the same circle and must still stay apart.
    std::vector<double> twoFlats = EveryTenDegrees(0, 150);
    std::ranges::copy(EveryTenDegrees(180, 320), std::back_inserter(twoFlats));
    TBoardOutlineObjectList ring = ChordsAt(twoFlats);
    ASSERT_TRUE(LinesToArcs(ring, kTolerance));
    EXPECT_EQ(KindsOf(ring), "LALA");
}

TEST(ArcFitting, CoarseChordsAreFittedButNeverATriangleOrTheCornersOfASquare) {
    // Corners of a regular triangle or a square also lie on a circle, so lying on one is not
    // enough. The last two triangles are tiny: in the first, the middle corner is 100 off the
    // base, far below the tolerance of 1000, and still nothing may be merged.
    const std::pair<TBoardOutlineObjectList, std::string> cases[] = {
        {ChordsAt({0, 45, 90, 135, 180, 225, 270, 315}), "C"},
        {ChordsAt({0, 120, 240}), "LLL"},
        {ChordsAt({0, 90, 180, 270}), "LLLL"},
        {PolygonOf({{0, 0}, {1e6, 0}, {1e6, 4.5e5}, {9e5, 4.5e5}, {9e5, 5.5e5}, {1e6, 5.5e5}, {1e6, 1e6}, {0, 1e6}}),
         "LLLLLLLL"},
        {PolygonOf({{0, 0}, {900, 100}, {1500, 0}}), "LLL"},
        {PolygonOf({{0, 0}, {900, 100}, {1500, 900}}), "LLL"}};
    for (const bool isCircle : {false, true}) {
        // Copies each pair, because fitting rewrites the ring and the cases are used twice.
        for (auto [ring, kinds] : cases) {
            EXPECT_TRUE(LinesToArcs(ring, kTolerance, isCircle));
            EXPECT_EQ(KindsOf(ring), kinds);
        }
    }
}

TEST(ArcFitting, AnArcCutByTheStartOfTheRingIsJoined) {
    // The longest line, at which the ring starts, is the chord from 100 to 112 degrees.
    std::vector<double> angles = EveryTenDegrees(0, 100);
    std::ranges::copy(EveryTenDegrees(112, 352), std::back_inserter(angles));
    TBoardOutlineObjectList ring = ChordsAt(angles);
    // The last line is the chord from 352 degrees back to 0. It is replaced by two lines that meet
    // nearer the centre, so the ring has one true arc, from 0 to 352, and its longest line lies
    // inside that arc.
    const TOutlineObject gap = ring.Extract(ring.Count() - 1);
    const Point notch = MidPoint(gap.Start(), gap.End()) * 0.9;
    ring.AddLine(gap.Start(), notch);
    ring.AddLine(notch, gap.End());

    ASSERT_TRUE(LinesToArcs(ring, kTolerance));

    ASSERT_EQ(KindsOf(ring), "ALL");
    EXPECT_TRUE(IsClosedChain(ring));
}

TEST(ArcFitting, FailuresKeepTheirLinesAndAreRecordedInTheFirstList) {
    TBoardOutlineObjectList open = ChordsAt(EveryTenDegrees(0, 180));
    // Removes the flat, so the 18 chords no longer close.
    open.Delete(open.Count() - 1);
    const TBoardOutlineObjectList square = RectangleOf({0, 0, kMil, kMil});
    const TBoardOutlineObjectList twoLoops = Concatenated({ChordsAt(EveryTenDegrees(0, 180)), square});
    TShapeList rings{open, square, twoLoops};

    EXPECT_FALSE(LinesToArcsForLists(rings, kTolerance));

    // Lists 0 and 2 failed, and the first list holds their number and their indices. The square is
    // no failure: it has nothing to fit and comes back unchanged.
    EXPECT_EQ(rings[0].FLineCount, 2);
    EXPECT_EQ(rings[0].fListComment, "0,2");
    EXPECT_EQ(KindsOf(rings[0]), KindsOf(open));
    EXPECT_EQ(rings[1], square);
    EXPECT_EQ(KindsOf(rings[2]), KindsOf(twoLoops));

    // The same two loops in one list succeed here, each fitted by itself: the half disc becomes LA
    // and the square keeps its four lines.
    EXPECT_TRUE(UnStrokeArcs(rings[2], kTolerance, false));
    EXPECT_EQ(KindsOf(rings[2]), "LALLLL");
}

TEST(ArcFitting, TheCoresSayWhatFailedAndWriteNothingIntoTheRings) {
    TBoardOutlineObjectList open = ChordsAt(EveryTenDegrees(0, 180));
    open.Delete(open.Count() - 1);
    const TBoardOutlineObjectList square = RectangleOf({0, 0, kMil, kMil});
    TShapeList rings{square, open, ChordsAt(EveryTenDegrees(0, 350))};
    const FittingResult result = FitArcsToLists(rings, kTolerance);
    EXPECT_THAT(result.failed, testing::ElementsAre(1));
    EXPECT_EQ(rings[0], square);

    // Starts at four radii from the origin, well clear of the circle, so the two loops share no
    // point.
    const TBoardOutlineObjectList apart = RectangleOf({4 * kRadius, 0, 5 * kRadius, kRadius});
    TBoardOutlineObjectList loose = Concatenated({ChordsAt(EveryTenDegrees(0, 350)), apart});
    const std::optional<FittingResult> fitted = FitArcsToLooseLines(loose, kTolerance, false);
    ASSERT_TRUE(fitted);
    EXPECT_TRUE(fitted->AllFitted());
    EXPECT_EQ(KindsOf(loose), "CLLLL");
    TBoardOutlineObjectList unchained = open;
    // Lines that do not chain into loops give an empty result, unlike a loop that could not be
    // fitted, and the list stays as it was.
    EXPECT_FALSE(FitArcsToLooseLines(unchained, kTolerance, false));
    EXPECT_EQ(unchained, open);
}

TEST(ArcFitting, TheWalkAloneLeavesTheLastLine) {
    TBoardOutlineObjectList ring = ChordsAt(EveryTenDegrees(0, 180));
    TBoardOutlineObjectList fitted;
    EXPECT_TRUE(CreateArcsFromList(ring, fitted, kTolerance));
    ASSERT_EQ(KindsOf(fitted), "LA");
    // The result stops where the last line of the ring starts, so a caller of this step alone
    // still has that line to deal with.
    EXPECT_EQ(fitted.Last().End(), ring.Last().Start());
}

TEST(ArcFitting, InterpolationAcceptsUnequalChords) {
    // A clockwise quarter with chords of 5, 25, 8, 32 and 20 degrees. The closing chord is bent to
    // the centre and a second line leads back to the start, hence two lines after the arc and a
    // negative area.
    TBoardOutlineObjectList sector = ChordsAt({90, 85, 60, 52, 20, 0});
    sector.Last().SetEnd({});
    sector.AddLine({}, sector.First().Start());
    TShapeList rings{sector, ChordsAt({0, 50, 120, 170, 250, 300}), ChordsAt(EveryTenDegrees(0, 350))};

    ASSERT_TRUE(UnStrokeArcsInLists(rings, kTolerance));

    EXPECT_EQ(KindsOf(rings[0]), "ALL");
    EXPECT_NEAR(SignedArea(rings[0]) / (kRadius * kRadius), -DegToRad(90) / 2, 1e-9);
    EXPECT_EQ(KindsOf(rings[1]), "C");
    EXPECT_EQ(KindsOf(rings[2]), "C");
}

TEST(ChordGeometry, CrossingsAndCorners) {
    const TBoardOutlineObjectList lines = PolygonOf({{2, 1}, {8, 1}, {8, 7}});
    EXPECT_EQ(CalcInterSectionLinesByIndex(lines, 1, 0), (Point{8, 1}));
    // The bisectors of the level line from (2, 1) to (8, 1) and the upright one from (8, 1) to (8,
    // 7) are x = 5 and y = 4. Opposite sides of a rectangle, as in the next check, give no
    // crossing.
    EXPECT_TRUE(SamePoint(CalcInterSectionOfBiSectors(lines, 0, 1).value(), {5, 4}, 1e-9));
    EXPECT_FALSE(CalcInterSectionOfBiSectors(RectangleOf({0, 0, 4, 2}), 0, 2));
    EXPECT_NEAR(CalcAngleBetweenLinesByIndex(lines, 0, 2), 45, 1e-9);
    EXPECT_FALSE(NextLineIsAtLessThanMinimumAngleForLinesToArcs(lines, 0));
    EXPECT_TRUE(NextLineIsAtLessThanMinimumAngleForLinesToArcs(lines, 1));
}

}  // namespace
}  // namespace quorvel::test
