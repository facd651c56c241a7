// Rigid sub-stacks that take the layers they share with a flex stack from that stack.
//
// Slots come out of `flex` by CreateFromMlObject.
#pragma once

#include "layerstack/model/stack.h"

namespace quorvel {

/// The slots become the sub-stack's own above the flex stack, the flex stack's, and its own below. Those that are named
/// after a conductor of the flex stack are marked with its slot there.
void PopulateRigidStackInRigidFlexPcb(TMultiLayerObjectList& stack, const LayerStackPtr& substack,
                                      TMultiLayerObjectList& flex);

/// Appends a slot for each of the sub-stack's dielectrics: the flex stack's of that name, marked as a flex element, or
/// else a new one. Then solder masks and thickness.
void PopulateRigidStackInFlexPcb(TMultiLayerObjectList& stack, const LayerStackPtr& substack,
                                 TMultiLayerObjectList& flex);

}  // namespace quorvel
