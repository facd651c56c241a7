// Growing a pad or hole shape on every side by an expansion; a negative one shrinks it.
#pragma once

#include "geometry/list/outline_list.h"

namespace quorvel {

/// Two lines and two half circles.
void ExpandOvalShape(TBoardOutlineObjectList& oval, double expansion);

/// Four lines of a rectangle turned by `angle`. They are replaced by four plain lines.
void ExpandTurnedRectangle(TBoardOutlineObjectList& rectangle, double angle, double expansion);

/// ExpandTurnedRectangle by the StartAngle of the first line; an empty list stays empty.
void ExpandRectangularShape(TBoardOutlineObjectList& rectangle, double expansion);
void ExpandSquareShape(TBoardOutlineObjectList& square, double expansion);

/// Eight lines. The two sides across the longest become half as long as the grown shape is wide.
void ExpandEightSidedShape(TBoardOutlineObjectList& octagon, double expansion);
void ExpandOctagonalShape(TBoardOutlineObjectList& octagon, double expansion);

/// Four lines and four corner arcs.
void ExpandRoundedRectangleShape(TBoardOutlineObjectList& shape, double expansion);

/// A slot (three lines and an arc) or a round hole (a line and an arc) that the board's edge cuts. The line on the
/// edge goes, and the shape becomes the band between its wall and the expanded wall; a slot's is not in chain order.
void ExpandCastellatedSlot(TBoardOutlineObjectList& slot, double expansion, double tolerance);
void ExpandCastellatedRoundHole(TBoardOutlineObjectList& hole, double expansion);

/// Appends the shapes that `holes` form to `inserts`, then makes each of `inserts` the copper lining of its hole:
/// a circle, slot or rectangle gets its inner outline appended, and a castellated hole becomes a band.
void CreatePlatingInserts(const TBoardOutlineObjectList& holes, double copperThickness, double tolerance,
                          TShapeList& inserts);

/// Grows each `etHole` (which becomes a circle), slot and rectangle, and makes each shape a loop.
void ExpandHolesByCopperThickness(TBoardOutlineObjectList& holes, double copperThickness);

}  // namespace quorvel
