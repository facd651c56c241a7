// The outlines of automatic parts on boards of our own: turned, on the bottom, from a fill or from the rectangle.
#include <gmock/gmock.h>

#include "board3d/part_colours.h"
#include "geometry/element/element_measures.h"
#include "geometry/list/list_measures.h"
#include "placement/build/outlines/outlines.h"
#include "placement/build/prepare.h"
#include "tests/placement/build/build_fixture.h"

namespace quorvel::test {
namespace {

// Components are drawn in board coordinates round one point and then moved as a whole, so a test
// can state its expectation in the part's own frame, where turn and side should no longer show.
class PartOutlines : public PlacementBuildTest {
protected:
    /// A component at `at`, its members drawn unrotated on the top side, then turned and put on `side`.
    std::shared_ptr<standin::PcbComponent> Place(const std::string& designator, double rotation, TV7_Layer side,
                                                 const std::function<void(const Container&)>& draw) {
        // Each component gets a footprint of its own, so no two records stand for the same part.
        const auto component = AddComponent(board, designator, at, eV6_TopLayer, 0.0, "FP-" + designator);
        draw(component);
        // Follows the drawing, because only members that are already there can be carried along by
        // the turn and by the change of side below.
        component->SetState_Rotation(rotation);
        if (side != eV6_TopLayer) {
            component->SetState_V7Layer(side);
        }
        component->SetState_Selected(true);
        return component;
    }

    const TPartPlacementObject& Record(const std::string& designator) {
        const int index = List().IndexWhere([&](const auto& record) { return record.Des == designator; });
        return List().GetPartRecord(index);
    }

    // Away from zero, so that an outline left in board coordinates cannot pass for one in the
    // part's frame.
    const TCoordPoint at{Mils(1000), Mils(2000)};
};

// Three tracks and a half circle form a closed ring: along y = -30, up to (50, 30), over the arc
// to (-50, 30) and down again, in mils from the component's point. D, neither turned nor moved to
// the other side, is the plain case to compare with.
TEST_F(PartOutlines, AnOverlayOutlineTurnedOrOnTheBottomMeetsItsTracksOnTheBoard) {
    for (const auto& [designator, rotation, side] : {std::tuple{"A", 45.0, eV6_TopLayer},
                                                     {"B", 45.0, eV6_BottomLayer},
                                                     {"C", 300.0, eV6_BottomLayer},
                                                     {"D", 0.0, eV6_TopLayer}}) {
        Place(designator, rotation, side, [&](const Container& to) {
            AddTrack(to, eV6_TopOverlay, {at.X - Mils(50), at.Y - Mils(30)}, {at.X + Mils(50), at.Y - Mils(30)});
            AddTrack(to, eV6_TopOverlay, {at.X + Mils(50), at.Y - Mils(30)}, {at.X + Mils(50), at.Y + Mils(30)});
            AddArc(to, eV6_TopOverlay, {at.X, at.Y + Mils(30)}, Mils(50), 0.0, 180.0);
            AddTrack(to, eV6_TopOverlay, {at.X - Mils(50), at.Y + Mils(30)}, {at.X - Mils(50), at.Y - Mils(30)});
        });
    }
    PrepareGlobalPlacementList(build, false);
    ASSERT_EQ(List().Count(), 4);
    for (const TPartPlacementObject& record : List()) {
        SCOPED_TRACE(record.Des);
        ASSERT_EQ(record.OutlineList.Count(), 4);
        // All members were drawn on the top overlay, but those of a component put on the bottom
        // are found on the bottom overlay afterwards.
        const TV7_Layer overlay = record.Top ? TV7_Layer(eV6_TopOverlay) : TV7_Layer(eV6_BottomOverlay);
        // The ends are read from the component's members as they lie now, after turn and flip, so
        // the comparison does not depend on numbers worked out here.
        EXPECT_TRUE(MeetsEnds(record.OutlineList, *record.fComp, EndsOnLayer(record.fComp, overlay)));
        TBoardOutlineObjectList drawn;
        GetOutlineFromVudedoComponent(record.fComp, overlay, drawn);
        const int arc = drawn.IndexWhere([](const TOutlineObject& e) { return e.Element == etArc; });
        // Guards the index used next: without an arc in the list there would be no element to look
        // at.
        ASSERT_NE(arc, kNotFound);
        // The arc is drawn counter-clockwise from 0 to 180 degrees. Mirroring the component to the
        // other side reverses its sense, a turn does not.
        EXPECT_EQ(drawn[arc].IsCW, !record.Top) << "arcs of the bottom are clockwise";
        // In the part's own frame the outline is as drawn, whatever the turn and side.
        const Box box = GetBoundingRectangle(record.OutlineList);
        // Two units of play allow for coordinates rounded while the part was turned and taken
        // back.
        EXPECT_NEAR(box.xl, -Mils(50), 2.0);
        EXPECT_NEAR(box.xh, Mils(50), 2.0);
        // On the bottom the frame is mirrored in y: the straight edge drawn at -30 mils lies at
        // +30, and the arc reaches down to -80 instead of up to 80. The edge is therefore the
        // lower bound on top and the upper one on the bottom.
        EXPECT_NEAR(record.Top ? box.yl : -box.yh, -Mils(30), 2.0);
    }
}

TEST_F(PartOutlines, AFillOutlineKeepsItsTurnInThePartsFrame) {
    for (const auto& [designator, rotation, side] :
         {std::tuple{"F", 30.0, eV6_TopLayer}, {"G", 45.0, eV6_BottomLayer}}) {
        Place(designator, rotation, side, [&](const Container& to) {
            // Lies off centre, from -40 to 60 and from -10 to 30 mils, so that a wrong pivot or a
            // missed mirroring moves the corners visibly.
            AddFill(to, eV6_TopOverlay, {at.X - Mils(40), at.Y - Mils(10), at.X + Mils(60), at.Y + Mils(30)});
        });
    }
    PrepareGlobalPlacementList(build, false);
    for (const TPartPlacementObject& record : List()) {
        SCOPED_TRACE(record.Des);
        ASSERT_EQ(record.OutlineList.Count(), 1);
        ASSERT_EQ(record.OutlineList[0].Element, etRectangle);
        // What is expected comes from the fill on the board: its two stored corners, turned by its
        // own rotation round the middle between them.
        const auto fill = ObjectsOf<IPCB_Fill>(record.fComp).at(0);
        const TCoordRect corners{fill->GetState_X1Location(), fill->GetState_Y1Location(), fill->GetState_X2Location(),
                                 fill->GetState_Y2Location()};
        std::vector<Point> ends;
        for (const Point corner : GetRectangleVertices(
                 TOutlineObject(etRectangle, {double(corners.Left), double(corners.Bottom)},
                                {double(corners.Right), double(corners.Top)},
                                {(corners.Left + corners.Right) / 2.0, (corners.Bottom + corners.Top) / 2.0}, 0.0,
                                fill->GetState_Rotation()))) {
            ends.push_back(corner);
        }
        for (const Point corner : GetRectangleVertices(record.OutlineList[0])) {
            // The record's corner is in the part's frame and has to go back to the board before it
            // can be compared with the fill.
            const Point back = OnBoard(corner, *record.fComp);
            // Corners are matched by distance, not by position in the list, because after a turn
            // or flip the two rectangles may start at different corners.
            EXPECT_TRUE(
                std::ranges::any_of(ends, [&](Point end) { return std::hypot(end.x - back.x, end.y - back.y) <= 1.0; }))
                << back.x << " " << back.y;
        }
    }
}

// The two tracks lie on different layers and do not close, so a rectangle round both is used. It
// spans -50 to 50 by -20 to 40 mils along the centre lines. Counting the track width of 10 would
// push each side out by 5, to -55 for the left one. S must give the same box, which it does only
// if measured in the part's frame.
TEST_F(PartOutlines, WithoutAClosedOutlineTheRectangleRoundTheCentreLinesServes) {
    for (const auto& [designator, rotation] : {std::pair{"R", 0.0}, {"S", 45.0}}) {
        Place(designator, rotation, eV6_TopLayer, [&](const Container& to) {
            AddTrack(to, eV6_Mechanical1, {at.X - Mils(50), at.Y - Mils(20)}, {at.X + Mils(50), at.Y - Mils(20)},
                     Mils(10));
            AddTrack(to, eV6_TopOverlay, {at.X, at.Y - Mils(20)}, {at.X, at.Y + Mils(40)}, Mils(10));
        });
    }
    PrepareGlobalPlacementList(build, false);
    for (const TPartPlacementObject& record : List()) {
        SCOPED_TRACE(record.Des);
        const Box box = GetBoundingRectangle(record.OutlineList);
        EXPECT_NEAR(box.xl, -Mils(50), 2.0);
        EXPECT_NEAR(box.xh, Mils(50), 2.0);
        EXPECT_NEAR(box.yl, -Mils(20), 2.0);
        EXPECT_NEAR(box.yh, Mils(40), 2.0);
        EXPECT_EQ(record.OutlineList.Count(), 4);
    }

    // The default outline acts only on a record without one, with the component's raw height.
    AutoPartColours colours(context);
    // A reference, so clearing and refilling the outline below works on the record in the list,
    // which is that of component R.
    TPartPlacementObject& record = List().GetPartRecord(0);
    const TBoardOutlineObjectList kept = record.OutlineList;
    AddDefaultPartOutline(build, colours, record);
    // An outline that is already there must not be replaced or added to.
    EXPECT_TRUE(record.OutlineList == kept);
    // Puts the record into the one state in which the next call has something to do.
    record.OutlineList.Clear();
    AddDefaultPartOutline(build, colours, record);
    EXPECT_EQ(record.OutlineList.Count(), 4);
    EXPECT_EQ(record.OutlineList.fListName.str(), "PartOutline");
    EXPECT_EQ(record.OutlineList.fBodyHeight, 0.0) << "the raw height, 0 included";
    EXPECT_EQ(record.OutlineList.fAttributeName.str(), "Created from : R");
}

}  // namespace
}  // namespace quorvel::test
