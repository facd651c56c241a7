// Objects that repeat another one, which would pass for a closed corner in a gap check.
#pragma once

#include "base/text/string_list.h"
#include "host/pcb/primitive.h"

namespace quorvel {

/// Places are compared by WithinTolerance. A track is no duplicate of its reverse. Only fills use `angleTolerance`:
/// the angles of arcs must differ by less than 2 degrees. False for objects of two kinds, and for any kind but
/// tracks, arcs, fills, pads, vias, texts and regions.
bool AreDuplicateObjects(const PrimitivePtr& first, const PrimitivePtr& second, TCoord tolerance,
                         double angleTolerance);

/// Appends the objects of the kind that repeat one which stays. What `duplicates` holds counts as found already.
void FindDuplicateObjects(const BoardPtr& board, TObjectId kind, TV7_Layer layer, PrimitiveList& duplicates,
                          TCoord tolerance, double angleTolerance);

/// Tracks within 0.1 mil, then arcs within 0.2 mil. Adds a line for each kind that had duplicates.
void DeleteDuplicateTracksAndArcs(const BoardPtr& board, TV7_Layer layer, TStringList& messages);

}  // namespace quorvel
