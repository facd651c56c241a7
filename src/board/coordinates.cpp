/*
 * Orders and merges whole-number rectangles, and works out origins, angles, distances and arc ends
 * as double-valued points, rounding back to whole coordinates only at the end.
 */
#include "board/coordinates.h"

#include <algorithm>

#include "geometry/list/list_transforms.h"
#include "geometry/vector_math.h"
#include "host/pcb/board.h"

namespace quorvel {

TCoordRect Normalised(const TCoordRect& rectangle) {
    const auto [left, right] = std::minmax(rectangle.Left, rectangle.Right);
    const auto [bottom, top] = std::minmax(rectangle.Bottom, rectangle.Top);
    return {left, bottom, right, top};
}

TCoordRect Enclosing(const TCoordRect& a, const TCoordRect& b) {
    return {std::min(a.Left, b.Left), std::min(a.Bottom, b.Bottom), std::max(a.Right, b.Right), std::max(a.Top, b.Top)};
}

Point BoardOrigin(const BoardPtr& board) {
    return board ? ToPoint(board->GetState_XOrigin(), board->GetState_YOrigin()) : Point{};
}

void MakeRelativeToOrigin(const BoardPtr& board, TBoardOutlineObjectList& list) {
    // Adding the negated origin subtracts it: with the origin at (1000, 500), a point at (1500,
    // 700) becomes (500, 200).
    AddOffsetToList(list, Point{} - BoardOrigin(board));
}

double LineAngleInDegrees(Point point, Point centre) {
    return point == centre ? 0.0 : PointAngle(point, centre);
}

TCoord IntegerDistance(TCoordPoint a, TCoordPoint b) {
    return RoundToCoord(PointDistance(ToPoint(a), ToPoint(b)));
}

// Each end is rounded on its own from the exact polar point, so it can lie a fraction of a unit
// off the true circle.
CoordEnds ArcEndPoints(const IPCB_Arc& arc) {
    const Point centre = ToPoint(arc.GetState_CenterX(), arc.GetState_CenterY());
    const auto pointAt = [&](double angle) { return ToCoordPoint(PolarPoint(centre, arc.GetState_Radius(), angle)); };
    return {pointAt(arc.GetState_StartAngle()), pointAt(arc.GetState_EndAngle())};
}

}  // namespace quorvel
