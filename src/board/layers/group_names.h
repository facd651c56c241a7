// The names of what is made when one feature of one layer is outlined. An action without such a name gives an empty
// text, and a layer without a legacy number has an empty name of its own.
#pragma once

#include <string>
#include <string_view>

#include "geometry/enums.h"
#include "host/pcb/handles.h"
#include "host/pcb/layers.h"

namespace quorvel {

struct LayerGroupName {
    std::string fileName;     ///< Of the temporary board, "Top LayerPadsOutline.PcbDoc"; it never names a folder.
    std::string displayName;  ///< "Top Layer Pads"; planes have none.
};
LayerGroupName GetLayerGroupName(const BoardPtr& board, TV7_Layer layer, TOutliningAction action);

/// "Top Layer_Pads|" and `text`. Empty for an action that belongs to the other side.
std::string GetLayerGroupSuffix(const BoardPtr& board, TV7_Layer layer, TOutliningAction action, std::string_view text,
                                bool top);

/// "TopPads", "BottomOverlayText" and so on. On an outer signal layer an action that does not fit counts as tracks, and
/// on an overlay as the overlay; any other layer has a name only for the two sides' assembly data.
std::string GetSideGroupName(TV7_Layer layer, TOutliningAction action);

}  // namespace quorvel
