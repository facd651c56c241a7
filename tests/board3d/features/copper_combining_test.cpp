/*
 * Merges the copper groups of each board side into one conductor group and checks its area, holes,
 * names and reports. CombineCopperFeatures rewrites the list of groups in place: groups that are
 * united disappear, and their side's result takes their place. Areas are compared with unions that
 * Boost computes from the same shapes. Other cases cover a side without copper, a side that cannot
 * be united, and polygons that must stay apart from the other copper.
 */
#include "board3d/features/combine/copper_combining.h"

#include "tests/board3d/features/area_measures.h"

namespace quorvel::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr double kMil = 10000.0;

class CopperCombining : public FeatureTest {
protected:
    // Name, side and height of a group sit on its first list, so the shapes passed in must not be
    // empty.
    static TShapeList Feature(std::string_view name, bool top, TShapeList shapes) {
        shapes.First().fListName = name;
        shapes.First().fTop = top;
        shapes.First().fBodyHeight = 14000;
        return shapes;
    }

    static TShapeList Circle(Point centre, double radius) {
        TBoardOutlineObjectList circle;
        circle.AddCircle(centre, radius);
        return {circle};
    }
};

TEST_F(CopperCombining, EachSideBecomesOneGroupOfItsUnitedCopperWithHolesKeptAndEarlierGroupsStay) {
    const Box ring{0, 0, 200 * kMil, 200 * kMil};
    const Box hole{20 * kMil, 20 * kMil, 180 * kMil, 180 * kMil};
    // Stands before index 1, the start given to the call below, so it must survive. It also
    // overlaps the ring's corner, and uniting it by mistake would remove the group.
    TShapeGroupList lists{Feature("TopPlane", true, {RectangleOf({0, 0, kMil, kMil})})};
    lists.Add(Feature("TopPads", true, Circle({300 * kMil, 0}, 30 * kMil)));
    // The centres are 40 mil apart and the radii add up to 60, so the two pads merge into one
    // solid.
    lists.Last().Append(Circle({340 * kMil, 0}, 30 * kMil));
    lists.Add(Feature("TopTracks", true, FrameShapes(ring, hole)));
    // Spans x = 170 to 210 mil and so covers the ring's right band from 180 to 200. It joins the
    // ring and bites into the hole without splitting it.
    lists.Add(Feature("TopViaPads", true, Circle({190 * kMil, 100 * kMil}, 20 * kMil)));
    lists.Add(Feature("BottomTracks", false, {RectangleOf({0, 0, 50 * kMil, 10 * kMil})}));

    CombineCopperFeatures(state, false, lists, 1);

    ASSERT_EQ(lists.Count(), 3);
    EXPECT_EQ(lists[0].First().fListName, "TopPlane");
    const TShapeList& top = lists[1];
    EXPECT_EQ(top.First().fListName, "TopConductors");
    EXPECT_EQ(top.First().fAttributeName, "TopConductors_Attribute");
    EXPECT_EQ(top.First().fParameterValue, "Conductors");
    EXPECT_EQ(top.First().fBodyHeight, 14000);
    const BgArea expected = BgUnion({BgCircle({300 * kMil, 0}, 30 * kMil), BgCircle({340 * kMil, 0}, 30 * kMil),
                                     BgFrame(ring, hole), BgCircle({190 * kMil, 100 * kMil}, 20 * kMil)});
    // The relative tolerance leaves room for circles that are polygons on the expected side.
    EXPECT_NEAR(MarkedArea(top), bg::area(expected), 1e-3 * bg::area(expected));
    EXPECT_EQ(std::ranges::count_if(top, [](const auto& list) { return list.fIsVudedoPolygonHole; }), 1);
    // One solid is the pair of pads, the other the ring with its via pad.
    EXPECT_EQ(std::ranges::count_if(top, [](const auto& list) { return !list.fIsVudedoPolygonHole; }), 2);
    EXPECT_EQ(lists[2].First().fListName, "BottomConductors");
    EXPECT_FALSE(lists[2].First().fTop);
    EXPECT_THAT(reports.FErrorReportList, IsEmpty());
}

TEST_F(CopperCombining, ABoardWithoutBottomCopperSaysSoAndASideThatCannotBeUnitedKeepsItsGroups) {
    TShapeGroupList lists{Feature("TopPads", true, Circle({0, 0}, 30 * kMil))};
    CombineCopperFeatures(state, false, lists);
    ASSERT_EQ(lists.Count(), 1);
    EXPECT_EQ(lists[0].First().fListName, "TopConductors");
    // The line for the missing bottom comes before the count for the top, and ElementsAre insists
    // on that order.
    EXPECT_THAT(reports.FStatusReportList,
                ElementsAre("No conductor elements on : Bottom", "TopConductors | # Shapes : 1"));

    TBoardOutlineObjectList text;
    text.AddText({0, 0}, 0, 100, {}, "A", false, false, false);
    // The rectangle alone could be united; the text beside it makes the whole side fail, so both
    // must stay as they were.
    TShapeGroupList broken{Feature("TopTracks", true, {RectangleOf({0, 0, kMil, kMil}), text})};
    const TShapeGroupList before = broken;
    CombineCopperFeatures(state, false, broken);
    EXPECT_EQ(broken, before);
    // One line names the group at fault, the next the side that was given up.
    EXPECT_THAT(reports.FErrorReportList, ElementsAre(HasSubstr("TopTracks"), "Failed to combine Top PCB features"));
}

TEST_F(CopperCombining, PolygonsLeadTheSideApartFromTheCopperAndKeepTheirHoles) {
    TShapeList polygon = FrameShapes({0, 0, 100 * kMil, 100 * kMil}, {10 * kMil, 10 * kMil, 90 * kMil, 90 * kMil});
    // FrameShapes shows the hole by its direction only, so the mark is set here.
    polygon[1].fIsVudedoPolygonHole = true;
    TShapeGroupList lists{Feature("TopPolygons", true, polygon)};
    // Overlaps the polygon from x = 95 to 100 mil on purpose.
    lists.Add(Feature("TopTracks", true, {RectangleOf({95 * kMil, 0, 150 * kMil, 10 * kMil})}));

    CombineCopperFeatures(state, true, lists);

    ASSERT_EQ(lists.Count(), 1);
    const TShapeList& top = lists[0];
    ASSERT_EQ(top.Count(), 3);
    EXPECT_EQ(top[0].fListName, "TopConductors");
    EXPECT_NEAR(std::abs(SignedArea(top[0])), 100 * 100 * kMil * kMil, 1.0);
    EXPECT_TRUE(top[1].fIsVudedoPolygonHole);
    // The track keeps its full 55 x 10 mil. Had it been united with the polygon, only the 50 x 10
    // beyond the edge would have been added, and there would be no third list.
    EXPECT_NEAR(std::abs(SignedArea(top[2])), 55 * 10 * kMil * kMil, 1.0);

    // Feature took its shapes by value, so this polygon still has its original names. With no
    // other copper on the side, it becomes the conductor group by itself, solid and hole.
    TShapeGroupList onlyPolygons{Feature("BottomPolygons", false, polygon)};
    CombineCopperFeatures(state, true, onlyPolygons);
    ASSERT_EQ(onlyPolygons.Count(), 1);
    EXPECT_EQ(onlyPolygons[0].First().fListName, "BottomConductors");
    EXPECT_EQ(onlyPolygons[0].Count(), 2);
}

}  // namespace
}  // namespace quorvel::test
