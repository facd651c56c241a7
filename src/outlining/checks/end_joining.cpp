/*
 * Finds which ends of two tracks or arcs lie close together and changes their geometry so that
 * they meet. GetEndMeetFlags compares the ends, and its flags decide which pair of them
 * JoinOpenEnd works on. From there a track goes to MoveTrackEnd, while two arcs go to
 * CloseGapToArc, which compares the distance of their centres with their radii to choose a join.
 * CloseGapBetweenPrimitives starts from a given pair, FixOpenEnd from one open end and a list of
 * candidates. Nothing is remembered between calls.
 */
#include "outlining/checks/end_joining.h"

#include "board/access/changes.h"
#include "geometry/element/element_measures.h"
#include "geometry/vector_math.h"

namespace quorvel {
namespace {

using enum PrimitiveEnd;

/// Ends that are this close are left as they are.
constexpr TCoord kAlreadyJoined = 5;
/// What rounding may leave between two ends that were turned to one point.
constexpr TCoord kJoinRounding = 1;
/// Circles that cross at a flat angle do so far from the gap; the second try reaches this far.
constexpr TCoord kFarCrossingTolerance = kCoordsPerMil;
constexpr double kClosedArcTolerance = 0.1;
// Lies outside the range of real directions, so it cannot be mistaken for an angle.
constexpr double kNoDirection = -1.0;

Point CentrePoint(const IPCB_Arc& arc) {
    return ToPoint(ArcCentre(arc));
}

std::optional<PrimitiveEnd> EndNear(const IPCB_Arc& arc, TCoordPoint point, TCoord tolerance) {
    return FindEnd(GetPrimitiveEndPoints(arc), [&](TCoordPoint end) { return WithinTolerance(end, point, tolerance); });
}

// Changes only the angle, so the end lands on the arc's own circle in the direction of `towards`,
// not necessarily on that point. With centre (0, 0), radius 100 and `towards` (0, 250), the end
// goes to (0, 100). Callers that need the ends to meet must first see to it that the point lies on
// the circle.
void TurnArcEnd(const ArcPtr& arc, PrimitiveEnd end, Point towards) {
    const double angle = AngleOfPointAboutCentre(towards, CentrePoint(*arc));
    const ModifyScope modifying(arc);
    if (end == kStart) {
        arc->SetState_StartAngle(angle);
    } else {
        arc->SetState_EndAngle(angle);
    }
}

/// Turns `openEnd` of `first` to a point that both circles share, and the end of `second` that is near it. False
/// when neither is.
bool TurnBothArcsTo(Point joint, const ArcPtr& first, const ArcPtr& second, PrimitiveEnd openEnd, TCoord tolerance) {
    // `first` is turned before `second` is searched, so a false result does not mean that nothing
    // has changed.
    TurnArcEnd(first, openEnd, joint);
    const std::optional<PrimitiveEnd> end = EndNear(*second, ToCoordPoint(joint), tolerance);
    if (end) {
        TurnArcEnd(second, *end, joint);
    }
    return end.has_value();
}

std::optional<Point> CrossingNear(const IPCB_Arc& first, const IPCB_Arc& second, TCoordPoint point, TCoord tolerance) {
    const std::optional<CircleCrossings> crossings =
        CircleIntersections(CentrePoint(first), first.GetState_Radius(), CentrePoint(second), second.GetState_Radius());
    if (!crossings) {
        return std::nullopt;
    }
    // WithinTolerance, but in reals: the far crossing of two wide circles need not fit a coordinate.
    const auto isNear = [&](double crossing, double coordinate) {
        return SameValueWithin(std::abs(RoundHalfEven(crossing)), std::abs(coordinate), tolerance);
    };
    // When both crossings are near enough, `a` wins; the two are not compared for which is nearer.
    for (const Point crossing : {crossings->a, crossings->b}) {
        if (isNear(crossing.x, point.X) && isNear(crossing.y, point.Y)) {
            return crossing;
        }
    }
    return std::nullopt;
}

/// The end of the neighbour that `end` of the primitive meets, its start first.
std::optional<PrimitiveEnd> EndMetBy(PrimitiveEnd end, const EndMeetFlags& flags) {
    if (end == kStart ? flags.startStart : flags.endStart) {
        return kStart;
    }
    return (end == kStart ? flags.startEnd : flags.endEnd) ? std::optional(kEnd) : std::nullopt;
}

}  // namespace

double AngleOfPointAboutCentre(Point point, Point centre) {
    return point == centre ? kNoDirection : CalculateAngle(point, centre, /*tolerance=*/0.0);
}

bool SameArcCentre(const IPCB_Arc& first, const IPCB_Arc& second, TCoord tolerance) {
    return WithinTolerance(ArcCentre(first), ArcCentre(second), tolerance);
}

void AddArcPairToList(PrimitiveSet& list, const ArcPtr& first, const ArcPtr& second) {
    list.Add(first);
    list.Add(second);
}

// The start of `second` is considered before its end. If the start of `first` meets the end of
// `second` and the end of `first` meets its start, the result is therefore end-start.
std::optional<EndRelation> GetEndRelation(const PrimitivePtr& first, const PrimitivePtr& second, TCoord tolerance) {
    EndMeetFlags flags;
    GetEndMeetFlags(first, second, tolerance, flags);
    if (flags.startStart || flags.endStart) {
        return EndRelation{flags.startStart ? kStart : kEnd, kStart};
    }
    if (flags.startEnd || flags.endEnd) {
        return EndRelation{flags.startEnd ? kStart : kEnd, kEnd};
    }
    return std::nullopt;
}

void GetEndMeetFlags(const PrimitivePtr& primitive, const PrimitivePtr& neighbour, TCoord tolerance,
                     EndMeetFlags& flags) {
    const std::optional<CoordEnds> own = GetPrimitiveEndPoints(primitive);
    const std::optional<CoordEnds> other = GetPrimitiveEndPoints(neighbour);
    // For anything without end points the flags stay as the caller passed them, which lets one set
    // of flags gather the results of many neighbours.
    if (!own || !other) {
        return;
    }
    if (PointsMeet(own->start, other->start, tolerance)) {
        // The `else` keeps one end of the neighbour from connecting both ends of a short
        // primitive. With own ends at 0 and 3 on a line, a neighbour's start at 4 and a tolerance
        // of 5, only startStart is set.
        flags.startStart = true;
    } else if (PointsMeet(own->end, other->start, tolerance)) {
        flags.endStart = true;
    }
    if (PointsMeet(own->start, other->end, tolerance)) {
        flags.startEnd = true;
    } else if (PointsMeet(own->end, other->end, tolerance)) {
        flags.endEnd = true;
    }
}

void MoveTrackEnd(const PrimitivePtr& anchor, const TrackPtr& track, EndRelation relation) {
    // An anchor without end points leaves the track where it is.
    if (const std::optional<CoordEnds> ends = GetPrimitiveEndPoints(anchor)) {
        SetTrackEnd(track, relation.second, PointAt(*ends, relation.first));
    }
}

void JoinConcentricArcEnds(const ArcPtr& first, const ArcPtr& second, TCoord tolerance, PrimitiveSet& unjoined) {
    const CoordEnds ends = GetPrimitiveEndPoints(*first);
    const auto meet = [&](TCoordPoint a, TCoordPoint b) { return WithinTolerance(a, b, tolerance); };
    // `first` stays as it is. Turning `second` is enough to bring the ends together only because
    // both arcs share centre and radius, which the caller must have arranged.
    if (const std::optional<EndRelation> relation = FindEndRelation(ends, GetPrimitiveEndPoints(*second), meet)) {
        TurnArcEnd(second, relation->second, ToPoint(PointAt(ends, relation->first)));
    } else {
        AddArcPairToList(unjoined, first, second);
    }
}

void JoinTangentArcs(const ArcPtr& first, const ArcPtr& second, PrimitiveEnd openEnd, TCoord tolerance,
                     PrimitiveSet& unjoined) {
    // Circles that touch from outside do so on the line between their centres, one radius of
    // `first` away from its centre. With centres (0, 0) and (300, 0) and radii 100 and 200, the
    // joint is (100, 0).
    const double direction = AngleOfPointAboutCentre(CentrePoint(*second), CentrePoint(*first));
    const TCoordPoint joint = ToCoordPoint(PolarPoint(CentrePoint(*first), first->GetState_Radius(), direction));
    if (!TurnBothArcsTo(ToPoint(joint), first, second, openEnd, tolerance)) {
        AddArcPairToList(unjoined, first, second);
    }
}

bool JoinIntersectingArcs(const ArcPtr& first, const ArcPtr& second, PrimitiveEnd openEnd, TCoord tolerance) {
    const std::optional<Point> joint = CrossingNear(*first, *second, PointAt(ArcEndPoints(*first), openEnd), tolerance);
    if (!joint) {
        return false;
    }
    // The result is not needed here, as the next line measures where the ends really are. They are
    // computed anew from the changed angles, hence the allowance for rounding.
    TurnBothArcsTo(*joint, first, second, openEnd, tolerance);
    return EndNear(*second, PointAt(GetPrimitiveEndPoints(*first), openEnd), kJoinRounding).has_value();
}

void CloseGapToArc(const ArcPtr& first, const ArcPtr& second, PrimitiveEnd openEnd, TCoord tolerance,
                   PrimitiveSet& unjoined) {
    const double distance = RoundHalfEven(PointDistance(CentrePoint(*first), CentrePoint(*second)));
    const double radius = first->GetState_Radius();
    const double otherRadius = second->GetState_Radius();
    // Negative when the circles overlap, zero when they touch from outside. The distance has been
    // rounded to a whole number, so that the comparison with zero below can be exact.
    const double clearance = distance - (radius + otherRadius);

    if (clearance > tolerance) {
        AddArcPairToList(unjoined, first, second);
    } else if (clearance > 0.0) {
        // Widens `second` until the circles touch. With centres 310 apart, radii 100 and 200 and a
        // tolerance of 20, the clearance is 10 and the second radius becomes 210.
        second->SetState_Radius(RoundToCoord(distance - radius));
        JoinTangentArcs(first, second, openEnd, tolerance, unjoined);
    } else if (radius == otherRadius && SameArcCentre(*first, *second, tolerance)) {
        // This case has to come before the test for crossing circles: equal circles with centres 3
        // units apart would pass that one too. Sharing the exact centre makes them one circle, as
        // JoinConcentricArcEnds requires.
        second->SetState_CenterX(first->GetState_CenterX());
        second->SetState_CenterY(first->GetState_CenterY());
        JoinConcentricArcEnds(first, second, tolerance, unjoined);
    } else if (clearance == 0.0) {
        JoinTangentArcs(first, second, openEnd, tolerance, unjoined);
    } else if (distance >= std::abs(radius - otherRadius)) {
        // The wider search runs only after the narrow one has failed, so a crossing close to the
        // gap is preferred.
        if (!JoinIntersectingArcs(first, second, openEnd, tolerance)) {
            JoinIntersectingArcs(first, second, openEnd, kFarCrossingTolerance);
        }
    } else {
        // One circle lies inside the other, and they touch when their radii differ by the
        // distance. At a distance of 150, radii 300 and 100 give a second radius of 150, and radii
        // 100 and 300 give 250.
        second->SetState_Radius(RoundToCoord(radius > otherRadius ? radius - distance : radius + distance));
        // Without a distance the new radius equals that of `first`, so both arcs now lie on one
        // circle and their ends can be joined.
        if (distance == 0.0) {
            JoinConcentricArcEnds(first, second, tolerance, unjoined);
        }
    }
}

void JoinOpenEnd(const PrimitivePtr& primitive, const PrimitivePtr& neighbour, EndRelation relation, TCoord tolerance,
                 PrimitiveSet& unjoined) {
    if (const TrackPtr track = As<IPCB_Track>(neighbour)) {
        MoveTrackEnd(primitive, track, relation);
        return;
    }
    const ArcPtr first = As<IPCB_Arc>(primitive);
    const ArcPtr second = As<IPCB_Arc>(neighbour);
    // IsClosedArc comes last because it may write to the arc; it runs only when both primitives
    // are arcs.
    if (first && second && !IsClosedArc(second)) {
        CloseGapToArc(first, second, relation.first, tolerance, unjoined);
    }
}

std::optional<EndRelation> CloseGapBetweenPrimitives(const PrimitivePtr& primitive, const PrimitivePtr& neighbour,
                                                     TCoord tolerance) {
    // Ends that already meet are not touched, so running the repair again does not shift them.
    if (const std::optional<EndRelation> joined = GetEndRelation(primitive, neighbour, kAlreadyJoined)) {
        return joined;
    }
    const std::optional<EndRelation> relation = GetEndRelation(primitive, neighbour, tolerance);
    if (relation) {
        // This list is dropped. The ends returned are those that were found near each other, which
        // does not prove that they were joined.
        PrimitiveSet unjoined;
        JoinOpenEnd(primitive, neighbour, *relation, tolerance, unjoined);
    }
    return relation;
}

bool IsShortTrack(const PrimitivePtr& primitive, TCoord tolerance) {
    const TrackPtr track = As<IPCB_Track>(primitive);
    return track && EndsCoincide(GetPrimitiveEndPoints(*track), tolerance);
}

// A query that may also write: an arc from 0.05 to 359.95 is set to 0 to 360 before the result is
// given. An arc whose angles are already exact is not written to.
bool IsClosedArc(const PrimitivePtr& primitive) {
    const ArcPtr arc = As<IPCB_Arc>(primitive);
    if (!arc) {
        return false;
    }
    const ArcSpan span = SpanOf(*arc);
    for (const ArcSpan closed : {kFullCircleSpan, ArcSpan{kHalfTurn, kHalfTurn}}) {
        if (SameValueWithin(span.start, closed.start, kClosedArcTolerance) &&
            SameValueWithin(span.end, closed.end, kClosedArcTolerance)) {
            if (span != closed) {
                SetSpan(*arc, closed);
            }
            return true;
        }
    }
    return false;
}

bool IsExemptFromGapChecks(const PrimitivePtr& primitive) {
    // The dimension is asked for first, so an arc that belongs to one is not altered by
    // IsClosedArc.
    return primitive->Dimension() || IsClosedArc(primitive);
}

void FixOpenEnd(const PrimitivePtr& primitive, PrimitiveEnd openEnd, const PrimitiveList& candidates, TCoord tolerance,
                PrimitiveSet& unjoined) {
    if (!primitive || IsExemptFromGapChecks(primitive)) {
        return;
    }
    for (const PrimitivePtr& candidate : candidates) {
        if (!candidate || candidate == primitive || candidate->Dimension() || IsShortTrack(candidate, tolerance)) {
            continue;
        }
        // Fresh flags for each candidate; those left by an earlier one would be taken for this
        // one's.
        EndMeetFlags flags;
        GetEndMeetFlags(primitive, candidate, tolerance, flags);
        // Only the flags of `openEnd` are read. An end of the candidate that is near both ends of
        // the primitive counts for the start, so it is not found when `openEnd` is the end.
        if (const std::optional<PrimitiveEnd> met = EndMetBy(openEnd, flags)) {
            JoinOpenEnd(primitive, candidate, {openEnd, *met}, tolerance, unjoined);
            // The search stops at the first match even if the join failed.
            return;
        }
    }
}

}  // namespace quorvel
