/*
 * Starts from the room height rules of the board, finds the room that each rule names in its first
 * scope and turns the room into an outline list with the rule's properties. A rule drops out
 * without a report line when it names no room, the room is not found or lies on the other side, or
 * the room gives no outline.
 */
#include "board3d/features/pipeline/height_rules.h"

#include "board/rules/height_rules.h"
#include "board/rules/rooms.h"
#include "board/rules/scopes.h"
#include "host/pcb/rules.h"

namespace quorvel {
namespace {

// Rules out just the opposite signal layer: a room on the top layer passes for the top and fails
// for the bottom.
bool RoomIsOnSide(const IPCB_ConfinementConstraint& room, bool top) {
    const TV7_Layer layer = room.GetState_V7Layer();
    return top ? layer != eV6_BottomLayer : layer != eV6_TopLayer;
}

void SetHeightRuleProperties(const IPCB_Rule& rule, const IPCB_ConfinementConstraint& room, const HeightRuleLook& look,
                             TBoardOutlineObjectList& list) {
    const bool bottom = room.GetState_V7Layer() == eV6_BottomLayer;
    // Null for a rule that is not a height constraint, so the height must be tested before it is
    // read.
    const auto* height = dynamic_cast<const IPCB_MaxMinHeightConstraint*>(&rule);
    list.fListName = rule.GetState_Name();
    list.fBodyHeight = height ? static_cast<double>(height->GetState_MaxHeight()) : 0.0;
    list.fOffSet = bottom ? look.boardThickness : 0.0;
    list.fTop = !bottom;
    list.fExtrudeSingleDir = true;
    list.fReverseExtrudeDir = false;
    list.fListComment = room.GetState_Kind() == eConfineIn ? "PlaceOutline" : "PlaceKeepout";
    list.fColour = look.colour;
}

}  // namespace

void HeightRulesToObjectList(const BoardPtr& board, const HeightRuleLook& look, bool top, TShapeList& lists) {
    PrimitiveList rules;
    GetRoomHeightRules(board, rules);
    for (const PrimitivePtr& object : rules) {
        const auto rule = As<IPCB_Rule>(object);
        if (!rule) {
            continue;
        }
        // An empty name means that the scope gave no room, and the search is then skipped.
        const std::string roomName = RoomNameFromScope(rule->GetState_Scope1Expression());
        const RoomPtr room = roomName.empty() ? nullptr : FindRoomByName(board, roomName);
        if (!room || !RoomIsOnSide(*room, top)) {
            continue;
        }
        TBoardOutlineObjectList list;
        RoomToOutlineObjects(board, *room, list);
        // Properties are set after the outline has been read, and just on a list that will be
        // kept.
        if (list.Count() > 0) {
            SetHeightRuleProperties(*rule, *room, look, list);
            lists.Add(std::move(list));
        }
    }
}

}  // namespace quorvel
