// The stacks of a rigid-flex board's regions.
#include <gmock/gmock.h>

#include <cmath>

#include "board3d/stacks.h"
#include "geometry/clipping/clipper_bridge.h"
#include "geometry/list/list_measures.h"
#include "placement/build/rigidflex/rigid_flex.h"
#include "tests/placement/build/build_fixture.h"
#include "tests/support/outlines.h"

namespace quorvel::test {
namespace {

using testing::ElementsAre;

/// The area of a closed chain of lines, by the shoelace formula.
double AreaOf(const TBoardOutlineObjectList& shape) {
    // Signed until the end: a chain running clockwise gives a negative sum, hence the absolute
    // value on return.
    double twice = 0.0;
    for (const TOutlineObject& element : shape) {
        // Takes the end points only, so an arc would count as its chord. For a unit square from
        // (0, 0) the four terms are 0, 1, 1 and 0, which gives an area of 1.
        twice += element.X1 * element.Y2 - element.X2 * element.Y1;
    }
    return std::abs(twice) / 2.0;
}

// Works from the extents of the rings and is right only for rectangles along the axes. Rings that
// lie apart give 0, and a ring with itself gives its own area.
double OverlapOf(const Ring& a, const Ring& b) {
    const auto span = [](const Ring& ring, auto coordinate) {
        const auto [low, high] = std::ranges::minmax(ring, {}, coordinate);
        // Cast to double here so that the areas are not multiplied in the integer type of the
        // coordinates.
        return std::pair{static_cast<double>(coordinate(low)), static_cast<double>(coordinate(high))};
    };
    const auto x = [](const TCoordPoint& point) { return point.X; };
    const auto y = [](const TCoordPoint& point) { return point.Y; };
    const auto [ax1, ax2] = span(a, x);
    const auto [ay1, ay2] = span(a, y);
    const auto [bx1, bx2] = span(b, x);
    const auto [by1, by2] = span(b, y);
    // For slot and rigid the spans share 800 to 1000 and 200 to 300 mils, so the overlap is 200 by
    // 100 mils.
    return std::max(0.0, std::min(ax2, bx2) - std::max(ax1, bx1)) *
           std::max(0.0, std::min(ay2, by2) - std::max(ay1, by1));
}

// A board with a rigid and a flexible region side by side and one slot across both. Tests may add
// further regions before they call the build, which fills stacks through rigidFlex.
class RigidFlexStacks : public PlacementBuildTest {
protected:
    void SetUp() override {
        // Not zero, so that profiles left in absolute coordinates are told from those relative to
        // the origin.
        board->Edit().origin = {Mils(100), Mils(50)};
        const std::vector<StackLayer> layers = {
            {eV6_TopLayer, eCore, Mils(20)}, {SignalLayer(2), ePrePreg, Mils(8)}, {eV6_BottomLayer}};
        SetStack(board, layers, eLayerStackCustom);
        // The rigid part has all three copper layers, the flexible one only the lower two, so the
        // regions cannot be served by one and the same stack.
        AddSubstack(board, "RigidStack", false, {eV6_TopLayer, SignalLayer(2), eV6_BottomLayer});
        AddSubstack(board, "FlexStack", true, {SignalLayer(2), eV6_BottomLayer});
        AddBoardCutout(board, rigid, "Rigid1", "RigidStack");
        AddBoardCutout(board, flex, "Flex1", "FlexStack");
        // The same helper serves both purposes: with a region and a stack name the ring is a
        // region, without them it is an opening in the board.
        AddBoardCutout(board, slot);
        names.FPcbAssemblyPath = home / "asm/";
        names.FBoardPartFileName = home / "asm/Board.prt";
        settings.FAssemblyExt = ".asm";
        settings.FLibPartExt = ".prt";
        settings.FMultiLayerMode = true;
        settings.fCreateRigidFlexAssembly = true;
    }

    const Ring rigid = RectangleRing(0, 0, Mils(1000), Mils(500));
    const Ring flex = RectangleRing(Mils(1000), 0, Mils(2000), Mils(500));
    // Crosses the common edge at 1000 mils and runs 300 mils past the end of the flexible region,
    // so it has to be clipped for both.
    const Ring slot = RectangleRing(Mils(800), Mils(200), Mils(2300), Mils(300));
    // Declared ahead of rigidFlex, which is built with it: members are initialised in the order of
    // their declaration.
    BoardStacks stacks;
    RigidFlexBuild rigidFlex{context, settings, names, stacks, reports};
};

TEST_F(RigidFlexStacks, EachRegionGetsItsStackProfileAndTheCutOutInsideIt) {
    PopulateRigidFlexBoardStacks(rigidFlex);
    ASSERT_EQ(stacks.fRigidFlexBoardStacks.Count(), 2);
    double cutOutArea = 0.0;
    // Stacks come in the order in which the regions were added, so the index is enough to find the
    // region that belongs to each.
    for (const auto& [index, region] : {std::pair{0, &rigid}, std::pair{1, &flex}}) {
        const TMultiLayerObjectList& stack = stacks.fRigidFlexBoardStacks[index];
        SCOPED_TRACE(stack.fName);
        const Box box = GetBoundingRectangle(stack.fPcbProfile);
        // The first point of a region's ring serves as its lower left corner, shifted by the
        // origin of 100 and 50 mils.
        EXPECT_EQ(box.xl, (*region)[0].X - Mils(100));
        EXPECT_EQ(box.yl, (*region)[0].Y - Mils(50));
        // The full area of the region: the slot must appear among the cut-outs and not be taken
        // out of the profile as well.
        EXPECT_DOUBLE_EQ(AreaOf(stack.fPcbProfile), OverlapOf(*region, *region));
        EXPECT_EQ(stack.fRigidFlexAssemblyName, stack.fName + "_Assembly.asm");
        EXPECT_EQ(stack.fPcbProfile.fRigidFlexPartName.str(), names.FPcbAssemblyPath + stack.fName + ".asm");
        double area = 0.0;
        // Summed because the clipped slot may come as more than one piece. Expected are 200 by 100
        // mils in the rigid region and 1000 by 100 in the flexible one.
        for (const TBoardOutlineObjectList& piece : stack.fPcbCutOuts) {
            area += AreaOf(piece);
        }
        EXPECT_NEAR(area, OverlapOf(slot, *region), 1.0);
        cutOutArea += area;
    }
    EXPECT_THAT(stacks.fRigidFlexBoardStacks[0].fName, "Rigid1");
    EXPECT_NEAR(cutOutArea, OverlapOf(slot, rigid) + OverlapOf(slot, flex), 2.0);
    // The text behind << is evaluated only when the check fails, so the first line is not read
    // from an empty list.
    EXPECT_TRUE(reports.FErrorReportList.empty()) << reports.FErrorReportList[0];
}

TEST_F(RigidFlexStacks, ASecondCallGivesTheSameStacks) {
    PopulateRigidFlexBoardStacks(rigidFlex);
    // A copy, since the second call refills the list it is taken from. Stacks added to the old
    // ones would make four instead of two.
    const quorvel::List<TMultiLayerObjectList> first = stacks.fRigidFlexBoardStacks;
    PopulateRigidFlexBoardStacks(rigidFlex);
    EXPECT_TRUE(stacks.fRigidFlexBoardStacks == first);
}

// "rigid1" differs from the earlier "Rigid1" in case alone, which is one file where file names
// ignore case, so it gets "_1" and an error line. The slash of "../Flex" becomes "_", which keeps
// its files in the assembly folder.
TEST_F(RigidFlexStacks, RegionNamesNeverShareAFileNorNameAnotherFolder) {
    AddBoardCutout(board, RectangleRing(0, Mils(600), Mils(100), Mils(700)), "rigid1", "RigidStack");
    AddBoardCutout(board, RectangleRing(0, Mils(800), Mils(100), Mils(900)), "../Flex", "FlexStack");
    PopulateRigidFlexBoardStacks(rigidFlex);
    ASSERT_EQ(stacks.fRigidFlexBoardStacks.Count(), 4);
    EXPECT_EQ(stacks.fRigidFlexBoardStacks[2].fRigidFlexAssemblyName, "rigid1_1_Assembly.asm");
    EXPECT_EQ(stacks.fRigidFlexBoardStacks[3].fRigidFlexAssemblyName, ".._Flex_Assembly.asm");
    EXPECT_EQ(stacks.fRigidFlexBoardStacks[3].fMultiLayerPartAssemblyName,
              names.FPcbAssemblyPath + ".._Flex_BoardOutline.asm");
    EXPECT_THAT(reports.FErrorReportList,
                testing::Contains(testing::HasSubstr("Board region name not unique : rigid1")));
}

TEST_F(RigidFlexStacks, ASquareTabStaysCornersAndARoundEndBecomesAnArc) {
    // Three sides of the tab lie on one circle; the round end is a half circle of 5 degree chords.
    const Ring tab = {{0, Mils(600)},           {Mils(1000), Mils(600)},  {Mils(1000), Mils(900)},
                      {Mils(2000), Mils(900)},  {Mils(2000), Mils(1900)}, {Mils(1000), Mils(1900)},
                      {Mils(1000), Mils(1600)}, {0, Mils(1600)}};
    Ring rounded = {{0, Mils(2000)}, {Mils(1000), Mils(2000)}};
    // Gives the 35 points between the ends of the half circle, which are set exactly at (1000,
    // 2000) and (1000, 2500) mils, 36 chords in all.
    for (int degrees = -85; degrees < 90; degrees += 5) {
        const double radians = degrees * M_PI / 180.0;
        rounded.push_back({Mils(1000) + static_cast<TCoord>(std::lround(Mils(250) * std::cos(radians))),
                           Mils(2250) + static_cast<TCoord>(std::lround(Mils(250) * std::sin(radians)))});
    }
    rounded.push_back({Mils(1000), Mils(2500)});
    rounded.push_back({0, Mils(2500)});
    AddBoardCutout(board, tab, "RigidTab", "RigidStack");
    AddBoardCutout(board, rounded, "FlexRound", "FlexStack");
    PopulateRigidFlexBoardStacks(rigidFlex);
    ASSERT_EQ(stacks.fRigidFlexBoardStacks.Count(), 4);

    const TBoardOutlineObjectList& tabProfile = stacks.fRigidFlexBoardStacks[2].fPcbProfile;
    EXPECT_EQ(KindsOf(tabProfile), "LLLLLLLL");
    const double square = 1e3 * kCoordsPerMil * 1e3 * kCoordsPerMil;
    // The tab consists of two squares with sides of 1000 mils, shifted against each other by 300.
    // Bending its three sides into an arc would change this area.
    EXPECT_DOUBLE_EQ(AreaOf(tabProfile), 2 * square);
    const Box box = GetBoundingRectangle(tabProfile);
    EXPECT_EQ(box.xh, Mils(2000) - Mils(100));
    EXPECT_EQ(box.yh, Mils(1900) - Mils(50));

    const TBoardOutlineObjectList& roundProfile = stacks.fRigidFlexBoardStacks[3].fPcbProfile;
    // The lower edge, one arc for all 36 chords, the upper edge and the closing left edge. The
    // assertion also makes sure that element 1, used next, is the arc.
    ASSERT_EQ(KindsOf(roundProfile), "LALL") << KindsOf(roundProfile);
    EXPECT_NEAR(roundProfile[1].Rad, Mils(250), 2 * kClipTolerance);
}

}  // namespace
}  // namespace quorvel::test
