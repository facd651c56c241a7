/*
 * Merges neighbouring lines or arcs of an outline and moves arc ends onto a shared point. The
 * merging functions empty the list and refill it through AbsorbIntoPredecessors, differing in the
 * test that decides whether an element vanishes into the one before it. The functions for meeting
 * arcs work in place on two elements: they find the point first and only then move ends, so a
 * refusal leaves both arcs as they were. Angles are recalculated after each such move, because an
 * arc stores its end points and its angles separately.
 */
#include "geometry/repair/joining.h"

#include <optional>

#include "base/text/number_text.h"
#include "geometry/element/element_arc_data.h"
#include "geometry/element/element_measures.h"
#include "geometry/element/element_transforms.h"
#include "geometry/list/contents.h"
#include "geometry/vector_math.h"

namespace quorvel {
namespace {

// As a tangent this is about 2.9 degrees. HaveSameGradient applies it to the difference of two
// gradients, JoinLinesWithSameGradient to the angle between the lines.
constexpr double kSameGradientTolerance = 0.05;
constexpr int kMaxJoiningPasses = 4;

/// Offers each element to the last one kept, and drops it when `absorb(kept, element)` is true. Gives their number.
template <typename Absorb>
int AbsorbIntoPredecessors(TBoardOutlineObjectList& list, Absorb absorb) {
    // Taken before TakeItems empties the list, as the result is the difference between the old and
    // the new count.
    const int count = list.Count();
    for (TOutlineObject& element : list.TakeItems()) {
        if (list.empty() || !absorb(list.Last(), element)) {
            list.Add(std::move(element));
        }
    }
    return count - list.Count();
}

// `inLine` sees the run as merged so far, not the original neighbour, so each join changes the
// gradient that the next line is compared with.
template <typename InLine>
int JoinLines(TBoardOutlineObjectList& list, InLine inLine) {
    return AbsorbIntoPredecessors(list, [&](TOutlineObject& run, const TOutlineObject& line) {
        const bool joins = inLine(run, line);
        if (joins) {
            run.SetEnd(line.End());
        }
        return joins;
    });
}

// The difference of gradients is absolute, so the same angle counts for more on steep lines: 0 and
// 0.04 agree, 10 and 10.1 do not.
bool HaveSameGradient(const TOutlineObject& first, const TOutlineObject& second) {
    return SameValue(CalcGradient(first), CalcGradient(second), kSameGradientTolerance);
}

bool AreArcs(const TOutlineObject& first, const TOutlineObject& second) {
    return first.Element == etArc && second.Element == etArc;
}

std::optional<CircleCrossings> Crossings(const TOutlineObject& first, const TOutlineObject& second) {
    return CircleIntersections(first.Centre(), first.Rad, second.Centre(), second.Rad);
}

/// Where the end of `first` and the start of `second` are to meet.
std::optional<Point> MeetingPoint(const TOutlineObject& first, const TOutlineObject& second, double tolerance,
                                  bool touching) {
    // Circles that nearly coincide cross at places that have nothing to do with the arcs.
    if (SamePoint(first.Centre(), second.Centre(), tolerance)) {
        return SamePoint(first.End(), second.Start(), tolerance) ? std::optional(first.End()) : std::nullopt;
    }
    // Only the radius of `first` counts here; the circle of `second` may fall short of this point
    // or pass it.
    if (touching) {
        return first.Centre() + UnitVector(first.Centre(), second.Centre()) * first.Rad;
    }
    const std::optional<CircleCrossings> crossings = Crossings(first, second);
    if (!crossings) {
        return std::nullopt;
    }
    // One circle just inside the other: their stand-in for a crossing can lie far from both.
    if (crossings->a == crossings->b && SamePoint(first.End(), second.Start(), tolerance)) {
        return first.End();
    }
    // A crossing is judged by its distance to the middle between the two ends, so neither arc is
    // preferred. On a tie `a` wins.
    const Point ends = MidPoint(first.End(), second.Start());
    return PointDistance(crossings->a, ends) <= PointDistance(crossings->b, ends) ? crossings->a : crossings->b;
}

/// Moves the end of `arc` that lies further in `direction`; its end point on a tie.
void MoveFurtherEnd(TOutlineObject& arc, Point direction, Point target) {
    // With the start at (3, 0), the end at (1, 0) and the direction (1, 0) the product is 2, so
    // the start moves.
    if (DotProduct(arc.Start() - arc.End(), direction) > 0.0) {
        arc.SetStart(target);
    } else {
        arc.SetEnd(target);
    }
    CalculateArcAnglesUsingEndPoints(arc);
}

}  // namespace

int JoinAdjacentLinesWithSameGradient(TBoardOutlineObjectList& list) {
    if (!ContainsLinesOnly(list)) {
        return 0;
    }
    return JoinLines(list, HaveSameGradient);
}

int JoinAdjacentLinesWithSameGradient(TBoardOutlineObjectList& list, double maxShift) {
    if (!ContainsLinesOnly(list)) {
        return 0;
    }
    return JoinLines(list, [maxShift](const TOutlineObject& run, const TOutlineObject& line) {
        // The cross product with the unit vector of the merged line is the distance of the vertex
        // from it. For a run from (0, 0) to (10, 0.2) and a line on to (20, 0) it is 0.2: the
        // vertex goes with a `maxShift` of 0.25 and stays with 0.1. The positive dot product rules
        // out a line that doubles back, which has the same gradient.
        const Point toVertex = run.End() - run.Start();
        return HaveSameGradient(run, line) && DotProduct(toVertex, line.End() - line.Start()) > 0.0 &&
               std::abs(CrossProduct(UnitVector(run.Start(), line.End()), toVertex)) <= maxShift;
    });
}

void JoinAdjacentLinesWithSameGradientForLists(TShapeList& lists) {
    for (TBoardOutlineObjectList& list : lists) {
        JoinAdjacentLinesWithSameGradient(list);
    }
}

// Turns copies of both lines by the angle that makes `line1` horizontal, so the tolerance means
// the same at every slope. Lines at 80 and 81 degrees have gradients of about 5.67 and 6.31, but 0
// and 0.017 after the turn.
bool CompareLineGradients(const TOutlineObject& line1, const TOutlineObject& line2, double tolerance) {
    const auto gradientAlongLine1 = [&, turn = -CalculateAngleOfLine(line1)](TOutlineObject line) {
        RotateObjectWithToleranceExt(line, line1.Start(), turn, 0.0, /*offset=*/false);
        return CalcGradient(line);
    };
    return SameValue(gradientAlongLine1(line1), gradientAlongLine1(line2), tolerance);
}

int JoinAdjacentLinesWithSameGradientExt(TBoardOutlineObjectList& list, double gradientTolerance) {
    if (!ContainsLinesOnly(list)) {
        return 0;
    }
    const int joins = JoinLines(list, [&](const TOutlineObject& run, const TOutlineObject& line) {
        return CompareLineGradients(run, line, gradientTolerance);
    });
    // This also runs when nothing was joined, so a result of 0 does not mean that the list is
    // unchanged.
    for (int i = 1; i < list.Count(); ++i) {
        list[i] = TOutlineObject(etLine, list[i].Start(), list[i].End());
    }
    return joins;
}

// Joining changes the gradient of a run, so neighbours that differed in one pass can agree in the
// next. The count includes the last pass that found nothing: joins in the first pass only give 2.
int JoinLinesWithSameGradient(TBoardOutlineObjectList& list) {
    int passes = 1;
    while (JoinAdjacentLinesWithSameGradientExt(list, kSameGradientTolerance) > 0 && passes < kMaxJoiningPasses) {
        ++passes;
    }
    return passes;
}

void JoinAdjacentArcsWithSameRadius(TBoardOutlineObjectList& list, double tolerance) {
    bool joined = false;
    AbsorbIntoPredecessors(list, [&](TOutlineObject& arc, const TOutlineObject& next) {
        // `joined` still holds the answer for the previous element, so an arc that has just grown
        // refuses the next one. Four quarter arcs of one circle thus become two halves, not a
        // single arc whose start and end coincide.
        joined = !joined && AreArcs(arc, next) && arc.IsCW == next.IsCW && SameValue(arc.Rad, next.Rad, tolerance) &&
                 SamePoint(arc.Centre(), next.Centre(), tolerance);
        if (joined) {
            arc.SetEnd(next.End());
            arc.EndAngle = next.EndAngle;
        }
        return joined;
    });
}

bool JoinArcsAtIntersectionPointExt(TOutlineObject& first, TOutlineObject& second, double tolerance, bool touching) {
    const std::optional<Point> meeting =
        AreArcs(first, second) ? MeetingPoint(first, second, tolerance, touching) : std::nullopt;
    if (!meeting) {
        return false;
    }
    first.SetEnd(*meeting);
    second.SetStart(*meeting);
    CalculateArcAnglesUsingEndPoints(first);
    CalculateArcAnglesUsingEndPoints(second);
    return true;
}

bool JoinArcsAtIntersectionPointExt(TBoardOutlineObjectList& list, int index1, int index2, double tolerance,
                                    bool touching) {
    return JoinArcsAtIntersectionPointExt(list[index1], list[index2], tolerance, touching);
}

bool JointArcsAtIntersectionPoint(TBoardOutlineObjectList& list, int index1, int index2) {
    TOutlineObject& first = list[index1];
    TOutlineObject& second = list[index2];
    const std::optional<CircleCrossings> crossings = AreArcs(first, second) ? Crossings(first, second) : std::nullopt;
    if (!crossings) {
        return false;
    }
    const Point towardsSecond = second.Centre() - first.Centre();
    const Point meanOfEnds = MidPoint(CalcCenterPointOfLine(first), CalcCenterPointOfLine(second));
    // Positive means left of the direction from the first centre to the second. With centres (0,
    // 0) and (4, 0) and a mean of (2, 1) the product is 4, which selects `b`; this relies on `b`
    // being the crossing on that side.
    const bool lieOnTheLeft = CrossProduct(towardsSecond, meanOfEnds - first.Centre()) > 0.0;
    const Point meeting = lieOnTheLeft ? crossings->b : crossings->a;
    // The ends that face each other are the one of `first` furthest towards `second` and the one
    // of `second` furthest the opposite way, hence the reversed direction.
    MoveFurtherEnd(first, towardsSecond, meeting);
    MoveFurtherEnd(second, towardsSecond * -1.0, meeting);
    return true;
}

std::string ArcsDoNotIntersectText(const TOutlineObject& first, const TOutlineObject& second) {
    const auto centreOf = [](const TOutlineObject& arc) { return FloatToStr(arc.xc) + "," + FloatToStr(arc.yc); };
    return "Arcs do not intersect : " + centreOf(first) + " | " + centreOf(second);
}

}  // namespace quorvel
