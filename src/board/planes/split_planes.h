// The copper of an internal plane, and what pads and vias remove from it. Shapes are in board coordinates and are
// appended to the caller's list.
#pragma once

#include "geometry/list/outline_list.h"
#include "host/pcb/handles.h"
#include "host/pcb/layers.h"
#include "host/pcb/types.h"

namespace quorvel {

/// The boundary of each region of the plane's split planes, as a shape.
void GetSplitPlaneOutlines(const BoardPtr& board, TV6_Layer plane, TShapeList& shapes);
/// The same boundaries in one list.
void GetSplitPlaneOutlinesForLayer(const BoardPtr& board, TV6_Layer plane, TBoardOutlineObjectList& list);

// A clearance circle without a connection, the air gaps of a thermal relief, and nothing for a direct connection.
void PadPlaneReliefToOutline(const IPCB_Pad& pad, TV6_Layer plane, TShapeList& shapes);
void ViaPlaneReliefToOutline(const IPCB_Via& via, TV6_Layer plane, TShapeList& shapes);

struct ThermalRelief {
    TCoordPoint centre;
    TCoord holeSize = 0;
    TCoord expansion = 0;  ///< From the hole to the air gap.
    TCoord airGap = 0;
    TCoord conductorWidth = 0;
    int entries = 0;  ///< Two spokes lie along x, four on the diagonals.
};
/// The gaps between the spokes, counter-clockwise from the upper one. None for another number of spokes, or when they
/// are so wide that they meet on the gap's inner edge.
void AddReliefAirGapShapes(const ThermalRelief& relief, TShapeList& shapes);

}  // namespace quorvel
