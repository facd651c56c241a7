/*
 * Checks how internal planes become outlines: the split planes of a layer, less the clearance of
 * each via that passes without connecting. The fixture sets the layer stack, adds the split planes
 * and fills the stack list, in that order. The tests then add vias, look up the slot and side of a
 * layer with SideOf, and build the lists for that side.
 */
#include "board3d/features/planes/plane_outlines.h"

#include "board3d/prepare/export_preparation.h"
#include "tests/board3d/features/area_measures.h"

namespace quorvel::test {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

// Coordinate units in one mil, as a double for the expected areas.
constexpr double kMil = 10000.0;

class PlaneOutlines : public FeatureTest {
protected:
    /// A four-layer board whose first plane is split in two halves.
    PlaneOutlines() {
        SetStack(board, {{eV6_TopLayer, eCore, Mils(10)},
                         {eV6_InternalPlane1, ePrePreg, Mils(10)},
                         {InternalPlane(2), eCore, Mils(10)},
                         {eV6_BottomLayer}});
        // The halves are 500 and 480 mil wide with a gap of 20 mil between them. The second
        // internal plane gets no split plane, which the tests use as their empty case.
        AddSplitPlane(board, eV6_InternalPlane1, RectangleRing(0, 0, Mils(500), Mils(400)));
        AddSplitPlane(board, eV6_InternalPlane1, RectangleRing(Mils(520), 0, Mils(1000), Mils(400)));
        PopulateMultiLayerObjectList(context, settings, stacks, reports);
    }
};

TEST_F(PlaneOutlines, EachSplitPlaneLosesTheClearanceOfAViaThatPassesAndNoneForOneThatConnects) {
    // The hole has a radius of 10 mil, and the clearance of 10 counts from its edge, so a circle
    // of 20 mil is cut from the plane. The via's own 40 mil pad plays no part.
    const auto passing = AddVia(board, {Mils(200), Mils(200)}, Mils(40), Mils(20));
    passing->Edit().planes.clearance = Mils(10);  // From the hole.
    const auto connected = AddVia(board, {Mils(700), Mils(200)}, Mils(40), Mils(20));
    connected->Edit().planes.connections = {{eV6_InternalPlane1, ePlaneDirectConnect}};
    const auto [slot, upper] = SideOf(eV6_InternalPlane1);
    ASSERT_NE(slot, kNotFound);
    ASSERT_TRUE(stacks.fMultiLayerObjectList->GetLayerRecord(slot).Side(upper).IsInternalPlane);

    TShapeGroupList groups;
    ASSERT_EQ(BuildInternalPlaneLists(state, slot, upper, false, groups), 0);
    const TShapeList& group = groups.First();
    EXPECT_EQ(group.First().fListName, upper ? "TopPlane" : "BottomPlane");
    EXPECT_EQ(group.First().fTop, upper);
    EXPECT_EQ(group.First().fBodyHeight, thicknesses.fCopperThickessInPcbUnits);
    // Two solid halves and one hole: the via with a direct connection leaves no cut.
    EXPECT_EQ(std::ranges::count_if(group, [](const auto& list) { return !list.fIsVudedoPolygonHole; }), 2);
    ASSERT_EQ(std::ranges::count_if(group, [](const auto& list) { return list.fIsVudedoPolygonHole; }), 1);
    const BgArea expected = BgDifference(
        BgUnion({BgRectangle({0, 0, 500 * kMil, 400 * kMil}), BgRectangle({520 * kMil, 0, 1000 * kMil, 400 * kMil})}),
        BgArea{BgCircle({200 * kMil, 200 * kMil}, 20 * kMil)});
    // The tolerance is about 4 square mils, so a clearance counted from the pad, 30 mil instead of
    // 20, would fail by more than 1500.
    EXPECT_NEAR(MarkedArea(group), bg::area(expected), 1e-5 * bg::area(expected));
    EXPECT_THAT(reports.FErrorReportList, IsEmpty());

    const auto [other, otherUpper] = SideOf(InternalPlane(2));
    // A plane without split planes gives no group and leaves the earlier one alone.
    EXPECT_EQ(BuildInternalPlaneLists(state, other, otherUpper, false, groups), kNotFound);
    EXPECT_EQ(groups.Count(), 1);
}

TEST_F(PlaneOutlines, APlaneThatCannotBeCutKeepsItsOutlineWithAnErrorLineNamingTheLayer) {
    // A text has no outline to cut with, so it makes the clipping fail. The plane's own rectangle
    // must survive that, without the text.
    TBoardOutlineObjectList text;
    text.AddText({0, 0}, 0, 100, {}, "A", false, false, false);
    TShapeList shapes;
    EXPECT_FALSE(GetPlaneOutlinesUsingPolygonClipper(state, {RectangleOf({0, 0, 1000, 1000}), text}, shapes));
    EXPECT_EQ(shapes, TShapeList{RectangleOf({0, 0, 1000, 1000})});
    EXPECT_THAT(reports.FErrorReportList.Last(), HasSubstr("keeps only its outline"));
}

TEST_F(PlaneOutlines, ThePlaneTestAsksForATemporaryBoardOnlyOffTheClipperRoad) {
    TBoardOutlineObjectList list;
    // False, as this plane has no split planes. The next call gives true, and each one after it
    // changes one thing, the second flag or the clipping setting, which is enough to turn the
    // answer back to false.
    EXPECT_FALSE(GetSplitPlaneOutlines(state, InternalPlane(2), true, true, 0, list));
    EXPECT_TRUE(GetSplitPlaneOutlines(state, eV6_InternalPlane1, true, true, 0, list));
    EXPECT_FALSE(GetSplitPlaneOutlines(state, eV6_InternalPlane1, true, false, 0, list));
    settings.fUsePolygonClipping = true;
    EXPECT_FALSE(GetSplitPlaneOutlines(state, eV6_InternalPlane1, true, true, 0, list));
    // The four calls merely answer the question and put nothing into the list.
    EXPECT_THAT(list, IsEmpty());
}

}  // namespace
}  // namespace quorvel::test
