// The editor's two layer numberings, and sets of layers.
#pragma once

#include <compare>
#include <cstdint>
#include <string>

#include "host/pcb/enum_set.h"

namespace quorvel {

/// The legacy layer number. Numbered layers lie in a row between their first and last value.
enum class TV6_Layer : std::uint8_t {
    eV6_NoLayer = 0,
    eV6_TopLayer = 1,
    eV6_MidLayer1 = 2,
    eV6_MidLayer30 = 31,
    eV6_BottomLayer = 32,
    eV6_TopOverlay = 33,
    eV6_BottomOverlay = 34,
    eV6_TopPaste = 35,
    eV6_BottomPaste = 36,
    eV6_TopSolder = 37,
    eV6_BottomSolder = 38,
    eV6_InternalPlane1 = 39,
    eV6_InternalPlane16 = 54,
    eV6_DrillGuide = 55,
    eV6_KeepOutLayer = 56,
    eV6_Mechanical1 = 57,
    eV6_Mechanical16 = 72,
    eV6_DrillDrawing = 73,
    eV6_MultiLayer = 74,
    eV6_ConnectLayer = 75,
    eV6_BackGroundLayer = 76,
    eV6_DRCErrorLayer = 77,
    eV6_HighlightLayer = 78,
    eV6_GridColor1 = 79,
    eV6_GridColor10 = 80,
    eV6_PadHoleLayer = 81,
    eV6_ViaHoleLayer = 82,
};
using enum TV6_Layer;

inline constexpr TV6_Layer kLastLegacyLayer = eV6_ViaHoleLayer;

/// A layer identifier. A legacy layer's identifier is its number, so it converts by itself; the mechanical layers
/// beyond the sixteenth have only an identifier.
struct TV7_Layer {
    constexpr TV7_Layer() = default;
    constexpr TV7_Layer(TV6_Layer legacy) : ID(legacy <= kLastLegacyLayer ? static_cast<std::uint32_t>(legacy) : 0) {}
    constexpr explicit TV7_Layer(std::uint32_t id) : ID(id) {}

    friend constexpr auto operator<=>(TV7_Layer, TV7_Layer) = default;

    std::uint32_t ID = 0;
};

/// What SignalLayer takes for the bottom layer.
inline constexpr int kBottomSignalLayer = 65535;

// Layers by class, counted from 1. A number outside the class throws std::out_of_range.
/// 1 is the top layer, 2 to 31 are the mid layers, and kBottomSignalLayer is the bottom layer.
TV7_Layer SignalLayer(int number);
TV7_Layer InternalPlane(int number);
TV7_Layer MechanicalLayer(int number);

/// True when the layer has a legacy number.
constexpr bool IsValidLayer(TV7_Layer layer) {
    return layer.ID != 0 && layer <= kLastLegacyLayer;
}

/// Throws std::out_of_range for a layer that has only an identifier. No layer gives eV6_NoLayer.
TV6_Layer LegacyLayerNumber(TV7_Layer layer);

/// The legacy number, or eV6_NoLayer when there is none.
constexpr TV6_Layer LegacyLayerOrNone(TV7_Layer layer) {
    return IsValidLayer(layer) ? static_cast<TV6_Layer>(layer.ID) : eV6_NoLayer;
}

bool IsMechanicalLayer(TV7_Layer layer);

/// The editor's own name for a layer, such as "Top Layer" or "Mechanical 3". A board may rename it.
std::string LayerText(TV7_Layer layer);

using TV6_LayerSet = EnumSet<TV6_Layer, static_cast<std::size_t>(kLastLegacyLayer) + 1>;

/// Every legacy layer that can hold objects.
inline const TV6_LayerSet kAllLayers = TV6_LayerSet::Range(eV6_TopLayer, eV6_ConnectLayer);

}  // namespace quorvel
