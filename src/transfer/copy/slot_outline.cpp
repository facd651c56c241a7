/*
 * Builds the outline of a slot hole from six key points, which are worked out about (0, 0), moved
 * to the pad and turned there, then joined by two half circles and two lines.
 */
#include "transfer/copy/slot_outline.h"

#include "board/coordinates.h"
#include "geometry/element/element_transforms.h"
#include "geometry/vector_math.h"

namespace quorvel {
namespace {

/// The slot's key points about (0, 0), before it is turned.
SlotPoints UnturnedSlotPoints(double width, double size) {
    // A width of 60 and a size of 20 give d = 20 and side = 10: P1 is (-20, 10), and P6, the
    // centre of its cap, is (-20, 0).
    if (width >= size) {
        const double d = width / 2 - size / 2;
        const double side = size / 2;
        return {Point{-d, side}, {d, side}, {d, 0.0}, {d, -side}, {-d, -side}, {-d, 0.0}};
    }
    // The points of the other case turned a quarter clockwise, so the caps still run
    // counter-clockwise: 20 by 60 puts P1 at (10, 20).
    const double d = size / 2 - width / 2;
    const double side = width / 2;
    return {Point{side, d}, {side, -d}, {0.0, -d}, {-side, -d}, {-side, d}, {0.0, d}};
}

/// Half a circle about `centre`, counter-clockwise from `start` to `end`.
void AddCap(Point start, Point end, Point centre, TBoardOutlineObjectList& list) {
    const double startAngle = LineAngleInDegrees(start, centre);
    list.AddArc(start, end, centre, PointDistance(start, centre), startAngle, startAngle + kHalfTurn);
}

}  // namespace

SlotPoints ComputeSlotPoints(const IPCB_Pad& pad, bool addHoleRotation, TCoord holeWidth, TCoord holeSize) {
    const Point location = LocationOf(pad);
    const double degrees = pad.GetState_Rotation() + (addHoleRotation ? pad.GetState_HoleRotation() : 0.0);
    SlotPoints points = UnturnedSlotPoints(holeWidth, holeSize);
    for (Point& point : points) {
        point = RotatePoint(location + point, location, DegToRad(degrees));
    }
    return points;
}

void BuildSlotOutline(const IPCB_Pad& pad, bool addHoleRotation, TCoord holeWidth, TCoord holeSize,
                      TBoardOutlineObjectList& list) {
    // Each element starts where the one before it ended, and the last returns to P1, which closes
    // the loop. Equal sizes leave both lines without length.
    const auto [p1, p2, p3, p4, p5, p6] = ComputeSlotPoints(pad, addHoleRotation, holeWidth, holeSize);
    AddCap(p1, p5, p6, list);
    list.AddLine(p5, p4);
    AddCap(p4, p2, p3, list);
    list.AddLine(p2, p1);
}

}  // namespace quorvel
