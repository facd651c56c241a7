/*
 * Gives each Boolean operation a function of its own and builds three larger steps on the same
 * clipper. The plain functions merely choose the ClipType, so results and failures are those of
 * ClipOutlineListSelf or ClipOutlineLists. The clipper's result consists of lines, and of the
 * larger steps only CombinePcbFeaturesShapes fits arcs to it again.
 */
#include "geometry/clipping/shape_booleans.h"

#include "geometry/arcs/fitting.h"
#include "geometry/arcs/stroking.h"
#include "geometry/clipping/clipper_bridge.h"
#include "geometry/clipping/list_clipping.h"
#include "geometry/list/list_measures.h"
#include "geometry/list/moving.h"

namespace quorvel {

bool ClipWithUnion(TShapeList& lists, ReportSink& sink) {
    return ClipOutlineListSelf(lists, ClipType::Union, sink);
}

bool ClipWithIntersection(TShapeList& lists, ReportSink& sink) {
    return ClipOutlineListSelf(lists, ClipType::Intersection, sink);
}

bool ClipWithXor(TShapeList& lists, ReportSink& sink) {
    return ClipOutlineListSelf(lists, ClipType::Xor, sink);
}

bool ClipWithDiff(TShapeList& lists, ReportSink& sink) {
    return ClipOutlineListSelf(lists, ClipType::Difference, sink);
}

bool ClipListsWithUnion(TShapeList& clips, TShapeList& subjects, TShapeList& results, ReportSink& sink) {
    return ClipOutlineLists(clips, subjects, results, ClipType::Union, sink);
}

bool ClipListsWithIntersection(TShapeList& clips, TShapeList& subjects, TShapeList& results, ReportSink& sink) {
    return ClipOutlineLists(clips, subjects, results, ClipType::Intersection, sink);
}

bool ClipListsWithDifference(TShapeList& clips, TShapeList& subjects, TShapeList& results, ReportSink& sink) {
    return ClipOutlineLists(clips, subjects, results, ClipType::Difference, sink);
}

bool ClipListsWithXor(TShapeList& clips, TShapeList& subjects, TShapeList& results, ReportSink& sink) {
    return ClipOutlineLists(clips, subjects, results, ClipType::Xor, sink);
}

bool ClipListsWithIntAndXor(const TShapeList& inputs, const TShapeList& others, TShapeList& results, ReportSink& sink) {
    // `results` may already hold lists from earlier calls, so success is judged by growth and not
    // by its being non-empty.
    const int countBefore = results.Count();
    // Stroked once on a copy, as the same shapes are added again for every input.
    TShapeList strokedOthers = others;
    StrokeObjectLists(strokedOthers, kClipTolerance);
    TShapeList remains;
    for (const TBoardOutlineObjectList& input : inputs) {
        // At this point `remains` holds what was left of the previous input, so the next one is
        // cut by that as well as by `others`.
        remains.Append(strokedOthers);
        std::optional<TShapeList> covered =
            ClipWithShape(input, remains.TakeItems(), ClipType::Intersection, kClipTolerance, sink);
        if (!covered) {
            break;
        }
        // The covered part lies within the input, so the exclusive or leaves the uncovered part.
        // With `others` from 0 to 3, an input from 0 to 10 leaves 3 to 10; a following input from
        // 8 to 12 is then covered from 8 to 10 and leaves 10 to 12. If this step fails, an empty
        // list takes its place.
        remains = ClipWithShape(input, std::move(*covered), ClipType::Xor, kClipTolerance, sink).value_or(TShapeList());
        results.Append(remains);
    }
    return results.Count() > countBefore;
}

std::optional<TShapeList> CombinePcbFeaturesShapes(TShapeGroupList groups, ReportSink& sink) {
    TShapeList shapes;
    for (TShapeList& group : groups) {
        shapes.Append(std::move(group));
    }
    // Arcs must become lines before the union, and they can be fitted again only after it.
    StrokeObjectListsWithSweepAngle(shapes, kClipTolerance, kFeatureChordSweep);
    if (!ClipWithUnion(shapes, sink)) {
        return std::nullopt;
    }
    LinesToArcsForLists(shapes, kClipTolerance);
    return shapes;
}

std::optional<Box> BoundingRectangleUsingUnion(TBoardOutlineObjectList& list, ReportSink& sink) {
    // The union runs on a copy holding this one list, without any stroking, which is why the list
    // must already consist of lines.
    TShapeList pieces{list};
    if (!ClipWithUnion(pieces, sink)) {
        return std::nullopt;
    }
    // Cleared only after success, and before the pieces are added, so that the old lines do not
    // remain beside the new ones and enter the box.
    list.Clear();
    AddObjectListsToList(list, pieces);
    return GetBoundingRectangle(list);
}

}  // namespace quorvel
