/*
 * Exercises placement rules on the editor's board: rooms built from outlines, height rules tied to
 * a room, clearance and differential pair rules, and the removal of all of them. A height rule has
 * no pointer to its room; the link is the room's name written inside TouchesRoom(...) in the
 * rule's scope expression, so several tests turn on how that text is quoted, parsed and looked up.
 * The fixture's helpers add a room or a height rule, and the tests then read it back through
 * getters, lookups by name or the journal of editor notifications.
 */
#include <gmock/gmock.h>

#include "board/rules/height_rules.h"
#include "board/rules/rooms.h"
#include "board/rules/rules.h"
#include "board/rules/scopes.h"
#include "geometry/list/extents.h"
#include "tests/support/boards.h"
#include "tests/support/editor.h"
#include "tests/support/outlines.h"

namespace quorvel::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr Box kRoomBox = {0, 0, Mils(100), Mils(50)};

struct BoardRules : EditorTest {
    // With its defaults this gives a closed rectangle on the top layer. The result is null when
    // creation is refused, as with an open outline.
    RoomPtr Room(const std::string& name, TBoardOutlineObjectList outline = RectangleOf(kRoomBox),
                 TV7_Layer layer = eV6_TopLayer) {
        return CreateRoomOnBoard(board, outline, layer, eConfineOut, name);
    }

    // The scope goes in as raw text, so a test can choose spellings such as "all" or a maximum of
    // 0 without passing through CreateHeightRuleForRoom.
    RulePtr HeightRule(const std::string& name, const std::string& scope, TCoord height) {
        return AddRule(board, {.kind = eRule_MaxMinHeight, .name = name, .scope1 = scope, .maxHeight = height});
    }
};

TEST(RuleScopes, NameTheRoomOfTheirLastClause) {
    // The result is the raw text between the parentheses: 'R1' keeps its quotes, and the keyword
    // is found in lower case too. No room clause, or nothing inside it, gives an empty string.
    const std::pair<const char*, const char*> cases[] = {{"OnLayer('Bottom Layer') and TouchesRoom(R2)", "R2"},
                                                         {"withinroom('R1')", "'R1'"},
                                                         {"All", ""},
                                                         {"TouchesRoom()", ""},
                                                         {"TouchesRoom(", ""},
                                                         {"TouchesRoom", ""}};
    for (const auto& [scope, name] : cases) {
        EXPECT_EQ(RoomNameFromScope(scope), name) << scope;
    }
    // One quote goes from each end, so a doubled pair leaves one. A lone quote is both first and
    // last character and must yield an empty string.
    EXPECT_EQ(StripSingleQuotes("''a''"), "'a'");
    EXPECT_EQ(StripSingleQuotes("'"), "");
}

TEST_F(BoardRules, ARoomIsAddedAtTheOriginAndReadsBackAsItWasGiven) {
    // With an origin of zero, relative and absolute coordinates would look alike, and a missing
    // shift would pass unnoticed.
    board->Edit().origin = {7000, 9000};
    const RoomPtr room = Room("Room1");
    EXPECT_THAT(journal.Texts(), ElementsAre("PreProcess", "Add", "Registration", "PostProcess"));
    EXPECT_EQ(room->GetState_Kind(), eConfineOut);
    EXPECT_EQ(room->GetState_Scope1Expression(), "TouchesRoom(Room1)");
    // The board stores absolute positions: the corner (Mils(100), 0) of kRoomBox moved by the
    // origin (7000, 9000).
    EXPECT_EQ(room->GetState_Segments(0), (TPolySegment{.vx = 7000 + Mils(100), .vy = 9000}));

    TBoardOutlineObjectList outline;
    RoomToOutlineObjects(board, *room, outline);
    EXPECT_EQ(outline.fListName, "Room1");
    EXPECT_EQ(KindsOf(outline), "LLLL");
    EXPECT_TRUE(IsClosedChain(outline));
    // Reading back takes the origin off again, so the extents equal the box that was given.
    EXPECT_EQ(GetTrueExtents(outline), kRoomBox);
}

TEST_F(BoardRules, CurvedRoomsGetChordsOfTenDegrees) {
    TBoardOutlineObjectList circle;
    circle.AddCircle({}, Mils(100));
    // 360 degrees in steps of 10 give 36 points. The rounded rectangle has four quarter arcs of 9
    // chords each, plus its four straight sides.
    EXPECT_EQ(Room("Round", circle)->GetState_PointCount(), 36);
    EXPECT_EQ(Room("Rounded", RoundedRectangleOf(kRoomBox, Mils(10)))->GetState_PointCount(), 4 + 36);
}

TEST_F(BoardRules, AnOpenOutlineGivesNoRoomAndLeavesAnExistingOneAlone) {
    TBoardOutlineObjectList open = RectangleOf(kRoomBox);
    // Index 3 is the last of the four sides, so the chain no longer closes.
    open.Delete(3);
    const RoomPtr failed = Room("Open", open);
    EXPECT_EQ(failed, nullptr);
    // A null room is passed straight on, so a caller may chain the two creations; the rule is null
    // as well and the board stays empty.
    EXPECT_EQ(CreateHeightRuleForRoom(board, "Height", failed, 100), nullptr);
    EXPECT_EQ(CountOf(board), 0);

    const RoomPtr room = Room("Closed");
    EXPECT_FALSE(SetRoomOutline(room, open));
    EXPECT_EQ(room->GetState_PointCount(), 4);
}

TEST_F(BoardRules, AHeightRuleFindsItsRoomWhateverTheName) {
    // R_1 stands bare in the scope, while a name with a leading digit or with parentheses is put
    // in quotes. A mechanical layer has no layer clause of its own and gets the top layer.
    const struct {
        const char* name;
        TV6_Layer layer;
        const char* scope;
    } cases[] = {{"R_1", eV6_TopLayer, "OnLayer('Top Layer') and TouchesRoom(R_1)"},
                 {"1st", eV6_Mechanical1, "OnLayer('Top Layer') and TouchesRoom('1st')"},
                 {"A) or (All", eV6_BottomLayer, "OnLayer('Bottom Layer') and TouchesRoom('A) or (All')"}};
    for (const auto& [name, layer, scope] : cases) {
        const RoomPtr room = Room(name, RectangleOf(kRoomBox), layer);
        const HeightRulePtr rule = CreateHeightRuleForRoom(board, name, room, 500);
        EXPECT_EQ(rule->GetState_Scope1Expression(), scope);
        EXPECT_EQ(rule->GetState_MaxHeight(), 500);
        EXPECT_EQ(rule->GetState_PreferedHeight(), 500);
        EXPECT_EQ(GetRoomOfRuleScope(board, *rule), room);
        // Room and height rule share one name here, and a room is a rule too, so the search must
        // also go by kind.
        EXPECT_EQ(FindHeightRuleByName(board, name), rule);
    }
    // The lookup strips quotes and ignores case but compares whole names, so the prefix "R" finds
    // nothing.
    EXPECT_NE(FindRoomByName(board, "'r_1'"), nullptr);
    EXPECT_EQ(FindRoomByName(board, "R"), nullptr);
}

TEST_F(BoardRules, ANameWithAQuoteEntersNoScope) {
    // Put between quotes, this name would read TouchesRoom('A') or All or TouchesRoom('B'), a
    // scope that takes in everything.
    const std::string name = "A') or All or TouchesRoom('B";
    EXPECT_EQ(Room(name), nullptr);
    // CreateRoomOnBoard refuses the name, so the room is added directly to show that the height
    // rule refuses it as well.
    const auto existing =
        As<IPCB_ConfinementConstraint>(AddRule(board, {.kind = eRule_ConfinementConstraint, .name = name}));
    EXPECT_EQ(CreateHeightRuleForRoom(board, "Height", existing, 100), nullptr);
    EXPECT_EQ(CountOf(board), 1);
}

TEST_F(BoardRules, OnlyHeightRulesWithAPositiveMaximumHaveAValue) {
    const RulePtr clearance = AddRule(board, {.kind = eRule_Clearance, .scope1 = "WithinRoom(R1)"});
    // Named "All" but scoped to a room: a check that went by name instead of scope would wrongly
    // succeed below.
    const RulePtr inRoom = HeightRule("All", "withinroom(R1)", 1000000);
    const RulePtr general = HeightRule("Any", "all", 0);
    EXPECT_FALSE(HasHeightRuleWithScopeAll(board));
    EXPECT_FALSE(SetHeightRuleMaximum(clearance, 5.0));

    journal.Start();
    // Heights are whole units, so 2500.5 is stored as 2500, in the preferred height as well as the
    // maximum. Once the maximum is above 0, the rule counts as one with scope all.
    EXPECT_TRUE(SetHeightRuleMaximum(general, 2500.5));
    EXPECT_THAT(journal.Texts(), ElementsAre("PreProcess", "BeginModify", "EndModify", "PostProcess"));
    EXPECT_EQ(As<IPCB_MaxMinHeightConstraint>(general)->GetState_PreferedHeight(), 2500);
    EXPECT_TRUE(HasHeightRuleWithScopeAll(board));

    TStringList lines;
    HeightRulesToNameValueList(board, lines);
    // Each line pairs the scope, not the rule's name, with the maximum.
    EXPECT_THAT(lines, ElementsAre("withinroom(R1)=1000000", "all=2500"));
    PrimitiveList rules;
    GetRoomHeightRules(board, rules);
    EXPECT_THAT(rules, ElementsAre(inRoom));
}

TEST_F(BoardRules, ClearanceAndDiffPairRulesAreAddedAndAllRulesRemoved) {
    const ClearanceRulePtr clearance = CreateOutliningClearanceRule(board);
    EXPECT_EQ(clearance->GetState_Gap(), 100);
    EXPECT_EQ(clearance->GetState_NetScope(), eNetScope_DifferentNetsOnly);
    const DiffPairRulePtr pair = CreateDiffPairRule(board, "USB");
    EXPECT_EQ(FindRuleByName(board, "usb", eRule_DifferentialPairsRouting), pair);
    PrimitiveList rules;
    GetDiffPairRules(board, rules);
    EXPECT_THAT(rules, ElementsAre(pair));

    // A track among the rules shows that the removal takes rules alone.
    const auto track = AddTrack(board, eV6_TopLayer, {0, 0}, {100, 0});
    EXPECT_TRUE(RemoveAllRulesFromBoard(board));
    EXPECT_THAT(ObjectsOf(board), ElementsAre(track));

    const Fault fault = Fault::YieldNothing("PCBRuleFactory");
    EXPECT_EQ(CreateDiffPairRule(board, "USB"), nullptr);
    EXPECT_THAT(ObjectsOf<IPCB_Rule>(board), IsEmpty());
}

}  // namespace
}  // namespace quorvel::test
