/*
 * Checks the tables behind the outlining pipeline: how an action or a board update becomes a base
 * action, a side, a layer and the figures of an extrusion, and how finished groups turn into
 * status lines. These tests feed literal rows to free functions and need no board. The height rule
 * tests do need one: they put rooms and rules on the fixture's board and read back the lists for
 * one side at a time. Outputs often start from a marker value, so that a field left alone can be
 * told from one that was written.
 */
#include "board/rules/rooms.h"
#include "board3d/features/pipeline/action_data.h"
#include "board3d/features/pipeline/action_tables.h"
#include "board3d/features/pipeline/group_report.h"
#include "board3d/features/pipeline/height_rules.h"
#include "geometry/list/list_measures.h"
#include "tests/board3d/board3d_fixture.h"
#include "tests/support/outlines.h"

namespace quorvel::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(OutliningActions, BaseActionsHaveOneFormForEachSide) {
    // Each row holds the action given, its top form and its bottom form. The last two rows have
    // nothing to choose: olTOPTRACKS already names a side and comes back unchanged even when the
    // bottom is asked for.
    const std::tuple<TOutliningAction, TOutliningAction, TOutliningAction> cases[] = {
        {olPADS, olTOPPADS, olBOTTOMPADS},
        {olOVERLAYTEXT, olTOPOVERLAYTEXT, olBOTTOMOVERLAYTEXT},
        {olSOLDERMASK, olTOPSOLDERMASK, olBOTTOMSOLDERMASK},
        {olPLANES, olTOPPLANES, olBOTTOMPLANES},
        {olTOPTRACKS, olTOPTRACKS, olTOPTRACKS},
        {olSOLDERMASKPOLYGONS, olSOLDERMASKPOLYGONS, olSOLDERMASKPOLYGONS},
    };
    for (const auto& [base, top, bottom] : cases) {
        EXPECT_EQ(SideSpecificAction(base, true), top);
        EXPECT_EQ(SideSpecificAction(base, false), bottom);
    }
}

TEST(OutliningActions, PlaneActionsFitOnlyInternalPlanes) {
    TMultiLayerObjectList stack;
    // The slot is a reference into the stack, so the flags set below are what the calls for index
    // 0 read.
    TMultiLayerObject& slot = stack.AddSlot();
    slot.Upper.HasConductor = true;
    slot.Lower.HasConductor = true;
    slot.Lower.IsInternalPlane = true;
    // The last argument picks the side: true reads Upper, an ordinary conductor, and false reads
    // Lower, the internal plane. Plane actions must fit the second and be refused by the first.
    for (const TOutliningAction action : {olPLANES, olTOPPLANES, olBOTTOMPLANES}) {
        EXPECT_FALSE(InternalPlaneActionTest(stack, 0, action, true));
        EXPECT_TRUE(InternalPlaneActionTest(stack, 0, action, false));
    }
    // The other actions mirror this: they fit the plain conductor and are refused on the internal
    // plane.
    for (const TOutliningAction action : {olPADS, olTRACKS, olPOLYGONS, olSOLDERMASK}) {
        EXPECT_TRUE(InternalPlaneActionTest(stack, 0, action, true));
        EXPECT_FALSE(InternalPlaneActionTest(stack, 0, action, false));
    }
    // The stack has one slot, so index 1 is just past the end. It throws instead of answering
    // false, which a caller could take for "does not fit".
    EXPECT_THROW(InternalPlaneActionTest(stack, 1, olPADS, true), std::out_of_range);
}

TEST(OutliningActions, BoardUpdatesOutlineTheirFeatureOnTheirSide) {
    // Each row holds the update, the base action expected and the side expected. The side comes
    // back apart from the action, so uaOUTLINEBOTTOMPADS gives olPADS with false, not
    // olBOTTOMPADS. Updates that outline nothing give olNONE with the top side.
    const std::tuple<TUpdateAction, TOutliningAction, bool> cases[] = {
        {uaOUTLINETOPPADS, olPADS, true},
        {uaOUTLINEBOTTOMPADS, olPADS, false},
        {uaOUTLINEVIAS, olVIAS, true},
        {uaOUTLINEBOTTOMTRACKS, olTRACKS, false},
        {uaOUTLINETOPPOLYGONS, olPOLYGONS, true},
        {uaOUTLINEBOTTOMPLANES, olPLANES, false},
        {uaOUTLINETOPSILKSCREEN, olOVERLAYS, true},
        {uaOUTLINEBOTTOMSILKTEXT, olOVERLAYTEXT, false},
        {uaOUTLINEBOTTOMSOLDERMASK, olNONE, true},
        {uaBOARDOUTLINE, olNONE, true},
        {uaNOACTION, olNONE, true},
    };
    for (const auto& [update, action, top] : cases) {
        // Both outputs start from values that give a missing write away: the side starts as the
        // opposite of the one expected, and olPADS differs from the olNONE that the last rows must
        // get.
        TOutliningAction found = olPADS;
        bool foundTop = !top;
        UpdateActionToAction(update, found, foundTop);
        EXPECT_EQ(found, action);
        EXPECT_EQ(foundTop, top);
    }
}

TEST(OutliningActions, EachSidedActionHasItsLayerNameExtrusionAndColour) {
    const OutlineColours colours;
    // The four thicknesses all differ, so an expected figure shows its source: 4000 is the top
    // mask, 5000 the bottom mask and 14000 the copper.
    const ExtrusionThicknesses thicknesses{.fBoardThicknessInPcbUnits = 600000,
                                           .fCopperThickessInPcbUnits = 14000,
                                           .fTopSolderMaskThicknessInPcbUnits = 4000,
                                           .fBottomSolderMaskThicknessInPcbUnits = 5000};
    // The first field is the input, the second what the action must have become after the call,
    // and the rest what the call must have put into the data.
    struct Case {
        TOutliningAction action;
        TOutliningAction base;
        TV7_Layer layer;
        const char* name;
        bool top;
        // Not simply the opposite of top: the olVIAS row has both true.
        bool dir;
        double thickness;
        // Bottom rows start at the board thickness, 600000, except the solder mask, which has 0
        // like the top rows.
        double offset;
        const char* colourKey;
        TColor colour;
    };
    const Case cases[] = {
        {olTOPPADS, olPADS, eV6_TopLayer, "TopPads", true, false, 14000, 0, "CopperColour", colours.fCopperColour},
        {olBOTTOMPADS, olPADS, eV6_BottomLayer, "BottomPads", false, true, 14000, 600000, "CopperColour",
         colours.fCopperColour},
        {olVIAS, olVIAS, eV6_TopLayer, "ViaPads", true, true, 14000, 0, "CopperColour", colours.fCopperColour},
        {olBOTTOMOVERLAY, olOVERLAYS, eV6_BottomOverlay, "BottomOverlay", false, true, 5000, 600000, "SilkScreenColour",
         colours.fOverlayColour},
        {olTOPOVERLAYTEXT, olOVERLAYTEXT, eV6_TopOverlay, "TopOverlayText", true, false, 4000, 0, "SilkScreenColour",
         colours.fOverlayColour},
        {olBOTTOMASSEMBLYLAYERTEXT, olASSEMBLYLAYERTEXT, MechanicalLayer(5), "BottomAssemblyText", false, true, 16000,
         600000, "AssemblyLayerColour", colours.fAssemblyLayerColour},
        {olBOTTOMPOLYGONS, olPOLYGONS, eV6_BottomLayer, "BottomPolygons", false, true, 14000, 600000, "CopperColour",
         colours.fCopperColour},
        {olBOTTOMSOLDERMASK, olSOLDERMASK, eV6_BottomLayer, "BottomSolderMask", false, true, 5000, 0,
         "SolderMaskColour", colours.fSolderMaskColour},
    };
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.name);
        // The call rewrites the action in place, so it gets a copy of the constant row.
        TOutliningAction action = expected.action;
        // The data starts on mechanical layer 5. The assembly text row expects that same layer
        // back, so this action keeps the caller's layer, while the other rows must replace it.
        OutliningActionData data{.Layer = MechanicalLayer(5)};
        GetDataFromOutliningAction(colours, thicknesses, action, data);
        EXPECT_EQ(action, expected.base);
        EXPECT_EQ(data.Layer, expected.layer);
        EXPECT_EQ(data.FeatureName, expected.name);
        EXPECT_EQ(data.Top, expected.top);
        EXPECT_EQ(data.Dir, expected.dir);
        EXPECT_EQ(data.Thickness, expected.thickness);
        EXPECT_EQ(data.Offset, expected.offset);
        EXPECT_EQ(data.MpId, expected.colourKey);
        EXPECT_EQ(data.aColour, expected.colour);
    }
    // Actions without a side are left as they are, and so is the feature name, for which "kept" is
    // the marker.
    for (TOutliningAction action : {olPADS, olPLANES, olNONE}) {
        const TOutliningAction before = action;
        OutliningActionData data{.FeatureName = "kept"};
        GetDataFromOutliningAction(colours, thicknesses, action, data);
        EXPECT_EQ(action, before);
        EXPECT_EQ(data.FeatureName, "kept");
    }
}

TEST(GroupReport, CountsShapesOrTexts) {
    Board3DReports reports;
    // An empty group must add no line: the list at the end holds exactly the two lines of the
    // later calls.
    ReportShapeObjectLists({}, reports);
    TShapeList group(std::vector<TBoardOutlineObjectList>(3));
    group.First().fListName = "TopPads";
    ReportShapeObjectLists(group, reports);
    // Only the first list gets a text and the new name, yet the line counts 3 text elements. The
    // number is that of the lists in the group, and the first list settles the name and the
    // wording.
    group.First().AddText({0, 0}, 0, 100, "Arial", "R1", false, false, false);
    group.First().fListName = "TopOverlayText";
    ReportShapeObjectLists(group, reports);
    EXPECT_THAT(reports.FStatusReportList,
                ElementsAre("TopPads | # Shapes : 3", "TopOverlayText | # Text elements : 3"));
}

// Ties each rule to its room through the room's name inside the scope text, so a room and its rule
// must be given the same name.
struct HeightRuleLists : Board3DTest {
    void Rule(const std::string& name, const std::string& room, TV7_Layer layer, TConfinementStyle kind, TCoord height,
              TRuleKind ruleKind = eRule_MaxMinHeight) {
        // The rooms share one rectangle, so the tests tell their lists apart by name, height and
        // side.
        TBoardOutlineObjectList outline = RectangleOf({0, 0, Mils(100), Mils(50)});
        CreateRoomOnBoard(board, outline, layer, kind, room);
        AddRule(board, {.kind = ruleKind, .name = name, .scope1 = "TouchesRoom(" + room + ")", .maxHeight = height});
    }

    TShapeList Lists(bool top) {
        TShapeList lists;
        HeightRulesToObjectList(board, {.boardThickness = 600000, .colour = 0xF0CAA6}, top, lists);
        return lists;
    }
};

TEST_F(HeightRuleLists, EachSideGetsItsRoomsAndRoomsOffTheSignalLayersGoToBoth) {
    // The origin is away from zero, yet the box expected below starts at 0, 0. Lists must come
    // back in the frame in which the room's outline was given.
    board->Edit().origin = {Mils(1000), Mils(2000)};
    Rule("Tall", "R1", eV6_TopLayer, eConfineIn, Mils(250));
    Rule("Low", "R2", eV6_BottomLayer, eConfineOut, Mils(40));
    Rule("Body", "R3", MechanicalLayer(3), eConfineIn, Mils(10));
    // No room has this name, so the rule gives no list, and the count stays at 2 on both sides.
    AddRule(board, {.kind = eRule_MaxMinHeight, .name = "Orphan", .scope1 = "TouchesRoom(Nowhere)"});

    const TShapeList top = Lists(true);
    ASSERT_EQ(top.Count(), 2);
    EXPECT_EQ(top[0].fListName, "Tall");
    EXPECT_EQ(top[0].fBodyHeight, Mils(250));
    EXPECT_EQ(top[0].fOffSet, 0.0);
    EXPECT_TRUE(top[0].fTop);
    // The comment follows the room's confinement: eConfineIn gives PlaceOutline, eConfineOut gives
    // PlaceKeepout.
    EXPECT_EQ(top[0].fListComment, "PlaceOutline");
    EXPECT_EQ(top[0].fColour, 0xF0CAA6);
    EXPECT_EQ(top[0].Count(), 4);
    EXPECT_EQ(GetBoundingRectangle(top[0]), (Box{0, 0, Mils(100), Mils(50)}));
    EXPECT_EQ(top[1].fListName, "Body");

    const TShapeList bottom = Lists(false);
    ASSERT_EQ(bottom.Count(), 2);
    EXPECT_EQ(bottom[0].fListName, "Low");
    EXPECT_FALSE(bottom[0].fTop);
    EXPECT_EQ(bottom[0].fOffSet, 600000.0);
    EXPECT_EQ(bottom[0].fListComment, "PlaceKeepout");
    EXPECT_EQ(bottom[0].fColour, 0xF0CAA6);
    EXPECT_EQ(bottom[1].fListName, "Body");
    // A room off the signal layers keeps its top side even in the lists asked for the bottom,
    // unlike "Low" before it.
    EXPECT_TRUE(bottom[1].fTop);
}

TEST_F(HeightRuleLists, AppendToWhatTheCallerHolds) {
    Rule("Tall", "R1", eV6_TopLayer, eConfineIn, Mils(250));
    // One list is there before the call, so a count of 2 shows that the rule's list was added and
    // the earlier one not cleared.
    TShapeList lists(std::vector<TBoardOutlineObjectList>(1));
    HeightRulesToObjectList(board, {}, true, lists);
    EXPECT_EQ(lists.Count(), 2);
    EXPECT_THAT(Lists(false), IsEmpty());
}

}  // namespace
}  // namespace quorvel::test
