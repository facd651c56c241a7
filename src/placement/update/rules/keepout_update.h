// Placement keep-outs that come back from the 3-D side, written onto a signal layer. Lists are relative to the board's
// origin, in editor units, and the caller's lists are never changed.
#pragma once

#include "placement/update/writer.h"

namespace quorvel {

/// Each closed shape of the list as a keep-out region on `layer`; when none closes, the lines and arcs as 5 mil
/// keep-out tracks and arcs instead. Runs in one change bracket.
void UpdateKeepouts(const BoardWriter& writer, const TBoardOutlineObjectList& list, TV7_Layer layer);

/// Replaces the keep-out objects of `layer` with the list. An empty list, or one that holds no line, arc or circle or
/// a coordinate that no board can hold, changes nothing; an error line says why when it is not empty.
void KeepoutsToPcbForUpdate(const BoardWriter& writer, const TBoardOutlineObjectList& list, TV7_Layer layer);

/// Compares the 3-D list with each board list of its name (KeepoutsToObjectLists) by area and centroid, and writes
/// it back once when a shape changed or a comparison is not possible. A report writes nothing, and says
/// "Cannot compare : " where it cannot. True when it wrote, or in a report would have written.
bool UpdateVudedoKeepout(const BoardWriter& writer, const TBoardOutlineObjectList& keepoutFrom3D,
                         const TShapeList& boardKeepouts, bool compareReport);

}  // namespace quorvel
