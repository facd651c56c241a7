// The two steps of growing a chain: matching the next element, and closing the gap to it.
#pragma once

#include <cmath>

#include "geometry/list/outline_list.h"

namespace quorvel {

/// True when neither coordinate differs by more than `tolerance`. Unlike in PointsEqualExt, 0 means exactly equal.
inline bool PointsWithinTolerance(Point a, Point b, double tolerance) {
    return std::abs(a.x - b.x) <= tolerance && std::abs(a.y - b.y) <= tolerance;
}

/// Makes the end of element `first` meet the start of element `second`. A line's end moves by up to `tolerance`; two
/// arcs are joined where their circles meet, for which the first may grow by up to `tolerance`. Arcs that lie further
/// apart leave a message in the first one's Comment. False when the gap stays open.
bool CloseGapBetweenAdjacentElements(TBoardOutlineObjectList& list, int first, int second, double tolerance);

/// The same from the end of `current` to the start of `next`; ends that agree at resolution are left alone.
bool CloseGapBetweenElements(TOutlineObject& next, TOutlineObject& current, double tolerance);

double CalcCenterToCenterForTwoArcs(const TBoardOutlineObjectList& list, int first, int second);

/// True when the two circles touch from outside.
bool ArcTouchTest(const TBoardOutlineObjectList& list, int first, int second, double tolerance);

/// The ends of two arcs that touch may lie this many tolerances apart and still match.
inline constexpr double kTouchingArcsToleranceFactor = 10.0;

/// What a candidate does for a chain.
enum class ChainMatch { kNone, kContinues, kCloses };

// Each matcher tries the start of `next` against the end of `current`, then its end, and reverses it for that.

/// Closes no gap. The loop closes when `next` ends within `closeTolerance` of `chainStart`.
ChainMatch MatchObjectAtEitherEndAndClose(TOutlineObject& next, const TOutlineObject& current, Point chainStart,
                                          double tolerance, double closeTolerance);
ChainMatch MatchObjectAtEitherEnd(TOutlineObject& next, const TOutlineObject& first, const TOutlineObject& current,
                                  double tolerance, double closeTolerance);

/// Closes the gap to `current`, and the gap to `first`, which may be `current`, when `next` ends near its start; the
/// loop closes only when that gap did. Even a failed match may have reversed or moved the elements.
ChainMatch MatchObjectAtEitherEndCloseGapAndCheckIfShapeIsClosedExt(TOutlineObject& next, TOutlineObject& current,
                                                                    TOutlineObject& first, double tolerance);

/// The same without the wider tolerance for touching arcs. The gap to the first element of `shape` is closed when
/// `next` ends within `closeTolerance` of `chainStart`.
ChainMatch MatchObjectAtEitherEndCloseGapAndCheckIfShapeIsClosed(TBoardOutlineObjectList& shape, TOutlineObject& next,
                                                                 TOutlineObject& current, Point chainStart,
                                                                 double tolerance, double closeTolerance);

/// Moves each element's start, whatever its kind, onto the end of the one before it, round the whole shape.
void CloseGapsForShape(TBoardOutlineObjectList& shape);

}  // namespace quorvel
