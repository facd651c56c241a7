// One arc or circle-like element into straight chords.
#pragma once

#include "geometry/list/outline_list.h"

namespace quorvel {

/// The chords of `element`, counter-clockwise whatever its direction, each spanning `sweepAngle` degrees but the
/// last. They lie on the outer edge of a wide element, though an arc's chain starts and ends on its own ends, and
/// they carry its width, layer and net. A last chord shorter than twice `tolerance` joins the one before.
/// Empty when the arc is shorter than `tolerance` or `sweepAngle` is not positive.
TBoardOutlineObjectList StrokeElement(const TOutlineObject& element, double tolerance, double sweepAngle);

/// Appends those chords to `lists` and gives their list's index, or kNotFound when there are none. Unless
/// `sweepAngle` is refused, a clockwise element is reversed to run as its chords do, and an arc gets its angles
/// from its ends anew, snapped to the axes by `tolerance`, as turning it to the axis and back would give them.
int ArcObjectToListInObjectList(TOutlineObject& element, double tolerance, double sweepAngle, TShapeList& lists);

}  // namespace quorvel
