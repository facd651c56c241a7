// What pads and vias leave of an internal plane. The shapes stay in board coordinates: the plane outliner that asks
// for them shifts its result once.
#pragma once

#include "board3d/readers/reader.h"

namespace quorvel {

/// Appends the plane connection of each multi-layer pad taken by DoPadsCheck on `layer`: a clearance circle, the
/// air gaps of a relief, or nothing for a direct connection.
void GetInternalPlaneDataForPadsToLists(const BoardReader& reader, TV7_Layer layer, TShapeList& lists);
/// The same for the vias, or the selected ones once a via is selected.
void GetInternalPlaneDataForViasToLists(const BoardReader& reader, TV7_Layer layer, TShapeList& lists);

// The split-plane road asks for these; they add nothing.
void GetInternalPlaneDataForPads(const BoardReader& reader, TV7_Layer layer, TBoardOutlineObjectList& list);
void GetInternalPlaneDataForVias(const BoardReader& reader, TV7_Layer layer, TBoardOutlineObjectList& list);

}  // namespace quorvel
