#include "geometry/list/list_arc_data.h"

#include <algorithm>
#include <utility>

#include "geometry/assembly/loops.h"
#include "geometry/element/element_arc_data.h"
#include "geometry/element/element_stroking.h"

namespace quorvel {

void CalculateArcEndPointsUsingAngles(TBoardOutlineObjectList& list) {
    for (TOutlineObject& element : list) {
        CalculateArcEndPointsUsingAngles(element);
    }
}

void CalcArcEndPoints(TBoardOutlineObjectList& list, int index) {
    CalculateArcEndPointsUsingAngles(list[index]);
}

void CalcArcAnglesUsingEndPoints(TBoardOutlineObjectList& list) {
    std::ranges::for_each(list, CalculateArcAnglesUsingEndPoints);
}

void CalcArcAnglesFromEndPoints(TBoardOutlineObjectList& list, int index) {
    CalculateArcAnglesUsingEndPoints(list[index]);
}

void CalcCircleData(TBoardOutlineObjectList& list, int index) {
    CalculateCircleData(list[index]);
}

void MakeAllAnglesPositive(TBoardOutlineObjectList& list) {
    std::ranges::for_each(list, MakeAnglesPositive);
}

void ReverseArcs(TBoardOutlineObjectList& list) {
    for (TOutlineObject& element : list) {
        if (element.Element == etArc) {
            element.IsCW = !element.IsCW;
        }
    }
}

void ReverseArcsInObjectLists(TShapeList& lists) {
    std::ranges::for_each(lists, ReverseArcs);
}

void ReverseDirection(TBoardOutlineObjectList& list) {
    for (TOutlineObject& element : list) {
        if (element.Element == etArc) {
            std::swap(element.StartAngle, element.EndAngle);
        }
    }
}

void MakeAllArcsCcw(TBoardOutlineObjectList& list) {
    std::ranges::for_each(list, SetArcObjectToCcw);
}

void SetArcDirectionForAllArcs(TBoardOutlineObjectList& list) {
    std::ranges::for_each(list, SetArcDirection);
}

void Fix180DegreeArcs(TBoardOutlineObjectList& list) {
    std::ranges::for_each(list, CalcalateArcCenterPointFromEndPointsFor180Arcs);
}

void ExpandCirclesByWidth(TBoardOutlineObjectList& list) {
    const int visited = std::min(CountLoops(list), list.Count());
    for (int i = 0; i < visited; ++i) {
        TOutlineObject& element = list[i];
        if (element.Element == etCircle && element.WidthOrHeight > 0.0) {
            element.Rad += element.WidthOrHeight / 2;
            CalculateCircleData(element);
        }
    }
}

void ArcObjectToLines(const TBoardOutlineObjectList& list, int index, double tolerance, double sweepAngle,
                      TBoardOutlineObjectList& chords) {
    chords.Append(StrokeElement(list[index], tolerance, sweepAngle).TakeItems());
}

}  // namespace quorvel
