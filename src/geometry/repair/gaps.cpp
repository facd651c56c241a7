#include "geometry/repair/gaps.h"

#include <cmath>

#include "base/text/number_text.h"
#include "geometry/assembly/gap_closing.h"
#include "geometry/assembly/loops.h"
#include "geometry/assembly/shapes.h"
#include "geometry/element/element_measures.h"
#include "geometry/list/moving.h"
#include "geometry/repair/joining.h"
#include "geometry/vector_math.h"

namespace quorvel {
namespace {

/// Calls `visit` with the indexes on both sides of each junction, and counts the calls that gave true.
template <typename Visit>
int CountJunctions(const TBoardOutlineObjectList& shape, Visit visit) {
    int count = 0;
    for (int i = 0; shape.Count() > 1 && i < shape.Count(); ++i) {
        count += visit(i, (i + 1) % shape.Count()) ? 1 : 0;
    }
    return count;
}

void SnapCurves(TOutlineObject& first, TOutlineObject& second, double tolerance) {
    const auto snapTo = [&](Point point) {
        const bool near = PointsWithinTolerance(first.End(), point, tolerance);
        if (near) {
            first.SetEnd(point);
            second.SetStart(point);
        }
        return near;
    };
    const double overlap = first.Rad + second.Rad - PointDistance(first.Centre(), second.Centre());
    if (overlap < 0.0) {
        first.Comment = ArcsDoNotIntersectText(first, second);
    } else if (overlap > tolerance) {
        const Point facing =
            PolarPoint(second.Centre(), second.Rad, CalculateAngle(first.Centre(), second.Centre(), 0.0));
        snapTo({RoundHalfEven(facing.x), RoundHalfEven(facing.y)});
    } else if (const auto crossings = CircleIntersections(first.Centre(), first.Rad, second.Centre(), second.Rad)) {
        if (!snapTo(crossings->a)) {
            snapTo(crossings->b);
        }
    }
}

/// False for a junction that is open by more than `tolerance`, which is left alone.
bool SnapJunction(TOutlineObject& first, TOutlineObject& second, double tolerance) {
    if (!PointsWithinTolerance(first.End(), second.Start(), tolerance)) {
        return false;
    }
    if (second.Element == etLine && IsLineOrArc(first)) {
        second.SetStart(first.End());
    } else if (first.Element == etLine && second.Element == etArc) {
        first.SetEnd(second.Start());
    } else {
        SnapCurves(first, second, tolerance);
    }
    return true;
}

}  // namespace

int CheckForGapsSimple(TBoardOutlineObjectList& shape, double tolerance) {
    return CountJunctions(shape, [&](int first, int second) {
        const bool open = !PointsWithinTolerance(shape[first].End(), shape[second].Start(), tolerance);
        shape[first].IsVia |= open;
        return open;
    });
}

int CheckForGapsExtended(const TBoardOutlineObjectList& shape, double tolerance, ReportSink& sink) {
    return CountJunctions(shape, [&](int first, int second) {
        const bool open = !PointsEqualExt(shape[first].End(), shape[second].Start(), tolerance);
        if (open) {
            const Point gap = shape[second].Start() - shape[first].End();
            sink.ShowMessage(FloatToStr(std::abs(gap.x)) + " ; " + FloatToStr(std::abs(gap.y)));
        }
        return open;
    });
}

int CloseGapsInSingleShapeList(TBoardOutlineObjectList& shape, double tolerance) {
    return CountJunctions(shape, [&](int first, int second) {
        return !CloseGapBetweenAdjacentElements(shape, first, second, tolerance);
    });
}

// Closes gaps up to the tolerance that the caller gives: with none, only gaps that are not there would close.
int FixSingleShape(TBoardOutlineObjectList& shape, double tolerance) {
    return CloseGapsInSingleShapeList(shape, tolerance);
}

bool ReCalculateEndPoints(TBoardOutlineObjectList& list, double tolerance) {
    TShapeList shapes;
    if (!CreateShapes(list, tolerance, tolerance, shapes)) {
        return false;
    }
    for (TBoardOutlineObjectList& shape : shapes) {
        if (CloseGapsInSingleShapeList(shape, tolerance) > 0) {
            return false;
        }
    }
    list.Clear();
    ExtractObjectListsToList(list, shapes);
    return true;
}

bool CorrectEndPoints(TBoardOutlineObjectList& loops, double tolerance) {
    // Split by label in one pass: a search per label stops at the first higher one, and would drop the elements
    // of a list whose labels are out of order instead of mending them.
    TShapeList shapes = SplitIntoLoops(loops);
    for (TBoardOutlineObjectList& shape : shapes) {
        CountJunctions(shape,
                       [&](int first, int second) { return SnapJunction(shape[first], shape[second], tolerance); });
    }
    const SharedText name = loops.fListName;
    loops.Clear();
    ExtractObjectListsToListWithProperties(loops, shapes);
    loops.fListName = name;
    return MakeListWithTolerance(loops, loops, 0.0, 0.0);
}

}  // namespace quorvel
