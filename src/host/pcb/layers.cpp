/*
 * Converts class numbers counted from 1 to layer identifiers, and identifiers to legacy numbers or
 * display names. SignalLayer, InternalPlane and MechanicalLayer share NumberedLayer, which offsets
 * the first identifier of a range and checks the result; LayerText reverses that arithmetic
 * through NumberFrom. The functions keep no state, but they rely on the numbered layers of a class
 * having consecutive identifiers.
 */
#include "host/pcb/layers.h"

#include <fmt/core.h>

#include <stdexcept>
#include <string_view>

namespace quorvel {
namespace {

constexpr int kLegacyMechanicalLayers = 16;
// Serves both as the mask for the lower half of an identifier and as the largest mechanical layer
// number that fits there.
constexpr std::uint32_t kNumberMask = 0xffff;
/// The upper half of the identifier of a mechanical layer without a legacy number; the lower half is its number.
constexpr std::uint32_t kExtendedMechanical = 1024U << 16U;

bool IsWithin(TV7_Layer layer, TV7_Layer first, TV7_Layer last) {
    return first <= layer && layer <= last;
}

// Number 0 gives the identifier just below `first`, so the range check rejects it like a number
// past the end. Internal plane 3 gives 39 + 3 - 1 = 41.
TV7_Layer NumberedLayer(std::string_view kind, int number, TV7_Layer first, TV7_Layer last) {
    const TV7_Layer layer(first.ID + static_cast<std::uint32_t>(number) - 1);
    if (!IsWithin(layer, first, last)) {
        throw std::out_of_range(fmt::format("There is no {} {}", kind, number));
    }
    return layer;
}

// The inverse of NumberedLayer. The caller must have checked that the layer is not below `first`,
// or the unsigned subtraction wraps.
std::uint32_t NumberFrom(TV7_Layer first, TV7_Layer layer) {
    return layer.ID - first.ID + 1;
}

const char* UnnumberedLayerText(TV6_Layer layer) {
    switch (layer) {
    case eV6_TopLayer: return "Top Layer";
    case eV6_BottomLayer: return "Bottom Layer";
    case eV6_TopOverlay: return "Top Overlay";
    case eV6_BottomOverlay: return "Bottom Overlay";
    case eV6_TopPaste: return "Top Paste";
    case eV6_BottomPaste: return "Bottom Paste";
    case eV6_TopSolder: return "Top Solder";
    case eV6_BottomSolder: return "Bottom Solder";
    case eV6_DrillGuide: return "Drill Guide";
    case eV6_KeepOutLayer: return "Keep-Out Layer";
    case eV6_DrillDrawing: return "Drill Drawing";
    case eV6_MultiLayer: return "Multi-Layer";
    case eV6_ConnectLayer: return "Connections";
    case eV6_BackGroundLayer: return "Background";
    case eV6_DRCErrorLayer: return "Rule Errors";
    case eV6_HighlightLayer: return "Highlights";
    case eV6_GridColor1: return "Fine Grid";
    case eV6_GridColor10: return "Coarse Grid";
    case eV6_PadHoleLayer: return "Pad Holes";
    case eV6_ViaHoleLayer: return "Via Holes";
    // Numbered layers would also end up here, so LayerText handles them before it calls this.
    default: return "No Layer";
    }
}

}  // namespace

TV7_Layer SignalLayer(int number) {
    // Must come before the range check, which ends at 31: the bottom layer's own identifier, 32,
    // is rejected as a signal layer number.
    if (number == kBottomSignalLayer) {
        return eV6_BottomLayer;
    }
    return NumberedLayer("signal layer", number, eV6_TopLayer, eV6_MidLayer30);
}

TV7_Layer InternalPlane(int number) {
    return NumberedLayer("internal plane", number, eV6_InternalPlane1, eV6_InternalPlane16);
}

TV7_Layer MechanicalLayer(int number) {
    // Numbers 17 to 65535 are packed under the extended prefix; the rest, zero and negatives
    // included, go to NumberedLayer, which accepts 1 to 16 and throws otherwise.
    if (number > kLegacyMechanicalLayers && number <= static_cast<int>(kNumberMask)) {
        return TV7_Layer(kExtendedMechanical | static_cast<std::uint32_t>(number));
    }
    return NumberedLayer("mechanical layer", number, eV6_Mechanical1, eV6_Mechanical16);
}

TV6_Layer LegacyLayerNumber(TV7_Layer layer) {
    if (layer > kLastLegacyLayer) {
        throw std::out_of_range(fmt::format("{} has no legacy layer number", LayerText(layer)));
    }
    return LegacyLayerOrNone(layer);
}

bool IsMechanicalLayer(TV7_Layer layer) {
    // The extended range starts at number 1, so the bare prefix with a zero lower half is not a
    // mechanical layer.
    return IsWithin(layer, eV6_Mechanical1, eV6_Mechanical16) ||
           IsWithin(layer, TV7_Layer(kExtendedMechanical + 1), TV7_Layer(kExtendedMechanical + kNumberMask));
}

std::string LayerText(TV7_Layer layer) {
    if (IsWithin(layer, eV6_MidLayer1, eV6_MidLayer30)) {
        return fmt::format("Mid Layer {}", NumberFrom(eV6_MidLayer1, layer));
    }
    if (IsWithin(layer, eV6_InternalPlane1, eV6_InternalPlane16)) {
        return fmt::format("Internal Plane {}", NumberFrom(eV6_InternalPlane1, layer));
    }
    if (IsMechanicalLayer(layer)) {
        // Identifier 59 is a legacy one and gives 59 - 57 + 1 = 3; an extended one carries its
        // number in the lower half.
        return fmt::format("Mechanical {}",
                           IsValidLayer(layer) ? NumberFrom(eV6_Mechanical1, layer) : layer.ID & kNumberMask);
    }
    // LegacyLayerNumber would not do here: it throws for extended identifiers and calls this
    // function for its message. An unknown identifier becomes "No Layer".
    return UnnumberedLayerText(LegacyLayerOrNone(layer));
}

}  // namespace quorvel
