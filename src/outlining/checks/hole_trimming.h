// The outline of a track that ends in a drilled hole has its end cap, a half circle between two side tracks, where
// there is no copper. These make it follow the edge of the hole instead. They open no change bracket.
#pragma once

#include <optional>

#include "outlining/checks/vocabulary.h"

namespace quorvel {

// TrimTrackEndsAtHole on `outlineBoard` for each multi-layer pad or via of `sourceBoard`.
void TrimTrackEndsAtPadHoles(const BoardPtr& sourceBoard, const BoardPtr& outlineBoard, TV7_Layer layer);
void TrimTrackEndsAtViaHoles(const BoardPtr& sourceBoard, const BoardPtr& outlineBoard, TV7_Layer layer);

/// Replaces the end caps in the square round the hole. A track serves one cap at most.
void TrimTrackEndsAtHole(const BoardPtr& board, TCoordPoint centre, TCoord holeRadius, TV7_Layer layer);

/// Within a degree.
bool IsHalfCircleArc(const IPCB_Arc& arc);

/// True when the track runs along the tangent at that end of the arc, straying from it by at most 0.1 mil.
bool IsTrackTangentAtArcEnd(const IPCB_Arc& arc, const IPCB_Track& track, PrimitiveEnd arcEnd);

// The ends, the arc's first, at which a tangent track meets the arc within 0.1 mil.
std::optional<EndRelation> FindTangentTrackAtArcStart(const IPCB_Arc& arc, const IPCB_Track& track);
std::optional<EndRelation> FindTangentTrackAtArcEnd(const IPCB_Arc& arc, const IPCB_Track& track);
/// At the start, else at the end.
std::optional<EndRelation> FindTangentTrackAtArc(const IPCB_Arc& arc, const IPCB_Track& track);

/// The direction in degrees, from -90 up to 270, that points away from the arc's bulge across its chord.
double ArcChordAngle(const IPCB_Arc& arc);

/// Makes the cap the stretch of the hole's edge between its side tracks, about its own centre. Its start then lies on
/// the side where it ended. False, and unchanged, for a cap wider than the hole.
bool FitArcToHoleCircle(const ArcPtr& arc, TCoord holeRadius);

struct SideTrack {
    TrackPtr track;
    EndRelation meeting;  ///< As FindTangentTrackAtArc gives it.
};

/// FitArcToHoleCircle; then the side tracks are shortened to meet the new arc.
void ReplaceEndCapWithHoleArc(const ArcPtr& arc, TCoord holeRadius, const SideTrack& first, const SideTrack& second);

}  // namespace quorvel
