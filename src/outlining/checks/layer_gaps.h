// Finding, counting and closing the open ends of a layer's tracks and arcs. Lists that are passed in are appended to.
#pragma once

#include "base/text/string_list.h"
#include "outlining/checks/end_joining.h"

namespace quorvel {

struct EndConnections {
    EndMeetFlags flags;
    PrimitiveList neighbours;  ///< The other objects in the primitive's bounding rectangle.
};

/// Which ends meet a neighbour of these kinds. All do for a primitive that IsExemptFromGapChecks, none without a
/// board or a primitive.
EndConnections FindEndConnections(const BoardPtr& board, const PrimitivePtr& primitive, const TObjectSet& kinds,
                                  TV7_Layer layer, TCoord tolerance);

/// True, and listed in `gapObjects`, when an end is open. `fix` then draws a neighbour exactly onto the opposite end;
/// it takes a tolerance of 1 or less for 200.
bool CheckPrimitiveEndPoints(const BoardPtr& board, const PrimitivePtr& primitive, TV7_Layer layer, bool fix,
                             TCoord tolerance, PrimitiveList& gapObjects, PrimitiveSet& unjoinedArcs);

/// Lists the tracks and then the arcs that have an end more than 20 units from all others, with a line for each kind
/// that has some. True when there are any.
bool CountGapsOnLayer(const BoardPtr& board, TV7_Layer layer, TStringList& messages, PrimitiveList& gapObjects);

/// CloseGapBetweenPrimitives with each neighbour of these kinds.
void CloseGapsForPrimitive(const BoardPtr& board, const PrimitivePtr& primitive, const TObjectSet& kinds,
                           TV7_Layer layer, TCoord tolerance);

/// With `fix`, closes the gaps of up to `tolerance` in one change bracket. Then CountGapsOnLayer: true when gaps
/// remain.
bool CloseGapsOnLayer(const BoardPtr& board, TV7_Layer layer, bool fix, TCoord tolerance, TStringList& messages,
                      PrimitiveList& gapObjects);

/// The tracks neither of whose ends meets a track or an arc.
void FindOrphanObjects(const BoardPtr& board, TV7_Layer layer, PrimitiveList& orphans);

}  // namespace quorvel
