/*
 * Cuts feature groups at the board's outline and at its cut-outs, and compares what is left with
 * areas worked out by Boost or by hand. The fixture puts a rectangular profile on the stack, and
 * the clipping functions then change the group in place through the shared state. A group that
 * cannot be cut must come back unchanged with one error line. The last test fills the through
 * holes from the board's pads instead of clipping a group.
 */
#include "board3d/features/boardclip/board_clipping.h"

#include "board3d/features/areas/area_polygons.h"
#include "geometry/clipping/element_shapes.h"
#include "tests/board3d/features/area_measures.h"

namespace quorvel::test {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

constexpr double kMil = 10000.0;
constexpr Box kBoard{0, 0, 1000 * kMil, 600 * kMil};

Box MilBox(double xl, double yl, double xh, double yh) {
    return {xl * kMil, yl * kMil, xh * kMil, yh * kMil};
}

class BoardClipping : public AreaFeatureTest {
protected:
    // Each test starts with this outline; a test that needs cut-outs or no profile changes the
    // stack itself.
    BoardClipping() { Stack().fPcbProfile = RectangleOf(kBoard); }
};

TEST_F(BoardClipping, CutsShapesAtTheEdgeKeepsTheirHolesAndLeavesThoseInsideAsTheyAre) {
    // The board ends at x = 1000 mil, so half of this bar stays: 100 x 20 mil.
    const Box across = MilBox(900, 100, 1100, 120);
    const Box outside = MilBox(1100, 300, 1200, 320);
    const Box frameOuter = MilBox(850, 400, 1100, 550);
    // Lies wholly on the board, so the cut at x = 1000 shortens the frame around it to 150 x 150
    // mil but must leave the hole closed.
    const Box frameInner = MilBox(870, 450, 950, 500);
    TShapeList shapes{RectangleOf(across), RectangleOf(outside)};
    shapes.Append(FrameShapes(frameOuter, frameInner));
    const TBoardOutlineObjectList inside = RoundedRectangleOf(MilBox(100, 100, 200, 150), 10 * kMil);
    shapes.Add(inside);
    TShapeList group = Group("TopOverlay", true, shapes);

    ExcludeShapeElementsOutsideBoardOutline(state, group);

    const BgArea expected =
        BgIntersection(BgUnion({BgRectangle(across), BgRectangle(outside), BgFrame(frameOuter, frameInner)}),
                       BgArea{BgRectangle(kBoard)});
    // The rounded rectangle is added by its own measure because Boost gets only the straight
    // shapes. MarkedArea subtracts marked lists alone and the frame's hole went in unmarked, so
    // the sum also shows that clipping sets the mark.
    EXPECT_NEAR(MarkedArea(group), bg::area(expected) + SignedArea(inside), 1.0);
    EXPECT_TRUE(Encloses(Grown(kBoard, 1.0), ExtentOf(group)));
    EXPECT_EQ(group.First().fListName, "TopOverlay");
    EXPECT_EQ(std::ranges::count_if(group, [](const auto& list) { return list.fIsVudedoPolygonHole; }), 1);
    // Equality holds only because this list isn't the first: Group writes the name and side into
    // the first one.
    EXPECT_TRUE(std::ranges::any_of(group, [&](const auto& list) { return list == inside; }));
    EXPECT_THAT(reports.FErrorReportList, IsEmpty());
}

TEST_F(BoardClipping, CutOutsTakeTheirAreaAwayAndRegionsWithHolesStayWhole) {
    Stack().fPcbCutOuts.Add(RectangleOf(MilBox(300, 200, 500, 400)));
    // Far outside the board, yet its attribute keeps it from being cut.
    TBoardOutlineObjectList region = RectangleOf(MilBox(1200, 0, 1300, 100));
    region.fAttributeName = kRegionWithHoleId;
    TShapeList group = Group(
        "TopTracks", true, {RectangleOf(MilBox(200, 290, 600, 310)), RectangleOf(MilBox(350, 250, 450, 350)), region});

    ExcludeShapeElementsOutsideBoardOutline(state, group);
    ExcludeShapeElementsInsideCutOuts(state, group);

    // The 400 mil bar loses x = 300 to 500 and keeps 200 x 20; the second rectangle lies within
    // the cut-out and vanishes; the region keeps its 100 x 100.
    EXPECT_NEAR(MarkedArea(group), 200 * 20 * kMil * kMil + 100 * 100 * kMil * kMil, 1.0);
    EXPECT_EQ(group.Last().fAttributeName, kRegionWithHoleId);
    EXPECT_EQ(group.First().fListName, "TopTracks");
}

TEST_F(BoardClipping, WhatCannotBeCutStaysAsItCameWithAnErrorLineThatNamesFeatureAndSide) {
    TBoardOutlineObjectList text;
    text.AddText({0, 0}, 0, 100, {}, "A", false, false, false);
    const auto check = [&](TShapeList group, std::string_view why) {
        const TShapeList before = group;
        // Emptied for each case, so that the count of one below covers this call alone.
        reports.FErrorReportList.Clear();
        ExcludeShapeElementsOutsideBoardOutline(state, group);
        EXPECT_EQ(group, before);
        ASSERT_EQ(reports.FErrorReportList.Count(), 1);
        EXPECT_THAT(reports.FErrorReportList[0], HasSubstr("BottomTracks on Bottom"));
        EXPECT_THAT(reports.FErrorReportList[0], HasSubstr(why));
    };
    check(Group("BottomTracks", false, {RectangleOf(MilBox(900, 0, 1100, 10)), text}), "stroked");
    // 1e19 is more than a signed 64-bit integer can hold, which ends at about 9.2e18.
    check(Group("BottomTracks", false, {RectangleOf({0, 0, 1e19, 1e19})}), "shape 0");
    // Cleared last, because the cases above need an outline to get as far as their own errors.
    Stack().fPcbProfile.Clear();
    check(Group("BottomTracks", false, {RectangleOf(MilBox(900, 0, 1100, 10))}), "board outline");
}

TEST_F(BoardClipping, CastellatedHolesComeFromTheBoardAndLeaveTheProfileWhole) {
    EXPECT_FALSE(PopulateBoardOutlineForPcbWithCastellatedHoles(state));
    // Centred on the board's lower edge, y = 0, so that the edge runs through the pad.
    AddPad(board, eV6_MultiLayer, {Mils(500), 0}, Mils(60), Mils(60), eRounded, Mils(40));
    ASSERT_TRUE(PopulateBoardOutlineForPcbWithCastellatedHoles(state));
    EXPECT_FALSE(Stack().fThroughHoles.First().empty());
    // The profile keeps its full 1000 x 600 mil: the holes are stored beside it, not taken out of
    // it.
    EXPECT_NEAR(SignedArea(Stack().fPcbProfile), 1000 * 600 * kMil * kMil, 1e-6 * 1000 * 600 * kMil * kMil);
}

}  // namespace
}  // namespace quorvel::test
