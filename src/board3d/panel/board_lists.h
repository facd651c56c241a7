// The board's cut-outs for the panel and for the layer stack.
#pragma once

#include "board3d/panel/panel_state.h"

namespace quorvel {

/// Refills the main stack's fPcbCutOuts with the board's cut-outs and those drawn on the outline layer, relative to
/// the origin, each fitted with arcs again and then traced the other way round (TraceClosedChainsBackwards), and scaled
/// by `scaleFactor`; a cut-out that cannot be fitted is kept, with an error entry that zooms to it. Names the board's
/// unnamed cut-outs. False, before anything is read, without the main stack.
bool GetCutOutsFromPcbAndScale(const PanelState& state, bool linesToArcs, double scaleFactor);

}  // namespace quorvel
