/*
 * Finds the lowest-numbered loose element with an end near the end of a chain, and hands it out. A
 * search first scans a short stretch of the list; if that fails with more elements beyond it,
 * BuildIndex files the chainable ends in an EndGrid and later searches go there. Elements keep
 * their slots, so an index keeps its meaning, while taken_ and moved_ mark grid entries as out of
 * date. Elements moved by a refused match are filed again in movedEnds_, and LowestIndexed picks
 * the lower hit of both grids, as a plain scan would.
 */
#include "geometry/assembly/element_pool.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <utility>

namespace quorvel {
namespace {

/// How far a search looks before it builds the index.
constexpr int kScanLength = 48;

// A window of one reach to either side is a quarter of such a cell wide, so it crosses at most one
// cell border per axis.
constexpr double kReachesPerCell = 8.0;
constexpr std::size_t kFewestCells = 16;

/// Cells further out than this many from the origin are merged; coordinates that large have no finer resolution.
constexpr double kOutermostCell = 0x1p52;

double Magnitude(Point point) {
    // A point that is not finite counts as 0, since an infinite extent would make the cells
    // infinitely wide.
    return IsFinite(point) ? std::max(std::abs(point.x), std::abs(point.y)) : 0.0;
}

/// A cell wide enough for the reach, and for the resolution of SameValue at the extent.
double CellWidth(double reach, double extent) {
    const double resolution = kSearchSlack * std::max(extent, 1.0);
    // Written as a comparison so that a reach that is NaN falls back to the resolution.
    return kReachesPerCell * (reach >= resolution ? reach : resolution);
}

}  // namespace

// Counting before placing keeps the ends of a bucket together and in the order given. There is
// about one bucket for two ends: 100 ends give bit_ceil(50) = 64 buckets and the mask 63, which
// replaces a modulus. cellsPerUnit_ must be declared before the bounds, because CellOf needs it to
// compute them.
EndGrid::EndGrid(double reach, double extent, std::span<const End> ends)
    : reach_(reach),
      cellsPerUnit_(1.0 / CellWidth(reach, extent)),
      mask_(std::bit_ceil(std::max(ends.size() / 2, kFewestCells)) - 1),
      cells_(mask_ + 1),
      lowestColumn_(CellOf(kOutermostCell)),
      highestColumn_(CellOf(-kOutermostCell)),
      lowestRow_(lowestColumn_),
      highestRow_(highestColumn_) {
    for (const End& end : ends) {
        Count(end.point);
    }
    StartPlacing();
    for (const End& end : ends) {
        Place(end);
    }
}

std::int64_t EndGrid::CellOf(double coordinate) const {
    // An infinitely wide cell makes the factor 0, and an infinite coordinate times 0 would be NaN,
    // which has no integer value.
    if (cellsPerUnit_ == 0.0) {
        return 0;
    }
    // The clamp comes before the cast, so the result fits the integer. Rounding down puts -0.5 in
    // cell -1 instead of sharing cell 0 with 0.5.
    return static_cast<std::int64_t>(
        std::floor(std::clamp(coordinate * cellsPerUnit_, -kOutermostCell, kOutermostCell)));
}

EndGrid::Window EndGrid::WindowAround(Point point) const {
    // The negated comparison also catches a reach that is NaN. The default window has its last row
    // below its first, so the search loop does not run.
    if (!IsFinite(point) || !(reach_ >= 0.0)) {
        return {};
    }
    const auto reach = [this](double coordinate) { return SearchReach(reach_, coordinate); };
    const std::int64_t firstColumn = std::max(CellOf(point.x - reach(point.x)), lowestColumn_);
    const std::int64_t lastColumn = std::min(CellOf(point.x + reach(point.x)), highestColumn_);
    const auto columns = static_cast<std::size_t>(std::max<std::int64_t>(lastColumn - firstColumn + 1, 0));
    // Columns and rows are cut to those that hold ends. The cap on columns keeps a wide window
    // from visiting a bucket twice in one row.
    return {.firstColumn = firstColumn,
            .columns = std::min(columns, cells_.size()),
            .firstRow = std::max(CellOf(point.y - reach(point.y)), lowestRow_),
            .lastRow = std::min(CellOf(point.y + reach(point.y)), highestRow_)};
}

// The cells of a row follow each other, so that a search and the next one along a chain read nearby memory; each row
// starts at a place of its own.
std::size_t EndGrid::BucketOf(std::int64_t column, std::int64_t row) const {
    constexpr std::uint64_t kMultiplier = 0x9E3779B97F4A7C15;  // 2^64 over the golden ratio
    std::uint64_t start = static_cast<std::uint64_t>(row) * kMultiplier;
    // The mask keeps low bits only, so the high half is folded into them. Adding the column
    // afterwards is what lets LowestNear step to the next bucket by adding 1.
    start ^= start >> 32;
    return (start + static_cast<std::uint64_t>(column)) & mask_;
}

EndGrid::Cell& EndGrid::CellOf(Point point) {
    return cells_[BucketOf(CellOf(point.x), CellOf(point.y))];
}

void EndGrid::Count(Point point) {
    if (!IsFinite(point)) {
        return;
    }
    const std::int64_t column = CellOf(point.x);
    const std::int64_t row = CellOf(point.y);
    lowestColumn_ = std::min(lowestColumn_, column);
    highestColumn_ = std::max(highestColumn_, column);
    lowestRow_ = std::min(lowestRow_, row);
    highestRow_ = std::max(highestRow_, row);
    // Until StartPlacing runs, this field holds a count and not a position.
    ++cells_[BucketOf(column, row)].end;
}

/// Turns the counts into ranges, each empty until Place fills it.
void EndGrid::StartPlacing() {
    int begin = 0;
    for (Cell& cell : cells_) {
        const int count = cell.end;
        // Counts of 2, 0 and 3 give ranges that begin at 0, 2 and 2, and five ends in all.
        cell = {begin, begin};
        begin += count;
    }
    ends_.resize(static_cast<std::size_t>(begin));
}

void EndGrid::Place(const End& end) {
    // This must skip the same points as Count, or a range would run into the next one.
    if (IsFinite(end.point)) {
        ends_[CellOf(end.point).end++] = end;
    }
}

ElementPool::ElementPool(List<TOutlineObject> elements, ChainRules rules)
    : elements_(std::move(elements)), rules_(rules), taken_(elements_.size()) {}

// The pool must not be empty, as first_ would then lie past the last element.
TOutlineObject ElementPool::TakeFirst() {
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
    // Elements may be taken out of order: after 1 and then 0 are taken, first_ moves straight to
    // 2.
    while (!empty() && taken_[first_]) {
        ++first_;
    }
    return std::move(elements_[index]);
}

bool ElementPool::IsInReach(const TOutlineObject& candidate, const TOutlineObject& current) const {
    const double reach = Reach(ReachesFurther(candidate), current);
    return PointsEqualExt(candidate.Start(), current.End(), reach) ||
           PointsEqualExt(candidate.End(), current.End(), reach);
}

int ElementPool::FindCandidate(const TOutlineObject& current, int from) {
    if (!ends_) {
        const int scanEnd = std::min(from + kScanLength, elements_.Count());
        // A miss is final only when the scan got to the end of the list. From 10 in a list of 200,
        // elements 10 to 57 are scanned; a miss there builds the index, and scanning is over for
        // good.
        if (const int found = Scan(current, from, scanEnd); found != kNotFound || scanEnd == elements_.Count()) {
            return found;
        }
        BuildIndex();
    }
    return LowestIndexed(current, from);
}

int ElementPool::Scan(const TOutlineObject& current, int from, int to) const {
    for (int i = from; i < to; ++i) {
        if (IsChainable(i) && IsInReach(elements_[i], current)) {
            return i;
        }
    }
    return kNotFound;
}

// An element's ends in ends_ stand for it until it is taken or moved; after that movedEnds_ holds where it lies.
int ElementPool::LowestIndexed(const TOutlineObject& current, int from) {
    const Point point = current.End();
    const int lowest = ends_->LowestNear(
        point,
        [&](const EndGrid::End& end) {
            return end.id >= from && PointsEqualExt(end.point, point, Reach(end.reachesFurther, current));
        },
        [this](int id) { return taken_[id] || moved_[id]; });
    // Once the index exists these flags only go from false to true, as LowestNear requires of an
    // end that it drops.
    if (!movedEnds_) {
        return lowest;
    }
    // A moved element matters only if its index is below the hit in the first grid, so higher ones
    // are refused early.
    const int lowestMoved = movedEnds_->LowestNear(point, [&](int id) {
        return id >= from && (lowest == kNotFound || id < lowest) && !taken_[id] && IsInReach(elements_[id], current);
    });
    return lowestMoved == kNotFound ? lowest : lowestMoved;
}

void ElementPool::BuildIndex() {
    std::vector<EndGrid::End> ends;
    ends.reserve(2 * static_cast<std::size_t>(elements_.Count() - first_));
    bool hasArcs = false;
    double extent = 0.0;
    for (int i = first_; i < elements_.Count(); ++i) {
        if (IsChainable(i)) {
            const TOutlineObject& element = elements_[i];
            const bool reachesFurther = ReachesFurther(element);
            hasArcs = hasArcs || reachesFurther;
            extent = std::max({extent, Magnitude(element.Start()), Magnitude(element.End())});
            // Going up by index gives EndGrid the ascending ids that it relies on. Both ends carry
            // the same id.
            ends.push_back({element.Start(), i, reachesFurther});
            ends.push_back({element.End(), i, reachesFurther});
        }
    }
    // One arc is enough to widen the whole grid; the test in LowestIndexed then applies the reach
    // of each pair.
    ends_.emplace(hasArcs ? FurtherReach() : rules_.tolerance, extent, ends);
    moved_.assign(elements_.size(), false);
}

void ElementPool::Reindex(int index, EndPoints before) {
    const EndPoints after = EndPointsOf(index);
    // A reversed element still has its ends at the same two points, so its entries stay valid.
    // Before the index is built there is nothing to update, as BuildIndex reads the ends as they
    // are then.
    const bool kept = (after.start == before.start && after.end == before.end) ||
                      (after.start == before.end && after.end == before.start);
    if (!ends_ || kept) {
        return;
    }
    if (!movedEnds_) {
        movedEnds_.emplace(ends_->Reach());
    }
    // On its first move an element has entries only in ends_, which moved_ disables. From the
    // second move on, its older entries in movedEnds_ must go.
    if (moved_[index]) {
        movedEnds_->Remove(index, before.start);
        movedEnds_->Remove(index, before.end);
    }
    moved_[index] = true;
    movedEnds_->Add(index, after.start);
    movedEnds_->Add(index, after.end);
}

}  // namespace quorvel
