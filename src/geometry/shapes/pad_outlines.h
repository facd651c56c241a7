// The two upright outlines that ovals, tracks and pads with cut corners are made from. Both run counter-clockwise.
#pragma once

#include "geometry/list/outline_list.h"

namespace quorvel {

/// Two horizontal lines and two half circles about `left` and `right`, from the top right.
TBoardOutlineObjectList Stadium(Point left, Point right, double radius);

enum class CornerStyle { kRounded, kChamfered };

/// In the order of the quadrants of the corners that follow them.
enum class RectangleSide { kRight, kTop, kLeft, kBottom };

/// Four sides and four corners in turn, from `firstSide`. Each corner takes `radius` off the sides that it joins.
TBoardOutlineObjectList RectangleWithCorners(Point centre, Point halfSize, double radius, CornerStyle corners,
                                             RectangleSide firstSide);

}  // namespace quorvel
