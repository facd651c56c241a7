/*
 * Clips lists of outlines against one shape by turning arcs into lines, running the polygon
 * clipper and fitting arcs to what comes back. The operations share ClipWithShape, except for the
 * solder mask step, which calls the clipper directly. They work on copies and put the result into
 * the caller's list at the end, so a refused operation can leave that list as it was. Pieces come
 * back with the properties of the clipping shape, which is why several operations copy the earlier
 * properties over them before they finish.
 */
#include "geometry/clipping/list_clipping.h"

#include <optional>

#include "base/text/text.h"
#include "geometry/arcs/fitting.h"
#include "geometry/arcs/stroking.h"
#include "geometry/assembly/loops.h"
#include "geometry/assembly/shapes.h"
#include "geometry/clipping/clipper_bridge.h"
#include "geometry/list/list_transforms.h"
#include "geometry/list/moving.h"

namespace quorvel {
namespace {

// Leads back from editor units after a scaling by kCoordsPerMetre, so the two must stay each
// other's inverse. 10,000 units make 2.54e-05 m, which is one mil.
constexpr double kMetresPerCoord = 2.54e-09;

// Difference means the other lists minus list 0. As ClipWithShape puts the shape at index 0, it
// leaves what lies outside the shape.
ClipType ClipTypeFor(ClipKeep keep) {
    return keep == ClipKeep::Inside ? ClipType::Intersection : ClipType::Difference;
}

TBoardOutlineObjectList Stroked(TBoardOutlineObjectList shape) {
    StrokeArcs(shape, kClipTolerance);
    return shape;
}

/// Gives the first list what the first list before an operation said about itself.
void ReplaceKeepingFirstProperties(TShapeList& lists, TShapeList replacement) {
    // First() needs an element on both sides. The properties must be copied before the move below,
    // which discards the old lists.
    if (!lists.empty() && !replacement.empty()) {
        AddListProperties(replacement.First(), lists.First());
    }
    lists = std::move(replacement);
}

/// The outer boundary of `shape` united with `lists`.
std::optional<TBoardOutlineObjectList> UnitedOutline(const TBoardOutlineObjectList& shape, const TShapeList& lists,
                                                     double tolerance, ReportSink& sink) {
    std::optional<TShapeList> united = ClipWithShape(shape, lists, ClipType::Union, tolerance, sink);
    // A union can give separate islands and holes as well. Only the largest outer boundary is
    // taken, so the holes in it are filled and smaller islands are dropped.
    const int outline = united ? LargestOuterBoundaryIndex(*united) : kNotFound;
    if (outline == kNotFound) {
        return std::nullopt;
    }
    return united->Extract(outline);
}

bool UniteIntoOutline(TBoardOutlineObjectList& outline, const TShapeList& lists, double tolerance, ReportSink& sink) {
    std::optional<TBoardOutlineObjectList> united = UnitedOutline(outline, lists, tolerance, sink);
    if (!united) {
        return false;
    }
    // Only the items are exchanged, so the outline keeps its own name and other properties. Until
    // here it has not been changed, which lets the failure above return it intact.
    outline.SetItems(united->TakeItems());
    LinesToArcs(outline, tolerance);
    return true;
}

bool CombineEachWithOutline(const TBoardOutlineObjectList& outline, ClipType type, TShapeList& lists,
                            ReportSink& sink) {
    // Stroked once here, so that the stroking in ClipWithShape finds only lines in it for every
    // list of the loop.
    const TBoardOutlineObjectList strokedOutline = Stroked(outline);
    TShapeList results;
    for (const TBoardOutlineObjectList& list : lists) {
        // A list for which clipping gives no value adds no piece and so disappears from the
        // result, unlike in ClipListsWithShape, which keeps it.
        if (std::optional<TShapeList> pieces = ClipWithShape(strokedOutline, {list}, type, kClipTolerance, sink)) {
            LinesToArcsForLists(*pieces, kClipTolerance);
            results.Append(std::move(*pieces));
        }
    }
    ReplaceKeepingFirstProperties(lists, std::move(results));
    return !lists.empty();
}

void AddCutOutsToSolderMask(const TShapeList& cutOuts, double tolerance, TBoardOutlineObjectList& mask,
                            ReportSink& sink) {
    TShapeList openings;
    if (!CreateShapesWithErrorList(mask, tolerance, openings)) {
        return;
    }
    // The first shape is set aside in metres with its arcs. It takes no part in the union, which
    // would otherwise swallow the openings within it.
    const TBoardOutlineObjectList outline = openings.Extract(0);
    openings.Append(cutOuts);
    // Scaling has to come before stroking and clipping, because kClipTolerance is in editor units
    // while the mask and the cut-outs arrive in metres.
    ApplyFactorToObjectLists(openings, kCoordsPerMetre);
    StrokeObjectListsWithSweepAngle(openings, kClipTolerance, kFeatureChordSweep);
    if (!ClipOutlineListSelf(openings, ClipType::Union, sink)) {
        return;
    }
    if (mask.fTop) {
        LinesToArcsForLists(openings, kClipTolerance);
    }
    ApplyFactorToObjectLists(openings, kMetresPerCoord);
    // The mask is emptied only now that the union has succeeded; the early returns above leave it
    // as it was. The outline goes back in first, so that it stays ahead of the openings.
    mask.Clear();
    AddFromList(mask, outline);
    AddObjectListsToList(mask, openings);
}

}  // namespace

std::optional<TShapeList> ClipWithShape(TBoardOutlineObjectList shape, TShapeList lists, ClipType type,
                                        double tolerance, ReportSink& sink) {
    // The clipper sets list 0 against the union of all the others, so the position decides the
    // roles. Both arguments are copies, and the caller's arcs survive the stroking.
    lists.Insert(0, std::move(shape));
    StrokeObjectLists(lists, tolerance);
    if (!ClipOutlineListSelf(lists, type, sink)) {
        return std::nullopt;
    }
    return lists;
}

void ClipListsWithShape(const TBoardOutlineObjectList& shape, ClipKeep keep, TShapeList& lists, ReportSink& sink) {
    const TBoardOutlineObjectList strokedShape = Stroked(shape);
    TShapeList results;
    for (const TBoardOutlineObjectList& list : lists) {
        std::optional<TShapeList> pieces = ClipWithShape(strokedShape, {list}, ClipTypeFor(keep), kClipTolerance, sink);
        if (!pieces) {
            // The unstroked original goes into the results, not the copy that ClipWithShape worked
            // on.
            results.Add(list);
            continue;
        }
        for (TBoardOutlineObjectList& piece : *pieces) {
            // The piece arrives with the properties of the clipping shape and needs those of its
            // source list instead.
            AddListProperties(piece, list);
            piece.fClosed = list.fClosed;
            results.Add(std::move(piece));
        }
    }
    // Empty lists must go before the first one is given its properties, or these could land on a
    // list that is then removed.
    results.DeleteIf([](const auto& list) { return list.empty(); });
    LinesToArcsForLists(results, kClipTolerance);
    // The first list's properties go to the first result even if that came from another list. If
    // list A vanishes and B leaves two pieces, the first piece gets A's properties and the second
    // keeps B's.
    ReplaceKeepingFirstProperties(lists, std::move(results));
}

bool ClipUnitedListsWithShape(const TBoardOutlineObjectList& shape, ClipKeep keep, TShapeList& lists,
                              ReportSink& sink) {
    if (shape.empty()) {
        return false;
    }
    // `lists` is passed as a copy, since it is still needed unchanged on failure and for its first
    // properties on success.
    std::optional<TShapeList> pieces = ClipWithShape(shape, lists, ClipTypeFor(keep), kClipTolerance, sink);
    if (!pieces) {
        return false;
    }
    LinesToArcsForLists(*pieces, kClipTolerance);
    ReplaceKeepingFirstProperties(lists, std::move(*pieces));
    return !lists.empty();
}

bool UniteOutlineWithListsInside(TBoardOutlineObjectList& outline, const TShapeList& lists, double tolerance,
                                 ReportSink& sink) {
    // The cut runs on a copy, because `lists` belongs to the caller. It uses kClipTolerance, while
    // `tolerance` applies to the union that follows, which is skipped when the cut returns false.
    TShapeList inside = lists;
    return ClipUnitedListsWithShape(outline, ClipKeep::Inside, inside, sink) &&
           UniteIntoOutline(outline, inside, tolerance, sink);
}

bool BoardOutlineForCastellatedHolePcb(TBoardOutlineObjectList& outline, const TShapeList& lists, ReportSink& sink) {
    TShapeList inside = lists;
    return IntersectListsWithOutline(outline, inside, sink) && UniteIntoOutline(outline, inside, kClipTolerance, sink);
}

void CutListsFromUnitedShape(const TBoardOutlineObjectList& shape, TShapeList& lists, double tolerance,
                             ReportSink& sink) {
    if (const std::optional<TBoardOutlineObjectList> united = UnitedOutline(shape, lists, tolerance, sink)) {
        // The united outline covers the lists, so the exclusive or amounts to the outline minus
        // the lists. With a shape from x = 0 to 10 and a list from 9 to 11 of the same height, the
        // union spans 0 to 11 and 0 to 9 remains.
        if (std::optional<TShapeList> uncovered = ClipWithShape(*united, lists, ClipType::Xor, tolerance, sink)) {
            lists = std::move(*uncovered);
            MoveLargestShapeToTopOfList(lists);
        }
    }
    // This also runs when either clipping step failed, in which case `lists` still holds its
    // original shapes.
    LinesToArcsForLists(lists, tolerance);
}

bool ClipShapesToOutline(const TBoardOutlineObjectList& outline, double tolerance, TBoardOutlineObjectList& list,
                         ReportSink& sink) {
    TShapeList shapes;
    if (!CreateShapesWithErrorList(list, tolerance, shapes)) {
        return false;
    }
    const bool anyInside = ClipUnitedListsWithShape(outline, ClipKeep::Inside, shapes, sink);
    // False from the call above has two meanings. Shapes that are still there mean that clipping
    // was refused, so `list` must stay; no shapes mean that nothing lies inside, and `list` is
    // emptied.
    const bool refused = !anyInside && !shapes.empty();
    if (!refused) {
        list.Clear();
        MoveObjectsFromLists(list, shapes);
    }
    return anyInside;
}

bool XorBoardOutline(const TBoardOutlineObjectList& outline, TShapeList& lists, ReportSink& sink) {
    return CombineEachWithOutline(outline, ClipType::Xor, lists, sink);
}

bool IntersectListsWithOutline(const TBoardOutlineObjectList& outline, TShapeList& lists, ReportSink& sink) {
    return CombineEachWithOutline(outline, ClipType::Intersection, lists, sink);
}

void AddCutOutsToSolderMaskLists(const TShapeList& cutOuts, double tolerance, TShapeList& lists, ReportSink& sink) {
    for (TBoardOutlineObjectList& list : lists) {
        if (ContainsText(list.fListName, "SOLDERMASK")) {
            AddCutOutsToSolderMask(cutOuts, tolerance, list, sink);
        }
    }
}

}  // namespace quorvel
