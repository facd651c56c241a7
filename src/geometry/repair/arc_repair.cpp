/*
 * Repairs arcs by comparing each with its neighbours in the list and then moving its centre, its
 * ends or its angles. The small predicates at the top decide whether an arc qualifies, two of them
 * by turning the neighbouring line into a frame where the arc's radius lies along the x axis.
 * Functions that absorb a line first note its index and delete all noted lines after the loop, so
 * that indexes and references into the list stay valid meanwhile.
 */
#include "geometry/repair/arc_repair.h"

#include <cmath>
#include <unordered_map>
#include <vector>

#include "geometry/arcs/chords.h"
#include "geometry/assembly/gap_closing.h"
#include "geometry/assembly/loops.h"
#include "geometry/assembly/shapes.h"
#include "geometry/element/element_arc_data.h"
#include "geometry/element/element_measures.h"
#include "geometry/element/element_transforms.h"
#include "geometry/vector_math.h"

namespace quorvel {
namespace {

// By how many degrees the arc of a connector cut-out misses a half circle.
constexpr double kMinHalfCircleError = 0.1;
constexpr double kMaxHalfCircleError = 2.0;

// A stub's length as a part of the arc's radius, and its direction from the radius through the arc's end.
constexpr double kMaxStubLength = 0.2;
constexpr double kMinStubAngle = 95.0;
constexpr double kMaxStubAngle = 105.0;

// Relies on the labels ascending through the list: with labels 0, 0, 1 the elements at 1 and 2 end
// their loops.
bool EndsItsLoop(const TBoardOutlineObjectList& loops, int index) {
    return index == loops.Count() - 1 || loops[index + 1].LoopLabel > loops[index].LoopLabel;
}

// A centre must lie one radius from both ends, so the circles of that radius around the two ends
// cross at the candidates, one on each side of the chord. The tolerance picks the one near the
// present centre; if neither is near, or the ends are too far apart for the circles to meet, the
// arc stays as it is.
bool CentreBetween(TOutlineObject& arc, Point nextStart, double tolerance) {
    const auto candidates = CircleIntersections(arc.Start(), arc.Rad, nextStart, arc.Rad);
    if (arc.Element != etArc || !candidates) {
        return false;
    }
    for (const Point centre : {candidates->a, candidates->b}) {
        if (PointsWithinTolerance(centre, arc.Centre(), tolerance)) {
            arc.SetCentre(centre);
            return true;
        }
    }
    return false;
}

/// `line` as it lies once the radius of `arc` at `angle` is turned onto the x axis.
TOutlineObject SeenFromRadius(TOutlineObject line, const TOutlineObject& arc, double angle) {
    // Turns only the copy passed by value; the element in the list does not move.
    RotateObject(line, arc.Centre(), -angle);
    return line;
}

// Both bounds are exclusive: a sweep of 178.5 degrees misses by 1.5 and qualifies, while 179.95 is
// close enough to be left alone.
bool IsNearlyHalfCircle(const TOutlineObject& element) {
    const double error = std::abs(std::abs(CalcSweepAngle(element)) - kHalfTurn);
    return element.Element == etArc && error > kMinHalfCircleError && error < kMaxHalfCircleError;
}

bool IsStubOf(const TOutlineObject& line, const TOutlineObject& arc) {
    if (arc.Element != etArc || line.Element != etLine || CalcLineLength(line) > kMaxStubLength * arc.Rad) {
        return false;
    }
    // In this frame a counter-clockwise arc leaves its end at 90 degrees, so larger directions
    // lean inwards. For an arc ending at 30 degrees, a stub running at 130 is seen at 100 and
    // qualifies.
    const double direction = CalculateAngleOfLine(SeenFromRadius(line, arc, arc.EndAngle));
    return direction > kMinStubAngle && direction < kMaxStubAngle;
}

}  // namespace

bool ConsolidateArcsAndReCalcCenterPoints(TBoardOutlineObjectList& shape, double tolerance) {
    TBoardOutlineObjectList merged;
    // Line, arc, arc, line becomes line, arc, line, and the remaining arc is then stretched from
    // the end of the first line to the start of the second.
    for (const TOutlineObject& element : shape) {
        if (element.Element != etArc || merged.empty() || merged.Last().Element != etArc) {
            merged.Add(element);
        }
    }
    const int count = merged.Count();
    for (int i = 0; i < count; ++i) {
        if (merged[i].Element == etArc) {
            merged[i].SetStart(merged[(i + count - 1) % count].End());
            merged[i].SetEnd(merged[(i + 1) % count].Start());
            CalculateArcAnglesUsingEndPointsWithTolerance(merged[i], tolerance);
        }
    }
    // All changes so far were made to the copy, so a failure here leaves the shape untouched.
    if (TShapeList closed; !CreateShapes(merged, tolerance, tolerance, closed)) {
        return false;
    }
    shape.SetItems(merged.TakeItems());
    return true;
}

bool CorrectArcCentrePoint(TBoardOutlineObjectList& loops, int index, double tolerance) {
    const int next = EndsItsLoop(loops, index) ? GetStartIndexOfLoop(loops, loops[index].LoopLabel) : index + 1;
    return CentreBetween(loops[index], loops[next].Start(), tolerance);
}

void CorrectArcCentrePoints(TBoardOutlineObjectList& loops, double tolerance) {
    // Remembers the first index of each label during the single pass, which spares a search for
    // the loop's start at each closing element.
    std::unordered_map<int, int> startOfLoop;
    for (int i = 0; i < loops.Count(); ++i) {
        const int start = startOfLoop.try_emplace(loops[i].LoopLabel, i).first->second;
        CentreBetween(loops[i], loops[EndsItsLoop(loops, i) ? start : i + 1].Start(), tolerance);
    }
}

void CorrectSeUsbCutOutArcs(TBoardOutlineObjectList& shape, double tolerance) {
    std::vector<int> absorbed;
    for (int i = 0; i + 1 < shape.Count(); ++i) {
        TOutlineObject& arc = shape[i];
        // Seen from the start radius, the arc's first tangent is vertical, so a vertical line is
        // one parallel to that tangent.
        if (IsNearlyHalfCircle(arc) && IsVerticleLine(SeenFromRadius(shape[i + 1], arc, arc.StartAngle), tolerance)) {
            arc.SetEnd(shape[i + 1].End());
            CalculateArcAnglesUsingEndPointsWithTolerance(arc, tolerance);
            absorbed.push_back(i + 1);
        }
    }
    shape.DeleteAll(absorbed);
}

bool FixVudedoLineNextToArcProblem(TBoardOutlineObjectList& shape) {
    std::vector<int> absorbed;
    // Begins at 1 and stops two short of the end, so the first element is not tried as an arc and
    // both followers exist.
    for (int i = 1; i + 2 < shape.Count(); ++i) {
        TOutlineObject& arc = shape[i];
        if (shape[i + 2].Element == etLine && IsStubOf(shape[i + 1], arc)) {
            // The new end angle is the direction from the centre to the stub's far end; the end
            // points are then derived from the angles.
            arc.EndAngle = CalculateAngle(shape[i + 1].End(), arc.Centre(), 0.0);
            CalculateArcEndPointsUsingAngles(arc);
            absorbed.push_back(i + 1);
        }
    }
    shape.DeleteAll(absorbed);
    return !absorbed.empty();
}

bool LinesToArcsPreviousLineCheck(TBoardOutlineObjectList& shape, double tolerance) {
    bool changed = false;
    for (int i = 0; i < shape.Count(); ++i) {
        TOutlineObject& arc = shape[i];
        if (arc.Element != etArc) {
            continue;
        }
        const TOutlineObject& previous = shape[(i + shape.Count() - 1) % shape.Count()];
        const TOutlineObject endRadius(etLine, arc.End(), arc.Centre());
        // The arc's end radius passes through the centre, so a crossing there means that the
        // previous line, too, is aimed at the centre.
        const std::optional<Point> crossing = CalcInterSectionLinesByIndex({previous, endRadius}, 0, 1);
        if (crossing && PointsWithinTolerance(*crossing, arc.Centre(), tolerance)) {
            arc.SetStart(previous.Start());
            changed = true;
        }
    }
    return changed;
}

}  // namespace quorvel
