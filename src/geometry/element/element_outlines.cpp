/*
 * Turns one element into polygon outlines and appends them to the caller's TShapeList.
 * ElementToPolygon picks a builder by kind; lines, pads and ovals are built level, their arcs are
 * replaced by chords, and the result is then turned into place. A line also goes through shape
 * assembly, which can fail. Builders take the element as const and work on copies or new lists, so
 * a failure leaves the source as it was. WidenLineAtJoint is a separate entry for a line whose end
 * has to meet another at an angle.
 */
#include "geometry/element/element_outlines.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "geometry/arcs/stroking.h"
#include "geometry/assembly/shapes.h"
#include "geometry/element/element_arc_data.h"
#include "geometry/element/element_measures.h"
#include "geometry/element/element_stroking.h"
#include "geometry/element/element_transforms.h"
#include "geometry/list/list_transforms.h"
#include "geometry/shapes/adders.h"
#include "geometry/shapes/pad_outlines.h"
#include "geometry/vector_math.h"

namespace quorvel {
namespace {

// The degrees that one chord spans.
constexpr double kRingSectorSweep = 5.0;
constexpr double kPadSweep = 10.0;
constexpr double kLineEndSweep = 15.0;
constexpr double kPieSweep = 30.0;
// A quarter circle at a rounded corner is thus drawn with two chords.
constexpr double kCornerSweep = 45.0;

/// Gives `outline` its name, and the net and layer of the element that it stands for.
TBoardOutlineObjectList Labelled(TBoardOutlineObjectList outline, const char* name, const TOutlineObject& element) {
    outline.fListName = name;
    outline.fListNetName = element.NetName;
    outline.fLayerName = element.LayerName;
    return outline;
}

/// Appends the upright outline of a pad, turned as the pad is.
bool AddTurned(TBoardOutlineObjectList outline, const TOutlineObject& pad, TShapeList& lists) {
    constexpr double kUprightTolerance = 0.1;
    if (!SameValue(pad.StartAngle, 0.0, kUprightTolerance)) {
        RotateAroundPoint(outline, pad.StartAngle, pad.Centre());
    }
    lists.Add(std::move(outline));
    return true;
}

bool AddLineOutline(const TOutlineObject& line, double tolerance, TShapeList& lists) {
    if (line.WidthOrHeight == 0.0) {
        // The caller still receives a list, empty but for its comment, so the reason for the
        // failure travels with the result.
        TBoardOutlineObjectList failure;
        failure.fListComment = "Zero width line cannot be expanded";
        lists.Add(std::move(failure));
        return false;
    }
    // The arc tangent lies between -90 and 90 degrees, so it gives the tilt of the line but not
    // which way it runs. A vertical line has the gradient kVerticalGradient and comes out a hair
    // short of 90.
    const double slope = std::atan(CalcGradient(line));
    const double farX = RotatePoint(line.End(), line.Start(), -slope).x;
    // Sorting makes up for the lost direction. From (0, 0) to (-3, -4) the slope is about 53.13
    // degrees and the levelled end lies at x = -5, so the stadium runs from -5 to 0, and turning
    // it about the start puts its left end back on (-3, -4). std::minmax returns references, so
    // farX has to be a named variable.
    const auto [left, right] = std::minmax(line.X1, farX);
    auto outline = Labelled(Stadium({left, line.Y1}, {right, line.Y1}, line.WidthOrHeight / 2), "Line", line);
    StrokeArcsWithSweepAngle(outline, tolerance, kLineEndSweep);
    RotateAroundPoint(outline, RadToDeg(slope), line.Start());

    // Assembled on its own, because assembly calls it a success when the list it adds to holds earlier shapes.
    TShapeList shapes;
    if (!CreateShapesWithErrorList(outline, tolerance, shapes)) {
        // The outline that could not be assembled is handed over with a comment, so lists grows
        // here although the result is false.
        outline.fListComment = "Line expand failed";
        lists.Add(std::move(outline));
        return false;
    }
    lists.Append(std::move(shapes));
    return true;
}

bool AddRingSector(const TOutlineObject& arc, double tolerance, TShapeList& lists) {
    // Steps of half the width, pointing away from the centre at each end. With centre (0, 0), Rad
    // 10, width 2 and angles 0 to 90, the outer edge runs from (11, 0) to (0, 11) and the inner
    // one from (0, 9) back to (9, 0). The angles have to fit the end points, or the edges would
    // not meet the caps.
    const Point outAtStart = PolarPoint({}, arc.WidthOrHeight / 2, arc.StartAngle);
    const Point outAtEnd = PolarPoint({}, arc.WidthOrHeight / 2, arc.EndAngle);
    TOutlineObject innerEdge(etArc, arc.End() - outAtEnd, arc.Start() - outAtStart, arc.Centre());
    // The inner edge is travelled from end to start, against the outer one, so that the four arcs
    // follow one another in a single loop: outer edge, cap, inner edge, cap.
    innerEdge.IsCW = true;
    TBoardOutlineObjectList outline{
        TOutlineObject(etArc, arc.Start() + outAtStart, arc.End() + outAtEnd, arc.Centre()),
        TOutlineObject(etArc, arc.End() + outAtEnd, arc.End() - outAtEnd, arc.End()), innerEdge,
        TOutlineObject(etArc, arc.Start() - outAtStart, arc.Start() + outAtStart, arc.Start())};
    // On failure nothing has been added to lists.
    if (!StrokeArcsWithSweepAngle(outline, tolerance, kRingSectorSweep)) {
        return false;
    }
    lists.Add(std::move(outline));
    return true;
}

/// For an arc so wide that it covers its own centre.
bool AddPie(const TOutlineObject& arc, double tolerance, TShapeList& lists) {
    TOutlineObject rim = arc;
    // The outer rim of the stroke. Rad 1 with width 4 gives a rim of 3, which also covers the
    // centre, so no inner edge is needed.
    rim.Rad += arc.WidthOrHeight / 2;
    rim.WidthOrHeight = 0.0;  // Or stroking would widen it again.
    // The ends copied from the arc lie on the old radius and have to move out to the new one, or
    // the two straight sides would miss the rim.
    CalculateArcEndPointsUsingAngles(rim);

    auto outline = Labelled({rim}, "Arc", arc);
    outline.AddLine(rim.Centre(), rim.Start());
    outline.AddLine(rim.Centre(), rim.End());
    if (StrokeArcsWithSweepAngle(outline, tolerance, kPieSweep)) {
        lists.Add(std::move(outline));
        return true;
    }
    // A pie that does not close is drawn as a stroke from one end of the arc to the other. The arc is left as it
    // was, and the caller gets that stroke's own result, so a failure there is not passed off as a pie.
    constexpr double kStrokeTolerance = 100.0;
    return AddLineOutline(arc, kStrokeTolerance, lists);
}

bool AddArcOutline(const TOutlineObject& arc, double tolerance, TShapeList& lists) {
    if (arc.WidthOrHeight == 0.0) {
        return false;
    }
    // At Rad 5 and width 10 the inner edge would shrink to a point, so equality already goes to
    // the pie.
    return arc.Rad > arc.WidthOrHeight / 2 ? AddRingSector(arc, tolerance, lists) : AddPie(arc, tolerance, lists);
}

bool AddCircleOutline(const TOutlineObject& circle, const char* name, double tolerance, TShapeList& lists) {
    lists.Add(Labelled(StrokeElement(circle, tolerance, kPadSweep), name, circle));
    return true;
}

bool AddFillOutline(const TOutlineObject& fill, TShapeList& lists) {
    TBoardOutlineObjectList outline;
    // The angle is passed on here, so this outline does not go through AddTurned.
    AddRectangleAsLines(outline, {fill.X1, fill.Y1, fill.X2, fill.Y2}, fill.StartAngle);
    lists.Add(Labelled(std::move(outline), "Fill", fill));
    return true;
}

// For pads, Rad holds the full height and not a radius: WidthOrHeight 4 and Rad 2 give (2, 1).
Point HalfSize(const TOutlineObject& pad) {
    return {pad.WidthOrHeight / 2, pad.Rad / 2};
}

bool AddRectangularPadOutline(const TOutlineObject& pad, TShapeList& lists) {
    const Point half = HalfSize(pad);
    TBoardOutlineObjectList outline;
    AddRectangleAsLines(outline, {pad.xc - half.x, pad.yc - half.y, pad.xc + half.x, pad.yc + half.y});
    return AddTurned(Labelled(std::move(outline), "Rectangular_Pad", pad), pad, lists);
}

bool AddOvalOutline(const TOutlineObject& oval, double tolerance, TShapeList& lists) {
    const Point half = HalfSize(oval);
    // The round ends add half the height on each side, so their centres sit that much further in.
    // An oval of 4 by 2 has them 1 from the middle with a radius of 1, which makes 4 overall.
    const Point toEnd{half.x - half.y, 0.0};
    auto outline = Labelled(Stadium(oval.Centre() - toEnd, oval.Centre() + toEnd, half.y), "Oval_Pad", oval);
    StrokeArcsWithSweepAngle(outline, tolerance, kPadSweep);
    return AddTurned(std::move(outline), oval, lists);
}

bool AddCutCornerOutline(const TOutlineObject& pad, double tolerance, TShapeList& lists) {
    const bool rounded = pad.Element == etRoundedRectangle;
    const double expansion = pad.Expansion();
    // Only the size of a corner counts, so a negative one still gives corners of radius |size| + expansion and
    // never arcs of negative radius, which would turn inside out.
    TBoardOutlineObjectList outline = RectangleWithCorners(
        pad.Centre(), HalfSize(pad) + Point{expansion, expansion}, std::abs(pad.CornerSize()) + expansion,
        rounded ? CornerStyle::kRounded : CornerStyle::kChamfered, RectangleSide::kTop);
    outline.fListName = rounded ? "RoundedRectangle" : "ChampheredRectangle";
    // Chamfers are straight already and have no arcs to replace.
    if (rounded) {
        StrokeArcsWithSweepAngle(outline, tolerance, kCornerSweep);
    }
    return AddTurned(std::move(outline), pad, lists);
}

}  // namespace

// The result tells whether the element was dealt with, not whether lists grew: a line that fails
// can leave a list with a comment in it.
bool ElementToPolygon(const TOutlineObject& element, double tolerance, TShapeList& lists) {
    switch (element.Element) {
    case etLine: return AddLineOutline(element, tolerance, lists);
    case etArc: return AddArcOutline(element, tolerance, lists);
    case etCircle: return AddCircleOutline(element, "Circle", tolerance, lists);
    case etCircularPad: return AddCircleOutline(element, "Circlular_Pad", tolerance, lists);
    case etRectangle: return AddFillOutline(element, lists);
    case etRectangularPad: return AddRectangularPadOutline(element, lists);
    case etOval: return AddOvalOutline(element, tolerance, lists);
    case etRoundedRectangle:
    case etChampheredRectangle: return AddCutCornerOutline(element, tolerance, lists);
    // Text adds no outline but counts as success, so a caller that stops on false can pass over
    // it.
    case etText: return true;
    default: return false;
    }
}

bool WidenLineAtJoint(const TOutlineObject& line, double tolerance, double jointAngle, TShapeList& lists) {
    // This direction covers the full turn, unlike the slope in AddLineOutline, so the levelled end
    // lies to the right of the start and needs no sorting. From (10, 0) to (0, 0) it is 180, and
    // the end goes to (20, 0).
    const double direction = CalculateAngleOfLineExt(line, tolerance);
    const Point start = line.Start();
    const Point end{RotatePoint(line.End(), start, DegToRad(-direction)).x, start.y};
    const Point up{0.0, line.WidthOrHeight / 2};

    const Point turnedEdge = RotatePoint(up * -SignOf(jointAngle), {}, DegToRad(jointAngle));
    // The lower corner is moved to where an edge turned by jointAngle about the end has it. For
    // width 2 and an angle of 30, turnedEdge is about (0.5, -0.87), so the corner lies at end plus
    // (0.5, -0.87) instead of straight below the end.
    const Point joint = end - up + Point{std::abs(turnedEdge.x), std::abs(turnedEdge.y + up.y)};

    TBoardOutlineObjectList outline;
    outline.AddLine(start - up, joint);
    outline.AddLine(joint, end + up);
    outline.AddLine(end + up, start + up);
    outline.AddLine(start + up, start - up);
    // The first edge also carries the line's direction and start point, set while the outline is
    // still level.
    outline.First().StartAngle = direction;
    outline.First().SetCentre(start);
    // Undoes the levelling by turning about the same start point that was used for it.
    RotateAroundPointWithTolerance(outline, direction, start, tolerance);
    lists.Add(std::move(outline));
    return true;
}

}  // namespace quorvel
