/*
 * Builds solder mask sheets for a small drawn board and compares them with areas assembled from
 * plain circles and rectangles. The fixture sets a rounded profile, TopOpenings turns the board's
 * pads and vias into lists, and BuildSolderMaskSheet replaces those lists with the finished sheet.
 * BoardArea restates the same profile for the expected side, so the two must change together.
 * Further cases cover a sheet without openings, the pull-back from the edge, and inputs that must
 * end in an error line.
 */
#include "board3d/features/mask/solder_mask_sheet.h"

#include "board/access/gather.h"
#include "board/coordinates.h"
#include "board3d/features/mask/openings.h"
#include "tests/board3d/features/area_measures.h"

namespace quorvel::test {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

// Coordinates run at 10000 units to the mil, so the board measures 20,000,000 by 10,000,000 units
// with its lower left corner at zero.
constexpr double kMil = 10000.0;
constexpr Box kBoard{0, 0, 2000 * kMil, 1000 * kMil};

class SolderMaskSheet : public AreaFeatureTest {
protected:
    SolderMaskSheet() { Stack().fPcbProfile = RoundedRectangleOf(kBoard, 50 * kMil); }

    /// The openings of the board's pads and vias on the top, as the conversion makes them.
    TShapeList TopOpenings() {
        // The group opens with an empty list that holds the name and side, which the finished
        // sheet is later expected to carry.
        TShapeList openings = Group("TopSolderMask", true, {TBoardOutlineObjectList{}});
        for (const PrimitivePtr& object : GetBoardObjectsByObjectSetAllLayers(board, {ePadObject, eViaObject})) {
            TBoardOutlineObjectList list;
            if (const auto pad = As<IPCB_Pad>(object)) {
                AddPadSolderMaskOutline(pad, eV6_TopLayer, list);
            } else if (const auto via = As<IPCB_Via>(object)) {
                AddViaSolderMaskOutline(*via, eV6_TopLayer, list);
            }
            // An object that yields no outline adds no list.
            if (!list.empty()) {
                openings.Add(std::move(list));
            }
        }
        return openings;
    }

    // The two crossed rectangles cover everything except the four corner squares, and a 50 mil
    // circle in each corner completes the rounding. The radius has to match the one given to the
    // profile.
    BgArea BoardArea() const {
        // The rounded corners, exactly as the profile has them.
        return BgUnion({BgRectangle(Grown(kBoard, -50 * kMil)),
                        BgRectangle({kBoard.xl + 50 * kMil, kBoard.yl, kBoard.xh - 50 * kMil, kBoard.yh}),
                        BgRectangle({kBoard.xl, kBoard.yl + 50 * kMil, kBoard.xh, kBoard.yh - 50 * kMil}),
                        BgCircle({50 * kMil, 50 * kMil}, 50 * kMil), BgCircle({1950 * kMil, 50 * kMil}, 50 * kMil),
                        BgCircle({50 * kMil, 950 * kMil}, 50 * kMil), BgCircle({1950 * kMil, 950 * kMil}, 50 * kMil)});
    }
};

TEST_F(SolderMaskSheet, IsTheBoardLessTheUnionOfTheOpeningsAndLiesInsideTheBoard) {
    std::vector<BgPolygon> openings;
    for (int i = 0; i < 12; ++i) {
        for (int j = 0; j < 6; ++j) {
            // Pad centres run from 150 to 1690 mil across and from 150 to 850 mil up, so the whole
            // grid stays clear of the edge.
            const Point at{(150 + 140 * i) * kMil, (150 + 140 * j) * kMil};
            AddPad(board, eV6_TopLayer, ToCoordPoint(at), Mils(60), Mils(60));
            openings.push_back(BgCircle(at, 30 * kMil));
            if (i % 3 == 0) {
                // The via sits 40 mil from its pad, less than the two radii of 30 and 25 together,
                // so the openings overlap. Subtracting them one by one would remove the shared
                // part twice.
                const Point via = at + Point{40 * kMil, 0};
                // No size is given, so the 25 mil radius expected below rests on the via's
                // defaults.
                Add<standin::PcbVia>(board, eV6_MultiLayer, {.x = RoundToCoord(via.x), .y = RoundToCoord(via.y)});
                openings.push_back(BgCircle(via, 25 * kMil));
            }
        }
    }
    // One across the edge, one outside, and one tented.
    AddPad(board, eV6_TopLayer, {Mils(2000), Mils(500)}, Mils(80), Mils(40), eRectangular);
    // The pad spans 1960 to 2040 mil and the board ends at 2000, so half of this rectangle drops
    // out when the difference is taken.
    openings.push_back(BgRectangle({1960 * kMil, 480 * kMil, 2040 * kMil, 520 * kMil}));
    // Neither this pad, which starts at 2160 mil, nor the tented one after it is added to the
    // expected openings. If either cut the sheet, the area would come out too small.
    AddPad(board, eV6_TopLayer, {Mils(2200), Mils(500)}, Mils(80), Mils(80));
    AddPad(board, eV6_MultiLayer, {Mils(100), Mils(900)}, Mils(60), Mils(60))->Edit().tentingTop = true;

    TShapeList sheet = TopOpenings();
    BuildSolderMaskSheet(state, true, sheet);

    const double expected = bg::area(BgDifference(BoardArea(), BgUnion(openings)));
    const double openingArea = bg::area(BoardArea()) - expected;
    EXPECT_NEAR(MarkedArea(sheet), expected, 0.001 * openingArea);
    EXPECT_TRUE(Encloses(Grown(kBoard, 1.0), ExtentOf(sheet)));
    EXPECT_EQ(sheet.First().fListName, "TopSolderMask");
    EXPECT_FALSE(sheet.First().fIsVudedoPolygonHole);
    EXPECT_THAT(reports.FErrorReportList, IsEmpty());
}

TEST_F(SolderMaskSheet, WithoutOpeningsIsTheWholeBoardAndTheRulesPullItsEdgeBack) {
    TShapeList sheet = Group("BottomSolderMask", false, {TBoardOutlineObjectList{}});
    BuildSolderMaskSheet(state, false, sheet);
    ASSERT_EQ(sheet.Count(), 1);
    EXPECT_NEAR(MarkedArea(sheet), bg::area(BoardArea()), 1e-4 * bg::area(BoardArea()));
    EXPECT_EQ(sheet.First().fListName, "BottomSolderMask");
    EXPECT_FALSE(sheet.First().fTop);

    // The group is made again because the first build has already replaced its contents.
    store.SetBooleanInRegistry(kSolderMaskUseRulesKey, true);
    sheet = Group("BottomSolderMask", false, {TBoardOutlineObjectList{}});
    BuildSolderMaskSheet(state, false, sheet);
    const Box extent = ExtentOf(sheet);
    // The edge moves in by 150000 units, or 15 mil: the left side goes from 0 to 150000 and the
    // top from 10,000,000 to 9,850,000.
    EXPECT_NEAR(extent.xl, 150000, 1.0);
    EXPECT_NEAR(extent.yh, kBoard.yh - 150000, 1.0);
}

TEST_F(SolderMaskSheet, ThatCannotBeMadeIsRefusedWithAnErrorLineNotTurnedInsideOut) {
    // A side of 1e19 is beyond a signed 64-bit integer, which ends near 9.2e18. The sheet must
    // come back empty, not as the bare openings.
    TShapeList sheet = Group("TopSolderMask", true, {RectangleOf({0, 0, 1e19, 1e19})});
    BuildSolderMaskSheet(state, true, sheet);
    EXPECT_THAT(sheet, IsEmpty());
    ASSERT_EQ(reports.FErrorReportList.Count(), 1);
    EXPECT_THAT(reports.FErrorReportList[0], HasSubstr("Solder Mask on Top"));

    // Without a profile there is no board to cut from. The first error line is still in the list,
    // hence the look at the last one.
    Stack().fPcbProfile.Clear();
    sheet = Group("TopSolderMask", true, {RectangleOf({0, 0, kMil, kMil})});
    BuildSolderMaskSheet(state, true, sheet);
    EXPECT_THAT(sheet, IsEmpty());
    EXPECT_THAT(reports.FErrorReportList.Last(), HasSubstr("empty"));
}

}  // namespace
}  // namespace quorvel::test
