#include "geometry/assembly/element_pool.h"

#include <algorithm>
#include <utility>

namespace quorvel {
namespace {

/// How far a search looks before it builds the index.
constexpr int kScanLength = 48;

}  // namespace

ElementPool::ElementPool(List<TOutlineObject> elements, ChainRules rules)
    : elements_(std::move(elements)), rules_(rules), taken_(elements_.size()) {}

TOutlineObject ElementPool::TakeFirst() {
    Unindex(first_);
    return Take(first_);
}

List<TOutlineObject> ElementPool::TakeRest() && {
    List<TOutlineObject> rest;
    for (int i = first_; i < elements_.Count(); ++i) {
        if (!taken_[i]) {
            rest.Add(std::move(elements_[i]));
        }
    }
    return rest;
}

TOutlineObject ElementPool::Take(int index) {
    taken_[index] = true;
    while (!empty() && taken_[first_]) {
        ++first_;
    }
    return std::move(elements_[index]);
}

bool ElementPool::IsInReach(const TOutlineObject& candidate, const TOutlineObject& current) const {
    const double reach = ReachesFurther(candidate) && ReachesFurther(current) ? FurtherReach() : rules_.tolerance;
    return PointsEqualExt(candidate.Start(), current.End(), reach) ||
           PointsEqualExt(candidate.End(), current.End(), reach);
}

int ElementPool::FindCandidate(const TOutlineObject& current, int from) {
    if (!index_) {
        const int scanEnd = std::min(from + kScanLength, elements_.Count());
        for (int i = from; i < scanEnd; ++i) {
            if (IsChainable(i) && IsInReach(elements_[i], current)) {
                return i;
            }
        }
        if (scanEnd == elements_.Count()) {
            return kNotFound;
        }
        BuildIndex();
    }

    const int lowest = index_->allEnds.LowestNear(current.End(), [=](int id) { return id >= from; });
    if (!ReachesFurther(current)) {
        return lowest;
    }
    const int arc = index_->arcEnds.LowestNear(
        current.End(), [=](int id) { return id >= from && (lowest == kNotFound || id < lowest); });
    return arc == kNotFound ? lowest : arc;
}

void ElementPool::BuildIndex() {
    const auto arcCount = std::count_if(elements_.begin() + first_, elements_.end(),
                                        [this](const TOutlineObject& element) { return ReachesFurther(element); });
    index_ = EndIndex{PointGrid(rules_.tolerance, 2 * (elements_.Count() - first_)),
                      PointGrid(FurtherReach(), 2 * static_cast<int>(arcCount))};
    for (int i = first_; i < elements_.Count(); ++i) {
        Index(i);
    }
}

void ElementPool::UpdateIndex(int index, void (PointGrid::*update)(int, Point)) {
    if (!index_ || !IsChainable(index)) {
        return;
    }
    const TOutlineObject& element = elements_[index];
    for (const Point end : {element.Start(), element.End()}) {
        (index_->allEnds.*update)(index, end);
        if (ReachesFurther(element)) {
            (index_->arcEnds.*update)(index, end);
        }
    }
}

}  // namespace quorvel
