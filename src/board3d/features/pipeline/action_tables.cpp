/*
 * Translates between action codes with two constant tables, and tests whether a layer suits an
 * action. UpdateActionToAction splits an update action into a base action and a side, and
 * SideSpecificAction joins such a pair into a sided action: uaOUTLINEBOTTOMPADS gives olPADS and
 * false, which join to olBOTTOMPADS.
 */
#include "board3d/features/pipeline/action_tables.h"

#include <array>

namespace quorvel {
namespace {

struct SidedAction {
    TOutliningAction base;
    TOutliningAction top;
    TOutliningAction bottom;
};

// Each base occurs once and no sided action is itself a base, so SideSpecificAction returns an
// action that already has a side unchanged.
constexpr std::array kSidedActions = {
    SidedAction{olPADS, olTOPPADS, olBOTTOMPADS},
    SidedAction{olVIAS, olTOPVIAS, olBOTTOMVIAS},
    SidedAction{olTRACKS, olTOPTRACKS, olBOTTOMTRACKS},
    SidedAction{olOVERLAYS, olTOPOVERLAY, olBOTTOMOVERLAY},
    SidedAction{olOVERLAYTEXT, olTOPOVERLAYTEXT, olBOTTOMOVERLAYTEXT},
    SidedAction{olASSEMBLYLAYERGRAPHICS, olTOPASSEMBLYLAYERGRAPHICS, olBOTTOMASSEMBLYLAYERGRAPHICS},
    SidedAction{olASSEMBLYLAYERTEXT, olTOPASSEMBLYLAYERTEXT, olBOTTOMASSEMBLYLAYERTEXT},
    SidedAction{olPOLYGONS, olTOPPOLYGONS, olBOTTOMPOLYGONS},
    SidedAction{olPLANES, olTOPPLANES, olBOTTOMPLANES},
    SidedAction{olSOLDERMASK, olTOPSOLDERMASK, olBOTTOMSOLDERMASK},
};

struct UpdateOutlining {
    TUpdateAction update;
    TOutliningAction action;
    bool top;
};

// Vias have a single row, with `top` true, where the other features have one for each side.
constexpr std::array kUpdateOutlinings = {
    UpdateOutlining{uaOUTLINETOPPADS, olPADS, true},
    UpdateOutlining{uaOUTLINEBOTTOMPADS, olPADS, false},
    UpdateOutlining{uaOUTLINEVIAS, olVIAS, true},
    UpdateOutlining{uaOUTLINETOPTRACKS, olTRACKS, true},
    UpdateOutlining{uaOUTLINEBOTTOMTRACKS, olTRACKS, false},
    UpdateOutlining{uaOUTLINETOPPOLYGONS, olPOLYGONS, true},
    UpdateOutlining{uaOUTLINEBOTTOMPOLYGONS, olPOLYGONS, false},
    UpdateOutlining{uaOUTLINETOPPLANES, olPLANES, true},
    UpdateOutlining{uaOUTLINEBOTTOMPLANES, olPLANES, false},
    UpdateOutlining{uaOUTLINETOPSILKSCREEN, olOVERLAYS, true},
    UpdateOutlining{uaOUTLINEBOTTOMSILKSCREEN, olOVERLAYS, false},
    UpdateOutlining{uaOUTLINETOPSILKTEXT, olOVERLAYTEXT, true},
    UpdateOutlining{uaOUTLINEBOTTOMSILKTEXT, olOVERLAYTEXT, false},
};

}  // namespace

TOutliningAction SideSpecificAction(TOutliningAction action, bool top) {
    for (const SidedAction& sided : kSidedActions) {
        if (sided.base == action) {
            return top ? sided.top : sided.bottom;
        }
    }
    return action;
}

bool InternalPlaneActionTest(const TMultiLayerObjectList& stack, int index, TOutliningAction action, bool top) {
    // Equality accepts two cases: a plane action on an internal plane, and any other action on a
    // layer that is not one. olTRACKS on an internal plane gives false. The index is passed on
    // unchecked, so it must be valid for the stack.
    return stack.GetLayerRecord(index).Side(top).IsInternalPlane == IsPlaneAction(action);
}

void UpdateActionToAction(TUpdateAction updateAction, TOutliningAction& action, bool& top) {
    // Set before the search, so an update action without a row yields olNONE and true instead of
    // the caller's old values.
    action = olNONE;
    top = true;
    for (const UpdateOutlining& row : kUpdateOutlinings) {
        if (row.update == updateAction) {
            action = row.action;
            top = row.top;
            return;
        }
    }
}

}  // namespace quorvel
