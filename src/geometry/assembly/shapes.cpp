/*
 * Chains loose elements into shapes by drawing them from an ElementPool until it is empty.
 * TakeChain does this for every builder that starts new chains, and a matcher decides whether gaps
 * are closed on the way or left as they are. The builders differ in what they do with a chain that
 * stays open: keep it, drop it, name it a gap error or give up. The functions that rework a list
 * in place mostly build their shapes from a copy and replace the elements only after success.
 */
#include "geometry/assembly/shapes.h"

#include <utility>

#include "geometry/assembly/element_pool.h"
#include "geometry/assembly/gap_closing.h"
#include "geometry/assembly/gap_errors.h"
#include "geometry/assembly/loops.h"
#include "geometry/list/moving.h"

namespace quorvel {
namespace {

bool IsPadOrHole(TElementType kind) {
    // Depends on the order of TElementType: every kind declared between etCircle and
    // etOctagonalPad counts as a pad or hole.
    return (kind >= etCircle && kind <= etOctagonalPad) || kind == etHole;
}

bool IsShapeByItself(TElementType kind) {
    return IsPadOrHole(kind) || kind == etText;
}

// Differs from IsShapeByItself in both directions: a text has to be chained here, while a cylinder
// or sphere is complete alone.
bool IsLoopByItself(TElementType kind) {
    return IsPadOrHole(kind) || kind == etCylinder || kind == etSphere;
}

/// Chains elements and closes the gaps between them.
struct GapClosing {
    double tolerance;

    ChainRules Rules() const { return {IsShapeByItself, tolerance, true}; }
    // The chain is not const, as closing a gap can move an end of an element already in it.
    // GapKeeping takes it as const and can change only `next`.
    ChainMatch operator()(TOutlineObject& next, TBoardOutlineObjectList& chain) const {
        return MatchObjectAtEitherEndCloseGapAndCheckIfShapeIsClosedExt(next, chain.Last(), chain.First(), tolerance);
    }
};

/// Chains elements and leaves their gaps.
struct GapKeeping {
    bool (*isSelfClosed)(TElementType);
    double tolerance;
    double closeTolerance;

    ChainRules Rules() const { return {isSelfClosed, tolerance}; }
    ChainMatch operator()(TOutlineObject& next, const TBoardOutlineObjectList& chain) const {
        return MatchObjectAtEitherEnd(next, chain.First(), chain.Last(), tolerance, closeTolerance);
    }
};

struct Chain {
    TBoardOutlineObjectList elements;
    bool closed = false;
};

/// Takes the chain that starts with the first element of `pool`.
template <typename Matcher>
Chain TakeChain(ElementPool& pool, const Matcher& matcher, const OutlineProperties& properties = {}) {
    Chain chain{EmptyListLike(properties)};
    chain.elements.Add(pool.TakeFirst());
    // A self-closed first element skips Extend, so nothing is joined to a circle and the rest
    // stays in the pool. The pool must not be empty on entry.
    chain.closed = matcher.Rules().isSelfClosed(chain.elements.First().Element) || pool.Extend(chain.elements, matcher);
    return chain;
}

ElementPool PoolOfCompleted(TBoardOutlineObjectList& elements, ChainRules rules) {
    CompleteElements(elements);
    // Takes only the elements. The list keeps its properties, which the callers still read for
    // each new chain.
    return {elements.TakeItems(), rules};
}

/// Empty when nothing closes.
TShapeList ShapesOf(const TBoardOutlineObjectList& list, double tolerance) {
    TShapeList shapes;
    // The list is passed as a copy, so the caller's elements survive a failure. The result can be
    // ignored because an empty `shapes` says the same.
    CreateShapesWithErrorList(list, tolerance, shapes);
    return shapes;
}

bool ReplaceByLoops(TBoardOutlineObjectList& list, TShapeList loops) {
    if (loops.empty()) {
        return false;
    }
    list.Clear();
    MoveObjectsFromLists(list, loops);
    return true;
}

/// True when every element is a line or an arc that starts where the one before it ends, at resolution, and the first
/// where the last ends.
bool IsClosedChainInOrder(const TBoardOutlineObjectList& list) {
    if (list.Count() < 2) {
        return false;
    }
    // Starting from the end of the last element makes the first pass of the loop the test for
    // closure; the later passes compare neighbours.
    Point end = list.Last().End();
    for (const TOutlineObject& element : list) {
        if (!IsLineOrArc(element) || !PointsEqualExt(element.Start(), end, 0.0)) {
            return false;
        }
        end = element.End();
    }
    return true;
}

bool MakeEach(TShapeList& lists, bool (*make)(TBoardOutlineObjectList&, double), double tolerance) {
    bool all = true;
    for (TBoardOutlineObjectList& list : lists) {
        // `make` stands to the left of && so that it still runs on the remaining lists after one
        // has failed.
        all = make(list, tolerance) && all;
    }
    return all;
}

}  // namespace

bool CreateShapesWithErrorList(TBoardOutlineObjectList elements, double tolerance, TShapeList& shapes) {
    if (elements.empty()) {
        return false;
    }
    const GapClosing matcher{tolerance};
    ElementPool pool = PoolOfCompleted(elements, matcher.Rules());
    while (!pool.empty()) {
        auto [chain, closed] = TakeChain(pool, matcher, elements);
        if (closed) {
            chain.fClosed = true;
            shapes.Add(std::move(chain));
        } else if (pool.empty() && !shapes.empty()) {
            // Reached only by an open chain that used up the pool. If an open chain comes first
            // and a closed square after it, the chain is dropped and only the square results; in
            // the other order both are kept. Lists that were in `shapes` before the call count as
            // well.
            AssignAsGapErrorList(chain);
            // The name now marks the error, so the name of the source list is kept in the comment.
            chain.fListComment = elements.fListName;
            shapes.Add(std::move(chain));
        }
    }
    return !shapes.empty();
}

bool CreateListsOfEndMatchingElements(TBoardOutlineObjectList elements, double tolerance, TShapeList& chains) {
    if (elements.empty()) {
        return false;
    }
    const GapClosing matcher{tolerance};
    ElementPool pool = PoolOfCompleted(elements, matcher.Rules());
    while (!pool.empty()) {
        chains.Add(TakeChain(pool, matcher, elements).elements);
    }
    return true;
}

bool CreateShapes(TBoardOutlineObjectList elements, double tolerance, double closeTolerance, TShapeList& shapes) {
    if (elements.empty()) {
        return false;
    }
    const GapKeeping matcher{IsShapeByItself, tolerance, closeTolerance};
    ElementPool pool = PoolOfCompleted(elements, matcher.Rules());
    while (!pool.empty()) {
        auto [chain, closed] = TakeChain(pool, matcher, elements);
        if (!closed) {
            // Shapes closed before this point stay in `shapes`, so after false it may hold part of
            // the result.
            return false;
        }
        shapes.Add(std::move(chain));
    }
    return true;
}

void CreateSilkScreenOutline(const TBoardOutlineObjectList& elements, TShapeList& shapes, double tolerance) {
    const GapKeeping matcher{IsPadOrHole, tolerance, tolerance};
    ElementPool pool(elements, matcher.Rules());
    while (!pool.empty()) {
        shapes.Add(TakeChain(pool, matcher).elements);
    }
}

bool CreateLoops(TBoardOutlineObjectList& list, TBoardOutlineObjectList& source, double tolerance,
                 double closeTolerance, TShapeList& loops) {
    const GapKeeping matcher{IsLoopByItself, tolerance, closeTolerance};
    ElementPool pool(source.TakeItems(), matcher.Rules());
    while (!pool.empty()) {
        auto [chain, closed] = TakeChain(pool, matcher);
        if (!closed) {
            // The rest has to go back before anything is put into `list`: the two may be the same,
            // and SetItems would then replace the restored elements. With a closed loop a, b, an
            // open chain c, d and a rest e, `restored` collects a, b, c, d and then e from `list`,
            // which keeps the chained elements in front.
            source.SetItems(std::move(pool).TakeRest());
            TBoardOutlineObjectList restored;
            ExtractObjectListsToList(restored, loops);
            MoveObjectsFromList(restored, chain);
            MoveObjectsFromList(restored, list);
            MoveObjectsFromList(list, restored);
            return false;
        }
        loops.Add(std::move(chain));
    }
    return !loops.empty();
}

bool FindEndMatchedElements(TBoardOutlineObjectList& shape, TBoardOutlineObjectList& candidates, double tolerance) {
    // The matcher reads the first and last element of the shape, so there must be one.
    if (shape.empty()) {
        return false;
    }
    const GapClosing matcher{tolerance};
    ElementPool pool(candidates.TakeItems(), matcher.Rules());
    const bool closed = pool.Extend(shape, matcher);
    // Unused candidates go back whether or not the shape closed.
    candidates.SetItems(std::move(pool).TakeRest());
    return closed;
}

bool MakeShape(TBoardOutlineObjectList& list, double tolerance) {
    // Chaining would take the elements in this order too and change none of them, but it closes the chain at the
    // first vertex within `tolerance` of the start, and the elements after that one would be left over. Completing
    // an arc can move its ends, so the chain is judged again on the completed elements.
    if (IsClosedChainInOrder(list)) {
        // Works on a copy, so that a chain which no longer fits after completion goes on to the
        // chaining below with its elements unaltered.
        TBoardOutlineObjectList completed = list;
        CompleteElements(completed);
        if (IsClosedChainInOrder(completed)) {
            list.SetItems(completed.TakeItems());
            return true;
        }
    }
    TShapeList shapes = ShapesOf(list, tolerance);
    // A gap-error list counts as a second shape, so one closed shape with an open remainder at the
    // end fails too.
    if (shapes.Count() != 1) {
        return false;
    }
    list.SetItems(shapes.First().TakeItems());
    return true;
}

bool MakeShapeForLists(TShapeList& lists, double tolerance) {
    return MakeEach(lists, MakeShape, tolerance);
}

bool MakeShapeExt(TBoardOutlineObjectList& list, double tolerance) {
    TShapeList shapes = ShapesOf(list, tolerance);
    if (shapes.empty()) {
        return false;
    }
    // The first list is always a closed shape, since a gap-error list is added only behind another
    // one.
    list.SetItems(shapes.First().TakeItems());
    SetLoopLabelsToZero(list);
    return true;
}

bool MakeIdfShapes(TBoardOutlineObjectList& list, double tolerance) {
    return ReplaceByLoops(list, ShapesOf(list, tolerance));
}

bool MakeIdfShapesFromStringList(TShapeList& lists, double tolerance) {
    return MakeEach(lists, MakeIdfShapes, tolerance);
}

bool MakeListExt(TBoardOutlineObjectList& list, double tolerance) {
    TShapeList shapes = ShapesOf(list, tolerance);
    // CreateShapesWithErrorList marks closed shapes but not the gap-error list, which is how this
    // filter tells them apart.
    shapes.DeleteIf([](const TBoardOutlineObjectList& shape) { return !shape.fClosed; });
    return ReplaceByLoops(list, std::move(shapes));
}

bool MakeLargestShapeLoopZero(TBoardOutlineObjectList& list, double tolerance) {
    TShapeList shapes = ShapesOf(list, tolerance);
    MoveLargestShapeToTopOfList(shapes);
    return ReplaceByLoops(list, std::move(shapes));
}

bool CloseGapsIgnoreShapes(TBoardOutlineObjectList& list, double tolerance) {
    TShapeList chains;
    // The result is not needed: there are no chains exactly when the list is empty, and
    // ReplaceByLoops then gives false.
    CreateListsOfEndMatchingElements(list, tolerance, chains);
    return ReplaceByLoops(list, std::move(chains));
}

bool MakeListWithTolerance(TBoardOutlineObjectList& list, TBoardOutlineObjectList& source, double tolerance,
                           double closeTolerance) {
    // Done before the loops are built, so `list` takes the name even when the result is false.
    list.fListName = source.fListName;
    TShapeList loops;
    if (!CreateLoops(list, source, tolerance, closeTolerance, loops)) {
        return false;
    }
    // When `list` is also the source, CreateLoops has emptied it by now, so appending does not
    // double the elements.
    OrderLoopsIntoList(list, std::move(loops));
    CountLoops(list);
    return true;
}

int MakeListForVudedoAscii(TBoardOutlineObjectList& list, List<TOutlineObject> elements, double tolerance) {
    // No kind is complete alone here, so even a circle goes through Extend and is counted only if
    // that reports it closed.
    const GapKeeping matcher{[](TElementType) { return false; }, tolerance, tolerance};
    ElementPool pool(std::move(elements), matcher.Rules());
    TShapeList loops;
    int closedCount = 0;
    while (!pool.empty()) {
        auto [chain, closed] = TakeChain(pool, matcher);
        closedCount += closed ? 1 : 0;
        loops.Add(std::move(chain));
    }
    OrderLoopsIntoList(list, std::move(loops));
    return closedCount;
}

bool CloseGapsSimple(TBoardOutlineObjectList& list, double tolerance) {
    // Only the first element is looked at; a text further on is treated as a shape by itself.
    if (!list.empty() && list.First().Element == etText) {
        return true;
    }
    TShapeList shapes;
    if (!CreateShapes(list, tolerance, tolerance, shapes)) {
        return false;
    }
    for (TBoardOutlineObjectList& shape : shapes) {
        CloseGapsForShape(shape);
    }
    list.Clear();
    MoveObjectsFromListsToList(shapes, list);
    // The list is source and target at once. This second pass chains the adjusted elements again
    // to order, orient and label them, and its result is the one returned.
    return MakeListWithTolerance(list, list, tolerance, tolerance);
}

}  // namespace quorvel
