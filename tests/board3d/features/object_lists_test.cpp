/*
 * Checks how board objects become outline lists, and which of them are dropped or reported on the
 * way. The conversion tests place objects on the fixture's board, pass them through one shared
 * helper for a single outlining action, and then measure the returned lists and read what was left
 * in the shared reports. Objects have to be placed and edited before the conversion, which gathers
 * them from the board when it is called. The last test skips the board objects and gives hand-made
 * rectangles straight to the rigid-flex filters.
 */
#include "board3d/features/objects/object_lists.h"

#include "board/access/gather.h"
#include "geometry/clipping/element_shapes.h"
#include "tests/board3d/features/area_measures.h"

namespace quorvel::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// A double, so that areas are worked out in floating point: 100 * 100 * kMil * kMil is 1e12, more
// than a 32-bit integer holds.
constexpr double kMil = 10000.0;

class ObjectLists : public AreaFeatureTest {
protected:
    // Gathers every kind in kAllObjects from all layers, so it is the action and the layer passed
    // on that decide what reaches the lists.
    TShapeList Convert(TOutliningAction action, TV7_Layer layer = eV6_TopLayer) {
        TShapeList lists;
        ObjectsToObjectLists(state, action, GetBoardObjectsByObjectSetAllLayers(board, kAllObjects), true, layer,
                             lists);
        return lists;
    }

    static inline const TObjectSet kAllObjects = {eTrackObject, eArcObject,    ePadObject, eViaObject,
                                                  eFillObject,  eRegionObject, eTextObject};
};

TEST_F(ObjectLists, KeepOutsAndZeroWidthTracksGiveNoOutlineAndTheLatterAnEntryThatNamesTheLayer) {
    AddTrack(board, eV6_TopLayer, {0, 0}, {Mils(100), 0});
    AddTrack(board, eV6_TopLayer, {0, Mils(50)}, {Mils(100), Mils(50)})->EditCommon().keepout = true;
    AddArc(board, eV6_TopLayer, {0, 0}, Mils(30))->EditCommon().keepout = true;
    // The last argument is the width. Of the five objects this is the only one that leaves a
    // message; both keep-outs go silently, so two lists and one entry remain.
    AddTrack(board, eV6_TopLayer, {0, Mils(90)}, {Mils(100), Mils(90)}, 0);
    const auto net = AddNet(board, "GND");
    AddTrack(board, eV6_TopLayer, {0, Mils(120)}, {Mils(100), Mils(120)})->EditCommon().net = net;

    const TShapeList lists = Convert(olTRACKS);
    ASSERT_EQ(lists.Count(), 2);
    EXPECT_EQ(lists[0].fLayerName, "Top Layer");
    EXPECT_EQ(lists[1].fListNetName, "GND");
    ASSERT_EQ(reports.fMessagePanelMgr.Count(), 1);
    EXPECT_EQ(reports.fMessagePanelMgr[0].Class, "Error");
    EXPECT_THAT(reports.fMessagePanelMgr[0].MessageText, HasSubstr("Zero width Trace ignored on : Top Layer"));
}

TEST_F(ObjectLists, APadDrilledAwayGivesNoOutlineButAStatusLineAndNoError) {
    // The hole is as wide as the pad, 40 mil on 40 mil, so equality already counts as drilled
    // away.
    const auto drilled = AddPad(board, eV6_MultiLayer, {0, 0}, Mils(40), Mils(40), eRounded, Mils(40), "gone");
    AddPad(board, eV6_MultiLayer, {Mils(200), 0}, Mils(40), Mils(40), eRounded, Mils(20), "kept");

    const TShapeList lists = Convert(olPADS);
    ASSERT_EQ(lists.Count(), 1);
    // The hole of the kept pad is not subtracted: a 40 mil pad with a 20 mil hole still measures
    // as the full disc of 20 mil radius.
    EXPECT_NEAR(SignedArea(lists[0]), M_PI * 20 * 20 * kMil * kMil, 1.0);
    EXPECT_THAT(reports.FStatusReportList,
                ElementsAre("Pad is drilled away : " + drilled->GetState_DescriptorString() + " | Multi-Layer"));
    EXPECT_THAT(reports.FErrorReportList, IsEmpty());
    EXPECT_EQ(reports.fMessagePanelMgr.Count(), 0);
}

TEST_F(ObjectLists, ARegionsHolesFollowItMarkedSoThatNoUnionFillsThem) {
    AddRegion(board, eV6_TopLayer, RectangleRing(0, 0, Mils(100), Mils(100)),
              {RectangleRing(Mils(20), Mils(20), Mils(80), Mils(80))});
    const TShapeList lists = Convert(olTRACKS);
    ASSERT_EQ(lists.Count(), 2);
    EXPECT_EQ(lists[0].fAttributeName, kRegionWithHoleId);
    EXPECT_FALSE(lists[0].fIsVudedoPolygonHole);
    EXPECT_EQ(lists[1].fAttributeName, kRegionWithHoleId);
    EXPECT_TRUE(lists[1].fIsVudedoPolygonHole);
    // The hole runs from 20 to 80 mil, so 60 * 60 is taken from 100 * 100 and 6400 square mil
    // remain.
    EXPECT_NEAR(MarkedArea(lists), (100 * 100 - 60 * 60) * kMil * kMil, 1.0);
}

TEST_F(ObjectLists, TheSolderMaskTakesOpeningsAndRegionsByTheirExpansion) {
    AddPad(board, eV6_TopLayer, {0, 0}, Mils(40), Mils(40));
    AddVia(board, {Mils(200), 0}, Mils(30), Mils(15));
    // The region with the negative expansion is the one that yields no list, which is why four
    // objects give three.
    AddRegion(board, eV6_TopLayer, RectangleRing(Mils(300), 0, Mils(400), Mils(100)))->EditCommon().maskExpansion = -1;
    AddRegion(board, eV6_TopLayer, RectangleRing(Mils(500), 0, Mils(600), Mils(100)))->EditCommon().maskExpansion =
        Mils(1);
    const TShapeList lists = Convert(olSOLDERMASK);
    ASSERT_EQ(lists.Count(), 3);
    EXPECT_NEAR(SignedArea(lists[0]), M_PI * 20 * 20 * kMil * kMil, 1.0);
    EXPECT_EQ(lists[1].fAttributeName, "Via");
    // An expansion of 1 mil moves every edge outwards, so the side grows from 100 to 102 mil. The
    // absolute value leaves the direction of the ring open.
    EXPECT_NEAR(std::abs(SignedArea(lists[2])), 102 * 102 * kMil * kMil, 1.0);
}

TEST_F(ObjectLists, TeardropsThatTouchBecomeOneShapeAfterTheOthers) {
    AddTrack(board, eV6_TopLayer, {0, Mils(500)}, {Mils(100), Mils(500)});
    AddTrack(board, eV6_TopLayer, {0, 0}, {Mils(100), 0})->EditCommon().teardrop = true;
    // Starts at the point where the previous teardrop ends, so the two touch and merge into one
    // list.
    AddTrack(board, eV6_TopLayer, {Mils(100), 0}, {Mils(100), Mils(100)})->EditCommon().teardrop = true;
    const TShapeList lists = Convert(olTRACKS);
    ASSERT_EQ(lists.Count(), 2);
    EXPECT_FALSE(lists[0].fIsVudedoTearDropElement);
    EXPECT_TRUE(lists[1].fIsVudedoTearDropElement);
    EXPECT_TRUE(lists[1].fClosed);
}

TEST_F(ObjectLists, TheRigidFlexTestsKeepWhatLiesOnThePartAndEverythingWithoutAProfile) {
    stacks.fIsRigidFlexPcb = true;
    TBoardOutlineObjectList inside = RectangleOf({10 * kMil, 10 * kMil, 20 * kMil, 20 * kMil});
    TBoardOutlineObjectList outside = RectangleOf({200 * kMil, 10 * kMil, 220 * kMil, 20 * kMil});
    EXPECT_FALSE(RigidFlexTest(state, {}, true));
    EXPECT_TRUE(RigidFlexTest(state, outside, true));
    // Without a profile a real outline is kept and an empty one is refused, and both calls
    // together leave exactly one error.
    EXPECT_THAT(reports.FErrorReportList, ElementsAre(HasSubstr("no profile")));
    Stack().fPcbProfile = RectangleOf({0, 0, 100 * kMil, 100 * kMil});
    EXPECT_TRUE(RigidFlexTest(state, inside, true));
    EXPECT_FALSE(RigidFlexTest(state, outside, true));
    TShapeList regions;
    TestRegionForRigidFlex(state, {inside, outside, inside}, regions);
    // Duplicates are not merged: both copies of the inner rectangle stay and only the outer one
    // goes.
    EXPECT_EQ(regions.Count(), 2);
}

}  // namespace
}  // namespace quorvel::test
