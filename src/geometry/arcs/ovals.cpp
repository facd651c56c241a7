/*
 * Recognises ovals drawn as lines and rebuilds them with true arcs, and builds ovals, slots and
 * round thermals from their dimensions. IsOvalShapeTest only reports two indexes, which suit the
 * index parameters of OvalShapeLinesToArcs, while IsOvalShapeTestExt tests and rebuilds a ring in
 * one call. Slots and pad ovals both go through CreateOvalShape. Ovals made from dimensions are
 * turned in a local list and appended afterwards, so elements already in the caller's list do not
 * move. Thermal segments are computed at their final angles and appended directly.
 */
#include "geometry/arcs/ovals.h"

#include <algorithm>
#include <cmath>

#include "geometry/arcs/chords.h"
#include "geometry/arcs/ring_order.h"
#include "geometry/assembly/shapes.h"
#include "geometry/element/element_arc_data.h"
#include "geometry/element/element_measures.h"
#include "geometry/element/element_transforms.h"
#include "geometry/list/contents.h"
#include "geometry/list/list_transforms.h"
#include "geometry/shapes/adders.h"
#include "geometry/spatial/point_grid.h"
#include "geometry/vector_math.h"

namespace quorvel {
namespace {

// Two sides plus two ends of at least three chords, the fewest that StartOfArcTest can judge: 2 +
// 2 * 3 = 8.
constexpr int kMinStrokedOvalLines = 8;
constexpr double kParallelSidesTolerance = 0.001;

/// The arc that the chords from `first` on make up to `end`; nothing unless they start one that reaches it.
/// The arc turns the way its chords turn, so a clockwise ring gets clockwise ends, and `end` must lie on its
/// circle, so a ring whose far side is no half circle is not taken for an oval.
std::optional<TOutlineObject> EndOfOval(const TBoardOutlineObjectList& ring, int first, Point end, double tolerance) {
    const std::optional<Point> centre = StartOfArcTest(ring, first, tolerance);
    if (!centre) {
        return std::nullopt;
    }
    TOutlineObject arc = ArcFromChord(ring, first, *centre);
    arc.SetEnd(end);
    CalculateArcAnglesUsingEndPoints(arc);
    // `end` is where the opposite side starts, not a point of the tested chords, so its distance
    // from the centre needs its own check. With a radius of 5 and a tolerance of 0.01, a distance
    // of 5.015 passes and 5.03 fails.
    return SameValue(PointDistance(*centre, end), arc.Rad, 2 * tolerance) ? std::optional(arc) : std::nullopt;
}

/// `element`, with all its data, as a counter-clockwise half circle.
TOutlineObject AsHalfCircle(TOutlineObject element, Point centre, double radius, double startAngle) {
    element.Element = etArc;
    element.IsCW = false;
    element.SetCentre(centre);
    element.Rad = radius;
    element.StartAngle = startAngle;
    // Wraps the end angle into one turn: a start of 270 gives 450, stored as 90.
    element.EndAngle = std::fmod(startAngle + kHalfTurn, kFullTurn);
    CalculateArcEndPointsUsingAngles(element);
    return element;
}

/// The oval between two horizontal lines, as long as the first, which becomes its upper side.
TBoardOutlineObjectList OvalBetween(TOutlineObject upper, TOutlineObject lower) {
    // The second line contributes only its Y1; the x range is the first line's. A box from (0, 0)
    // to (10, 4) gives radius 2 and centres (0, 2) and (10, 2). Upper side, left end, lower side,
    // right end then run counter-clockwise.
    const Box sides = BoxAround(upper.Start(), {upper.X2, lower.Y1});
    upper.SetStart(sides.High());
    upper.SetEnd({sides.xl, sides.yh});
    lower.SetStart(sides.Low());
    lower.SetEnd({sides.xh, sides.yl});
    const double radius = sides.Height() / 2;
    return {upper, AsHalfCircle(upper, {sides.xl, sides.Centre().y}, radius, kQuarterTurn), lower,
            AsHalfCircle(lower, {sides.xh, sides.Centre().y}, radius, kThreeQuarterTurn)};
}

// The end angle is derived from `start` alone, so `end` must lie opposite `start` about `centre`.
void AddHalfCircle(TBoardOutlineObjectList& list, Point start, Point end, Point centre, double tolerance) {
    const double startAngle = CalculateAngle(start, centre, tolerance);
    list.AddArc(start, end, centre, PointDistance(start, centre), startAngle, startAngle + kHalfTurn);
}

bool HasRoomForSegments(const RoundThermal& thermal) {
    // The chord between neighbouring spoke axes on the pad's circle, where spokes take up the
    // largest angle. For 4 spokes and a pad radius of 10 it is about 14.14. A pad radius of 0
    // makes the limit 0, which no width passes, so the asin for a segment never divides by 0.
    const double widestSpoke = 2 * thermal.padRadius * std::sin(DegToRad(kHalfTurn / thermal.spokeCount));
    return thermal.spokeWidth >= 0.0 && thermal.spokeWidth < widestSpoke && thermal.padRadius < thermal.outerRadius;
}

/// The segment between the spokes at the angles `from` and `to`.
void AddThermalSegment(TBoardOutlineObjectList& list, const RoundThermal& thermal, double from, double to) {
    const auto arcAt = [&](double radius) {
        // The angle shrinks as the radius grows, which keeps the gap equally wide along the spoke:
        // a width of 2 takes about 11.5 degrees each side at radius 5, but 5.7 at radius 10.
        const double halfSpoke = RadToDeg(std::asin(thermal.spokeWidth / 2 / radius));
        TOutlineObject arc(etArc, PolarPoint(thermal.centre, radius, from + halfSpoke),
                           PolarPoint(thermal.centre, radius, to - halfSpoke), thermal.centre, radius);
        CalculateArcAnglesUsingEndPoints(arc);
        return arc;
    };
    const TOutlineObject outer = arcAt(thermal.outerRadius);
    TOutlineObject inner = arcAt(thermal.padRadius);
    // The inner arc has to run back from `to` to `from`, so that the four elements form one closed
    // chain.
    ReversePoints(inner);
    list.AddLine(inner.End(), outer.Start());
    list.Add(outer);
    list.AddLine(outer.End(), inner.Start());
    list.Add(inner);
}

}  // namespace

std::optional<std::pair<int, int>> IsOvalShapeTest(const TBoardOutlineObjectList& list, double tolerance,
                                                   int elementCount) {
    if (list.Count() != elementCount) {
        return std::nullopt;
    }
    PointGrid bisectors(tolerance, list.Count());
    std::optional<std::pair<int, int>> sides;
    for (int i = 0; i < list.Count(); ++i) {
        if (const std::optional<LineEquation> bisector = CalcEquationOfBisector(list[i])) {
            const Point key{bisector->m, bisector->c};
            // Looked up before line `i` is added, or it would find itself. A later pair replaces
            // an earlier one only if its partner index is lower: (0, 3) displaces (1, 2).
            const int partner = bisectors.LowestNear(key);
            if (partner != kNotFound && (!sides || partner < sides->first)) {
                sides = {partner, i};
            }
            bisectors.Add(i, key);
        }
    }
    return sides;
}

bool IsOvalShapeTestExt(TBoardOutlineObjectList& ring, double tolerance) {
    if (ring.Count() < kMinStrokedOvalLines) {
        return false;
    }
    ShiftLongestLineToStartOfList(ring, tolerance);
    const int half = ring.Count() / 2;
    if (!SameValue(CalcGradient(ring[0]), CalcGradient(ring[half]), kParallelSidesTolerance)) {
        return false;
    }
    const std::optional<TOutlineObject> firstEnd = EndOfOval(ring, 1, ring[half].Start(), tolerance);
    const std::optional<TOutlineObject> secondEnd = EndOfOval(ring, half + 1, ring[0].Start(), tolerance);
    if (!firstEnd || !secondEnd) {
        return false;
    }
    ring.SetItems({ring[0], *firstEnd, ring[half], *secondEnd});
    return true;
}

bool OvalShapeLinesToArcs(TBoardOutlineObjectList& list, int lineIndex1, int lineIndex2, double tolerance) {
    if (!list.fTop) {
        return false;
    }
    TBoardOutlineObjectList sides{list[lineIndex1], list[lineIndex2]};
    const LineEquation side = CalcEquationOfLine(sides[0]);
    // OvalBetween needs horizontal sides, so copies are turned level first, and the result is
    // turned back about the same pivot. A gradient of 1 means turning by -45 and then 45.
    const double angle = side.IsVertical() ? kQuarterTurn : RadToDeg(std::atan(side.m));
    const Point pivot = sides[0].Start();
    RotateAroundPoint(sides, -angle, pivot);
    TBoardOutlineObjectList oval = OvalBetween(sides[0], sides[1]);
    RotateAroundPoint(oval, angle, pivot);
    if (!MakeListWithTolerance(oval, oval, tolerance, tolerance)) {
        return false;
    }
    list.SetItems(oval.TakeItems());
    return true;
}

void CreateOvalShape(TBoardOutlineObjectList& list, Point centre, double straightLength, double width,
                     double rotation) {
    TBoardOutlineObjectList oval;
    AddPadsOvalShape(oval, centre, width, straightLength + width);
    RotateAroundPoint(oval, rotation, centre);
    list.Append(oval.TakeItems());
}

void AddVudedoOvalShape(TBoardOutlineObjectList& list, Point centre, double xSize, double ySize, double rotation) {
    if (xSize == 0.0 || ySize == 0.0) {
        return;
    }
    TBoardOutlineObjectList oval;
    // The longer size sets the direction: 10 by 4 gives sides of 6 and a width of 4 along x, and 4
    // by 10 the same oval turned a quarter.
    CreateOvalShape(oval, centre, std::abs(xSize - ySize), std::min(xSize, ySize), xSize > ySize ? 0.0 : kQuarterTurn);
    if (list.fTop) {
        RotateAroundPoint(oval, -rotation, centre);
    } else {
        TransformFromBottomForVudedoAscii(oval, -rotation, centre);
    }
    list.Append(oval.TakeItems());
}

void AddOvalShape(TBoardOutlineObjectList& list, Point p1, Point p2, Point p3, Point p4, Point p5, Point p6,
                  double tolerance) {
    AddHalfCircle(list, p1, p5, p6, tolerance);
    list.AddLine(p5, p4);
    AddHalfCircle(list, p4, p2, p3, tolerance);
    list.AddLine(p2, p1);
}

bool ContainsSlots(const TBoardOutlineObjectList& list) {
    return GetIndexOfFirstElementByType(list, etSlot) != kNotFound;
}

void AddSlotsFromListAsShapes(TBoardOutlineObjectList& list, const TBoardOutlineObjectList& source) {
    TBoardOutlineObjectList ovals;  // `source` may be `list`.
    for (const TOutlineObject& slot : source) {
        if (slot.Element == etSlot) {
            const double width = 2 * slot.Rad;
            // The overall length includes both round ends: length 10 and radius 2 leave sides of
            // 6. Without a positive width the sides get length 0.
            const double straightLength = width > 0.0 ? slot.WidthOrHeight - width : 0.0;
            CreateOvalShape(ovals, slot.Centre(), straightLength, width, slot.StartAngle);
        }
    }
    list.Append(ovals.TakeItems());
}

void AddPadsRoundThermalShape(TBoardOutlineObjectList& list, const RoundThermal& thermal, ReportSink& sink) {
    // The count is tested first because HasRoomForSegments divides by it.
    if ((thermal.spokeCount != 2 && thermal.spokeCount != 4) || !HasRoomForSegments(thermal)) {
        sink.ShowMessage("Thermal Pad configuration not supported");
        return;
    }
    const double pitch = kFullTurn / thermal.spokeCount;
    for (int i = 0; i < thermal.spokeCount; ++i) {
        // The orientation is clockwise, hence subtracted. Four spokes at 45 give -45, 45, 135 and
        // 225, and the last segment ends at 315, the first spoke again.
        const double spoke = i * pitch - thermal.spokeOrientation;
        AddThermalSegment(list, thermal, spoke, spoke + pitch);
    }
}

}  // namespace quorvel
