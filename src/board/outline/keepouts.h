// The keep-outs of a layer as closed shapes in board coordinates, appended to the caller's list. Those of the bottom
// layer have fTop cleared. Once a keep-out region of a layer is selected, only its selected regions count; fills
// likewise.
#pragma once

#include "geometry/list/outline_list.h"
#include "host/pcb/handles.h"
#include "host/pcb/layers.h"

namespace quorvel {

void GetKeepoutRegionsOnLayer(const BoardPtr& board, TV7_Layer layer, PrimitiveList& regions);

/// One named shape for each of those regions. False, with nothing appended, when CleanShapeLists fails.
bool GetTopBottomKeepoutShapes(const BoardPtr& board, double tolerance, TV7_Layer layer, bool linesToArcs,
                               TShapeList& shapes);

// These two advance the caller's progress by one step for each track, arc or fill of the layer.

/// What the keep-out tracks and arcs enclose, whatever is selected. False, with nothing appended, when there are none
/// or a chain of them stays open.
bool GetKeepoutShapesFromTracksAndArcs(const BoardPtr& board, double tolerance, TV7_Layer layer, TShapeList& shapes);
/// Four lines for each fill.
void GetKeepoutShapesFromFills(const BoardPtr& board, TV7_Layer layer, TShapeList& shapes);

/// The shapes of tracks and arcs, of fills and of regions, each for the top and then the bottom layer. False when
/// one of those steps gave false, so already when a side has no keep-out tracks; the other shapes are there all the
/// same.
bool GetTopAndBottomKeepouts(const BoardPtr& board, double tolerance, TShapeList& shapes);

}  // namespace quorvel
