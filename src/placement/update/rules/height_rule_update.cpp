/*
 * Compares a height-rule outline from the 3-D side with the board's lists of the same name and
 * writes it back as a room and a height rule. UpdateVudedoHeightRule decides whether to write,
 * HeightRulesToPcbForUpdate checks the list and opens the change bracket, and then
 * CreateHeightRule or UpdateHeightRule runs, depending on whether a rule of that name exists.
 * Those two expect different coordinates: creation is handed the list relative to the board's
 * origin, the update one that has already been moved by it.
 */
#include "placement/update/rules/height_rule_update.h"

#include "base/text/text.h"
#include "board/access/changes.h"
#include "board/coordinates.h"
#include "board/rules/height_rules.h"
#include "board/rules/rooms.h"
#include "board/rules/scopes.h"
#include "board3d/checks/shape_checks.h"
#include "board3d/compare/shape_compare.h"
#include "geometry/list/list_transforms.h"
#include "host/pcb/pcb.h"

namespace quorvel {
namespace {

constexpr char kRoomPrefix[] = "RoomDefFor";
/// A 3-D height counts as higher only beyond this, in editor units.
constexpr double kHeightTolerance = 1000.0;

TConfinementStyle ConfinementOf(bool keepin) {
    return keepin ? TConfinementStyle::eConfineIn : TConfinementStyle::eConfineOut;
}

/// What one comparison of the 3-D list with a board list asks for.
enum class Finding { kNoChange, kShapeChanged, kHigher, kCannotCompare };

// The shape is judged before the height, so a list that differs in both counts as a changed shape.
// The height test is one-sided and strict: against a board height of 50000, a 3-D height of 52000
// is higher, while 51000, exactly the tolerance away, and 40000 both give no change.
Finding Compare(const TBoardOutlineObjectList& from3D, const TBoardOutlineObjectList& board) {
    bool changed = false;
    if (!CompareListsInPcbUnits(from3D, board, changed)) {
        return Finding::kCannotCompare;
    }
    if (changed) {
        return Finding::kShapeChanged;
    }
    return from3D.fBodyHeight - board.fBodyHeight > kHeightTolerance ? Finding::kHigher : Finding::kNoChange;
}

}  // namespace

TV7_Layer SideLayerOf(const TBoardOutlineObjectList& list) {
    return SignalLayer(list.fTop ? 1 : kBottomSignalLayer);
}

void CreateHeightRule(const BoardWriter& writer, const TBoardOutlineObjectList& outline, const std::string& ruleName,
                      const std::string& roomName, bool keepin, TV7_Layer layer, double height) {
    if (outline.empty()) {
        return;
    }
    TBoardOutlineObjectList shape = outline;
    const RoomPtr room = CreateRoomOnBoard(writer.Board(), shape, layer, ConfinementOf(keepin), roomName);
    // Without a room there is nothing for a rule to refer to, so no rule is made and no status
    // line is added.
    if (!room) {
        return;
    }
    // The layer is corrected after creation when the bottom layer was asked for and the room came
    // back on another one. For other layers the room stays where it was created.
    if (room->GetState_V7Layer() != layer && layer == SignalLayer(kBottomSignalLayer)) {
        const ModifyScope modify(room);
        room->SetState_V7Layer(layer);
    }
    if (const HeightRulePtr rule = CreateHeightRuleForRoom(writer.Board(), ruleName, room, RoundToCoord(height))) {
        writer.reports.FStatusReportList.Add("Added Height Rule : " + rule->GetState_Name());
    }
}

void UpdateHeightRule(const BoardWriter& writer, const HeightRulePtr& rule, const TBoardOutlineObjectList& outline,
                      bool keepin, TV7_Layer layer, double height) {
    if (SetHeightRuleMaximum(rule, height)) {
        writer.reports.FStatusReportList.Add(rule->GetState_Name() + " : Max and Preferrred height values updated");
    }
    // The room is found through the rule's scope, not by its name. A rule whose scope leads to no
    // room has had its heights set by now and gets nothing more.
    const RoomPtr room = GetRoomOfRuleScope(writer.Board(), *rule);
    if (!room) {
        return;
    }
    TBoardOutlineObjectList shape = outline;
    // Must stand before the three setters and live until the end of the function, so that kind,
    // layer and outline fall within one modify scope.
    const ModifyScope modify(room);
    room->SetState_Kind(ConfinementOf(keepin));
    room->SetState_V7Layer(layer);
    if (SetRoomOutline(room, shape)) {
        writer.reports.FStatusReportList.Add(
            room->GetState_Name() + " : room updated : " + RoomNameFromScope(rule->GetState_Scope1Expression()));
    }
}

void HeightRulesToPcbForUpdate(const BoardWriter& writer, const TBoardOutlineObjectList& list, TV7_Layer layer) {
    const std::string name(list.fListName);
    const std::string what = "Height rule " + name;
    // Both checks come before the change bracket, so a refused list leaves the board alone. The
    // order matters too: shape faults are looked for only once the coordinates have passed.
    if (!CheckListCoordinates(writer, list, BoardOrigin(writer.Board()), what) ||
        !ReportShapeFaults(
             writer.reports, TShapeList{list}, [&what](int) { return what + "'s room"; }, ": the rule is unchanged")
             .empty()) {
        return;
    }
    const ChangeBracket bracket;
    // This is a warning and does not stop the write.
    if (HasHeightRuleWithScopeAll(writer.Board())) {
        writer.reports.FStatusReportList.Add(
            "Warning, there is a Height rule with Scope = All, this will override Height rules assocated with Rooms");
    }
    const HeightRulePtr rule = FindHeightRuleByName(writer.Board(), name);
    if (!rule) {
        // The list goes in unmoved, unlike in the update below. A list named A1 makes the rule A1
        // and the room RoomDefForA1.
        CreateHeightRule(writer, list, name, kRoomPrefix + name, /*keepin=*/true, layer, list.fBodyHeight);
        return;
    }
    TBoardOutlineObjectList shape = list;
    AddOffsetToList(shape, BoardOrigin(writer.Board()));
    UpdateHeightRule(writer, rule, shape, /*keepin=*/true, layer, list.fBodyHeight);
}

bool UpdateVudedoHeightRule(const BoardWriter& writer, const TBoardOutlineObjectList& heightRuleFrom3D,
                            const TShapeList& boardHeightRules, bool compareReport) {
    const std::string name(heightRuleFrom3D.fListName);
    TStringList& status = writer.reports.FStatusReportList;
    // Several board lists may share the name. Their findings are collected here and lead to at
    // most one write after the loop; when no list matches, nothing is written and the result is
    // false.
    bool write = false;
    bool noChange = true;
    for (const TBoardOutlineObjectList& board : boardHeightRules) {
        if (!SameText(board.fListName, name)) {
            continue;
        }
        switch (Compare(heightRuleFrom3D, board)) {
        case Finding::kShapeChanged: status.Add("Height rule shape changed : " + name); break;
        case Finding::kHigher: status.Add("Height rule height changed : " + name); break;
        case Finding::kCannotCompare:
            if (compareReport) {
                status.Add("Cannot compare : " + name);
            }
            break;
        case Finding::kNoChange:
            // An unchanged list is mentioned until a difference has been found. Unchanged then
            // higher gives two lines, higher then unchanged gives just the first.
            if (noChange) {
                status.Add("No change to height rule : " + name);
            }
            // Continues the loop over the board lists and so skips the two assignments below,
            // which the cases ending in break reach.
            continue;
        }
        write = true;
        noChange = false;
    }
    if (write && !compareReport) {
        HeightRulesToPcbForUpdate(writer, heightRuleFrom3D, SideLayerOf(heightRuleFrom3D));
    }
    return write;
}

}  // namespace quorvel
