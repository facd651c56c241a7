/*
 * Builds the file, display and group names for one outlined feature of one layer. A constant table
 * ties the actions for either side, the top and the bottom to the words of each feature, and the
 * layer-based names join such a word to the layer's own name. The side-based name starts from the
 * layer instead and uses the table only to test whether the action fits that side.
 */
#include "board/layers/group_names.h"

#include "base/paths.h"
#include "board/access/board_layers.h"

namespace quorvel {
namespace {

/// The three actions that outline one feature, and the words for it. A null word stands for no such name.
struct Feature {
    TOutliningAction eitherSide;
    TOutliningAction topSide;
    TOutliningAction bottomSide;
    const char* fileWord;
    const char* displayWord;
    const char* groupSuffix;

    // The action for either side fits both values of `top`; a one-sided action fits only its own.
    // So olTOPPADS fits pads with `top` true and fails with it false.
    bool FitsSide(TOutliningAction action, bool top) const {
        return action == eitherSide || action == (top ? topSide : bottomSide);
    }
};

constexpr Feature kPads = {olPADS, olTOPPADS, olBOTTOMPADS, "Pads", " Pads", "_Pads"};
constexpr Feature kVias = {olVIAS, olTOPVIAS, olBOTTOMVIAS, "Vias", " Vias", "_Vias"};
constexpr Feature kTracks = {olTRACKS, olTOPTRACKS, olBOTTOMTRACKS, "Tracks", " Tracks", "_Tracks"};
// The empty words differ from null ones: an overlay still gets a display name, which is just the
// layer's name, and its file name runs straight on to "Outline.PcbDoc".
constexpr Feature kOverlay = {olOVERLAYS, olTOPOVERLAY, olBOTTOMOVERLAY, "", "", "_SilkScreen"};
constexpr Feature kOverlayText = {olOVERLAYTEXT, olTOPOVERLAYTEXT, olBOTTOMOVERLAYTEXT,
                                  "Text",        " Text",          "_SilkScreenText"};
constexpr Feature kPolygons = {olPOLYGONS, olTOPPOLYGONS, olBOTTOMPOLYGONS, "Polygon", " Polygons", "_Polygons"};
// The null suffix makes GetLayerGroupSuffix return an empty text for assembly data.
constexpr Feature kAssemblyData = {olASSEMBLYDATA, olTOPASSEMBLYDATA, olBOTTOMASSEMBLYDATA,
                                   "AssemblyData", " AssemblyData",   nullptr};
constexpr Feature kPlanes = {olPLANES, olTOPPLANES, olBOTTOMPLANES, "Plane", nullptr, "_Planes"};

/// Null for an action that has no names.
const Feature* FeatureOf(TOutliningAction action) {
    // Both sides are tried, since the side does not matter for finding the feature.
    for (const Feature* feature :
         {&kPads, &kVias, &kTracks, &kOverlay, &kOverlayText, &kPolygons, &kAssemblyData, &kPlanes}) {
        if (feature->FitsSide(action, true) || feature->FitsSide(action, false)) {
            return feature;
        }
    }
    return nullptr;
}

// Tracks are the fallback, also for an action of the wrong side: olTOPPADS on the bottom layer
// gives "Tracks", and so "BottomTracks" in the side name.
const char* CopperGroupWord(TOutliningAction action, bool top) {
    if (kPads.FitsSide(action, top)) {
        return "Pads";
    }
    if (kVias.FitsSide(action, top)) {
        return "Vias";
    }
    return kPolygons.FitsSide(action, top) ? "Polygons" : "Tracks";
}

}  // namespace

LayerGroupName GetLayerGroupName(const BoardPtr& board, TV7_Layer layer, TOutliningAction action) {
    const Feature* feature = FeatureOf(action);
    if (!feature) {
        return {};
    }
    const std::string layerName = GetLayerName(board, LegacyLayerOrNone(layer));
    return {SafeFileName(layerName + feature->fileWord + "Outline.PcbDoc"),
            feature->displayWord ? layerName + feature->displayWord : ""};
}

std::string GetLayerGroupSuffix(const BoardPtr& board, TV7_Layer layer, TOutliningAction action, std::string_view text,
                                bool top) {
    const Feature* feature = FeatureOf(action);
    // `top` comes from the caller and is not checked against `layer`.
    if (!feature || !feature->groupSuffix || !feature->FitsSide(action, top)) {
        return {};
    }
    return GetLayerName(board, LegacyLayerOrNone(layer)) + feature->groupSuffix + '|' + std::string(text);
}

std::string GetSideGroupName(TV7_Layer layer, TOutliningAction action) {
    // Any layer but the two top ones counts as bottom here, which does no harm because the
    // assembly names at the end do not use `side`.
    const bool top = layer == eV6_TopLayer || layer == eV6_TopOverlay;
    const std::string side = top ? "Top" : "Bottom";
    if (layer == eV6_TopLayer || layer == eV6_BottomLayer) {
        return side + CopperGroupWord(action, top);
    }
    if (layer == eV6_TopOverlay || layer == eV6_BottomOverlay) {
        return side + (kOverlayText.FitsSide(action, top) ? "OverlayText" : "Overlay");
    }
    if (action == olTOPASSEMBLYDATA) {
        return "TopAssembly";
    }
    return action == olBOTTOMASSEMBLYDATA ? "BottomAssembly" : "";
}

}  // namespace quorvel
