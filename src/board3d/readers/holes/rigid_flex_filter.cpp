#include "board3d/readers/holes/rigid_flex_filter.h"

#include <utility>
#include <vector>

#include "board3d/report/lines_to_arcs_report.h"
#include "geometry/arcs/fitting.h"
#include "geometry/arcs/stroking.h"
#include "geometry/assembly/shapes.h"
#include "geometry/clipping/element_shapes.h"
#include "geometry/element/element_arc_data.h"
#include "geometry/list/list_transforms.h"
#include "geometry/list/moving.h"
#include "geometry/vector_math.h"

namespace quorvel {
namespace {

/// The hole of `holes`, not yet taken, that `piece` is whole: one circle about its centre with its radius.
int WholeHoleOf(const TBoardOutlineObjectList& piece, const TBoardOutlineObjectList& holes,
                const std::vector<bool>& taken) {
    if (piece.Count() != 1 || !IsCircleTest(piece.First())) {
        return kNotFound;
    }
    const TOutlineObject& circle = piece.First();
    for (int i = 0; i < holes.Count(); ++i) {
        const TOutlineObject& hole = holes[i];
        if (!taken[i] && IsCircleTest(hole) && SameValue(hole.Rad, circle.Rad, kShapeTolerance) &&
            SamePoint(hole.Centre(), circle.Centre(), kShapeTolerance)) {
            return i;
        }
    }
    return kNotFound;
}

}  // namespace

bool FilterShapesForRigidFlex(const BoardReader& reader, TShapeList& lists) {
    const TMultiLayerObjectList* stack = reader.Stack();
    if (lists.empty() || stack == nullptr) {
        return false;
    }
    ConvertRectanglesToLinesInLists(lists);
    const OutlineProperties kept = lists.First();
    TBoardOutlineObjectList profile = stack->fPcbProfile;
    ApplyFactor(profile, 1.0 / reader.settings.fTargetAppScaleFactor);
    ErrorLineSink sink(reader.reports, {});
    TShapeList pieces;
    if (!ProcessRigidFlexPcbElements(profile, lists, pieces, sink)) {
        return false;
    }
    lists.Clear();
    if (!LinesToArcsForLists(pieces, kShapeTolerance)) {
        ReportLinesToArcsFailureWithVuzeze(reader.context, reader.reports, profile, std::string(profile.fListName),
                                           TV7_Layer{}, 0, true);
    }
    lists = std::move(pieces);
    if (!lists.empty()) {
        AddListProperties(lists.First(), kept);
    }
    return true;
}

bool SendHolesToSpatialFilter(const BoardReader& reader, TBoardOutlineObjectList& holeList) {
    TShapeList shapes;
    if (!CreateShapesWithErrorList(holeList, kShapeTolerance, shapes) || !FilterShapesForRigidFlex(reader, shapes)) {
        return false;
    }
    // A hole that the part holds whole stays the hole that it was, with its pad, plating and kind; only the pieces of
    // holes that the part's edge cuts are the clipper's.
    const TBoardOutlineObjectList holes = holeList;
    std::vector<bool> taken(static_cast<std::size_t>(holes.Count()), false);
    holeList.Clear();
    for (const TBoardOutlineObjectList& shape : shapes) {
        if (const int whole = WholeHoleOf(shape, holes, taken); whole != kNotFound) {
            taken[static_cast<std::size_t>(whole)] = true;
            holeList.Add(holes[whole]);
        } else {
            AddDataFromList(holeList, shape);
        }
    }
    return true;
}

}  // namespace quorvel
