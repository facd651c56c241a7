// Having the editor pour a polygon round the copies on the temporary board, and taking the pour's edge.
#pragma once

#include "host/pcb/figures.h"

namespace quorvel {

/// Poured, with the online rule check off; null when the editor makes none. The editor is left set to always repour.
PolygonPtr CreatePourPolygon(const BoardPtr& board, TV7_Layer layer, const TCoordRect& area, bool solid);
/// Solid or without hatching, and as fine as the editor allows; this pours it.
void SetPourPolygonSettings(const BoardPtr& board, const PolygonPtr& polygon, bool solid);

/// Removes the copies, and leaves the pour.
void ClearTempBoardFreeObjects(const BoardPtr& board);

/// Replaces a pour without hatching by its tracks and arcs, frame included, on the outline layer. False, with nothing
/// changed, when the work layer has none and the feature no TrueType text.
bool HarvestPourOutline(const BoardPtr& temporary, const BoardPtr& source, TV7_Layer featureLayer,
                        TV7_Layer outlineLayer);

/// Replaces the copies and a solid pour by the pour's contours, without its frame, as tracks on the outline layer.
/// False when a contour does not close; its lines are placed too, so that the gap can be found.
bool HarvestSolidPourOutline(const BoardPtr& temporary, TV7_Layer outlineLayer);

/// Removes the tracks that lie along the frame.
void DeletePolygonBorderObjects(const BoardPtr& board, const TCoordRect& frame, TV7_Layer layer);
bool IsTrackOnRectangleEdge(const IPCB_Track& track, const TCoordRect& rectangle);

bool BoardHasTrueTypeTextOnLayer(const BoardPtr& board, TV7_Layer layer);

}  // namespace quorvel
