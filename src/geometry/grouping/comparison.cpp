/*
 * Compares holes by centre and radius, and outlines by a few overall measures. CompareListsOfHoles
 * finds partners by position through a PointGrid and then leaves the radius to CompareHoleRad.
 */
#include "geometry/grouping/comparison.h"

#include <algorithm>

#include "geometry/element/element_checks.h"
#include "geometry/list/list_measures.h"
#include "geometry/spatial/point_grid.h"
#include "geometry/vector_math.h"

namespace quorvel {

bool CompareHoleRad(const TOutlineObject& hole1, const TOutlineObject& hole2, double tolerance) {
    return SameValue(hole1.Rad, hole2.Rad, tolerance);
}

int GetIndexOfMatchingHoleCoords(const TBoardOutlineObjectList& holes, const TOutlineObject& hole, double tolerance) {
    return holes.IndexWhere([&](const TOutlineObject& candidate) { return CoordsMatch(candidate, hole, tolerance); });
}

bool CompareListsOfHoles(const TBoardOutlineObjectList& holes, const TBoardOutlineObjectList& others,
                         double tolerance) {
    // The grid is filled once with the indexes of `others`, which spares a scan of that list for
    // each hole.
    PointGrid centres(tolerance, others.Count());
    for (int i = 0; i < others.Count(); ++i) {
        centres.Add(i, others[i].Centre());
    }
    return std::ranges::all_of(holes, [&](const TOutlineObject& hole) {
        const int match = centres.LowestNear(hole.Centre());
        // The kNotFound test must come first, as `match` is used as an index right after it. With
        // no `holes` at all the result is true.
        return match != kNotFound && CompareHoleRad(hole, others[match], tolerance);
    });
}

// The elements themselves are not compared. A square of side 10 and a circle of radius 5 about the
// same centre share centroid and box, and so agree.
bool CompareListsSimple(const TBoardOutlineObjectList& list1, const TBoardOutlineObjectList& list2, double tolerance) {
    const Box box1 = GetBoundingRectangle(list1);
    const Box box2 = GetBoundingRectangle(list2);
    return SamePoint(GetCentroid(list1), GetCentroid(list2), tolerance) &&
           SamePoint(box1.Low(), box2.Low(), tolerance) && SamePoint(box1.High(), box2.High(), tolerance);
}

}  // namespace quorvel
