/*
 * Translates an outlining action into a set of feature switches and a name by looking it up in one
 * constant table. Supporting another action takes only another row.
 */
#include "board/layers/feature_switches.h"

#include <array>

namespace quorvel {
namespace {

// The member pointer lets a row say which switch to set, so the lookup needs no branch per action.
struct ActionRow {
    TOutliningAction action;
    bool FeatureSwitches::*feature;  ///< Null for none.
    const char* name;
};

// Planes have a name but no switch, and the two solder mask actions share one switch and differ
// only in name.
constexpr std::array kActions{
    ActionRow{olPADS, &FeatureSwitches::Pads, "Pads"},
    ActionRow{olVIAS, &FeatureSwitches::Vias, "Vias"},
    ActionRow{olTRACKS, &FeatureSwitches::Tracks, "Tracks"},
    ActionRow{olOVERLAYS, &FeatureSwitches::SilkScreen, "SilkScreen"},
    ActionRow{olOVERLAYTEXT, &FeatureSwitches::SilkScreenText, "SilkScreenText"},
    ActionRow{olASSEMBLYLAYERGRAPHICS, &FeatureSwitches::AssemblyLayerGraphics, "Assembly"},
    ActionRow{olASSEMBLYLAYERTEXT, &FeatureSwitches::AssemblyLayerText, "AssemblyText"},
    ActionRow{olPOLYGONS, &FeatureSwitches::Polygons, "Polygons"},
    ActionRow{olPLANES, nullptr, "Plane"},
    ActionRow{olSOLDERMASK, &FeatureSwitches::SolderMask, "SolderMask"},
    ActionRow{olSOLDERMASKPOLYGONS, &FeatureSwitches::SolderMask, "SolderMaskPolygon"},
};

}  // namespace

FeatureSwitches GetMultiLayerAction(TOutliningAction action, std::string& featureNameStr) {
    FeatureSwitches switches;
    for (const ActionRow& row : kActions) {
        if (row.action == action) {
            // A null member pointer must not be applied, so for planes the name is set while the
            // switches all stay off.
            if (row.feature != nullptr) {
                switches.*row.feature = true;
            }
            featureNameStr = row.name;
        }
    }
    return switches;
}

}  // namespace quorvel
