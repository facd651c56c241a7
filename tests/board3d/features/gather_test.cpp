/*
 * Collects shapes from board objects for a given outlining action and checks which objects count.
 * Each test places objects, calls Prepare and then gathers, so the settings changed between calls
 * are what makes the results differ. The number of lists stands for the number of objects taken.
 */
#include "board3d/features/gather/gather.h"
#include "geometry/list/list_measures.h"
#include "tests/board3d/features/pipeline_fixture.h"

namespace quorvel::test {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

class Gathering : public PipelineTest {
protected:
    // Starts from an empty group on each call, so sizes never include an earlier gathering.
    TShapeList Gather(TOutliningAction action, bool top = true, TV7_Layer layer = eV6_TopLayer) {
        TShapeList lists;
        GetElementsFromPcb(state, action, top, layer, lists);
        return lists;
    }
};

TEST_F(Gathering, PourTracksCountOnlyWhenSelectedOrWithThePads) {
    const auto pour = AddPolygon(board, eV6_TopLayer, RectangleRing(0, 0, Mils(500), Mils(500)));
    const auto member = AddTrack(pour, eV6_TopLayer, {Mils(10), Mils(10)}, {Mils(490), Mils(10)});
    const auto free = AddTrack(board, eV6_TopLayer, {Mils(600), 0}, {Mils(900), 0});
    Prepare();
    // Only the free track; the one that belongs to the pour is left out until pads are gathered
    // along with the tracks.
    EXPECT_THAT(Gather(olTRACKS), SizeIs(1));
    settings.FDoPadsWithTracks = true;
    EXPECT_THAT(Gather(olTRACKS), SizeIs(2));
    settings.FDoPadsWithTracks = false;
    free->EditCommon().selected = true;
    // Selecting the free track doesn't bring in the pour's, which is itself unselected.
    EXPECT_THAT(Gather(olTRACKS), SizeIs(1));
    (void)member;
}

TEST_F(Gathering, CutOutRegionsStayOutAndFreeCopperRegionsComeWithTheTracks) {
    AddRegion(board, eV6_TopLayer, RectangleRing(0, 0, Mils(100), Mils(100)));
    AddRegion(board, eV6_TopLayer, RectangleRing(Mils(200), 0, Mils(300), Mils(100)))->Edit().kind = eRegionKind_Cutout;
    Prepare();
    const TShapeList lists = Gather(olTRACKS);
    ASSERT_THAT(lists, SizeIs(1));
    // The cut-out region reaches x = 300 mil, so a right edge at 100 proves that the copper region
    // is the one gathered.
    EXPECT_EQ(GetBoundingRectangle(lists.First()).xh, Mils(100));

    // On a flex stack the same region no longer comes with the tracks.
    stacks.fMultiLayerObjectList->fIsFlex = true;
    EXPECT_THAT(Gather(olTRACKS), IsEmpty());
}

TEST_F(Gathering, TheSolderMaskTakesPadsViasRegionsAndWhatIsDrawnOnTheMaskLayer) {
    AddPad(board, eV6_TopLayer, {Mils(100), Mils(100)}, Mils(60), Mils(60));
    AddVia(board, {Mils(300), Mils(100)});
    AddRegion(board, eV6_TopLayer, RectangleRing(Mils(400), 0, Mils(500), Mils(100)));
    AddTrack(board, eV6_TopSolder, {Mils(600), 0}, {Mils(700), 0});
    AddRegion(board, eV6_TopSolder, RectangleRing(Mils(800), 0, Mils(900), Mils(100)))->Edit().kind =
        eRegionKind_Cutout;
    AddTrack(board, eV6_BottomSolder, {Mils(600), Mils(200)}, {Mils(700), Mils(200)});
    Prepare();
    // Pad, via, copper region and the track on the mask layer; the cut-out region drawn there
    // isn't counted.
    EXPECT_THAT(Gather(olSOLDERMASK), SizeIs(4));
    // The via counts on this side too, together with the track on the bottom mask.
    EXPECT_THAT(Gather(olSOLDERMASK, false, eV6_BottomLayer), SizeIs(2));
}

TEST_F(Gathering, ActionsWithoutObjectsGatherNothing) {
    // Gives the actions something they could take, so that an empty result is due to the action
    // and not to an empty board.
    AddTrack(board, eV6_TopLayer, {0, 0}, {Mils(100), 0});
    Prepare();
    for (const TOutliningAction action : {olALLSELECTED, olASSEMBLYDATA, olPADSPOURS, olNONE}) {
        EXPECT_THAT(Gather(action), IsEmpty());
    }
}

}  // namespace
}  // namespace quorvel::test
