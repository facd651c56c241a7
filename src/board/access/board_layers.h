// A board's own names and colours for its layers, and its mechanical layers. A missing board, stack or layer gives
// an empty result.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "host/pcb/layer_stack.h"

namespace quorvel {

using LayerObjectList = List<LayerObjectPtr>;

constexpr bool IsSignalLayerV6(TV6_Layer layer) {
    return eV6_TopLayer <= layer && layer <= eV6_BottomLayer;
}

constexpr bool IsInternalPlaneLayerV6(TV6_Layer layer) {
    return eV6_InternalPlane1 <= layer && layer <= eV6_InternalPlane16;
}

std::string GetLayerName(const BoardPtr& board, TV7_Layer layer);
std::string GetLayerNameOfCurrentBoard(TV7_Layer layer);

/// The colour of the primitive's layer on the board that holds it.
TColor LayerColourOf(const IPCB_Primitive& primitive);

/// The lowest legacy layer of this name, ignoring case; eV6_NoLayer when there is none.
TV6_Layer FindLayerByName(const BoardPtr& board, std::string_view name);

/// Appends the mechanical layers, enabled or not, in the editor's order.
void GetMechanicalLayerObjects(const BoardPtr& board, LayerObjectList& layers);
LayerObjectList GetEnabledMechanicalLayers(const BoardPtr& board);
/// Only those with a legacy number, in ascending order.
LayerObjectList GetEnabledMechanicalLayersV6(const BoardPtr& board);

/// The first mechanical layer of this name, enabled or not, ignoring case; eV6_NoLayer when there is none.
TV7_Layer FindMechanicalLayerIdByName(const BoardPtr& board, std::string_view name);
/// The first enabled one of exactly this name.
std::optional<TV7_Layer> FindMechanicalLayerByName(const BoardPtr& board, std::string_view name);
/// Makes the first enabled one of this name visible, ignoring case, and gives its LegacyLayerOrNone.
std::optional<TV6_Layer> ShowMechanicalLayerByName(const BoardPtr& board, std::string_view name);

}  // namespace quorvel
