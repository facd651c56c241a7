#include "board3d/readers/holes/rigid_flex_filter.h"

#include <limits>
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
#include "geometry/spatial/box_index.h"
#include "geometry/vector_math.h"

namespace quorvel {
namespace {

/// The round holes of a list by their centres, so that a piece finds the hole that it is whole without a scan.
class RoundHoles {
public:
    explicit RoundHoles(const TBoardOutlineObjectList& holes)
        : holes_(holes), index_(CentreBoxes(holes)), taken_(holes.size(), false) {}

    /// The hole, not yet taken, that `piece` is whole: one circle about its centre with its radius. It is then taken.
    int TakeWholeHoleOf(const TBoardOutlineObjectList& piece) {
        if (piece.Count() != 1 || !IsCircleTest(piece.First())) {
            return kNotFound;
        }
        const TOutlineObject& circle = piece.First();
        const Box around = Grown(BoxAround(circle.Centre(), circle.Centre()), kShapeTolerance);
        for (const int i : index_.Overlapping(around)) {
            if (!taken_[i] && SameValue(holes_[i].Rad, circle.Rad, kShapeTolerance)) {
                taken_[i] = true;
                return i;
            }
        }
        return kNotFound;
    }

private:
    /// A point box at each round hole's centre; the others are never found.
    static std::vector<Box> CentreBoxes(const TBoardOutlineObjectList& holes) {
        constexpr double kNever = std::numeric_limits<double>::quiet_NaN();
        std::vector<Box> boxes;
        boxes.reserve(holes.size());
        for (const TOutlineObject& hole : holes) {
            boxes.push_back(IsCircleTest(hole) ? BoxAround(hole.Centre(), hole.Centre())
                                               : Box{kNever, kNever, kNever, kNever});
        }
        return boxes;
    }

    const TBoardOutlineObjectList& holes_;
    BoxIndex index_;
    std::vector<bool> taken_;
};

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
    RoundHoles round(holes);
    holeList.Clear();
    for (const TBoardOutlineObjectList& shape : shapes) {
        if (const int whole = round.TakeWholeHoleOf(shape); whole != kNotFound) {
            holeList.Add(holes[whole]);
        } else {
            AddDataFromList(holeList, shape);
        }
    }
    return true;
}

}  // namespace quorvel
