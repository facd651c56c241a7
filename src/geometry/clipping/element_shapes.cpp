/*
 * Turns outline elements into shapes through a common path: arcs are stroked to lines, the lists
 * are clipped against each other in a `TShapeList`, and the result is tidied or has arcs fitted
 * again. The clipping steps work in place on whole lists, so the position of a list matters: the
 * outline goes first where pieces are intersected with it, and is held back where it must not be
 * united with them. A step that fails ends the function with false, except in
 * `ElementsToShapesExt`, which carries on with outlines that were not united.
 */
#include "geometry/clipping/element_shapes.h"

#include <array>
#include <exception>
#include <optional>
#include <string>

#include "geometry/arcs/fitting.h"
#include "geometry/arcs/stroking.h"
#include "geometry/assembly/gap_errors.h"
#include "geometry/assembly/shapes.h"
#include "geometry/clipping/clipper_bridge.h"
#include "geometry/clipping/shape_booleans.h"
#include "geometry/list/contents.h"
#include "geometry/list/deletion.h"
#include "geometry/shapes/track_polygons.h"

namespace quorvel {
namespace {

constexpr double kPieceTolerance = 500.0;
constexpr double kCoarseChordSweep = 30.0;
constexpr double kGlyphTolerance = 100.0;
constexpr double kConsolidationTolerance = 2000.0;

/// The shapes that are not united with others, in the order in which they follow the united ones.
enum FinishedKind { kPolygon, kTrueTypeText, kSketchText, kStrokeText, kTeardrop, kRegionWithHoles, kFinishedKinds };

// The shape names tested before the teardrop flag win over it, while the flag wins over the region
// name: a flagged list named `kRegionWithHoleId` is a teardrop.
std::optional<FinishedKind> FinishedKindOf(const TBoardOutlineObjectList& list) {
    if (list.fAttributeName == kTrueTypeFontShapeId) {
        return kTrueTypeText;
    }
    if (list.fAttributeName == kPolygonShapeId) {
        return kPolygon;
    }
    if (list.fAttributeName == kSketchTextId) {
        return kSketchText;
    }
    if (list.fAttributeName == kStrokeFontShapeId) {
        return kStrokeText;
    }
    if (list.fIsVudedoTearDropElement) {
        return kTeardrop;
    }
    if (list.fAttributeName == kRegionWithHoleId) {
        return kRegionWithHoles;
    }
    return std::nullopt;
}

bool UniteAndTidy(TShapeList& shapes, ReportSink& sink) {
    if (!ClipWithUnion(shapes, sink)) {
        return false;
    }
    DeleteZeroLengthLinesFromLists(shapes, kShortestUnitedLine);
    return true;
}

/// Strokes all lists but the first, which is the outline.
void StrokePieces(TShapeList& lists) {
    for (int i = 1; i < lists.Count(); ++i) {
        StrokeArcsWithSweepAngle(lists[i], kPieceTolerance, kFeatureChordSweep);
    }
}

// `gaps` is dropped on return, so gaps in the contours do not make this fail. The search for them
// covers everything in `shapes`, not only the contours just added.
bool AppendClosedContours(const TBoardOutlineObjectList& contours, double tolerance, TShapeList& shapes) {
    if (!CreateShapesWithErrorList(contours, tolerance, shapes)) {
        return false;
    }
    TBoardOutlineObjectList gaps;
    GetGapElements(gaps, shapes);
    return true;
}

}  // namespace

bool ElementsToShapes(const TBoardOutlineObjectList& elements, TShapeList& shapes, ReportSink& sink) {
    return elements.empty() || (ElementsToPolygons(elements, kClipTolerance, shapes) && UniteAndTidy(shapes, sink));
}

bool ElementsToShapesExt(TShapeList& lists, TShapeList& shapes, ReportSink& sink) {
    if (lists.empty()) {
        return true;
    }
    std::array<TShapeList, kFinishedKinds> finished;
    // The lists are taken out before the loop, so those put back into `lists` are not visited
    // again.
    for (TBoardOutlineObjectList& list : lists.TakeItems()) {
        const std::optional<FinishedKind> kind = FinishedKindOf(list);
        if (list.empty()) {
            lists.Add(std::move(list));
        } else if (list.Count() == 1 && kind != kSketchText) {
            // A single element is united even if its list is marked as finished, unless it is
            // sketch text.
            if (!ElementsToPolygons(list, kClipTolerance, shapes)) {
                lists.Add(std::move(list));
            }
        } else if (kind) {
            finished[*kind].Add(std::move(list));
        } else {
            StrokeArcsWithSweepAngle(list, kPieceTolerance, kCoarseChordSweep);
            shapes.Add(std::move(list));
        }
    }

    // Outlines that stay apart still make a usable layer, so the finished shapes follow in any case.
    bool united = false;
    try {
        // Only an out-of-range failure is reported from here; any other failed status just leaves
        // `united` false.
        const ClipStatus status = ClipOutlineListSelfWithStatus(shapes, ClipType::Union, sink);
        if (status.failure == ClipFailure::kOutOfRange) {
            sink.ShowMessage(std::string("Exception in AD Polygon Clipper : ") +
                             ClipFailureText(status.failure).data());
        }
        united = status.Succeeded();
        if (united) {
            DeleteZeroLengthLinesFromLists(shapes, kShortestUnitedLine);
        }
    } catch (const std::exception& error) {
        sink.ShowMessage(std::string("Exception in AD Polygon Clipper : ") + error.what());
    }
    for (TShapeList& group : finished) {
        shapes.Append(std::move(group));
    }
    // A union that succeeds counts even when it leaves nothing in `shapes`.
    return united || !shapes.empty();
}

bool ProcessPolygons(TShapeList lists, TShapeList& shapes, ReportSink& sink) {
    if (lists.empty()) {
        return true;
    }
    StrokePieces(lists);
    TBoardOutlineObjectList outline;
    outline.SetItems(lists.Extract(0).TakeItems());
    shapes.Append(std::move(lists));
    if (!ClipWithUnion(shapes, sink)) {
        return false;
    }
    // Inserted only after the union, which would otherwise merge the pieces into the outline.
    shapes.Insert(0, std::move(outline));
    return true;
}

bool ProcessSplitPlanes(TShapeList lists, TShapeList& shapes, ReportSink& sink) {
    if (lists.empty()) {
        return true;
    }
    // Copied before the lists are moved away, as the intersection uses up the first one and the
    // XOR needs it again.
    TBoardOutlineObjectList outline = lists.First();
    StrokePieces(lists);
    shapes.Append(std::move(lists));
    // Cuts the clearances down to their parts inside the outline, so that the XOR only removes
    // area. With a plane of 100 and a clearance of 16 that lies half outside, 8 remains and the
    // XOR gives 92; uncut, the outer 8 would be added to the plane.
    if (!ClipWithIntersection(shapes, sink)) {
        return false;
    }
    shapes.Insert(0, std::move(outline));
    if (!ClipWithXor(shapes, sink)) {
        return false;
    }
    LinesToArcsForLists(shapes, kClipTolerance);
    return true;
}

bool ProcessRigidFlexPcbElements(const TBoardOutlineObjectList& boardOutline, const TShapeList& elements,
                                 TShapeList& shapes, ReportSink& sink) {
    TShapeList pieces{boardOutline};
    pieces.Append(elements);
    StrokeObjectLists(pieces, kClipTolerance);
    // Must come before the removal below, which would drop such an outline and let the first
    // element take its place.
    if (!ContainsLinesOnly(pieces.First())) {
        return false;
    }
    RemoveListsNotLinesOnly(pieces);
    if (!ClipWithIntersection(pieces, sink)) {
        return false;
    }
    shapes.Append(std::move(pieces));
    return true;
}

bool ProcessTtTextElement(const TBoardOutlineObjectList& contours, TShapeList& shapes, ReportSink& sink) {
    if (contours.empty()) {
        return true;
    }
    TShapeList overlaps;
    // The overlaps are clipped in a list of their own first, so a failure there leaves `shapes` as
    // it was.
    if (!AppendClosedContours(contours, kGlyphTolerance, overlaps) || !ClipWithIntersection(overlaps, sink) ||
        !AppendClosedContours(contours, kGlyphTolerance, shapes)) {
        return false;
    }
    shapes.Append(std::move(overlaps));
    if (!ClipWithXor(shapes, sink)) {
        return false;
    }
    for (TBoardOutlineObjectList& boundary : shapes) {
        // Only the success of the XOR matters, not its boundaries. Lists that `shapes` held before
        // the call took part in it and are emptied too.
        boundary.Clear();
    }
    return AppendClosedContours(contours, 0.0, shapes);
}

bool ConsolidatePolygon(TShapeList polygonLists, ReportSink& sink) {
    StrokeObjectListsWithSweepAngle(polygonLists, kConsolidationTolerance, kFeatureChordSweep);
    // The lists are the function's own copy, so the intersection is discarded and only its success
    // is returned.
    return ClipWithIntersection(polygonLists, sink);
}

}  // namespace quorvel
