// The area that one element covers, as a closed outline of lines.
#pragma once

#include "geometry/list/outline_list.h"

namespace quorvel {

/// Appends the outline of a wide line or arc, a circle, a rectangle or a pad shape; its name tells which it was.
/// An arc gives a ring sector, counter-clockwise whatever IsCW says, or a pie when its width reaches its centre.
/// A text adds nothing and gives true; other kinds, and a line or arc without width, give false. A line that fails
/// leaves a list with the reason as its comment.
bool ElementToPolygon(const TOutlineObject& element, double tolerance, TShapeList& lists);

/// Appends the four sides of a wide line, square at its start and cut at its end to meet a line that leaves at
/// `jointAngle` degrees. The first side records the line's direction in StartAngle and its start as centre.
/// Always true.
bool WidenLineAtJoint(const TOutlineObject& line, double tolerance, double jointAngle, TShapeList& lists);

}  // namespace quorvel
