#include "geometry/list/outline_list.h"

#include <utility>

#include "geometry/element/element_arc_data.h"
#include "geometry/vector_math.h"

namespace quorvel {

int TBoardOutlineObjectList::AddLine(Point start, Point end) {
    return Add({etLine, start, end});
}

int TBoardOutlineObjectList::AddPoint0(Point point) {
    return AddLine(point, {});
}

int TBoardOutlineObjectList::AddArc(Point start, Point end, Point centre, double radius, double startAngle,
                                    double endAngle) {
    return AddArcExt(start, end, centre, radius, startAngle, endAngle, false);
}

int TBoardOutlineObjectList::AddArcExt(Point start, Point end, Point centre, double radius, double startAngle,
                                       double endAngle, bool clockwise) {
    constexpr double kFullTurnTolerance = 0.01;

    TOutlineObject arc(etArc, start, end, centre, radius, startAngle, endAngle, clockwise);
    if (SameValue(startAngle, 0.0, kFullTurnTolerance) && SameValue(endAngle, kFullTurn, kFullTurnTolerance)) {
        arc.Element = etCircle;
        arc.SetStart({});
        arc.SetEnd({});
    } else if (startAngle == 0.0 && endAngle == 0.0) {
        CalculateArcAnglesUsingEndPoints(arc);
    }
    return Add(std::move(arc));
}

int TBoardOutlineObjectList::AddVudedoAsciiArc(Point start, Point centre, double radius, double startAngle,
                                               double endAngle) {
    constexpr double kEndTolerance = 100.0;

    // Made as a line, because an arc that starts at the origin would be given both its ends.
    TOutlineObject arc(etLine, start, {}, centre, radius, startAngle, endAngle);
    arc.Element = etArc;
    arc.IsCW = PointsEqualExt(PolarPoint(centre, radius, endAngle), start, kEndTolerance);
    return Add(std::move(arc));
}

int TBoardOutlineObjectList::AddCircle(Point centre, double radius) {
    return radius > 0.0 ? Add({etCircle, {}, {}, centre, radius}) : kNotFound;
}

int TBoardOutlineObjectList::AddHole(Point centre, double radius, bool plated, TIdfHoleType type) {
    TOutlineObject hole(etHole, {}, {}, centre, radius, 0.0, kFullTurn);
    hole.Plated = plated;
    hole.IdfHoleType = type;
    return Add(std::move(hole));
}

int TBoardOutlineObjectList::AddText(Point anchor, double rotation, double height, SharedText fontName, SharedText text,
                                     bool trueType, bool bold, bool italic) {
    TOutlineObject element(etText, {}, {}, anchor, 0.0, rotation);
    element.TextHeight = height;
    element.FontName = std::move(fontName);
    element.Comment = std::move(text);
    element.IsTtFont = trueType;
    element.TextIsBold = bold;
    element.TextIsItalic = italic;
    return Add(std::move(element));
}

int TBoardOutlineObjectList::AddFromRecord(const TOutlineObject& element) {
    return Add(CreateFromRecord(element));
}

void AssignPadsListNameForNetColour(TBoardOutlineObjectList& list) {
    if (!list.fListNetName.empty()) {
        list.fListName = list.fListName.str() + "|" + list.fListNetName.str();
    }
}

bool PointsEqualExt(Point a, Point b, double tolerance) {
    return SamePoint(a, b, tolerance);
}

}  // namespace quorvel
