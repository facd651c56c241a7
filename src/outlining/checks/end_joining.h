// Closing the gap between two tracks or arcs. A track's end is moved; an arc's end is turned along its circle, after
// the second arc's radius or centre has been adjusted if need be.
//
// Changes of ends and angles are framed by modify messages; the change bracket is the caller's to open. `unjoined`
// collects the pairs of arcs that could not be brought together.
#pragma once

#include <optional>

#include "outlining/checks/vocabulary.h"

namespace quorvel {

/// From 0 up to 360; -1 for the centre itself.
double AngleOfPointAboutCentre(Point point, Point centre);

/// By WithinTolerance.
bool SameArcCentre(const IPCB_Arc& first, const IPCB_Arc& second, TCoord tolerance);

void AddArcPairToList(PrimitiveSet& list, const ArcPtr& first, const ArcPtr& second);

/// By PointsMeet, in the order start-start, end-start, start-end, end-end. Nothing when no ends meet or one of the
/// two is neither track nor arc.
std::optional<EndRelation> GetEndRelation(const PrimitivePtr& first, const PrimitivePtr& second, TCoord tolerance);

/// Which ends of a primitive (the first word) meet which ends of its neighbours.
struct EndMeetFlags {
    bool startStart = false;
    bool startEnd = false;
    bool endStart = false;
    bool endEnd = false;

    bool StartConnected() const { return startStart || startEnd; }
    bool EndConnected() const { return endStart || endEnd; }
};

/// Sets flags by PointsMeet and clears none. Each end of `neighbour` counts once, for the start if it meets both.
void GetEndMeetFlags(const PrimitivePtr& primitive, const PrimitivePtr& neighbour, TCoord tolerance,
                     EndMeetFlags& flags);

/// Moves the track's end `relation.second` onto the end `relation.first` of `anchor`.
void MoveTrackEnd(const PrimitivePtr& anchor, const TrackPtr& track, EndRelation relation);

/// For arcs of one circle: turns an end of `second` onto an end of `first` that is within the tolerance.
void JoinConcentricArcEnds(const ArcPtr& first, const ArcPtr& second, TCoord tolerance, PrimitiveSet& unjoined);

/// For circles that touch from outside: turns `openEnd` of `first` to where they do, and the end of `second` that is
/// within the tolerance of that point. `first` keeps its new angle even when there is none.
void JoinTangentArcs(const ArcPtr& first, const ArcPtr& second, PrimitiveEnd openEnd, TCoord tolerance,
                     PrimitiveSet& unjoined);

/// The same for the crossing of the circles that is within the tolerance of `openEnd`; without one nothing changes.
/// True when the arcs meet there afterwards.
bool JoinIntersectingArcs(const ArcPtr& first, const ArcPtr& second, PrimitiveEnd openEnd, TCoord tolerance);

/// Runs the join that suits the two circles. When one lies inside the other about another centre, `second` only gets
/// the radius at which they touch.
void CloseGapToArc(const ArcPtr& first, const ArcPtr& second, PrimitiveEnd openEnd, TCoord tolerance,
                   PrimitiveSet& unjoined);

/// Brings `neighbour` to the end `relation.first` of `primitive`. An arc is never brought to a track, and a closed
/// one is never opened.
void JoinOpenEnd(const PrimitivePtr& primitive, const PrimitivePtr& neighbour, EndRelation relation, TCoord tolerance,
                 PrimitiveSet& unjoined);

/// JoinOpenEnd for the ends that are within the tolerance, unless some meet within 5 units. Gives the ends found.
std::optional<EndRelation> CloseGapBetweenPrimitives(const PrimitivePtr& primitive, const PrimitivePtr& neighbour,
                                                     TCoord tolerance);

/// A track, by EndsCoincide.
bool IsShortTrack(const PrimitivePtr& primitive, TCoord tolerance);

/// True for an arc from 0 to 360 or from 180 to 180, within 0.1 degrees. It is set to exactly those angles, without
/// modify messages.
bool IsClosedArc(const PrimitivePtr& primitive);

/// A closed arc or a member of a dimension: its ends are neither checked nor moved.
bool IsExemptFromGapChecks(const PrimitivePtr& primitive);

/// JoinOpenEnd with the first candidate that has an end within the tolerance of `openEnd`. Short tracks and the
/// members of dimensions are passed over.
void FixOpenEnd(const PrimitivePtr& primitive, PrimitiveEnd openEnd, const PrimitiveList& candidates, TCoord tolerance,
                PrimitiveSet& unjoined);

}  // namespace quorvel
