#include "geometry/repair/duplicates.h"

#include <algorithm>
#include <cmath>
#include <utility>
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

/// The lines and arcs of a list by their middles, which do not depend on the direction and which the lines of a fan
/// do not share. Searching these few bytes, not the elements, keeps a large list in the processor's cache.
struct Middles {
    std::vector<std::pair<int, Point>> ofElements;
    double largestCoordinate = 1.0;
};

Middles MiddlesOf(const TBoardOutlineObjectList& list) {
    Middles middles;
    middles.ofElements.reserve(list.size());
    for (int i = 0; i < list.Count(); ++i) {
        const TOutlineObject& e = list[i];
        const double largest = std::max({std::abs(e.X1), std::abs(e.Y1), std::abs(e.X2), std::abs(e.Y2)});
        if ((e.Element == etLine || e.Element == etArc) && std::isfinite(largest)) {
            middles.ofElements.emplace_back(i, CalcCenterPointOfLine(e));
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
    PointGrid earlier(tolerance + kSlack * middles.largestCoordinate, list.Count());
    std::vector<int> duplicates;
    for (const auto& [index, middle] : middles.ofElements) {
        const auto isTwin = [&, i = index](int other) { return DuplicateObjectCheck(list[other], list[i], tolerance); };
        if (earlier.LowestNear(middle, isTwin) != kNotFound) {
            duplicates.push_back(index);
        }
        earlier.Add(index, middle);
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
