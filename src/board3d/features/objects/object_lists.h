// The board objects gathered for one feature and layer as outline lists, one or more for each object, which the
// polygon clipper then joins into closed shapes. Lists are in board coordinates and editor units.
#pragma once

#include "board3d/features/feature_state.h"
#include "geometry/enums.h"
#include "geometry/list/outline_list.h"
#include "host/pcb/handles.h"
#include "host/pcb/layers.h"

namespace quorvel {

/// Appends the outline lists of `objects`, in their order, each with the layer's name and the object's net. Keep-outs
/// are passed over, zero-width tracks and arcs with an error entry. For olSOLDERMASK pads and vias give their
/// openings and regions grow by their expansion. The holes of a region follow its boundary, marked as holes and as
/// part of the region. On a rigid-flex board, overlay graphics and texts keep only what lies on the board part being
/// built. A full-circle arc gives its two halves, so that it stays a ring. Teardrops of a track feature are united
/// afterwards.
void ObjectsToObjectLists(FeatureState& state, TOutliningAction action, const PrimitiveList& objects, bool top,
                          TV7_Layer layer, TShapeList& lists);

/// True when the first list lies, at least in part, on the board part whose profile the stack holds. With an empty
/// profile the list counts as on it, with an error line. False for no lists.
bool IsInCurrentRigidFlexPcb(FeatureState& state, const TShapeList& lists);

/// IsInCurrentRigidFlexPcb of the whole list (`isPolygonOrText`), or of the outline of its first element.
bool RigidFlexTest(FeatureState& state, const TBoardOutlineObjectList& list, bool isPolygonOrText);

/// Appends a copy of each region of `allRegions` that passes RigidFlexTest.
void TestRegionForRigidFlex(FeatureState& state, const TShapeList& allRegions, TShapeList& regions);

/// Unites the teardrop pieces among `lists` into shapes flagged as teardrops, which follow the other lists. False when
/// they cannot be united; they then follow as they were, with an error line.
bool HandleTearDrops(FeatureState& state, TShapeList& lists);

}  // namespace quorvel
