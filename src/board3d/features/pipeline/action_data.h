// What an outlining action of one side makes: its layer, name, side, extrusion and colour.
#pragma once

#include <string>

#include "board3d/report/colours.h"
#include "board3d/stacks.h"
#include "geometry/enums.h"
#include "host/pcb/layers.h"

namespace quorvel {

/// The outputs of GetDataFromOutliningAction, in editor units.
struct OutliningActionData {
    bool Top = true;
    bool Dir = false;  ///< The extrusion runs downwards.
    TV7_Layer Layer;
    std::string FeatureName;
    std::string MpId;  ///< The colour's setting.
    double Thickness = 0.0;
    double Offset = 0.0;
    TColor aColour = 0;
};

/// For a sided action, such as olBOTTOMTRACKS, fills `data` and replaces `action` by its base action. Assembly
/// actions keep the layer that `data` holds, and the bottom solder mask has offset 0, unlike the other bottom rows.
/// Any other action leaves both as they are.
void GetDataFromOutliningAction(const OutlineColours& colours, const ExtrusionThicknesses& thicknesses,
                                TOutliningAction& action, OutliningActionData& data);

}  // namespace quorvel
