// Outline lists on the canvas of a copy. The lists are in editor units; `origin` is the point of theirs that the
// canvas has at (0, 0).
#pragma once

#include <vector>

#include "geometry/list/outline_list.h"
#include "platform/metafile/canvas.h"

namespace quorvel {

/// All the loops of `list` as one polygon, in which the inner loops stay open, its arcs cut into chords, in mils.
/// Empty for an empty list.
std::vector<CanvasPoint> OutlinePolygon(TBoardOutlineObjectList list, Point origin);

/// That polygon, filled.
void DrawOutlineList(TMetafileCanvas& canvas, TBoardOutlineObjectList list, Point origin, TColor colour);

/// Each line of `list` with its own width.
void DrawOutlineListAsLines(TMetafileCanvas& canvas, const TBoardOutlineObjectList& list, Point origin, TColor colour);

}  // namespace quorvel
