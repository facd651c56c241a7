/*
 * Converts between outlines and the corner points in which a room stores its boundary, and finds
 * rooms by name or through another rule's scope. CreateRoomOnBoard sets up the new rule inside
 * CreateRuleOnBoard and leaves the corners to SetRoomOutline, which works in board coordinates.
 * RoomToOutlineObjects goes the other way and ends relative to the board's origin.
 */
#include "board/rules/rooms.h"

#include "board/coordinates.h"
#include "board/rules/creation.h"
#include "board/rules/scopes.h"
#include "geometry/arcs/stroking.h"
#include "geometry/assembly/shapes.h"
#include "geometry/list/list_transforms.h"

namespace quorvel {
namespace {

constexpr double kRoomChordSweep = 10.0;

}  // namespace

bool SetRoomOutline(const RoomPtr& room, TBoardOutlineObjectList& outline) {
    // The order matters: the loop is formed first, then its arcs become chords, and the corners
    // are counted last because stroking can add some. The room is not touched until all of this
    // has succeeded.
    if (!room || !MakeShapeExt(outline, kShapeTolerance) ||
        !StrokeArcsWithSweepAngle(outline, kShapeTolerance, kRoomChordSweep) || outline.Count() < kFewestCorners) {
        return false;
    }
    List<TPolySegment> segments;
    for (const TOutlineObject& edge : outline) {
        // The end of each edge is enough: in a closed loop it is also the start of the next, so
        // each corner is stored once.
        segments.Add({.vx = RoundToCoord(edge.X2), .vy = RoundToCoord(edge.Y2)});
    }
    room->SetState_PointCount(segments.Count());
    // Runs one past the count to repeat the first corner: with four corners, index 4 gets corner 0
    // again.
    for (int i = 0; i <= segments.Count(); ++i) {
        room->SetState_Segments(i, segments[i % segments.Count()]);
    }
    return true;
}

RoomPtr CreateRoomOnBoard(const BoardPtr& board, TBoardOutlineObjectList& outline, TV7_Layer layer,
                          TConfinementStyle confinement, const std::string& name) {
    return CreateRuleOnBoard<IPCB_ConfinementConstraint>(board, eRule_ConfinementConstraint, [&](const RoomPtr& room) {
        room->SetState_Name(name);
        // Built from the name read back from the room, so that scope and room agree. Returning
        // false here drops the rule with `outline` still unmoved, whereas a failure of
        // SetRoomOutline comes after the move.
        const std::optional<std::string> scope = TouchesRoomScope(room->GetState_Name());
        if (!scope) {
            return false;
        }
        room->SetState_Kind(confinement);
        room->SetState_V7Layer(layer);
        room->SetState_Scope1Expression(*scope);
        AddOffsetToList(outline, BoardOrigin(board));
        return SetRoomOutline(room, outline);
    });
}

RoomPtr FindRoomByName(const BoardPtr& board, std::string_view name) {
    return As<IPCB_ConfinementConstraint>(FindRuleByName(board, name, eRule_ConfinementConstraint));
}

RoomPtr GetRoomOfRuleScope(const BoardPtr& board, const IPCB_Rule& rule) {
    const std::string name = RoomNameFromScope(rule.GetState_Scope1Expression());
    // The name may still have its quotes, which FindRuleByName ignores.
    return name.empty() ? nullptr : FindRoomByName(board, name);
}

void RoomToOutlineObjects(const BoardPtr& board, const IPCB_ConfinementConstraint& room,
                          TBoardOutlineObjectList& list) {
    const int count = room.GetState_PointCount();
    const auto corner = [&](int i) {
        // The modulo closes the outline: with four corners the last line runs from corner 3 to
        // corner 0. Without corners the loop below does not run, so there is no division by zero.
        const TPolySegment segment = room.GetState_Segments(i % count);
        return ToPoint(segment.vx, segment.vy);
    };
    list.fListName = room.GetState_Name();
    for (int i = 0; i < count; ++i) {
        list.AddLine(corner(i), corner(i + 1));
    }
    MakeRelativeToOrigin(board, list);
}

}  // namespace quorvel
