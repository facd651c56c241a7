// Between the editor's whole coordinates and the points of outline geometry, and a few measures of them.
#pragma once

#include "geometry/list/outline_list.h"
#include "host/pcb/figures.h"

namespace quorvel {

/// 0.1 mil: ends that are this close meet when board objects are chained into shapes.
inline constexpr double kShapeTolerance = 1000.0;
/// A contour of fewer points encloses nothing.
inline constexpr int kFewestCorners = 3;

constexpr Point ToPoint(TCoord x, TCoord y) {
    return {static_cast<double>(x), static_cast<double>(y)};
}

constexpr Point ToPoint(TCoordPoint point) {
    return ToPoint(point.X, point.Y);
}

/// By RoundToCoord, so it throws for a point that no board can hold.
inline TCoordPoint ToCoordPoint(Point point) {
    return {RoundToCoord(point.x), RoundToCoord(point.y)};
}

constexpr Box ToBox(const TCoordRect& rectangle) {
    const Point low = ToPoint(rectangle.Left, rectangle.Bottom);
    const Point high = ToPoint(rectangle.Right, rectangle.Top);
    return {low.x, low.y, high.x, high.y};
}

/// With its left and bottom edge not beyond its right and top edge.
TCoordRect Normalised(const TCoordRect& rectangle);
/// The smallest rectangle around two normalised ones.
TCoordRect Enclosing(const TCoordRect& a, const TCoordRect& b);

/// Where a pad, via, fill, text or component lies.
template <typename Located>
Point LocationOf(const Located& object) {
    return ToPoint(object.GetState_XLocation(), object.GetState_YLocation());
}

/// (0, 0) without a board.
Point BoardOrigin(const BoardPtr& board);

/// Moves a list in board coordinates so that the board's origin becomes (0, 0).
void MakeRelativeToOrigin(const BoardPtr& board, TBoardOutlineObjectList& list);

/// The direction of `point` seen from `centre`, above -90 and up to 270; 0 for the centre itself.
double LineAngleInDegrees(Point point, Point centre);

/// Rounded to a whole number.
TCoord IntegerDistance(TCoordPoint a, TCoordPoint b);

struct CoordEnds {
    TCoordPoint start;
    TCoordPoint end;
};

/// From the arc's centre, radius and angles.
CoordEnds ArcEndPoints(const IPCB_Arc& arc);

}  // namespace quorvel
