/*
 * Checks solder mask openings at two levels: the outline that a single pad or via adds, and the
 * filtering and growing of a list of regions by their expansion. Pads and vias are edited in place
 * between calls, so each expectation holds for the state set just above it. Sizes are checked
 * through areas, extents or the radius of the circle, with expected values worked out by hand.
 */
#include "board3d/features/mask/openings.h"

#include "geometry/list/extents.h"
#include "tests/board3d/features/area_measures.h"

namespace quorvel::test {
namespace {

using testing::IsEmpty;

constexpr double kMil = 10000.0;

using SolderMaskOpenings = FeatureTest;

// Starts from a new list each time, so an empty result means that the pad added nothing on that
// layer.
TBoardOutlineObjectList PadOpening(const PadPtr& pad, TV7_Layer layer) {
    TBoardOutlineObjectList list;
    AddPadSolderMaskOutline(pad, layer, list);
    return list;
}

TEST_F(SolderMaskOpenings, APadOpensOnTheSidesItLiesOnUnlessTented) {
    const auto through = AddPad(board, eV6_MultiLayer, {Mils(100), 0}, Mils(60), Mils(60), eRounded, Mils(30));
    const auto top = AddPad(board, eV6_TopLayer, {Mils(200), 0}, Mils(60), Mils(40), eRectangular);
    EXPECT_NEAR(SignedArea(PadOpening(through, eV6_TopLayer)), M_PI * 30 * 30 * kMil * kMil, 1.0);
    EXPECT_NEAR(SignedArea(PadOpening(through, eV6_BottomLayer)), M_PI * 30 * 30 * kMil * kMil, 1.0);
    EXPECT_NEAR(std::abs(SignedArea(PadOpening(top, eV6_TopLayer))), 60 * 40 * kMil * kMil, 1.0);
    EXPECT_THAT(PadOpening(top, eV6_BottomLayer), IsEmpty());
    // A through pad opens on the two outer sides only; an inner layer gets nothing.
    EXPECT_THAT(PadOpening(through, eV6_MidLayer1), IsEmpty());
    through->Edit().tentingBottom = true;
    EXPECT_THAT(PadOpening(through, eV6_BottomLayer), IsEmpty());
    EXPECT_FALSE(PadOpening(through, eV6_TopLayer).empty());
}

TEST_F(SolderMaskOpenings, ARoundPadOpensByTheLargerOfHoleAndSizeAndAnOffsetTurnsWithThePad) {
    const auto drilled = AddPad(board, eV6_MultiLayer, {0, 0}, Mils(40), Mils(40), eRounded, Mils(50));
    drilled->EditCommon().maskExpansion = Mils(4);
    // The 50 mil hole is larger than the 40 mil pad, so the radius is 25 mil from the hole plus 4
    // mil of expansion, 29 mil.
    EXPECT_NEAR(SignedArea(PadOpening(drilled, eV6_TopLayer)), M_PI * 29 * 29 * kMil * kMil, 1.0);

    const auto offset = AddPad(board, eV6_TopLayer, {Mils(500), 0}, Mils(40), Mils(20), eRectangular);
    offset->Edit().rotation = 90.0;
    // The offset is given in the pad's own frame. Turned by 90 degrees, (30, 0) becomes (0, 30),
    // which puts the centre at (500, 30) mil; an area alone would not show this.
    offset->Edit().top.offset = {Mils(30), 0};
    const std::optional<Box> extent = GetTrueExtents(PadOpening(offset, eV6_TopLayer));
    ASSERT_TRUE(extent);
    EXPECT_NEAR(extent->Centre().x, 500 * kMil, 1.0);
    EXPECT_NEAR(extent->Centre().y, 30 * kMil, 1.0);
}

TEST_F(SolderMaskOpenings, AViaOpensByItsSizeAndExpansionUnlessTentedOrClosed) {
    const auto via = AddVia(board, {0, 0}, 2000, 1000);
    const auto opening = [&] {
        TBoardOutlineObjectList list;
        const bool added = AddViaSolderMaskOutline(*via, eV6_TopLayer, list);
        // The return value has to agree with whether an outline was really added.
        EXPECT_EQ(added, !list.empty());
        return list;
    };
    // The via's radius is 1000, so expansions of -2000 and -1500 give radii of -1000 and -500 and
    // no opening, while -500 leaves a circle of radius 500.
    via->EditCommon().maskExpansion = -2000;
    EXPECT_THAT(opening(), IsEmpty());
    via->EditCommon().maskExpansion = -1500;
    EXPECT_THAT(opening(), IsEmpty());
    via->EditCommon().maskExpansion = -500;
    const TBoardOutlineObjectList list = opening();
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list.First().Rad, 500);
    EXPECT_EQ(list.fAttributeName, "Via");
    via->Edit().tentingTop = true;
    EXPECT_THAT(opening(), IsEmpty());
}

TEST_F(SolderMaskOpenings, RegionsGoForANegativeExpansionAndGrowByOneBeyondTheTolerance) {
    TShapeList regions;
    for (const double expansion : {-1.0, 50.0, 200.0}) {
        regions.Add(RectangleOf({0, 0, 100 * kMil, 100 * kMil}));
        regions.Last().fSolderMaskExpansion = expansion;
        // The name carries the expansion, so that the survivors can be told apart after the
        // removal, and it has to outlast the growing too.
        regions.Last().fListName = std::to_string(static_cast<int>(expansion));
    }
    RemoveNegativeExpansionOutlines(regions);
    ExpandNonZeroOutlines(regions);
    ASSERT_EQ(regions.Count(), 2);
    // Compared as a whole with a freshly built rectangle: an expansion of 50 must leave the shape
    // and its fields untouched.
    EXPECT_EQ(regions[0], [] {
        TBoardOutlineObjectList r = RectangleOf({0, 0, 100 * kMil, 100 * kMil});
        r.fSolderMaskExpansion = 50.0;
        r.fListName = "50";
        return r;
    }());
    // Each edge moves out by 200, so a side gains 400.
    EXPECT_NEAR(std::abs(SignedArea(regions[1])), (100 * kMil + 400) * (100 * kMil + 400), 1.0);
    EXPECT_EQ(regions[1].fListName, "200");
}

}  // namespace
}  // namespace quorvel::test
