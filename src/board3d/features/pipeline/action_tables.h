// Which outlining action a feature of one side is, and whether it fits a slot's conductor.
#pragma once

#include "geometry/enums.h"
#include "layerstack/model/stack.h"

namespace quorvel {

/// The form of a base action for one side: olTRACKS on the top is olTOPTRACKS. Any other action is its own.
TOutliningAction SideSpecificAction(TOutliningAction action, bool top);

/// olPLANES and its two sided forms.
constexpr bool IsPlaneAction(TOutliningAction action) {
    return action == olPLANES || action == olTOPPLANES || action == olBOTTOMPLANES;
}

/// Plane actions fit only a conductor that is an internal plane, every other action only one that is not. Looks at
/// the upper or the lower conductor of slot `index` of `stack`.
bool InternalPlaneActionTest(const TMultiLayerObjectList& stack, int index, TOutliningAction action, bool top);

/// The action and side with which a board update outlines a feature; olNONE on the top for any update that does not.
void UpdateActionToAction(TUpdateAction updateAction, TOutliningAction& action, bool& top);

}  // namespace quorvel
