/*
 * Reshapes outlines at drilled holes by swapping half-circle end caps for stretches of the hole's
 * edge. Pads or vias of one board supply the centres and radii, and TrimTrackEndsAtHole collects
 * the tracks and arcs round each hole on the other. TrimEndCap pairs a cap with a tangent track at
 * either end, and ReplaceEndCapWithHoleArc changes all three together. The set `used` is shared by
 * the caps of one hole and starts empty for the next.
 */
#include "outlining/checks/hole_trimming.h"

#include "board/access/changes.h"
#include "board/access/gather.h"
#include "geometry/element/element_measures.h"
#include "geometry/vector_math.h"

namespace quorvel {
namespace {

// Serves as the greatest distance between ends that meet, as the greatest stray of a tangent track
// along the radius, and as the tolerance for the chord's direction. Changing it affects all three.
constexpr TCoord kMeetTolerance = 1000;
constexpr double kHalfCircleTolerance = 1.0;

std::optional<EndRelation> FindTangentTrackAt(PrimitiveEnd arcEnd, const IPCB_Arc& arc, const IPCB_Track& track) {
    const TCoordPoint joint = PointAt(GetPrimitiveEndPoints(arc), arcEnd);
    const std::optional<PrimitiveEnd> trackEnd = FindEnd(
        GetPrimitiveEndPoints(track), [&](TCoordPoint point) { return WithinTolerance(joint, point, kMeetTolerance); });
    // Nearness alone would also accept a track that leaves the cap at an angle, so the direction
    // is tested as well.
    if (trackEnd && IsTrackTangentAtArcEnd(arc, track, arcEnd)) {
        return EndRelation{arcEnd, *trackEnd};
    }
    return std::nullopt;
}

std::optional<SideTrack> FindUnusedSideTrack(const IPCB_Arc& cap, PrimitiveEnd capEnd, const List<TrackPtr>& tracks,
                                             const PrimitiveSet& used) {
    for (const TrackPtr& track : tracks) {
        if (const auto meeting = used.Contains(track) ? std::nullopt : FindTangentTrackAt(capEnd, cap, *track)) {
            return SideTrack{track, *meeting};
        }
    }
    return std::nullopt;
}

void TrimEndCap(const ArcPtr& cap, TCoord holeRadius, const List<TrackPtr>& tracks, PrimitiveSet& used) {
    for (const TrackPtr& track : tracks) {
        const auto meeting = used.Contains(track) ? std::nullopt : FindTangentTrackAtArc(*cap, *track);
        if (!meeting) {
            continue;
        }
        // Marked before the partner is sought, so that the track cannot become its own partner. It
        // stays marked when no partner is found, and later caps at this hole pass it over.
        used.Add(track);
        if (const std::optional<SideTrack> partner =
                FindUnusedSideTrack(*cap, OtherEnd(meeting->first), tracks, used)) {
            used.Add(partner->track);
            ReplaceEndCapWithHoleArc(cap, holeRadius, {track, *meeting}, *partner);
        }
    }
}

void TrimTrackEndsAtHolesOf(TObjectId kind, const BoardPtr& sourceBoard, const BoardPtr& outlineBoard,
                            TV7_Layer layer) {
    const PrimitiveList objects = GetBoardObjectsByObjectAndLayerSet(sourceBoard, {kind}, {eV6_MultiLayer});
    for (const auto& drilled : ObjectsAs<IPCB_DrilledPrimitive>(objects)) {
        // The hole size is a diameter. The position is handed over unchanged, so both boards must
        // use the same coordinates.
        TrimTrackEndsAtHole(outlineBoard, {drilled->GetState_XLocation(), drilled->GetState_YLocation()},
                            RoundToCoord(drilled->GetState_HoleSize() / 2.0), layer);
    }
}

}  // namespace

void TrimTrackEndsAtPadHoles(const BoardPtr& sourceBoard, const BoardPtr& outlineBoard, TV7_Layer layer) {
    TrimTrackEndsAtHolesOf(ePadObject, sourceBoard, outlineBoard, layer);
}

void TrimTrackEndsAtViaHoles(const BoardPtr& sourceBoard, const BoardPtr& outlineBoard, TV7_Layer layer) {
    TrimTrackEndsAtHolesOf(eViaObject, sourceBoard, outlineBoard, layer);
}

void TrimTrackEndsAtHole(const BoardPtr& board, TCoordPoint centre, TCoord holeRadius, TV7_Layer layer) {
    const Point reach = ToPoint(holeRadius, holeRadius);
    const TCoordPoint low = ToCoordPoint(ToPoint(centre) - reach);
    const TCoordPoint high = ToCoordPoint(ToPoint(centre) + reach);
    const PrimitiveList near =
        GetBoardObjectsInAreaOnLayer(board, kTracksAndArcs, layer, {low.X, low.Y, high.X, high.Y});
    const List<TrackPtr> tracks = ObjectsAs<IPCB_Track>(near);
    // Lives as long as the work on this hole, which is what keeps two caps from moving the same
    // track.
    PrimitiveSet used;
    for (const ArcPtr& arc : ObjectsAs<IPCB_Arc>(near)) {
        if (IsHalfCircleArc(*arc)) {
            TrimEndCap(arc, holeRadius, tracks, used);
        }
    }
}

bool IsHalfCircleArc(const IPCB_Arc& arc) {
    const ArcSpan span = SpanOf(arc);
    // An arc that passes through 0 gives a negative difference: 270 to 90 yields -180. The
    // absolute value lets it count like 90 to 270.
    return SameValueWithin(std::abs(span.end - span.start), kHalfTurn, kHalfCircleTolerance);
}

bool IsTrackTangentAtArcEnd(const IPCB_Arc& arc, const IPCB_Track& track, PrimitiveEnd arcEnd) {
    const double radialAngle = arcEnd == PrimitiveEnd::kStart ? arc.GetState_StartAngle() : arc.GetState_EndAngle();
    const CoordEnds ends = GetPrimitiveEndPoints(track);
    // The track's full vector projected on the radius, which gives a length and not an angle. At
    // an arc end at 0 degrees, a track running (800, 50000) strays by 800 and passes, while (2000,
    // 50000) fails. The longer the track, the straighter it has to be.
    const double alongRadius = DotProduct(ToPoint(ends.end) - ToPoint(ends.start), PolarPoint({}, 1.0, radialAngle));
    return std::abs(alongRadius) <= kMeetTolerance;
}

std::optional<EndRelation> FindTangentTrackAtArcStart(const IPCB_Arc& arc, const IPCB_Track& track) {
    return FindTangentTrackAt(PrimitiveEnd::kStart, arc, track);
}

std::optional<EndRelation> FindTangentTrackAtArcEnd(const IPCB_Arc& arc, const IPCB_Track& track) {
    return FindTangentTrackAt(PrimitiveEnd::kEnd, arc, track);
}

std::optional<EndRelation> FindTangentTrackAtArc(const IPCB_Arc& arc, const IPCB_Track& track) {
    const std::optional<EndRelation> atStart = FindTangentTrackAtArcStart(arc, track);
    return atStart ? atStart : FindTangentTrackAtArcEnd(arc, track);
}

double ArcChordAngle(const IPCB_Arc& arc) {
    const CoordEnds ends = GetPrimitiveEndPoints(arc);
    // The direction from the arc's end to its start, less a quarter turn. A cap from 90 to 270
    // bulges to the left; its start lies straight above its end, so 90 - 90 gives 0, to the right.
    // Swapping the two points would turn the result round.
    return CalculateAngle(ToPoint(ends.start), ToPoint(ends.end), kMeetTolerance) - kQuarterTurn;
}

bool FitArcToHoleCircle(const ArcPtr& arc, TCoord holeRadius) {
    const double capRadius = arc->GetState_Radius();
    // Keeps the division and the arcsine below within their domain: the ratio of the radii must
    // not exceed 1.
    if (holeRadius <= 0 || capRadius > holeRadius) {
        return false;
    }
    // The side tracks run in this direction, one cap radius to either side of the centre.
    const double direction = ArcChordAngle(*arc);
    // How far along a side track the hole's edge lies from the centre. With a cap radius of 30000
    // and a hole radius of 50000 this is 40000, and half the sweep is about 36.87 degrees. For
    // direction 0 the new arc runs from 323.13 to 36.87.
    const double toHoleEdge = RoundHalfEven(holeRadius * std::cos(std::asin(capRadius / holeRadius)));
    const double halfSweep = RadToDeg(std::atan2(capRadius, toHoleEdge));

    const ModifyScope modifying(arc);
    SetSpan(*arc, {NormalisedDegrees(direction - halfSweep), NormalisedDegrees(direction + halfSweep)});
    arc->SetState_Radius(holeRadius);
    return true;
}

void ReplaceEndCapWithHoleArc(const ArcPtr& arc, TCoord holeRadius, const SideTrack& first, const SideTrack& second) {
    if (!FitArcToHoleCircle(arc, holeRadius)) {
        return;
    }
    // Read after the fit, because the tracks must reach the new arc and not the old cap.
    const CoordEnds ends = GetPrimitiveEndPoints(*arc);
    for (const SideTrack& side : {first, second}) {
        // The new arc bulges the other way, so its ends have changed sides. The track that met the
        // start of a cap from 90 to 270 now meets the arc's end at 36.87 degrees.
        SetTrackEnd(side.track, side.meeting.second, PointAt(ends, OtherEnd(side.meeting.first)));
    }
}

}  // namespace quorvel
