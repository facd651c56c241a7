#include "geometry/repair/duplicates.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "geometry/element/element_checks.h"
#include "geometry/element/element_measures.h"
#include "geometry/spatial/point_grid.h"

namespace quorvel {
namespace {

/// `indexes` ascend.
bool TakeOut(TBoardOutlineObjectList& list, const std::vector<int>& indexes, List<TOutlineObject>& removed) {
    for (auto index = indexes.rbegin(); index != indexes.rend(); ++index) {
        removed.Add(std::move(list[*index]));
    }
    list.DeleteAll(indexes);
    return !indexes.empty();
}

/// The middles of duplicates agree as their ends do, but for rounding; this allows for that and for a tolerance of 0.
double ToleranceOfMiddles(const TBoardOutlineObjectList& list, double tolerance) {
    constexpr double kSlack = 1e-11;
    double largest = 1.0;
    for (const TOutlineObject& element : list) {
        for (const double coordinate : {element.X1, element.Y1, element.X2, element.Y2}) {
            largest = std::isfinite(coordinate) ? std::max(largest, std::abs(coordinate)) : largest;
        }
    }
    return tolerance + kSlack * largest;
}

}  // namespace

bool RemoveDuplicateLinesAndArcs(TBoardOutlineObjectList& list, double tolerance, List<TOutlineObject>& removed) {
    // By the middle, which does not depend on the direction and which the lines of a fan do not share.
    PointGrid earlier(ToleranceOfMiddles(list, tolerance), list.Count());
    std::vector<int> duplicates;
    for (int i = 0; i < list.Count(); ++i) {
        const TOutlineObject& element = list[i];
        if (element.Element != etLine && element.Element != etArc) {
            continue;
        }
        const Point middle = CalcCenterPointOfLine(element);
        const auto isTwin = [&](int other) { return DuplicateObjectCheck(list[other], element, tolerance); };
        if (earlier.LowestNear(middle, isTwin) != kNotFound) {
            duplicates.push_back(i);
        }
        earlier.Add(i, middle);
    }
    return TakeOut(list, duplicates, removed);
}

bool RemoveZeroLengthLinesAndArcs(TBoardOutlineObjectList& list, double tolerance, List<TOutlineObject>& removed) {
    std::vector<int> tooShort;
    for (int i = 0; i < list.Count(); ++i) {
        if (ZeroLengthCheck(list[i], tolerance) || ZeroLengthArcCheck(list[i], tolerance)) {
            tooShort.push_back(i);
        }
    }
    return TakeOut(list, tooShort, removed);
}

}  // namespace quorvel
