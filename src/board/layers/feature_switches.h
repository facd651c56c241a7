// Which features of a layer an outlining action asks for.
#pragma once

#include <string>

#include "geometry/enums.h"

namespace quorvel {

struct FeatureSwitches {
    bool Pads = false;
    bool Vias = false;
    bool Tracks = false;
    bool Polygons = false;
    bool SilkScreen = false;
    bool SilkScreenText = false;
    bool AssemblyLayerGraphics = false;
    bool AssemblyLayerText = false;
    bool SolderMask = false;

    bool operator==(const FeatureSwitches&) const = default;
};

/// The one switch that `action` sets, if any. `featureNameStr` becomes the feature's name ("Pads", "Plane", ...) for
/// the actions that have one, and stays as it is for the others.
FeatureSwitches GetMultiLayerAction(TOutliningAction action, std::string& featureNameStr);

}  // namespace quorvel
