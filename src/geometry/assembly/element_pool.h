// The loose elements of a shape builder, searchable by their ends.
#pragma once

#include <optional>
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
            Unindex(index);
            const ChainMatch result = match(elements_[index], chain);
            if (result == ChainMatch::kNone) {
                Index(index);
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
    /// The lowest remaining index from `from` up that has an end within reach of the end of `current`.
    int FindCandidate(const TOutlineObject& current, int from);
    bool IsChainable(int index) const { return !taken_[index] && !rules_.isSelfClosed(elements_[index].Element); }
    bool ReachesFurther(const TOutlineObject& element) const {
        return rules_.arcsReachFurther && element.Element == etArc;
    }
    double FurtherReach() const { return kTouchingArcsToleranceFactor * rules_.tolerance; }
    bool IsInReach(const TOutlineObject& candidate, const TOutlineObject& current) const;
    TOutlineObject Take(int index);

    void BuildIndex();
    void Index(int index);
    void Unindex(int index);

    List<TOutlineObject> elements_;
    ChainRules rules_;
    std::vector<bool> taken_;
    int first_ = 0;  ///< The lowest index not taken.
    std::optional<PointGrid> ends_;
};

}  // namespace quorvel
