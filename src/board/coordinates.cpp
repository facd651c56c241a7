#include "board/coordinates.h"

#include "geometry/list/list_transforms.h"
#include "geometry/vector_math.h"
#include "host/pcb/board.h"

namespace quorvel {

Point BoardOrigin(const BoardPtr& board) {
    return board ? ToPoint(board->GetState_XOrigin(), board->GetState_YOrigin()) : Point{};
}

void MakeRelativeToOrigin(const BoardPtr& board, TBoardOutlineObjectList& list) {
    AddOffsetToList(list, Point{} - BoardOrigin(board));
}

double LineAngleInDegrees(Point point, Point centre) {
    return point == centre ? 0.0 : PointAngle(point, centre);
}

TCoord IntegerDistance(TCoordPoint a, TCoordPoint b) {
    return RoundToCoord(PointDistance(ToPoint(a), ToPoint(b)));
}

CoordEnds ArcEndPoints(const IPCB_Arc& arc) {
    const Point centre = ToPoint(arc.GetState_CenterX(), arc.GetState_CenterY());
    const auto pointAt = [&](double angle) { return ToCoordPoint(PolarPoint(centre, arc.GetState_Radius(), angle)); };
    return {pointAt(arc.GetState_StartAngle()), pointAt(arc.GetState_EndAngle())};
}

}  // namespace quorvel
