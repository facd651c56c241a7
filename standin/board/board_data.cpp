/*
 * Supplies the properties of a board's layers, storing only those that were opened for editing.
 * Layer and EditLayer both look in the map first and fall back on DefaultLayerData; EditLayer also
 * stores that default, so a layer is kept from its first edit on. AllLayers joins the fixed range
 * of legacy layers with the further mechanical ones that only the map knows.
 */
#include "standin/board/board_data.h"

#include <algorithm>
#include <array>

namespace quorvel::standin {
namespace {

// 1.4 mil, at 10000 coordinates to the mil.
constexpr TCoord kCopperThickness = 14000;
constexpr TCoord kCoreHeight = 60 * kCoordsPerMil;
constexpr double kCoreConstant = 4.5;

TColor DefaultColour(TV7_Layer layer) {
    constexpr std::array<TColor, 8> kNumberedLayers = {0xff00ff, 0x008ebc, 0xfadb70, 0x66cc00,
                                                       0xff6699, 0xffff00, 0x0080ff, 0x808000};
    switch (LegacyLayerOrNone(layer)) {
    case eV6_TopLayer: return 0x0000ff;
    case eV6_BottomLayer: return 0xff0000;
    case eV6_TopOverlay: return 0x00ffff;
    case eV6_BottomOverlay: return 0x008080;
    case eV6_TopPaste: return 0x808080;
    case eV6_BottomPaste: return 0x000080;
    case eV6_TopSolder: return 0x800080;
    case eV6_BottomSolder: return 0xc000c0;
    case eV6_KeepOutLayer: return 0x8000ff;
    case eV6_MultiLayer: return 0xc0c0c0;
    case eV6_BackGroundLayer: return 0x000000;
    case eV6_PadHoleLayer: return 0x909100;
    case eV6_ViaHoleLayer: return 0x006281;
    // Layers without a colour of their own share eight in turn: numbers 2 and 10 both fall on the
    // second entry. The remainder keeps the index inside the array.
    default: return kNumberedLayers[(layer.ID - 1) % kNumberedLayers.size()];
    }
}

}  // namespace

LayerData DefaultLayerData(TV7_Layer layer) {
    const bool inUse = !IsMechanicalLayer(layer) || layer == eV6_Mechanical1;
    LayerData data{.name = LayerText(layer), .colour = DefaultColour(layer), .displayed = inUse, .enabled = inUse};
    if (IsConductor(layer)) {
        data.copperThickness = kCopperThickness;
    }
    if (layer == eV6_TopLayer) {
        data.dielectric = {"Dielectric 1", eCore, "FR-4", kCoreHeight, kCoreConstant};
    }
    return data;
}

bool IsConductor(TV7_Layer layer) {
    return (layer >= eV6_TopLayer && layer <= eV6_BottomLayer) ||
           (layer >= eV6_InternalPlane1 && layer <= eV6_InternalPlane16);
}

int StackData::PositionOf(TV7_Layer layer) const {
    // A new board gives 0 for the top layer and 1 for the bottom one.
    const auto found = std::ranges::find(conductors, layer);
    return found == conductors.end() ? kNotFound : static_cast<int>(found - conductors.begin());
}

// Returns a copy, and reading a layer adds no entry to the map.
LayerData BoardData::Layer(TV7_Layer layer) const {
    const auto found = layers.find(layer);
    return found == layers.end() ? DefaultLayerData(layer) : found->second;
}

// Starting from the default keeps the other properties right when the caller sets just one. The
// reference stays valid while further layers are added, as map entries do not move.
LayerData& BoardData::EditLayer(TV7_Layer layer) {
    if (!layers.contains(layer)) {
        layers.emplace(layer, DefaultLayerData(layer));
    }
    return layers.at(layer);
}

std::vector<TV7_Layer> BoardData::AllLayers() const {
    std::vector<TV7_Layer> all;
    for (TV7_Layer layer = eV6_TopLayer; layer <= kLastLegacyLayer; ++layer.ID) {
        all.push_back(layer);
    }
    for (const auto& [layer, data] : layers) {
        // Legacy layers are listed already, so an edited one must not be added twice.
        if (!IsValidLayer(layer) && IsMechanicalLayer(layer)) {
            all.push_back(layer);
        }
    }
    return all;
}

}  // namespace quorvel::standin
