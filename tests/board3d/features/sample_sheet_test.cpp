/*
 * Checks the solder mask sheet of a sample board against an area worked out separately from the
 * board's own pads and vias. The fixture opens the board and fills the shared state, Openings
 * gathers the lists the sheet is cut from, and the test measures each side twice, with and without
 * cutting to the board. OpenSample has to run first, because the expected area and the sheet both
 * rest on the profile it leaves in stacks.
 */
#include "board/access/gather.h"
#include "board/coordinates.h"
#include "board3d/features/mask/solder_mask_sheet.h"
#include "board3d/features/objects/object_lists.h"
#include "board3d/features/reading.h"
#include "board3d/prepare/export_preparation.h"
#include "board3d/readers/outline/board_outline.h"
#include "geometry/list/list_transforms.h"
#include "standin/file/board_file.h"
#include "tests/board3d/features/area_measures.h"
#include "tests/support/boost_copper.h"
#include "tests/support/samples.h"

namespace quorvel::test {
namespace {

using testing::IsEmpty;

class SampleSolderMask : public FeatureTest {
protected:
    void OpenSample(const std::string& name) {
        board = editor.OpenBoard(standin::LoadBoard(server, SamplePath(name)));
        // The calls below receive the context instead of the board, so the board has to be in
        // place before them.
        context.FBoard = board;
        PopulateMultiLayerObjectList(context, settings, stacks, reports);
        ASSERT_TRUE(GetBoardOutlineOnlyAndScale(ReaderOf(state), 1.0));
    }

    /// The openings of one side as the pipeline has them: relative to the origin, one list per object.
    TShapeList Openings(bool top) {
        const TV7_Layer layer = top ? eV6_TopLayer : eV6_BottomLayer;
        // One empty list leads the others and carries the name and side. Without it First() would
        // have no element to label.
        TShapeList openings{TBoardOutlineObjectList{}};
        openings.First().fListName = top ? "TopSolderMask" : "BottomSolderMask";
        openings.First().fTop = top;
        ObjectsToObjectLists(state, olSOLDERMASK, GetBoardObjectsByObjectSetAllLayers(board, {ePadObject, eViaObject}),
                             top, layer, openings);
        const Point origin = BoardOrigin(board);
        // Board coordinates become relative to the origin here: with the origin at (300, 200), a
        // point at (500, 700) moves to (200, 500).
        AddOffsetToListsInObjectList(openings, {-origin.x, -origin.y});
        return openings;
    }
};

TEST_F(SampleSolderMask, EachOuterSideIsTheBoardLessTheUnionOfItsOpeningsAndLiesInsideTheBoard) {
    QUORVEL_SKIP_WITHOUT_SAMPLES();
    OpenSample("usb-hub.json");
    // The profile runs clockwise, which ShapesArea would take for a hole.
    BoostArea boardArea;
    boardArea.pieces.push_back({RingOfList(stacks.fMultiLayerObjectList->fPcbProfile)});
    const Point origin = BoardOrigin(board);
    for (const bool top : {true, false}) {
        const TV7_Layer layer = top ? eV6_TopLayer : eV6_BottomLayer;
        // A pad counts if it lies on this side or on the multi-layer, while a via counts on both
        // sides.
        const BoostArea openings = BoardObjectsArea(
            *Concrete<standin::PcbBoard>(board), layer, {-origin.x, -origin.y}, [&](const standin::PcbObject& object) {
                const TV7_Layer own = object.Common().layer;
                return (dynamic_cast<const standin::PcbPad*>(&object) && (own == layer || own == eV6_MultiLayer)) ||
                       dynamic_cast<const standin::PcbVia*>(&object);
            });
        // An opening may reach past the board edge, and that part removes nothing from the sheet.
        // Openings of 100 with 10 outside leave 90 to subtract.
        const double openingsInside = openings.UnitedArea() - openings.AreaOutside(boardArea);
        ASSERT_GT(openingsInside, 0.0);

        for (const bool cutToBoard : {false, true}) {
            settings.fExcludeElementsOutsideBoardArea = cutToBoard;
            // The build rewrites the sheet in place, so each setting starts from newly gathered
            // openings.
            TShapeList sheet = Openings(top);
            BuildSolderMaskSheet(state, top, sheet);

            const std::string side = std::string(top ? "top" : "bottom") + (cutToBoard ? ", cut to the board" : "");
            ASSERT_FALSE(sheet.empty()) << side;
            EXPECT_EQ(sheet.First().fTop, top) << side;
            // The tolerance scales with the openings, not the board, so a missing opening isn't
            // hidden by the much larger board area.
            EXPECT_NEAR(MarkedArea(sheet), boardArea.UnitedArea() - openingsInside, 2e-3 * openingsInside) << side;
            EXPECT_LT(ShapesArea(sheet).AreaOutside(boardArea), 1e-6 * boardArea.UnitedArea()) << side;
        }
    }
    EXPECT_THAT(reports.FErrorReportList, IsEmpty());
}

}  // namespace
}  // namespace quorvel::test
