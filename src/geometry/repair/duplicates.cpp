#include "geometry/repair/duplicates.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "geometry/element/element_checks.h"
#include "geometry/element/element_measures.h"
#include "geometry/list/moving.h"
#include "geometry/spatial/point_grid.h"

namespace quorvel {
namespace {

/// A line or arc by its middle, which does not depend on its direction and which the lines of a fan do not share.
struct Middle {
    Point point;
    int index = 0;
    int firstNear = kNotFound;  ///< The first element with the same middle, when that is an earlier one.
};

struct Middles {
    std::vector<Middle> all;
    double largestCoordinate = 1.0;
};

Middles MiddlesOf(const TBoardOutlineObjectList& list) {
    Middles middles;
    middles.all.reserve(list.size());
    for (int i = 0; i < list.Count(); ++i) {
        const TOutlineObject& e = list[i];
        const double largest = std::max({std::abs(e.X1), std::abs(e.Y1), std::abs(e.X2), std::abs(e.Y2)});
        if (IsLineOrArc(e) && std::isfinite(largest)) {
            middles.all.push_back({CalcCenterPointOfLine(e), i});
            middles.largestCoordinate = std::max(middles.largestCoordinate, largest);
        }
    }
    return middles;
}

}  // namespace

bool RemoveDuplicateLinesAndArcs(TBoardOutlineObjectList& list, double tolerance, List<TOutlineObject>& removed) {
    // The middles of duplicates agree as their ends do; the slack allows for rounding and for a tolerance of 0.
    constexpr double kSlack = 1e-11;
    const Middles middles = MiddlesOf(list);
    PointGrid grid(tolerance + kSlack * middles.largestCoordinate, list.Count());

    // The search does not read the elements, which in a large list would keep it waiting for memory.
    std::vector<Middle> suspects;
    for (const Middle& middle : middles.all) {
        if (const int firstNear = grid.LowestNear(middle.point); firstNear != kNotFound) {
            suspects.push_back({middle.point, middle.index, firstNear});
        }
        grid.Add(middle.index, middle.point);
    }
    std::vector<int> duplicates;
    for (const Middle& suspect : suspects) {
        const auto isEarlierTwin = [&](int other) {
            return other < suspect.index && DuplicateObjectCheck(list[other], list[suspect.index], tolerance);
        };
        if (isEarlierTwin(suspect.firstNear) || grid.LowestNear(suspect.point, isEarlierTwin) != kNotFound) {
            duplicates.push_back(suspect.index);
        }
    }
    MoveItemsByIndex(duplicates, list, removed);
    return !duplicates.empty();
}

bool RemoveZeroLengthLinesAndArcs(TBoardOutlineObjectList& list, double tolerance, List<TOutlineObject>& removed) {
    std::vector<int> tooShort;
    for (int i = 0; i < list.Count(); ++i) {
        if (ZeroLengthCheck(list[i], tolerance) || ZeroLengthArcCheck(list[i], tolerance)) {
            tooShort.push_back(i);
        }
    }
    MoveItemsByIndex(tooShort, list, removed);
    return !tooShort.empty();
}

}  // namespace quorvel
