/*
 * Runs the feature pipeline over small boards and compares its outlines with the board's own
 * objects, mostly by area, so that the number and order of vertices do not matter. A test places
 * its objects, calls Prepare, and then asks for groups or lists. The calls share one state that
 * reads the settings, stacks and reports of the fixture, so a setting or a profile changed after
 * Prepare takes effect in the next call. Where a board is meant to be outlined without trouble,
 * the tests also require an empty error list. Group results are relative to the board's origin,
 * while objects are placed in absolute coordinates.
 */
#include <algorithm>
#include <vector>

#include "board/rules/rooms.h"
#include "board3d/features/clipping/host_pours.h"
#include "board3d/features/pipeline/feature_outlines.h"
#include "board3d/features/pipeline/slot_features.h"
#include "geometry/list/list_measures.h"
#include "tests/board3d/features/area_measures.h"
#include "tests/board3d/features/pipeline_fixture.h"
#include "tests/support/outlines.h"

namespace quorvel::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

// Gives each test a board whose origin is away from zero, so that an outline left in absolute
// coordinates lands 500 and 700 mil off and fails the area and box checks.
class FeaturePipeline : public PipelineTest {
protected:
    FeaturePipeline() {
        board->Edit().origin = {Mils(500), Mils(700)};
        // Seen from the origin, the board is the square from 0 to 2000 mil: 2500 less 500 and 2700
        // less 700.
        SetOutline(board, RectangleRing(Mils(500), Mils(700), Mils(2500), Mils(2700)));
    }

    // Asks slot 0 for one group. ProcessLayer answers with the index of the group it added, or
    // with a negative number when there is none. That becomes an empty list here, so callers check
    // for empty before they take First.
    TShapeList Group(TOutliningAction action, bool top) {
        TShapeGroupList groups;
        const int index = ProcessLayer(state, 0, action, top, false, groups);
        return index >= 0 ? groups[index] : TShapeList{};
    }

    /// From mils relative to the origin.
    static TCoordPoint At(double x, double y) { return {Mils(500 + x), Mils(700 + y)}; }

    /// The top group of `action` covers what the board's objects on `layer` cover, within 0.5%, and gives its area.
    BoostArea ExpectGroupCoversItsObjects(TOutliningAction action, TV7_Layer layer) {
        const TShapeList group = Group(action, true);
        // A fatal assertion needs a function that returns void, so this one goes on after an empty
        // group, and the name below is taken only from a group that has a first list.
        EXPECT_FALSE(group.empty()) << "no group";
        const BoostArea expected = CopperOf(layer, false);
        const BoostArea ours = ShapesArea(group);
        const std::string name = group.empty() ? std::string() : std::string(group.First().fListName);
        // Equal areas alone would also pass for a shape in the wrong place. The two checks after
        // this one therefore bound what each area has outside the other.
        EXPECT_NEAR(ours.UnitedArea() / expected.UnitedArea(), 1.0, 0.005) << name;
        EXPECT_LT(ours.AreaOutside(expected), 0.005 * expected.UnitedArea()) << name;
        EXPECT_LT(expected.AreaOutside(ours), 0.005 * expected.UnitedArea()) << name;
        return ours;
    }
};

TEST_F(FeaturePipeline, HolesStayHolesThroughTheUnion) {
    AddTrackLoop(board, eV6_TopLayer, {At(100, 100), At(500, 100), At(500, 500), At(100, 500)});
    // These are absolute coordinates: from the origin the region runs from 700 to 1200 mil across
    // and from 100 to 600 mil up, clear of the track loop, which ends at 500.
    AddRegion(board, eV6_TopLayer, RectangleRing(Mils(1200), Mils(800), Mils(1700), Mils(1300)),
              {RectangleRing(Mils(1300), Mils(900), Mils(1500), Mils(1100))});
    AddTrackLoop(board, eV6_TopOverlay, {At(1200, 1200), At(1600, 1200), At(1600, 1600), At(1200, 1600)});
    Prepare();
    for (const auto& [action, layer] : {std::pair{olTRACKS, eV6_TopLayer}, std::pair{olOVERLAYS, eV6_TopOverlay}}) {
        const BoostArea ours = ExpectGroupCoversItsObjects(action, layer);
        // The sum counts a spot once for each shape that covers it, the union counts it once. A
        // ratio near 1 means that the shapes do not overlap.
        EXPECT_NEAR(ours.SumOfAreas() / ours.UnitedArea(), 1.0, 0.005) << "the shapes overlap";
    }
    EXPECT_THAT(reports.FErrorReportList, IsEmpty());
}

TEST_F(FeaturePipeline, AFullCircleArcStaysARingAndOneWhosePenReachesItsCentreADisc) {
    // Half the pen is 2.5 mil, so this is a ring from 97.5 to 102.5 mil with an open middle.
    AddArc(board, eV6_TopOverlay, At(300, 300), Mils(100), 0.0, 360.0, Mils(5));
    // Half the pen is 4 mil, more than the radius of 3, so no hole is left: the result is a disc
    // with a radius of 7 mil.
    AddArc(board, eV6_TopOverlay, At(700, 300), Mils(3), 0.0, 360.0, Mils(8));
    AddArc(board, eV6_TopLayer, At(300, 700), Mils(50), 0.0, 360.0, Mils(10));
    AddTrack(board, eV6_TopLayer, At(300, 700), At(500, 700));  // Across the ring's hole, which it fills in part.
    Prepare();
    for (const auto& [action, layer] : {std::pair{olOVERLAYS, eV6_TopOverlay}, std::pair{olTRACKS, eV6_TopLayer}}) {
        ExpectGroupCoversItsObjects(action, layer);
    }
    EXPECT_THAT(reports.FErrorReportList, IsEmpty());
}

TEST_F(FeaturePipeline, GroupsCarryTheirSidesHeightOffsetAndColour) {
    AddTrack(board, eV6_BottomOverlay, At(100, 100), At(300, 100));
    AddPad(board, eV6_TopLayer, At(400, 400), Mils(60), Mils(60));
    Prepare();
    const TShapeList overlay = Group(olOVERLAYS, false);
    ASSERT_FALSE(overlay.empty());
    const TBoardOutlineObjectList& first = overlay.First();
    // The group is called BottomSilkScreen, not BottomOverlay as in the table of actions, and its
    // attribute name ends in "Boss" where that of the pads ends in "_Attribute".
    EXPECT_EQ(first.fListName, "BottomSilkScreen");
    EXPECT_FALSE(first.fTop);
    EXPECT_EQ(first.fBodyHeight, thicknesses.fBottomSolderMaskThicknessInPcbUnits);
    // The silkscreen lies on the solder mask, which lies on the copper, so its offset is the sum
    // of both thicknesses.
    EXPECT_EQ(first.fOffSet, thicknesses.fCopperThickessInPcbUnits + thicknesses.fBottomSolderMaskThicknessInPcbUnits);
    EXPECT_EQ(first.fColour, colours.fOverlayColour);
    EXPECT_EQ(first.fAttributeName, "BottomSilkScreenBoss");

    // Read at each call, so no new Prepare is needed. It adds 5000 units to the copper height, and
    // the status line gives the sum: 14000 + 5000 = 19000.
    settings.fRaisePinAndViaPads = true;
    const TShapeList pads = Group(olPADS, true);
    ASSERT_FALSE(pads.empty());
    EXPECT_EQ(pads.First().fListName, "TopPads");
    EXPECT_EQ(pads.First().fBodyHeight, thicknesses.fCopperThickessInPcbUnits + 5000.0);
    EXPECT_THAT(reports.FStatusReportList, Contains("TopPads raised copper height : 19000"));
    EXPECT_EQ(pads.First().fAttributeName, "TopPads_Attribute");

    // Three requests that give no group and leave the list empty: pads on a side that has none,
    // planes on a layer that is no internal plane, and pads that do exist but with the last flag
    // set.
    TShapeGroupList groups;
    EXPECT_EQ(ProcessLayer(state, 0, olPADS, false, false, groups), kNotFound);
    EXPECT_EQ(ProcessLayer(state, 0, olPLANES, true, false, groups), kNotFound);
    EXPECT_EQ(ProcessLayer(state, 0, olPADS, true, true, groups), kNotFound);
    EXPECT_THAT(groups, IsEmpty());
}

TEST_F(FeaturePipeline, OneSlotGivesBothOuterItemsAndARigidBoardsInnerPrepregNothing) {
    AddTrack(board, eV6_TopLayer, At(100, 100), At(300, 100));
    AddTrack(board, eV6_BottomLayer, At(100, 200), At(300, 200));
    AddTrack(board, eV6_MidLayer1, At(100, 300), At(300, 300));
    Prepare();
    TShapeGroupList groups;
    // One slot holds both outer layers, its upper side giving the top group and its lower side the
    // bottom one, in that order. The track on the mid layer shows up in neither.
    ProcessTopAndBottomLayerItems(state, 0, olTRACKS, groups);
    ASSERT_EQ(groups.Count(), 2);
    EXPECT_EQ(groups[0].First().fListName, "TopTracks");
    EXPECT_EQ(groups[1].First().fListName, "BottomTracks");
    EXPECT_THAT(reports.FStatusReportList, ElementsAre("TopTracks | # Shapes : 1", "BottomTracks | # Shapes : 1"));

    // Four layers with three dielectrics between them give three slots: a core from the top to the
    // first mid layer, the prepreg in the middle, and a core down to the bottom. The last layer
    // has nothing below it, so its entry names no dielectric.
    SetStack(board, {{eV6_TopLayer, eCore, Mils(10)},
                     {eV6_MidLayer1, ePrePreg, Mils(10)},
                     {SignalLayer(3), eCore, Mils(10)},
                     {eV6_BottomLayer}});
    // The slots come from the board's layer stack, so they must be built again after it changes.
    Prepare();
    ASSERT_EQ(stacks.fMultiLayerObjectList->Count(), 3);
    groups.Clear();
    // The prepreg slot touches the mid layer that carries a track, yet gives nothing. That copper
    // comes out with the core of slot 0, which gives two groups, so it is not built twice.
    GetCopperPcbFeatureLists(state, 1, false, false, groups);
    EXPECT_THAT(groups, IsEmpty());
    GetCopperPcbFeatureLists(state, 0, false, false, groups);
    EXPECT_EQ(groups.Count(), 2);
}

TEST_F(FeaturePipeline, CombiningLeavesTheGroupsOfEarlierCallsAsTheyAre) {
    AddTrack(board, eV6_TopLayer, At(100, 100), At(300, 100));
    AddPad(board, eV6_TopLayer, At(300, 100), Mils(60), Mils(60));
    Prepare();
    TShapeGroupList groups;
    // Stands for the result of an earlier call. Combining must merge what its own call adds and
    // leave this group in place, though it shares the list.
    groups.Add({EmptyListLike({.fListName = "TopPlane"})});
    GetCopperPcbFeatureLists(state, 0, true, false, groups);
    ASSERT_EQ(groups.Count(), 2);
    EXPECT_EQ(groups[0].First().fListName, "TopPlane");
    EXPECT_EQ(groups[1].First().fListName, "TopConductors");
    // The pad sits on the end of the track, so the two join into a single shape.
    EXPECT_EQ(groups[1].Count(), 1);
}

TEST_F(FeaturePipeline, TheGapCheckListRefusesBaseActionsAndTemporaryBoards) {
    AddPad(board, eV6_TopLayer, At(400, 400), Mils(60), Mils(60));
    Prepare();
    TBoardOutlineObjectList list;
    // olPADS names no side, so no layer can be found for it: the call reports one error and adds
    // nothing to the list. The same list can therefore serve the next call, which uses olTOPPADS.
    GetOutlineDataFromPcb(state, olPADS, false, list);
    EXPECT_THAT(reports.FErrorReportList, ElementsAre(StartsWith("No side and layer for the outlining action")));
    EXPECT_THAT(list, IsEmpty());

    GetOutlineDataFromPcb(state, olTOPPADS, false, list);
    EXPECT_EQ(list.fListName, "TopPads");
    // Here the attribute name is the key of the colour, unlike the "TopPads_Attribute" that a
    // group of the pipeline carries.
    EXPECT_EQ(list.fAttributeName, "CopperColour");
    EXPECT_FALSE(list.fReverseExtrudeDir);
    EXPECT_FALSE(list.empty());
}

}  // namespace
}  // namespace quorvel::test

namespace quorvel::test {
namespace {

// Joins the boxes of all shapes in a group. It starts from the first shape, so the group must not
// be empty.
Box BoxOfGroup(const TShapeList& group) {
    Box box = GetBoundingRectangle(group.First());
    for (const TBoardOutlineObjectList& shape : group) {
        const Box next = GetBoundingRectangle(shape);
        box = {std::min(box.xl, next.xl), std::min(box.yl, next.yl), std::max(box.xh, next.xh),
               std::max(box.yh, next.yh)};
    }
    return box;
}

TEST_F(FeaturePipeline, TheHostPourRoadFollowsTheCopperAtItsClearanceInTheClipperRoadsFrame) {
    AddTrackLoop(board, eV6_TopLayer, {At(100, 100), At(500, 100), At(500, 500), At(100, 500)});
    AddTrack(board, eV6_TopLayer, At(700, 200), At(900, 400));
    Prepare();
    const TShapeList clipped = Group(olTRACKS, true);
    // The same prepared board now goes down the other road, so any difference between the two
    // groups comes from the road taken.
    settings.fUsePolygonClipping = false;
    const TShapeList poured = Group(olTRACKS, true);
    ASSERT_FALSE(poured.empty());
    EXPECT_EQ(poured.First().fListName, "TopTracks");
    // The pour keeps its clearance from the copper, so its outline stands 100 units outside it all
    // round. At 10000 units to a mil that is 0.01 mil.
    const double expected = CopperOf(eV6_TopLayer, false).UnitedAreaGrownBy(100.0);
    EXPECT_NEAR(ShapesArea(poured).SumOfAreas() / expected, 1.0, 0.005);
    const Box a = BoxOfGroup(clipped);
    const Box b = BoxOfGroup(poured);
    // Compares the four edges one by one. The tolerance of 200 units covers the clearance of 100,
    // while a pour left in absolute coordinates would be off by 500 mil, or 5000000 units, in x.
    for (const auto& [x, y] : {std::pair{a.xl, b.xl}, {a.yl, b.yl}, {a.xh, b.xh}, {a.yh, b.yh}}) {
        EXPECT_NEAR(x, y, 200.0);
    }
    // After a pour the board under test must be the current one again, or later calls to the host
    // would act on another document.
    EXPECT_EQ(server.CurrentBoard(), board);
}

}  // namespace
}  // namespace quorvel::test

namespace quorvel::test {
namespace {

TEST_F(FeaturePipeline, WithTheBoardAreaOnlyShapesAreCutToTheProfileLessItsCutOuts) {
    AddTrack(board, eV6_TopLayer, At(1800, 100), At(2200, 100));  // Across the right edge, at 2000.
    AddTrack(board, eV6_TopLayer, At(2300, 300), At(2400, 300));  // Outside.
    AddTrack(board, eV6_TopLayer, At(400, 1000), At(600, 1000));  // In the cut-out.
    AddTrack(board, eV6_TopLayer, At(100, 100), At(300, 100));
    Prepare();
    // The profile and the cut-out are relative to the origin, like the shapes they cut, and are
    // set after Prepare on the stack list that the next call reads.
    stacks.fMultiLayerObjectList->fPcbProfile = RectangleOf({0, 0, Mils(2000), Mils(2000)});
    stacks.fMultiLayerObjectList->fPcbCutOuts.Add(RectangleOf({Mils(300), Mils(900), Mils(700), Mils(1100)}));
    settings.fExcludeElementsOutsideBoardArea = true;
    const TShapeList tracks = Group(olTRACKS, true);
    // Of four tracks, the one outside and the one in the cut-out go. The one across the edge is
    // cut at 2000 mil and the last stays whole, which leaves two.
    ASSERT_EQ(tracks.Count(), 2);
    EXPECT_EQ(tracks.First().fListName, "TopTracks");
    for (const TBoardOutlineObjectList& shape : tracks) {
        const Box box = GetBoundingRectangle(shape);
        EXPECT_LE(box.xh, Mils(2000) + 1.0);
        // Both remaining tracks lie at 100 mil, so any shape that reaches 900 mil would be a
        // leftover of the track in the cut-out.
        EXPECT_LT(box.yh, Mils(900));
    }
    EXPECT_THAT(reports.FErrorReportList, IsEmpty());
}

}  // namespace
}  // namespace quorvel::test

namespace quorvel::test {
namespace {

TEST_F(FeaturePipeline, AnOutlinerThatCannotRunTakesBackOnlyTheLinesOfItsCall) {
    // The name of the document is what sets this board apart from those the outliner accepts. The
    // context and the fixture's own pointer change together, so that the objects added below land
    // on the board that the pipeline reads.
    context.FBoard = board = editor.OpenBoard(server.NewBoard(home / "Top LayerTracksOutline.PcbDoc"));
    AddTrack(board, eV6_TopLayer, At(100, 100), At(300, 100));
    Prepare();
    // One line in each report from before the call. A call that fails must take back its own lines
    // and no more, so emptying the lists would be wrong too.
    reports.FStatusReportList.Add("earlier status");
    reports.FErrorReportList.Add("earlier error");
    reports.fMessagePanelMgr.AddEntry("Status", "", 3, "earlier entry");
    TBoardOutlineObjectList list;
    GetOutlineDataFromPcb(state, olTOPTRACKS, false, list);
    EXPECT_THAT(reports.FStatusReportList, ElementsAre("earlier status"));
    EXPECT_THAT(reports.FErrorReportList, ElementsAre("earlier error"));
    EXPECT_EQ(reports.fMessagePanelMgr.Count(), 1);
    // The user learns of the failure from a single message box, since no trace of the call stays
    // in the reports.
    ASSERT_EQ(desktop.boxes.Count(), 1);
    EXPECT_EQ(desktop.boxes[0].text, "Cannot run Check for Outlining on this document");
    EXPECT_EQ(list.fListName, "");
}

}  // namespace
}  // namespace quorvel::test

namespace quorvel::test {
namespace {

TEST_F(FeaturePipeline, OnARigidFlexBoardEachHeightRuleIsCutOnItsOwnAndKeepsItsNameAndHeight) {
    for (const auto& [name, room, x, height] : {std::tuple{"Tall", "R1", 100.0, 250.0}, {"Low", "R2", 1800.0, 40.0}}) {
        // Each room is 500 mil wide: "Tall" runs from 100 to 600 mil, inside the part, and "Low"
        // from 1800 to 2300, across its edge at 2000.
        TBoardOutlineObjectList outline = RectangleOf({x * kCoordsPerMil, 1e6, (x + 500) * kCoordsPerMil, 4e6});
        CreateRoomOnBoard(board, outline, eV6_TopLayer, eConfineIn, room);
        AddRule(board, {.kind = eRule_MaxMinHeight,
                        .name = name,
                        .scope1 = std::string("TouchesRoom(") + room + ")",
                        .maxHeight = Mils(height)});
    }
    Prepare();
    stacks.fIsRigidFlexPcb = true;
    stacks.fMultiLayerObjectList->fPcbProfile = RectangleOf({0, 0, Mils(2000), Mils(2000)});
    TShapeList lists;
    ProcessPcbHeightRules(state, 0, lists);
    // Two lists, since each rule has a height of its own, 250 and 40 mil. Cutting both rooms in
    // one go could not keep a name and a height for each.
    ASSERT_EQ(lists.Count(), 2);
    EXPECT_EQ(lists[0].fListName, "Tall");
    EXPECT_EQ(lists[0].fBodyHeight, Mils(250));
    EXPECT_EQ(lists[1].fListName, "Low");
    EXPECT_EQ(lists[1].fBodyHeight, Mils(40));
    EXPECT_NEAR(GetBoundingRectangle(lists[1]).xh, Mils(2000), 1.0);  // Cut at the edge of the part.
}

}  // namespace
}  // namespace quorvel::test

namespace quorvel::test {
namespace {

TEST_F(FeaturePipeline, PoursOfTwoNetsGiveAGroupForEachNamedAfterItAndKeepTheirVoids) {
    for (const auto& [net, left] : {std::pair{"GND", 100.0}, std::pair{"VCC", 600.0}}) {
        const Ring square = RectangleRing(Mils(left), Mils(100), Mils(left + 300), Mils(400));
        const auto polygon = AddPolygon(board, eV6_TopLayer, square);
        polygon->EditCommon().net = AddNet(board, net);
        // The region is added to the polygon, not to the board, so it is that polygon's copper and
        // its shapes take the name of the polygon's net.
        AddRegion(polygon, eV6_TopLayer, square,
                  {RectangleRing(Mils(left + 100), Mils(200), Mils(left + 200), Mils(300))});
    }
    Prepare();
    settings.FUseSolidPolygonsForOutlining = true;
    TShapeList shapes;
    ASSERT_TRUE(
        GetOutlineListsUsingVudedoPolygons(state, "TopPolygons", eV6_TopLayer, olPOLYGONS, true, true, false, shapes));
    TStringList nets;
    for (const TBoardOutlineObjectList& shape : shapes) {
        EXPECT_TRUE(shape.fIsVudedoPolygon);
        // Voids are lists of their own, marked as holes. The names are gathered from the solid
        // shapes alone.
        if (!shape.fIsVudedoPolygonHole) {
            nets.Add(std::string(shape.fListName));
        }
    }
    EXPECT_THAT(nets, testing::IsSupersetOf({"GND", "VCC"}));
    // 300 mil are 3e6 units, so a square covers 9e12 and its void 1e12. The two nets together come
    // to 1.6e13.
    const double area = ShapesArea(shapes).UnitedArea();
    EXPECT_NEAR(area, 2 * (9e6 - 1e6) * 1e6, 0.005 * area);  // Two squares of 300 mil less their voids.
    EXPECT_THAT(reports.FErrorReportList, IsEmpty());
}

TEST_F(FeaturePipeline, APourOnTheHostRoadIsEachOfItsRegionsWithItsVoidsAndNoFailure) {
    const std::vector<Ring> noVoids;
    const struct Region {
        Ring outline;
        std::vector<Ring> voids;
    } regions[] = {{RectangleRing(Mils(100), Mils(100), Mils(400), Mils(400)),
                    {RectangleRing(Mils(200), Mils(200), Mils(250), Mils(250))}},
                   {RectangleRing(Mils(600), Mils(100), Mils(900), Mils(400)),
                    {RectangleRing(Mils(700), Mils(200), Mils(800), Mils(300))}},
                   {RectangleRing(Mils(1000), Mils(100), Mils(1300), Mils(400)), noVoids}};
    // GND has two regions with a void each, VCC one region alone.
    const auto ground = AddPolygon(board, eV6_TopLayer, RectangleRing(Mils(100), Mils(100), Mils(900), Mils(400)));
    ground->EditCommon().net = AddNet(board, "GND");
    const auto supply = AddPolygon(board, eV6_TopLayer, regions[2].outline);
    supply->EditCommon().net = AddNet(board, "VCC");
    // The first two regions belong to GND and the third to VCC, so one net has to yield several
    // separate outlines.
    for (int i = 0; i < 3; ++i) {
        AddRegion(i < 2 ? ground : supply, eV6_TopLayer, regions[i].outline, regions[i].voids);
    }
    Prepare();
    settings.FUseSolidPolygonsForOutlining = true;
    TShapeList shapes;
    ASSERT_TRUE(
        GetOutlineListsUsingVudedoPolygons(state, "TopPolygons", eV6_TopLayer, olPOLYGONS, true, true, false, shapes));

    // Three outlines and two voids make five lists.
    ASSERT_EQ(shapes.Count(), 5);
    EXPECT_EQ(std::ranges::count_if(shapes, [](const auto& shape) { return shape.fIsVudedoPolygonHole; }), 2);
    EXPECT_EQ(std::ranges::count_if(shapes, [](const auto& shape) { return shape.fListName == "VCC"; }), 1);
    for (const TBoardOutlineObjectList& shape : shapes) {
        // Holes carry the net's name as well, so each void can be matched to the copper of its
        // net.
        EXPECT_TRUE(shape.fListName == "GND" || shape.fListName == "VCC");
        EXPECT_EQ(shape.fListNetName, shape.fListName);
        EXPECT_TRUE(shape.fIsVudedoPolygon);
    }
    // In square mils: 270000 for the three squares, less 2500 and 10000 for the voids, gives
    // 257500. The two factors at the end turn this into square units.
    const double area = (3 * 300.0 * 300 - 50 * 50 - 100 * 100) * Mils(1) * Mils(1);
    EXPECT_NEAR(ShapesArea(shapes).UnitedArea(), area, 0.005 * area);
    EXPECT_NEAR(MarkedArea(shapes), area, 0.005 * area);
    EXPECT_THAT(reports.FErrorReportList, IsEmpty());
}

}  // namespace
}  // namespace quorvel::test

namespace quorvel::test {
namespace {

BgPolygon BgRingPolygon(const std::vector<Point>& points) {
    BgPolygon polygon;
    for (const Point point : points) {
        bg::append(polygon.outer(), BgPoint(point.x, point.y));
    }
    // Closes the ring and gives it the direction the library expects, so the points may come in
    // either direction and without a repeated last point. A ring running the wrong way would count
    // as a negative area.
    bg::correct(polygon);
    return polygon;
}

/// The editor's glyphs of a text as an area moved by `offset`, its holes as the editor marks them.
BgArea GlyphArea(const IPCB_Text& text, Point offset) {
    const GeometricPolygonPtr glyphs = text.TTTextOutlineGeometricPolygon();
    std::vector<BgPolygon> solids;
    std::vector<BgPolygon> holes;
    for (int i = 0; i < glyphs->GetState_Count(); ++i) {
        const ContourPtr contour = glyphs->Contour(i);
        std::vector<Point> points;
        for (int point = 0; point < contour->GetState_Count(); ++point) {
            points.push_back(Point{double(contour->GetState_PointX(point)), double(contour->GetState_PointY(point))} +
                             offset);
        }
        (glyphs->IsHole(i) ? holes : solids).push_back(BgRingPolygon(points));
    }
    // The holes come off after all solids are joined, so no contour may lie inside a counter: it
    // would be taken away with it. The single characters used here have none.
    return BgDifference(BgUnion(solids), BgUnion(holes));
}

/// A group as the 3-D model takes it: the lists that are marked as holes taken from the others.
BgArea MarkedGroupArea(const TShapeList& group) {
    std::vector<BgPolygon> solids;
    std::vector<BgPolygon> holes;
    for (const TBoardOutlineObjectList& list : group) {
        // An empty list has no ring to build and covers nothing, so it is passed over.
        if (!list.empty()) {
            (list.fIsVudedoPolygonHole ? holes : solids).push_back(BgRingPolygon(RingOfList(list)));
        }
    }
    return BgDifference(BgUnion(solids), BgUnion(holes));
}

int MarkedHoles(const TShapeList& group) {
    return static_cast<int>(std::ranges::count_if(group, [](const auto& list) { return list.fIsVudedoPolygonHole; }));
}

TEST_F(FeaturePipeline, TrueTypeCopperTextIsCutAndCombinedAsFilledGlyphsWhoseCountersStayHoles) {
    // The right edge at 2000 runs through the stroke of the "O", clear of its counter; the "8" lies inside, and a
    // mirrored "8" runs its contours the other way.
    const std::vector<std::shared_ptr<standin::PcbText>> texts = {
        AddText(board, eV6_TopLayer, At(1880, 500), "O", Mils(200)),
        AddText(board, eV6_TopLayer, At(1500, 500), "8", Mils(200)),
        AddText(board, eV6_TopLayer, At(1400, 900), "8", Mils(200))};
    texts[2]->Edit().mirror = true;
    for (const auto& text : texts) {
        text->Edit().trueType = true;
    }
    Prepare();
    stacks.fMultiLayerObjectList->fPcbProfile = RectangleOf({0, 0, Mils(2000), Mils(2000)});
    settings.fExcludeElementsOutsideBoardArea = true;
    std::vector<BgPolygon> glyphs;
    for (const auto& text : texts) {
        // The glyphs come in board coordinates. Moving them by minus the origin brings them into
        // the frame of the groups and of the profile.
        for (const BgPolygon& polygon : GlyphArea(*text, MinusOrigin())) {
            glyphs.push_back(polygon);
        }
    }
    // Cutting the joined glyphs to the profile takes the right part of the "O" and leaves both
    // "8"s whole.
    const BgArea expected = BgIntersection(BgUnion(glyphs), {BgRectangle({0, 0, Mils(2000), Mils(2000)})});
    const double area = bg::area(expected);

    TShapeGroupList groups;
    // The same texts are taken twice, first as a plain track group and then combined into
    // conductors, and both results must match the one expected area.
    groups.Add(Group(olTRACKS, true));
    GetCopperPcbFeatureLists(state, 0, true, false, groups);
    ASSERT_EQ(groups.Count(), 2);
    EXPECT_EQ(groups[1].First().fListName, "TopConductors");
    for (const TShapeList& group : groups) {
        const BgArea ours = MarkedGroupArea(group);
        EXPECT_NEAR(bg::area(ours) / area, 1.0, 0.002) << std::string(group.First().fListName);
        // Adds up what either area has outside the other, so a filled counter cannot be made up
        // for by copper missing elsewhere.
        EXPECT_LT(bg::area(BgDifference(ours, expected)) + bg::area(BgDifference(expected, ours)), 0.002 * area);
        EXPECT_EQ(MarkedHoles(group), 5) << "one counter in the O, two in each 8";
    }
    EXPECT_THAT(reports.FErrorReportList, IsEmpty());
}

}  // namespace
}  // namespace quorvel::test
