/*
 * Checks the shapes that planes and polygons add to a layer or take from it: the gaps of thermal
 * reliefs, split planes, polygon regions, cutouts and teardrops. The relief tests need no board
 * and compare areas and directions with values computed independently; AirGaps then serves as the
 * reference for a via's relief. The other tests place objects on a board, query one layer and read
 * the shapes, which collect over several calls unless a test clears them.
 */
#include <gmock/gmock.h>

#include "board/planes/polygon_shapes.h"
#include "board/planes/split_planes.h"
#include "geometry/list/extents.h"
#include "geometry/vector_math.h"
#include "tests/support/boards.h"
#include "tests/support/editor.h"
#include "tests/support/outlines.h"
#include "tests/support/projections.h"

namespace quorvel::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr TV6_Layer kPlane = eV6_InternalPlane1;
// The hole's radius of 20000 and the expansion put the inner edge of the ring at 30000, and the
// air gap puts the outer edge at 40000.
constexpr ThermalRelief kRelief = {
    .centre = {500000, 300000}, .holeSize = 40000, .expansion = 10000, .airGap = 10000, .conductorWidth = 10000};

TShapeList AirGaps(int entries, TCoord conductorWidth = kRelief.conductorWidth) {
    ThermalRelief relief = kRelief;
    relief.entries = entries;
    relief.conductorWidth = conductorWidth;
    TShapeList gaps;
    AddReliefAirGapShapes(relief, gaps);
    return gaps;
}

/// The direction in which a gap lies from the relief's centre.
double DirectionOf(const TBoardOutlineObjectList& gap) {
    return std::round(PointAngle(GetTrueExtents(gap)->Centre(), {500000, 300000}));
}

TEST(ThermalReliefs, GapsAreTheRingLessItsSpokes) {
    // What a strip of half width 5000 from the centre outwards covers of a disc.
    const auto strip = [](double radius) {
        // The area is the integral of sqrt(r * r - y * y) for y from -5000 to 5000.
        return 5000 * std::sqrt(radius * radius - 5000.0 * 5000) + radius * radius * std::asin(5000 / radius);
    };
    const double ring = std::numbers::pi * (40000.0 * 40000 - 30000.0 * 30000);
    for (const int entries : {2, 4}) {
        for (const TCoord width : {0, 10000}) {
            const TShapeList gaps = AirGaps(entries, width);
            ASSERT_EQ(gaps.Count(), entries);
            for (int i = 0; i < entries; ++i) {
                EXPECT_TRUE(IsClosedChain(gaps[i]));
                // There are as many spokes as gaps, so a gap loses one spoke's share of the ring:
                // half a spoke at either end. That is the strip within the outer circle less the
                // strip within the inner one, about 10000 by 10000. Spokes without width take
                // nothing.
                EXPECT_NEAR(std::abs(SignedArea(gaps[i])), ring / entries - (width ? strip(40000) - strip(30000) : 0),
                            1.0);
                // The first gap lies at 90 degrees and the others follow evenly: 90 and 270, or
                // 90, 180, 270 and 0. Adding 360 first brings negative angles into the range from
                // 0 to 360.
                EXPECT_EQ(std::fmod(DirectionOf(gaps[i]) + 360, 360), (90 + i * 360 / entries) % 360);
            }
        }
    }
}

TEST(ThermalReliefs, NoGapsForOtherSpokeCountsOrSpokesThatMeet) {
    EXPECT_THAT(AirGaps(0), IsEmpty());
    EXPECT_THAT(AirGaps(3), IsEmpty());
    // The inner circle is 60000 across, so a spoke of that width already leaves nothing of the gap
    // there.
    EXPECT_THAT(AirGaps(2, 60000), IsEmpty());
    EXPECT_THAT(AirGaps(2, 70000), IsEmpty());
    // Spokes at right angles meet at (21250, 21250), about 30052 from the centre and thus just
    // outside the inner circle. Two opposite spokes of the same width leave their gaps whole.
    EXPECT_THAT(AirGaps(4, 42500), IsEmpty());
    EXPECT_EQ(AirGaps(2, 42500).Count(), 2);
}

Ring SquareFrom(TCoord left) {
    return RectangleRing(left, 0, left + 50000, 50000);
}

struct PlaneShapes : EditorTest {
    TShapeList shapes;
};

TEST_F(PlaneShapes, PadsAndViasRemoveCopperByTheirConnection) {
    const auto pad = AddPad(board, eV6_MultiLayer, {7, 9}, 90000, 90000, eRounded, 40001);
    // The direct connection to plane 16 removes no copper. The first plane is not among the
    // connections, so the pad needs a clearance there: 40001 / 2 + 5000 = 25000.5.
    pad->Edit().planes = {.connections = {{eV6_InternalPlane16, ePlaneDirectConnect}}, .clearance = 5000};
    PadPlaneReliefToOutline(*pad, eV6_InternalPlane16, shapes);
    PadPlaneReliefToOutline(*pad, kPlane, shapes);
    EXPECT_THAT(shapes, ElementsAre(ElementsAre(TOutlineObject(etCircle, {}, {}, {7, 9}, 25000.5))));

    const auto via = AddVia(board, kRelief.centre, 90000, kRelief.holeSize);
    // The clearance of 1 must not show in the result, since a relief uses the expansion, the air
    // gap and the conductor width instead.
    via->Edit().planes = {{{kPlane, ePlaneReliefConnect}}, 1, kRelief.expansion, kRelief.airGap, 8000, 4};
    shapes.Clear();
    ViaPlaneReliefToOutline(*via, kPlane, shapes);
    EXPECT_EQ(shapes, AirGaps(4, 8000));
}

TEST_F(PlaneShapes, EachRegionOfASplitPlaneComesOnce) {
    for (const TCoord left : {0, 100000, 200000}) {
        AddSplitPlane(board, kPlane, SquareFrom(left));
    }
    // Lies on the plane's layer but is no split plane, so it must not come with the three others.
    AddRegion(board, kPlane, SquareFrom(300000));
    GetSplitPlaneOutlines(board, eV6_InternalPlane16, shapes);
    GetSplitPlaneOutlines(board, kPlane, shapes);
    EXPECT_THAT(Project(shapes, SignedArea), ElementsAre(25e8, 25e8, 25e8));

    TBoardOutlineObjectList all;
    GetSplitPlaneOutlinesForLayer(board, kPlane, all);
    // The second query gives the same regions in the same order, with their elements in one list.
    EXPECT_EQ(StartPointsOf(all), StartPointsOf(Concatenated(shapes)));
}

TEST_F(PlaneShapes, PolygonRegionsAreNamedByNetAndNarrowedByASelectedSolidOne) {
    const auto bare = AddPolygon(board, eV6_TopLayer, SquareFrom(0));
    // The corner at (4000, 0) lies on a straight side and has to vanish from the shape. The hole
    // comes as a second shape in the same group.
    AddRegion(bare, eV6_TopLayer, {{0, 0}, {4000, 0}, {50000, 0}, {0, 50000}},
              {{{9000, 9000}, {9000, 19000}, {19000, 9000}}});
    const auto ground = AddPolygon(board, eV6_TopLayer, SquareFrom(0), ePolyHatch45);
    ground->SetState_Net(AddNet(board, "GND"));
    ground->EditCommon().selected = true;
    AddRegion(ground, eV6_TopLayer, SquareFrom(100000));
    const auto last = AddPolygon(board, eV6_TopLayer, SquareFrom(0));
    AddRegion(last, eV6_TopLayer, SquareFrom(200000));
    AddRegion(board, eV6_TopLayer, SquareFrom(300000));

    TShapeGroupList regions;
    GetPolygonRegionShapes(board, eV6_TopLayer, regions);
    // One group belongs to each polygon, with the contour and the hole of the first making 2. The
    // free region at 300000 gives no group.
    ASSERT_THAT(Project(regions, &TShapeList::Count), ElementsAre(2, 1, 1));
    EXPECT_THAT(StartPointsOf(regions[0][0]), ElementsAre(Point{0, 0}, Point{50000, 0}, Point{0, 50000}));

    // The selected polygon is hatched, and that alone narrows nothing: all three polygons are
    // given.
    EXPECT_TRUE(GetPolygonShapesOfLayer(board, eV6_TopLayer, shapes));
    // With a solid polygon selected as well, the selected ones alone are given, and the hatched
    // one is now among them.
    last->EditCommon().selected = true;
    EXPECT_FALSE(GetPolygonShapesOfLayer(board, eV6_TopLayer, shapes));
    // A hole shares the name of its contour. Polygons without a net are numbered afresh in each
    // call, so the last one is NoNet_1 at first and NoNet_0 once the bare one is left out.
    EXPECT_THAT(Project(shapes, &OutlineProperties::fListNetName),
                ElementsAre("NoNet_0", "NoNet_0", "GND", "NoNet_1", "GND", "NoNet_0"));
    EXPECT_TRUE(MergePolygonShapeLists(board, eV6_TopLayer, shapes));
    EXPECT_FALSE(MergePolygonShapeLists(board, eV6_BottomLayer, shapes));
}

TEST_F(PlaneShapes, CutoutsAreToldFromCopperAndFromPolygonMembers) {
    const auto polygon = AddPolygon(board, eV6_TopLayer, SquareFrom(0));
    const auto free = AddRegion(board, eV6_TopLayer, SquareFrom(0), {RectangleRing(10, 10, 20, 20)});
    const auto member = AddRegion(polygon, eV6_TopLayer, SquareFrom(0));
    EXPECT_FALSE(GetCutoutRegionShapesOfLayer(board, eV6_TopLayer, shapes));
    // A hole does not make a copper region a cutout; its kind does.
    EXPECT_FALSE(IsPolygonOrCutoutRegion(*free));
    EXPECT_FALSE(IsCutoutRegionNotInPolygon(*free));
    EXPECT_TRUE(IsPolygonOrCutoutRegion(*member));

    // Both regions change kind together, so what still differs between them below is the polygon
    // that owns one of them.
    free->Edit().kind = member->Edit().kind = eRegionKind_Cutout;
    EXPECT_TRUE(IsPolygonOrCutoutRegion(*free));
    EXPECT_TRUE(IsCutoutRegionNotInPolygon(*free));
    // Membership counts here even for a cutout, unlike in the check that accepts either condition.
    EXPECT_FALSE(IsCutoutRegionNotInPolygon(*member));
    EXPECT_TRUE(GetCutoutRegionShapesOfLayer(board, eV6_TopLayer, shapes));
    EXPECT_THAT(ListNamesOf(shapes), ElementsAre("Region", "Region"));
}

TEST_F(PlaneShapes, ARegionsContoursGoIntoOneListWithProgressOnRequest) {
    const auto region = AddRegion(board, eV6_TopLayer, SquareFrom(0), {RectangleRing(10, 10, 20, 20), {{30, 30}}});
    TBoardOutlineObjectList edges;
    CaptureRegionContours(*region, false, edges);
    // Four sides of the contour, four of the first hole and one element for the hole that has a
    // single point.
    EXPECT_EQ(edges.Count(), 9);
    CaptureRegionContours(*region, true, edges);
    // The progress counts the two holes and not the contour. The call with false has left nothing
    // in the journal.
    EXPECT_THAT(journal.Texts(), ElementsAre("BeginProgress Getting hole contour data from Temp Polygon 2",
                                             "ProgressStep", "ProgressStep", "EndProgress"));
}

TEST_F(PlaneShapes, TeardropsAreFoundOnTheirLayer) {
    AddArc(board, eV6_BottomLayer, {0, 0}, 100)->EditCommon().teardrop = true;
    EXPECT_TRUE(BoardHasTeardropsOnLayerClass(board, eV6_BottomLayer));
    EXPECT_FALSE(BoardHasTeardropsOnLayerClass(board, eV6_TopLayer));
}

}  // namespace
}  // namespace quorvel::test
