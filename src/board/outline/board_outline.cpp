/*
 * Converts between the editor's board outline, a ring of segments that each hold a start vertex,
 * and a list of lines, arcs and circles. Writing turns elements into segments and appends a
 * closing point; reading rebuilds the outline, turns segments back into elements and has them
 * chained into a shape. Arc angles run counter-clockwise in the segments whichever way the outline
 * is travelled, so the vertex alone tells where an arc is entered.
 */
#include "board/outline/board_outline.h"

#include <optional>
#include <stdexcept>

#include "base/numbers.h"
#include "base/scope_exit.h"
#include "board/coordinates.h"
#include "geometry/assembly/shapes.h"
#include "geometry/element/element_arc_data.h"
#include "geometry/list/contents.h"
#include "geometry/shapes/recognition.h"
#include "geometry/vector_math.h"
#include "host/pcb/board.h"

namespace quorvel {
namespace {

TPolySegment LineSegment(Point vertex) {
    return {.vx = RoundToCoord(vertex.x), .vy = RoundToCoord(vertex.y)};
}

/// An arc that ends at 0 degrees is written as ending at 360, the form in which the editor gives such arcs, so that an
/// outline read and written back is the one that was there: chaining measures angles from 0 up to 360.
TPolySegment ArcSegment(const TOutlineObject& arc, Point vertex, double fromAngle, double toAngle) {
    // An arc from 270 to 0 is stored as 270 to 360, while one from 0 to 0 is left as it is.
    if (toAngle == 0.0 && fromAngle > 0.0) {
        toAngle = kFullTurn;
    }
    return {.Kind = ePolySegmentArc,
            .vx = RoundToCoord(vertex.x),
            .vy = RoundToCoord(vertex.y),
            .cx = RoundToCoord(arc.xc),
            .cy = RoundToCoord(arc.yc),
            .Radius = RoundToCoord(arc.Rad),
            .Angle1 = fromAngle,
            .Angle2 = toAngle};
}

std::optional<TPolySegment> SegmentOf(const TOutlineObject& element) {
    switch (element.Element) {
    case etLine: return LineSegment(element.Start());
    case etArc:
        // A clockwise arc has its angles swapped to make them counter-clockwise, but keeps its own
        // start as the vertex. One running from 90 down to 0 is stored as 0 to 90 with its vertex
        // at 90 degrees.
        return element.IsCW ? ArcSegment(element, element.Start(), element.EndAngle, element.StartAngle)
                            : ArcSegment(element, element.Start(), element.StartAngle, element.EndAngle);
    // A circle becomes a single arc of a full turn that starts at its rightmost point.
    case etCircle: return ArcSegment(element, element.Centre() + Point{element.Rad, 0.0}, 0.0, kFullTurn);
    default: return std::nullopt;
    }
}

/// Adds the closing point.
void WriteSegments(IPCB_BoardOutline& outline, List<TPolySegment> segments) {
    // The count is taken before the closing point is added, so four vertices give a count of 4 and
    // five segments written. The list must not be empty, as the closing point copies the first
    // vertex.
    outline.SetState_PointCount(segments.Count());
    segments.Add({.vx = segments.First().vx, .vy = segments.First().vy});
    for (int i = 0; i < segments.Count(); ++i) {
        outline.BeginModify();
        // Ends the change bracket of this segment even if setting it throws.
        const ScopeExit endModify([&] { outline.EndModify(); });
        outline.SetState_Segments(i, segments[i]);
    }
}

TOutlineObject ArcElement(const TPolySegment& segment) {
    // A start of 360 is the same direction as 0 and would spoil the sweep: 360 to 90 has to read
    // as 0 to 90.
    const double startAngle = segment.Angle1 == kFullTurn ? 0.0 : segment.Angle1;
    const bool fullTurn = SameValue(segment.Angle2 - startAngle, kFullTurn);
    TOutlineObject arc(fullTurn ? etCircle : etArc, {}, {}, ToPoint(segment.cx, segment.cy), segment.Radius, startAngle,
                       segment.Angle2);
    // The element was built with empty end points, which are now derived from centre, radius and
    // angles; the vertex of the segment is not used.
    CalculateArcEndPointsUsingAngles(arc);
    return arc;
}

}  // namespace

void SetBoardOutlineFromOutlineList(IPCB_BoardOutline& outline, const TBoardOutlineObjectList& list) {
    List<TPolySegment> segments;
    for (const TOutlineObject& element : list) {
        // Only elements with loop label 0 are written, and those of other kinds than line, arc and
        // circle are skipped.
        if (const auto segment = element.LoopLabel == 0 ? SegmentOf(element) : std::nullopt) {
            segments.Add(*segment);
        }
    }
    if (segments.empty()) {
        throw std::invalid_argument("A board outline needs at least one line, arc or circle");
    }
    WriteSegments(outline, std::move(segments));
}

// Uses just the first element of the list, which must therefore exist and carry the circle's
// centre and radius.
void SetBoardOutlineFromCircle(IPCB_BoardOutline& outline, const TBoardOutlineObjectList& list) {
    const TOutlineObject& circle = list.First();
    // `direction` points to where the quarter is entered, which is its larger angle as the travel
    // is clockwise. The first one covers 180 to 270 and is entered at 270, the lowest point, then
    // left at 180, where the second begins.
    const auto quarter = [&](Point direction, double fromAngle) {
        return ArcSegment(circle, circle.Centre() + direction * circle.Rad, fromAngle, fromAngle + kQuarterTurn);
    };
    // Clockwise from the lowest point.
    WriteSegments(outline, {quarter({0, -1}, kHalfTurn), quarter({-1, 0}, kQuarterTurn), quarter({0, 1}, 0.0),
                            quarter({1, 0}, kThreeQuarterTurn)});
}

void BoardOutlineToOutlineList(const IPCB_BoardOutline& outline, TBoardOutlineObjectList& list) {
    for (int i = 0; i < outline.GetState_PointCount(); ++i) {
        const TPolySegment segment = outline.GetState_Segments(i);
        if (segment.Kind == ePolySegmentArc) {
            list.Add(ArcElement(segment));
        } else {
            // A line ends where the next segment starts. For the last line this reads index
            // PointCount, the closing point.
            const TPolySegment next = outline.GetState_Segments(i + 1);
            list.AddLine(ToPoint(segment.vx, segment.vy), ToPoint(next.vx, next.vy));
        }
    }
}

BoardOutlinePtr GetRebuiltBoardOutline(const BoardPtr& board) {
    BoardOutlinePtr outline = board ? board->GetBoardOutline() : nullptr;
    if (outline) {
        outline->Invalidate();
        outline->Rebuild();
        outline->Validate();
    }
    return outline;
}

// Appends to `list` and returns whether the chaining succeeded; without an outline the list stays
// untouched.
bool GetBoardOutlineShape(const BoardPtr& board, TBoardOutlineObjectList& list) {
    const BoardOutlinePtr outline = GetRebuiltBoardOutline(board);
    if (!outline) {
        return false;
    }
    list.fSolderMaskExpansion = outline->GetState_SolderMaskExpansion();
    BoardOutlineToOutlineList(*outline, list);
    return MakeShapeExt(list, kShapeTolerance);
}

void ConvertBoardOutlineCircles(const BoardPtr& board, TBoardOutlineObjectList& list) {
    GetBoardOutlineShape(board, list);
    // The outline may hold a circle as several arcs, such as the four quarters written above, and
    // these are merged only if the whole list passes as a circle.
    if (CircleTest(list)) {
        ConvertMultiArcShapesToCircles(list);
    }
}

}  // namespace quorvel
