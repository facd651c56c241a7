#include "board3d/readers/holes/through_holes.h"

#include <utility>

#include "board3d/readers/holes/board_holes.h"
#include "board3d/readers/outline/board_outline.h"
#include "geometry/assembly/loops.h"
#include "geometry/clipping/list_clipping.h"
#include "geometry/list/list_transforms.h"
#include "geometry/shapes/expansion.h"

namespace quorvel {
namespace {

void GatherThroughHoles(const BoardReader& reader, const DrillWalk& walk, ThroughHoleKind kind,
                        TBoardOutlineObjectList& holes) {
    switch (kind) {
    case ThroughHoleKind::kPlatedPins: return GetPadHolesFromVudedo(reader, walk, true, holes);
    case ThroughHoleKind::kUnplatedPins: return GetPadHolesFromVudedo(reader, walk, false, holes);
    case ThroughHoleKind::kPlatedMounting: return GetMountingHolesFromVudedo(reader, walk, true, holes);
    case ThroughHoleKind::kUnplatedMounting: return GetMountingHolesFromVudedo(reader, walk, false, holes);
    case ThroughHoleKind::kVias: return GetMultiLayerViaHolesFromVudedo(reader, walk, holes);
    }
}

}  // namespace

bool GetPadAndViaThroughHolesAndScale(const BoardReader& reader, double scaleFactor, bool updateMode,
                                      bool excludeElements, int elementIndex) {
    TMultiLayerObjectList* stack = reader.Stack();
    if (stack == nullptr) {
        return false;
    }
    TBoardOutlineObjectList outline;
    GetBoardOutlineExt(reader, outline);
    stack->fThroughHoles.Clear();
    const DrillWalk walk = WalkDrills(reader);
    ErrorLineSink sink(reader.reports, {});
    for (int index = 0; index < kThroughHoleKinds; ++index) {
        TBoardOutlineObjectList holes;
        if (!updateMode || index == elementIndex) {
            GatherThroughHoles(reader, walk, static_cast<ThroughHoleKind>(index), holes);
            if (reader.settings.fMergeConductorFeatures) {
                ExpandHolesByCopperThickness(holes, reader.thicknesses.fCopperThickessInPcbUnits);
            }
            if (excludeElements) {
                ClipShapesToOutline(outline, kShapeTolerance, holes, sink);
            }
            TraceClosedChainsBackwards(holes, kShapeTolerance);
        }
        stack->fThroughHoles.Add(std::move(holes));
    }
    ApplyFactorToObjectLists(stack->fThroughHoles, scaleFactor);
    return true;
}

}  // namespace quorvel
