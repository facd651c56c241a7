/*
 * Fits a candidate element to the end of a chain, reversing it if only its other end matches, and
 * moves ends or radii to close the gap. The gap-closing matchers go through Attach, which settles
 * the direction before CloseGapBetweenElements joins the two; the same function then joins the
 * candidate to the first element to close the loop. JoinEnds chooses the method by kind, and
 * CloseGap judges the result by the distance that is left. Elements are changed in place, and a
 * failure does not undo earlier changes.
 */
#include "geometry/assembly/gap_closing.h"

#include "geometry/element/element_arc_data.h"
#include "geometry/element/element_transforms.h"
#include "geometry/repair/joining.h"
#include "geometry/vector_math.h"

namespace quorvel {
namespace {

/// A gap counts as closed when no more than this is left of it.
constexpr double kClosedGap = 10.0;

bool ArcsTouch(const TOutlineObject& a, const TOutlineObject& b, double tolerance) {
    return SameValue(PointDistance(a.Centre(), b.Centre()), a.Rad + b.Rad, tolerance);
}

bool AreArcs(const TOutlineObject& a, const TOutlineObject& b) {
    return a.Element == etArc && b.Element == etArc;
}

bool JoinNearArcs(TOutlineObject& first, TOutlineObject& second, double tolerance) {
    // The clearance is the space between the two circles, negative when they overlap. Centres 100
    // apart with radii of 40 and 55 leave 5; at a tolerance of 5 the first radius becomes 45, and
    // the arc's end points are recomputed to lie on the larger circle.
    const double clearance = PointDistance(first.Centre(), second.Centre()) - (first.Rad + second.Rad);
    if (clearance > tolerance) {
        first.Comment = ArcsDoNotIntersectText(first, second);
        return false;
    }
    if (clearance > 0.0) {
        first.Rad += clearance;
        CalculateArcEndPointsUsingAngles(first);
    }
    const bool touching = ArcsTouch(first, second, tolerance);
    // When the circles do not count as touching, a failed join is still passed on as success, and
    // the distance check in CloseGap decides.
    return JoinArcsAtIntersectionPointExt(first, second, tolerance, touching) || !touching;
}

/// Where one of the two is a line, it is the line that moves.
bool JoinEnds(TOutlineObject& first, TOutlineObject& second, double tolerance) {
    const bool isNear = PointsWithinTolerance(first.End(), second.Start(), tolerance);
    // Arcs are tried even when their ends lie apart, since their circles may still intersect.
    // Other kinds need ends within the tolerance.
    if (AreArcs(first, second)) {
        return isNear ? JoinNearArcs(first, second, tolerance)
                      : JoinArcsAtIntersectionPointExt(first, second, tolerance, false);
    }
    if (!isNear || !IsLineOrArc(first) || !IsLineOrArc(second)) {
        return false;
    }
    // Of two lines the second gives way, so the chain built so far keeps its end. The first moves
    // only when the second is an arc.
    if (second.Element == etLine) {
        second.SetStart(first.End());
    } else {
        first.SetEnd(second.Start());
    }
    return true;
}

bool CloseGap(TOutlineObject& first, TOutlineObject& second, double tolerance) {
    // Ends that are exactly equal need no join. Otherwise a join that reports success must also
    // leave the ends within kClosedGap, a fixed distance that does not grow with the tolerance.
    return first.End() == second.Start() ||
           (JoinEnds(first, second, tolerance) && PointsWithinTolerance(first.End(), second.Start(), kClosedGap));
}

using PointTest = bool (*)(Point, Point, double);

/// True when `next` starts at `point`, if need be after being reversed.
bool TurnToStartAt(TOutlineObject& next, Point point, PointTest agree, double tolerance) {
    // The start is tried first, so an element with both ends near the point keeps its direction.
    // On false `next` is unchanged, which lets a matcher refuse an element out of reach without
    // side effects.
    if (agree(next.Start(), point, tolerance)) {
        return true;
    }
    if (!agree(next.End(), point, tolerance)) {
        return false;
    }
    SwapPoints(next);
    return true;
}

bool Attach(TOutlineObject& next, TOutlineObject& current, double tolerance) {
    return TurnToStartAt(next, current.End(), PointsEqualExt, tolerance) &&
           CloseGapBetweenElements(next, current, tolerance);
}

ChainMatch ClosesIf(bool closed) {
    return closed ? ChainMatch::kCloses : ChainMatch::kContinues;
}

}  // namespace

bool CloseGapBetweenAdjacentElements(TBoardOutlineObjectList& list, int first, int second, double tolerance) {
    return CloseGap(list[first], list[second], tolerance);
}

bool CloseGapBetweenElements(TOutlineObject& next, TOutlineObject& current, double tolerance) {
    // The arguments swap places here: CloseGap takes the earlier element first, while this
    // function takes the later one first.
    return PointsEqualExt(current.End(), next.Start(), 0.0) || CloseGap(current, next, tolerance);
}

double CalcCenterToCenterForTwoArcs(const TBoardOutlineObjectList& list, int first, int second) {
    return PointDistance(list[first].Centre(), list[second].Centre());
}

bool ArcTouchTest(const TBoardOutlineObjectList& list, int first, int second, double tolerance) {
    return ArcsTouch(list[first], list[second], tolerance);
}

ChainMatch MatchObjectAtEitherEndAndClose(TOutlineObject& next, const TOutlineObject& current, Point chainStart,
                                          double tolerance, double closeTolerance) {
    if (!TurnToStartAt(next, current.End(), PointsWithinTolerance, tolerance)) {
        return ChainMatch::kNone;
    }
    return ClosesIf(PointsWithinTolerance(next.End(), chainStart, closeTolerance));
}

ChainMatch MatchObjectAtEitherEnd(TOutlineObject& next, const TOutlineObject& first, const TOutlineObject& current,
                                  double tolerance, double closeTolerance) {
    return MatchObjectAtEitherEndAndClose(next, current, first.Start(), tolerance, closeTolerance);
}

ChainMatch MatchObjectAtEitherEndCloseGapAndCheckIfShapeIsClosedExt(TOutlineObject& next, TOutlineObject& current,
                                                                    TOutlineObject& first, double tolerance) {
    // ElementPool searches for pairs of arcs with this same factor, so the two must stay in step.
    // At a tolerance of 5, arcs whose circles touch may have ends up to 50 apart.
    const double arcTolerance = kTouchingArcsToleranceFactor * tolerance;
    const bool attached =
        Attach(next, current, tolerance) ||
        (AreArcs(current, next) && ArcsTouch(current, next, arcTolerance) && Attach(next, current, arcTolerance));
    if (!attached) {
        return ChainMatch::kNone;
    }
    // The gap to the first element is tried only when the ends are near. If it stays open, the
    // candidate still joins the chain, which goes on growing.
    return ClosesIf(PointsEqualExt(next.End(), first.Start(), tolerance) &&
                    CloseGapBetweenElements(first, next, tolerance));
}

ChainMatch MatchObjectAtEitherEndCloseGapAndCheckIfShapeIsClosed(TBoardOutlineObjectList& shape, TOutlineObject& next,
                                                                 TOutlineObject& current, Point chainStart,
                                                                 double tolerance, double closeTolerance) {
    if (!Attach(next, current, tolerance)) {
        return ChainMatch::kNone;
    }
    // `closeTolerance` decides whether closing is tried at all, and `tolerance` how far the join
    // may move things. With a wider `closeTolerance` the ends can pass the first test and the loop
    // still stay open.
    return ClosesIf(PointsEqualExt(next.End(), chainStart, closeTolerance) &&
                    CloseGapBetweenElements(shape.First(), next, tolerance));
}

void CloseGapsForShape(TBoardOutlineObjectList& shape) {
    // A single element would have its start moved onto its own end.
    if (shape.Count() < 2) {
        return;
    }
    // Starting from the last element's end closes the loop at the first element too. If one line
    // ends at (10, 0) and the next starts at (11, 0), the next one's start becomes (10, 0).
    Point end = shape.Last().End();
    for (TOutlineObject& element : shape) {
        element.SetStart(end);
        end = element.End();
    }
}

}  // namespace quorvel
