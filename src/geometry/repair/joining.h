// Merging neighbours that are one line or one arc, and making two arcs meet.
#pragma once

#include <string>

#include "geometry/list/outline_list.h"

namespace quorvel {

/// Merges each run of lines whose gradients agree within 0.05 into its first line and gives the number of lines
/// removed. Steep lines agree only when exactly vertical. Does nothing unless the list holds lines only.
int JoinAdjacentLinesWithSameGradient(TBoardOutlineObjectList& list);
/// The same, but a vertex stays where the chain turns back or the merged line would pass it by more than `maxShift`.
int JoinAdjacentLinesWithSameGradient(TBoardOutlineObjectList& list, double maxShift);
void JoinAdjacentLinesWithSameGradientForLists(TShapeList& lists);

/// True when the tangent of the angle between the lines is within `tolerance` of 0, whichever way they run.
bool CompareLineGradients(const TOutlineObject& line1, const TOutlineObject& line2, double tolerance);

/// Merges the runs that CompareLineGradients accepts and gives the number of joins. All lines but the first lose
/// their data other than their ends. Does nothing unless the list holds two or more lines and nothing else.
int JoinAdjacentLinesWithSameGradientExt(TBoardOutlineObjectList& list, double gradientTolerance);

/// Repeats the above with a tolerance of 0.05 until nothing joins, four times at most. Gives the number of passes.
int JoinLinesWithSameGradient(TBoardOutlineObjectList& list);

/// Merges pairs of consecutive arcs of one centre, radius and direction. An arc takes part in one join at most.
void JoinAdjacentArcsWithSameRadius(TBoardOutlineObjectList& list, double tolerance);

/// Makes `first` end and `second` start at one point: the crossing of their circles nearest to those ends or, when
/// `touching`, the point of `first`'s circle on the line of centres. Of arcs with one centre, `second` starts at
/// `first`'s end if that is within `tolerance`. False, with nothing changed, when it is not or they are not arcs.
/// Arcs whose circles do not cross meet there too when their ends are that near.
bool JoinArcsAtIntersectionPointExt(TOutlineObject& first, TOutlineObject& second, double tolerance, bool touching);
bool JoinArcsAtIntersectionPointExt(TBoardOutlineObjectList& list, int index1, int index2, double tolerance,
                                    bool touching);

/// Moves the ends of two arcs that face each other onto the crossing of their circles on the side where the arcs
/// lie. False, with nothing changed, unless they are arcs with different centres.
bool JointArcsAtIntersectionPoint(TBoardOutlineObjectList& list, int index1, int index2);

/// The comment left on an arc whose circle does not reach the next one's. It tells both centres.
std::string ArcsDoNotIntersectText(const TOutlineObject& first, const TOutlineObject& second);

}  // namespace quorvel
