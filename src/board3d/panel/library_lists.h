// The tree of one layer of a board library in the modelling side's panel.
#pragma once

#include <string>
#include <string_view>

#include "base/text/string_list.h"
#include "board3d/panel/panel_state.h"

namespace quorvel {

/// One category of the tree and its entries.
struct PanelCategoryLines {
    std::string name;
    TStringList lines;

    bool operator==(const PanelCategoryLines&) const = default;
};
using PanelCategoryList = List<PanelCategoryLines>;

/// Appends each category of the layer named `layerName` that has entries, in the order "Tracks", "Arcs", "Fills",
/// "Regions", "Pads", "Bodies", "StepModels". A primitive gives "Track_", "Arc_", "Circle_" (among the arcs), "Fill_"
/// or "Region_" and a number counted over all primitives from 0, or a pad its designator, then "=" and its unique id;
/// a body its name, "=" and its unique id, under "StepModels" for a generic model. Clears fIsRigidFlexPcb. A name that
/// no layer of the board has gives nothing.
void PopulatePcbLibTreeViewLists(const PanelState& state, std::string_view layerName, PanelCategoryList& list);

}  // namespace quorvel
