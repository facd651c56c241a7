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
    if (!ends_) {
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
    return ends_->LowestNear(current.End(), [&](int id) { return id >= from && IsInReach(elements_[id], current); });
}

void ElementPool::BuildIndex() {
    const bool hasArcs = std::any_of(elements_.begin() + first_, elements_.end(),
                                     [this](const TOutlineObject& element) { return ReachesFurther(element); });
    ends_.emplace(hasArcs ? FurtherReach() : rules_.tolerance, 2 * (elements_.Count() - first_));
    for (int i = first_; i < elements_.Count(); ++i) {
        Index(i);
    }
}

void ElementPool::Index(int index) {
    if (ends_ && IsChainable(index)) {
        ends_->Add(index, elements_[index].Start());
        ends_->Add(index, elements_[index].End());
    }
}

void ElementPool::Unindex(int index) {
    if (ends_) {
        ends_->Remove(index, elements_[index].Start());
        ends_->Remove(index, elements_[index].End());
    }
}

}  // namespace quorvel
