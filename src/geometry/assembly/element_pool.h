// The loose elements of a shape builder, searchable by their ends.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "geometry/assembly/gap_closing.h"
#include "geometry/list/outline_list.h"
#include "geometry/spatial/point_grid.h"

namespace quorvel {

/// How a builder chains elements.
struct ChainRules {
    /// True for the kinds that are a shape by themselves; they never join a chain.
    bool (*isSelfClosed)(TElementType);
    double tolerance = 0.0;
    /// Whether the matcher gives two arcs kTouchingArcsToleranceFactor times the tolerance.
    bool arcsReachFurther = false;
};

/// The ends of a pool's elements, built once: a grid whose cells lie in one array, each cell's ends in ascending order
/// of their ids, the cells of a row side by side. Nothing is removed; a search skips and drops the ends that its
/// caller calls gone.
class EndGrid {
public:
    struct End {
        Point point;
        int id;
        bool reachesFurther;
    };

    /// `ends` in ascending order of their ids. A search looks `reach` around its point; `extent` bounds the magnitude
    /// of the ends' coordinates.
    EndGrid(double reach, double extent, std::span<const End> ends);

    double Reach() const { return reach_; }

    /// The lowest id of an end within the reach of `point` that `accept(end)` takes, or kNotFound: what a scan in
    /// ascending order would find. `accept` must check the distance itself, and `gone(id)` must stay true once it is.
    template <typename Accept, typename Gone>
    int LowestNear(Point point, Accept accept, Gone gone) {
        int lowest = kNotFound;
        const Window window = WindowAround(point);
        for (std::int64_t row = window.firstRow; row <= window.lastRow; ++row) {
            const std::size_t first = BucketOf(window.firstColumn, row);
            for (std::size_t column = 0; column < window.columns; ++column) {
                lowest = LowestInCell(cells_[(first + column) & mask_], lowest, accept, gone);
            }
        }
        return lowest;
    }

private:
    /// Where a cell's ends lie in ends_. Several cells may share one.
    struct Cell {
        int begin = 0;
        int end = 0;
    };

    struct Window {
        std::int64_t firstColumn = 0;
        std::size_t columns = 0;
        std::int64_t firstRow = 0;
        std::int64_t lastRow = -1;
    };

    template <typename Accept, typename Gone>
    int LowestInCell(Cell& cell, int lowest, Accept& accept, Gone& gone) {
        for (; cell.begin < cell.end && gone(ends_[cell.begin].id); ++cell.begin) {
        }
        for (int at = cell.begin; at < cell.end && (lowest == kNotFound || ends_[at].id < lowest); ++at) {
            if (!gone(ends_[at].id) && accept(ends_[at])) {
                return ends_[at].id;
            }
        }
        return lowest;
    }

    std::int64_t CellOf(double coordinate) const;
    Window WindowAround(Point point) const;
    std::size_t BucketOf(std::int64_t column, std::int64_t row) const;
    Cell& CellOf(Point point);
    void Count(Point point);
    void StartPlacing();
    void Place(const End& end);

    double reach_;
    double cellsPerUnit_;
    std::size_t mask_;
    std::vector<Cell> cells_;
    std::vector<End> ends_;
    std::int64_t lowestColumn_;
    std::int64_t highestColumn_;
    std::int64_t lowestRow_;
    std::int64_t highestRow_;
};

/// Hands out elements in the order that scanning the remaining ones from the front would. It does scan while the next
/// element is always among the first few, as in a short list or one in chain order, and indexes the ends otherwise.
class ElementPool {
public:
    ElementPool(List<TOutlineObject> elements, ChainRules rules);

    bool empty() const { return first_ == elements_.Count(); }

    TOutlineObject TakeFirst();

    /// Gives the remaining elements in their order.
    List<TOutlineObject> TakeRest() &&;

    /// Moves matching elements to the end of `chain` until one closes it (true) or none matches (false).
    /// `match(candidate, chain)` gives a ChainMatch. It must refuse, without changing anything, a candidate whose ends
    /// are out of the rules' reach of the chain's end; otherwise it may move both even when it refuses.
    template <typename Matcher>
    bool Extend(TBoardOutlineObjectList& chain, Matcher match) {
        int from = first_;
        for (int index; (index = FindCandidate(chain.Last(), from)) != kNotFound;) {
            const EndPoints before = EndPointsOf(index);
            const ChainMatch result = match(elements_[index], chain);
            if (result == ChainMatch::kNone) {
                Reindex(index, before);
                from = index + 1;
                continue;
            }
            chain.Add(Take(index));
            if (result == ChainMatch::kCloses) {
                return true;
            }
            from = first_;
        }
        return false;
    }

private:
    struct EndPoints {
        Point start;
        Point end;
    };

    /// The lowest remaining index from `from` up that has an end within reach of the end of `current`.
    int FindCandidate(const TOutlineObject& current, int from);
    int Scan(const TOutlineObject& current, int from, int to) const;
    int LowestIndexed(const TOutlineObject& current, int from);
    bool IsChainable(int index) const { return !taken_[index] && !rules_.isSelfClosed(elements_[index].Element); }
    bool ReachesFurther(const TOutlineObject& element) const {
        return rules_.arcsReachFurther && element.Element == etArc;
    }
    double FurtherReach() const { return kTouchingArcsToleranceFactor * rules_.tolerance; }
    double Reach(bool candidateReachesFurther, const TOutlineObject& current) const {
        return candidateReachesFurther && ReachesFurther(current) ? FurtherReach() : rules_.tolerance;
    }
    bool IsInReach(const TOutlineObject& candidate, const TOutlineObject& current) const;
    TOutlineObject Take(int index);
    EndPoints EndPointsOf(int index) const { return {elements_[index].Start(), elements_[index].End()}; }

    void BuildIndex();
    /// After a refused match: an element whose ends moved is found by them from then on.
    void Reindex(int index, EndPoints before);

    List<TOutlineObject> elements_;
    ChainRules rules_;
    std::vector<bool> taken_;
    int first_ = 0;  ///< The lowest index not taken.
    std::optional<EndGrid> ends_;
    /// The elements whose ends moved after ends_ was built, and where they lie now.
    std::vector<bool> moved_;
    std::optional<PointGrid> movedEnds_;
};

}  // namespace quorvel
