#include "board3d/readers/holes/rigid_flex_filter.h"

#include <utility>

#include "board3d/report/lines_to_arcs_report.h"
#include "geometry/arcs/fitting.h"
#include "geometry/arcs/stroking.h"
#include "geometry/assembly/shapes.h"
#include "geometry/clipping/element_shapes.h"
#include "geometry/list/list_transforms.h"
#include "geometry/list/moving.h"

namespace quorvel {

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
    holeList.Clear();
    for (const TBoardOutlineObjectList& shape : shapes) {
        AddDataFromList(holeList, shape);
    }
    return true;
}

}  // namespace quorvel
