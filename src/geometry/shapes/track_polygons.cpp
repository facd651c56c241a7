/*
 * Turns elements into polygons of their own width, and replaces the short segments of rounded 45
 * degree bends by tangent arcs. The polygon functions hand each element to a shared widening
 * routine, with a variant that first tries to fit a line to the joint after it. The bend
 * conversion scans the list for two long runs with six segments between them, rewrites the first
 * segment in place, and deletes the rest after the scan.
 */
#include "geometry/shapes/track_polygons.h"

#include <cmath>
#include <optional>
#include <vector>

#include "geometry/arcs/chords.h"
#include "geometry/assembly/shapes.h"
#include "geometry/element/element_arc_data.h"
#include "geometry/element/element_measures.h"
#include "geometry/element/element_outlines.h"
#include "geometry/shapes/line_geometry.h"
#include "geometry/vector_math.h"

namespace quorvel {
namespace {

/// From the run before a rounded bend to the run after it.
constexpr int kBendStride = 7;
constexpr double kBendAngle = 45.0;
constexpr double kBendAngleTolerance = 0.1;
constexpr double kShortestRun = 50.0 * kCoordsPerMil;

/// The direction of a long line at a multiple of 45 degrees; nothing for any other element.
std::optional<double> DirectionOfRun(const TOutlineObject& element, double tolerance) {
    const double angle = CalculateAngleOfLineExt(element, tolerance);
    // Rounding to a whole degree admits 44.6 as 45 but not 44.4. The unrounded angle is returned,
    // so the turn between two runs is still held to the finer tolerance.
    if (CalcLineLength(element) >= kShortestRun && std::fmod(RoundHalfEven(angle), kBendAngle) == 0.0) {
        return angle;
    }
    return std::nullopt;
}

bool RunsMeetAtBendAngle(const TOutlineObject& before, const TOutlineObject& after, double tolerance) {
    const std::optional<double> from = DirectionOfRun(before, tolerance);
    const std::optional<double> to = DirectionOfRun(after, tolerance);
    if (!from || !to) {
        return false;
    }
    // Directions of 0 and 315 degrees differ by 315 but are only 45 apart, hence the second
    // comparison.
    const double turn = std::abs(*to - *from);
    return SameValue(turn, kBendAngle, kBendAngleTolerance) ||
           SameValue(turn, kFullTurn - kBendAngle, kBendAngleTolerance);
}

/// Where the normals at the facing ends of two lines cross.
Point TangentCentre(const TOutlineObject& before, const TOutlineObject& after) {
    // A radius stands at right angles to its tangent, so an arc that touches both runs at their
    // facing ends has its centre on both normals.
    const LineEquation a = CalcEquationOfLineAtRightAngleThroughPoint(before, before.End()).value();
    const LineEquation b = CalcEquationOfLineAtRightAngleThroughPoint(after, after.Start()).value();
    return CalcIntersectionOfTwoLines(a.m, a.c, before.X2, b.m, b.c, after.X1);
}

/// When a rounded bend follows the run at `index`, makes its first segment the arc and lists the others as `replaced`.
bool ConvertBend(TBoardOutlineObjectList& list, int index, double tolerance, std::vector<int>& replaced) {
    const TOutlineObject& before = list[index];
    // The remainder matters when index + 7 equals the count: the run after the bend is then
    // element 0.
    const TOutlineObject& after = list[(index + kBendStride) % list.Count()];
    if (!RunsMeetAtBendAngle(before, after, tolerance)) {
        return false;
    }
    const Point centre = TangentCentre(before, after);
    const double radius = PointDistance(centre, before.End());
    // Samples two joints inside the bend; both must lie on the circle through the end of the run
    // before it.
    for (const int segment : {2, 4}) {
        if (!SameValue(PointDistance(centre, list[index + segment].End()), radius, tolerance)) {
            return false;
        }
    }

    // Nothing is changed until every test has passed, so a refused bend stays as it was. The arc
    // keeps the first segment's start, and its end, centre and radius are set before the angles
    // are worked out from them.
    TOutlineObject& arc = list[index + 1];
    arc.Element = etArc;
    arc.SetEnd(after.Start());
    arc.SetCentre(centre);
    arc.Rad = radius;
    CalculateArcAnglesUsingEndPoints(arc);
    SetArcDirection(arc);
    // For index 0, element 1 is now the arc, 2 to 6 are listed and 7 is the next run.
    for (int i = index + 2; i < index + kBendStride; ++i) {
        replaced.push_back(i);
    }
    return true;
}

}  // namespace

bool ElementsToPolygons(const TBoardOutlineObjectList& list, double tolerance, TShapeList& polygons) {
    for (const TOutlineObject& element : list) {
        // Stops at the first element that fails; polygons added before it are not taken out again.
        if (!ElementToPolygon(element, tolerance, polygons)) {
            return false;
        }
    }
    return true;
}

void ElementsToPolygonsForLists(const TShapeList& lists, double tolerance, TShapeList& polygons) {
    for (const TBoardOutlineObjectList& list : lists) {
        // The result is not used, so a list that stops early does not keep the later ones from
        // being converted.
        ElementsToPolygons(list, tolerance, polygons);
    }
}

bool LineToPolygon(const TBoardOutlineObjectList& list, int index, double tolerance, TShapeList& polygons) {
    // The first and last elements are left to the caller's fallback, which also keeps index + 1 in
    // range.
    if (list[index].Element != etLine || index == 0 || index == list.Count() - 1) {
        return false;
    }
    return WidenLineAtJoint(list[index], tolerance, CalcAngleBetweenLinesByIndex(list, index, index + 1), polygons);
}

bool ElementsToPolygonsWithSmoothing(const TBoardOutlineObjectList& list, double tolerance, TShapeList& polygons) {
    for (int i = 0; i < list.Count(); ++i) {
        // Plain widening is tried only when fitting to the joint gives false.
        if (!LineToPolygon(list, i, tolerance, polygons) && !ElementToPolygon(list[i], tolerance, polygons)) {
            return false;
        }
    }
    return true;
}

bool AddTangentArcsFor45DegreeTraces(TBoardOutlineObjectList& list, double tolerance) {
    // A bend needs at least eight elements: a run, six segments and another run.
    if (list.Count() <= kBendStride) {
        return false;
    }
    // The last bend looked at leads round to element 0.
    std::vector<int> replaced;
    for (int i = 0; i + kBendStride <= list.Count();) {
        // After a conversion the scan resumes at the run after the bend, which may also begin the
        // next one. With 14 elements and two bends it visits 0 and 7.
        i += ConvertBend(list, i, tolerance, replaced) ? kBendStride : 1;
    }
    // Deleting during the scan would shift the indexes already listed. Each converted bend loses
    // five elements.
    list.DeleteAll(replaced);
    // The result is that of MakeShape and does not tell whether a bend was converted.
    return MakeShape(list, tolerance);
}

}  // namespace quorvel
