// Keeping the redundant data of a list's arcs and circles consistent.
#pragma once

#include "geometry/list/outline_list.h"

namespace quorvel {

/// Arcs get their ends from their centres, radii and angles.
void CalculateArcEndPointsUsingAngles(TBoardOutlineObjectList& list);
void CalcArcEndPoints(TBoardOutlineObjectList& list, int index);

inline void UpdateArcEndPoints(TBoardOutlineObjectList& list) {
    CalculateArcEndPointsUsingAngles(list);
}

/// Elements of every kind get their angles from their ends.
void CalcArcAnglesUsingEndPoints(TBoardOutlineObjectList& list);
void CalcArcAnglesFromEndPoints(TBoardOutlineObjectList& list, int index);

/// The element gets the corners of its circle's square.
void CalcCircleData(TBoardOutlineObjectList& list, int index);

void MakeAllAnglesPositive(TBoardOutlineObjectList& list);

/// Toggles IsCW of every arc and nothing else, as is needed after a mirroring.
void ReverseArcs(TBoardOutlineObjectList& list);
void ReverseArcsInObjectLists(TShapeList& lists);

/// Exchanges the two angles of every arc and nothing else.
void ReverseDirection(TBoardOutlineObjectList& list);

/// Clockwise arcs become the same arcs run the other way.
void MakeAllArcsCcw(TBoardOutlineObjectList& list);

/// Every arc takes the shorter way from its start to its end.
void SetArcDirectionForAllArcs(TBoardOutlineObjectList& list);

/// Half circles get their centres from their ends.
void Fix180DegreeArcs(TBoardOutlineObjectList& list);

/// Grows circles by half their width. Meant for one circle per loop: it visits as many elements as there are loops.
void ExpandCirclesByWidth(TBoardOutlineObjectList& list);

/// Appends the chords of the arc at `index`, each sweeping up to `sweepAngle` degrees, to `chords`; nothing when it
/// cannot be stroked.
void ArcObjectToLines(const TBoardOutlineObjectList& list, int index, double tolerance, double sweepAngle,
                      TBoardOutlineObjectList& chords);

}  // namespace quorvel
