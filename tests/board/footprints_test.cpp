/*
 * Measures component footprints on a test board and checks the names derived for them. The
 * fixture's component gains copper, drawings and texts step by step, and two helpers reduce a
 * captured outline or pads rectangle to its bounding box, so that one comparison shows which
 * members counted. Outlines are expected in the component's own frame, not where it is placed on
 * the board.
 */
#include <gmock/gmock.h>

#include "board/access/queries.h"
#include "board/capture/footprints.h"
#include "geometry/list/list_measures.h"
#include "tests/support/boards.h"
#include "tests/support/editor.h"
#include "tests/support/near.h"
#include "tests/support/outlines.h"

namespace quorvel::test {
namespace {

using ::testing::ElementsAre;

struct Footprints : EditorTest {
    // Also fails when the outline is not made of four lines, however well its extents fit.
    Box Outline() const {
        TBoardOutlineObjectList outline;
        GetComponentOutline(component, outline);
        EXPECT_EQ(KindsOf(outline), "LLLL");
        return GetBoundingRectangle(outline);
    }

    Box PadsRectangle() const {
        TBoardOutlineObjectList rectangle;
        GetComponentPadsRectangle(component, rectangle);
        return GetBoundingRectangle(rectangle);
    }

    std::shared_ptr<standin::PcbComponent> component = AddComponent(board, "U1");
};

TEST_F(Footprints, RectanglesCoverCopperAndOverlaysButNoTexts) {
    AddText(component, eV6_TopOverlay, {90000, 90000}, "pin 1");
    AddPad(component, eV6_Mechanical1, {70000, 70000}, 2000, 2000);
    EXPECT_EQ(GetComponentBoundingRectangle(component), kNoObjectsRectangle);

    AddFill(component, eV6_BottomOverlay, {1000, 2000, 3000, 4000});
    // Without a pad on copper, the rectangle falls back to the fill.
    EXPECT_EQ(PadsRectangle(), (Box{1000, 2000, 3000, 4000})) << "no pad is measured";

    AddPad(component, eV6_MultiLayer, {10000, 10000}, 2000, 4000, eRectangular);
    EXPECT_EQ(GetComponentBoundingRectangle(component), (TCoordRect{1000, 2000, 11000, 12000}));
    EXPECT_EQ(PadsRectangle(), (Box{9000, 8000, 11000, 12000}));
}

TEST_F(Footprints, TheOutlineIsTheSameWhereverAndHoweverTheComponentLies) {
    AddTrack(component, eV6_TopOverlay, {0, 0}, {-30000, -20000});
    AddArc(component, eV6_Mechanical1, {40000, 0}, 15000, 300, 60);
    // Turned by 90 degrees about its centre (0, 30000), the fill stands upright and sets the top
    // at 50000. The track sets left and bottom, and the arc, which passes angle 0, sets the right
    // at 40000 + 15000.
    AddFill(component, eV6_TopLayer, {-20000, 29000, 20000, 31000}, 90);
    AddText(component, eV6_TopOverlay, {900000, 900000}, "far");
    AddPad(component, eV6_TopLayer, {-900000, 0}, 2000, 2000);
    for (const TV6_Layer side : {eV6_TopLayer, eV6_BottomLayer}) {
        for (const double rotation : {0.0, 30.0, 180.0, 270.0}) {
            component->Place({Mils(500), Mils(300)}, rotation, side);
            EXPECT_THAT(Outline(), NearBox({-30000, -20000, 55000, 50000}, 2.0)) << rotation;
        }
    }
}

TEST_F(Footprints, PadsMakeUpForADrawingThatIsMissingOrFlat) {
    AddPad(component, eV6_TopLayer, {-20000, 0}, 10000, 20000, eRectangular);
    AddPad(component, eV6_TopLayer, {20000, 0}, 10000, 20000, eRectangular);
    AddBody(component, eV6_Mechanical1, RectangleRing(0, 0, 90000, 90000), {});
    AddText(component, eV6_TopOverlay, {0, 0}, "a");
    AddText(component, eV6_TopOverlay, {90000, 90000}, "b");
    EXPECT_EQ(Outline(), (Box{-25000, -10000, 25000, 10000}));

    AddTrack(component, eV6_TopOverlay, {0, 30000}, {40000, 30000});
    EXPECT_EQ(Outline(), (Box{-25000, -10000, 40000, 30000}));
    component->Place({}, 45, eV6_TopLayer);
    // Were flatness judged on the board, the turned line would have height, the pads would drop
    // out and the lower edge would rise.
    EXPECT_LE(Outline().yl, -10000) << "the line is still flat in the component's frame";
}

TEST_F(Footprints, Names) {
    AddComponent(board, "R1", {}, eV6_TopLayer, 0, "0603");
    EXPECT_THAT(GetComponentsWithoutPattern(board), ElementsAre("U1"));

    const TStringList table = {"r 1=\"RES 0603.step\"", "C/1="};
    // The key matches without regard to case, and the quotes and the extension go. An empty value,
    // as for C/1, leaves the name itself with its illegal characters replaced.
    EXPECT_EQ(NameValueToLegalName("R 1", table, true), "RES 0603");
    EXPECT_EQ(NameValueToLegalName("R 1", table, false), "R_1");
    EXPECT_EQ(NameValueToLegalName("C/1", table, true), "C_1");
}

}  // namespace
}  // namespace quorvel::test
